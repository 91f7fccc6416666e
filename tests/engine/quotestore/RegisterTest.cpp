/*
 * Tests the quotation register query (registerRows) on both backends. SetUp seeds three companies
 * and five orders from seeded(), opens each quotation, adds its items (some flagged deleted), and
 * then overwrites status, raised date and validity with raw SQL, so the status rules can be
 * checked against the fixed day kToday. registerCases pairs filters with the quotation numbers
 * each must return, in order. Other tests check a row's columns, orders never opened, the indexes
 * behind the filters, the mark search after every kind of write and after an upgrade, and the
 * counts and totals that triggers keep.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <functional>
#include <vector>

namespace vexa::test {

namespace {

using store::QuoteStatus;

// Passed as filter.today, so expiry does not depend on the clock. Quotation 3002 is valid until
// the day before this and reports Expired. Quotation 3001 is still valid and stays Issued.
// Quotation 3003 is Won with a past validity and stays Won.
const QDate kToday(2026, 12, 12);

struct SeededQuote {
    int32_t key;
    int32_t number;
    const char* project;
    // An empty account makes SetUp add the order with no company, so its register row has an empty
    // company.
    const char* account; // "" for none
    const char* status;
    QDate raised;
    QDate validUntil;
    // The leading "-" is stripped before the mark is stored; the item is still added, but flagged
    // deleted.
    std::vector<const char*> marks; // a leading "-" marks a deleted item
};

// Five quotations whose texts hold the characters a search must take literally.
const std::vector<SeededQuote>& seeded()
{
    // Built once per process. In this data the raised dates rise with the quotation numbers, so
    // "newest first" by either one gives the same order: 13001, 3004, 3003, 3002, 3001.
    static const std::vector<SeededQuote> quotes = {
        {501,
         3001,
         "Riverside Offices",
         "ACC1",
         "Issued",
         QDate(2026, 11, 1),
         QDate(2026, 12, 22),
         {"AHU-1", "AHU-2", "-Ghost"}},
        {502,
         3002,
         "100% fresh_air plant",
         "ACC2",
         "Issued",
         QDate(2026, 11, 15),
         QDate(2026, 12, 11),
         {"Roof 'A'"}},
        {503, 3003, "Hospital", "ACC1", "Won", QDate(2026, 12, 1), QDate(2026, 11, 30), {}},
        {504, 3004, "Depot", "", "Lost", QDate(2026, 12, 5), QDate(), {"x_y"}},
        {505, 13001, "School", "ACC3", "Draft", QDate(2026, 12, 10), QDate(), {}},
    };
    return quotes;
}

struct RegisterCase {
    const char* name;
    store::RegisterFilter filter;
    // Order matters: the tests compare whole vectors, so a register sorted differently fails even
    // with the right rows.
    std::vector<int32_t> expected; // quotation numbers, newest first
};

// Every filter builder starts here, so each one carries kToday.
store::RegisterFilter searching(const char* text)
{
    store::RegisterFilter filter;
    filter.search = QString::fromUtf8(text);
    filter.today = kToday;
    return filter;
}

store::RegisterFilter withStatus(QuoteStatus status, const char* text = "")
{
    store::RegisterFilter filter = searching(text);
    filter.status = status;
    return filter;
}

// An invalid QDate leaves that end of the range open, as the "open start" and "open end" cases
// rely on.
store::RegisterFilter raisedBetween(QDate from, QDate to)
{
    store::RegisterFilter filter = searching("");
    filter.raisedFrom = from;
    filter.raisedTo = to;
    return filter;
}

const std::vector<RegisterCase>& registerCases()
{
    // Search is literal and ignores case. "1300" finds only 13001 because the number is matched as
    // text. "%" finds only 3002's project, and "_" finds 3002's project and 3004's mark "x_y". The
    // apostrophe matches 3002 through both its company and its mark. A deleted item's mark finds
    // nothing. The issued filter returns only 3001, because 3002's validity has passed and it
    // counts as Expired.
    static const std::vector<RegisterCase> cases = {
        {"everything", searching(""), {13001, 3004, 3003, 3002, 3001}},
        {"blank search", searching("   "), {13001, 3004, 3003, 3002, 3001}},
        {"company, any case", searching("ACME air"), {3003, 3001}},
        {"project", searching("riverside"), {3001}},
        {"number", searching("3002"), {3002}},
        {"part of a number", searching("1300"), {13001}},
        {"live item mark", searching("ahu-2"), {3001}},
        {"deleted item mark", searching("ghost"), {}},
        {"percent sign literally", searching("%"), {3002}},
        {"underscore literally", searching("_"), {3004, 3002}},
        {"apostrophe", searching("'"), {3002}},
        {"backslash", searching("\\"), {}},
        {"SQL text", searching("' OR 1=1 --"), {}},
        {"SQL text in a LIKE", searching("%' OR '1'='1"), {}},
        {"draft", withStatus(QuoteStatus::Draft), {13001}},
        {"issued and still valid", withStatus(QuoteStatus::Issued), {3001}},
        {"expired", withStatus(QuoteStatus::Expired), {3002}},
        {"won past its date", withStatus(QuoteStatus::Won), {3003}},
        {"lost", withStatus(QuoteStatus::Lost), {3004}},
        {"status and search", withStatus(QuoteStatus::Won, "acme"), {3003}},
        {"date range, both ends included",
         raisedBetween(QDate(2026, 11, 15), QDate(2026, 12, 5)),
         {3004, 3003, 3002}},
        {"open start", raisedBetween(QDate(), QDate(2026, 11, 1)), {3001}},
        {"open end", raisedBetween(QDate(2026, 12, 6), QDate()), {13001}},
    };
    return cases;
}

class RegisterTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Arguments are account, company name and contact; the accounts match the ones seeded()
        // gives its orders.
        addCompany(QStringLiteral("ACC1"), QStringLiteral("Acme Air"), QStringLiteral("Ann Lee"));
        addCompany(QStringLiteral("ACC2"), QStringLiteral("O'Brien & Sons"), QStringLiteral("Pat O'Brien"));
        addCompany(QStringLiteral("ACC3"), QStringLiteral("County Schools"), QStringLiteral("Sam Hill"));
        for (const SeededQuote& quote : seeded()) {
            const QString account = QString::fromUtf8(quote.account);
            addOrder(quote.key, quote.number, QString::fromUtf8(quote.project),
                     account.isEmpty() ? QStringList() : QStringList{account, QStringLiteral("Someone")});
            Quotation quotation(m_definition);
            // Binding creates the header that the raw UPDATE further down then changes.
            quotation.setUniqueKey(quote.key);
            // Gives each row a distinct engineer, such as "Engineer 501", for
            // ARowCarriesTheQuotationsColumns.
            quotation.setUsername("Engineer " + std::to_string(quote.key));
            for (const char* mark : quote.marks) {
                const bool deleted = mark[0] == '-';
                auto item = std::make_shared<Item>(sampleItem());
                item->setMark(deleted ? mark + 1 : mark);
                // A price of 1000 and a quantity of 2 give each item a total of 2000, so 501's two
                // live items add up to the 4000 checked below.
                item->setExWorksPrice_UK(1000);
                item->setQty(2);
                item->setDeleted(deleted);
                quotation.addItem(item);
            }
            // Status, date and validity are set after the items are added, so the item writes do
            // not overwrite the seeded values. A missing validity is bound as a null QVariant of
            // date type rather than an untyped null.
            exec(QStringLiteral(
                     "UPDATE Quotation SET Status = ?, Date = ?, ValidUntil = ? WHERE PrimaryKey = ?"),
                 {QString::fromUtf8(quote.status), quote.raised,
                  quote.validUntil.isValid() ? QVariant(quote.validUntil)
                                             : QVariant(QMetaType(QMetaType::QDate)),
                  quote.key});
        }
    }
};

TEST_P(RegisterTest, FiltersAndSearchFindTheExpectedQuotations)
{
    for (const RegisterCase& entry : registerCases()) {
        std::vector<int32_t> found;
        // The row order from registerRows is kept, so the comparison checks both which quotations
        // are returned and their order.
        for (const store::RegisterRow& row : store::registerRows(m_definition, entry.filter)) {
            found.push_back(row.quoteNumber);
        }
        EXPECT_EQ(found, entry.expected) << entry.name;
    }
}

TEST_P(RegisterTest, ARowCarriesTheQuotationsColumns)
{
    const std::vector<store::RegisterRow> rows = store::registerRows(m_definition, searching(""));
    ASSERT_EQ(rows.size(), 5U);
    // Index 4 is the oldest row, quotation 3001 under key 501.
    const store::RegisterRow& riverside = rows[4];
    EXPECT_EQ(riverside.uniqueKey, 501);
    EXPECT_EQ(riverside.project, QStringLiteral("Riverside Offices"));
    EXPECT_EQ(riverside.company, QStringLiteral("Acme Air"));
    EXPECT_EQ(riverside.engineer, QStringLiteral("Engineer 501"));
    EXPECT_EQ(riverside.raised, QDate(2026, 11, 1));
    EXPECT_EQ(riverside.status, QuoteStatus::Issued);
    EXPECT_EQ(riverside.validUntil, QDate(2026, 12, 22));
    // The deleted item counts for neither the items nor the total.
    EXPECT_EQ(riverside.liveItems, 2);
    // The deleted "Ghost" item is left out: 2 live items at 2000 each give 4000.
    EXPECT_DOUBLE_EQ(riverside.total, 4000.0);

    // rows[1] is 3004, seeded with no account. rows[2] is 3003, with no items. rows[3] is 3002,
    // past its validity.
    EXPECT_EQ(rows[1].company, QString()); // an order without a company
    EXPECT_EQ(rows[1].liveItems, 1);
    EXPECT_EQ(rows[2].liveItems, 0);
    EXPECT_DOUBLE_EQ(rows[2].total, 0.0);
    EXPECT_EQ(rows[2].status, QuoteStatus::Won); // past its date, still Won
    EXPECT_EQ(rows[3].status, QuoteStatus::Expired);
}

// Orders of the order system that no one has opened yet are listed first, as
// drafts not yet opened, and found by their number, project and company; opening
// one creates its quotation, which is then listed as any other.
TEST_P(RegisterTest, OrdersNeverOpenedAreListedUntilOpened)
{
    // Two orders that no quotation object has opened yet; 602 has no company.
    addOrder(601, 24020, QStringLiteral("Doha Metro Depot"), {QStringLiteral("ACC2"), QStringLiteral("Pat")});
    addOrder(602, 24021, QStringLiteral("Aberdeen Data Centre"));

    const std::vector<store::RegisterRow> all = store::registerRows(m_definition, searching(""));
    // Seven rows: the five quotations plus the two unopened orders, listed first with 24021 ahead
    // of 24020.
    ASSERT_EQ(all.size(), 7U);
    const store::RegisterRow& depot = all[1];
    EXPECT_EQ(all[0].quoteNumber, 24021) << "newest order first";
    EXPECT_EQ(depot.uniqueKey, 601);
    EXPECT_FALSE(depot.opened);
    EXPECT_EQ(depot.status, QuoteStatus::Draft);
    EXPECT_EQ(depot.company, QStringLiteral("O'Brien & Sons"));
    // With no header, an unopened order has no engineer and no raised date; only the order's own
    // date is shown.
    EXPECT_EQ(depot.orderDate, QStringLiteral("01/12/2026"));
    EXPECT_TRUE(depot.engineer.isEmpty());
    EXPECT_FALSE(depot.raised.isValid());
    EXPECT_EQ(depot.liveItems, 0);
    EXPECT_TRUE(all[2].opened);
    EXPECT_EQ(all[2].orderDate, QStringLiteral("01/12/2026")) << "a quotation shows its order's date too";

    // clang-format off
    const RegisterCase cases[] = {
        {"draft",               withStatus(QuoteStatus::Draft),            {24021, 24020, 13001}},
        {"issued",              withStatus(QuoteStatus::Issued),           {3001}},
        {"number",              searching("2402"),                         {24021, 24020}},
        {"company",             searching("o'brien"),                      {24020, 3002}},
        {"project, any case",   searching("DATA centre"),                  {24021}},
        {"a mark finds none",   searching("AHU"),                          {3001}},
        {"opened on a day",     raisedBetween(QDate(2026, 12, 6), QDate()), {13001}},
    };
    // clang-format on
    for (const RegisterCase& entry : cases) {
        std::vector<int32_t> found;
        for (const store::RegisterRow& row : store::registerRows(m_definition, entry.filter)) {
            found.push_back(row.quoteNumber);
        }
        EXPECT_EQ(found, entry.expected) << entry.name;
    }

    Quotation opened(m_definition);
    // Opening order 601 creates its header. The register then lists it as opened, as a Draft
    // raised today, with exactly one header row.
    opened.setUniqueKey(601);
    const std::vector<store::RegisterRow> after = store::registerRows(m_definition, searching("Doha"));
    ASSERT_EQ(after.size(), 1U);
    EXPECT_TRUE(after[0].opened);
    EXPECT_EQ(after[0].status, QuoteStatus::Draft);
    EXPECT_EQ(after[0].raised, QDate::currentDate());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation WHERE PrimaryKey = 601")).toInt(), 1);
}

TEST_P(RegisterTest, EachFilterHasAnIndexBehindIt)
{
    for (const char* index : {"Quotation_Status", "Quotation_Date", "NewItem_Totals"}) {
        // PostgreSQL folds unquoted names to lower case, so the name is lowered before it is
        // compared with pg_indexes.
        const QString sql =
            onSqlite()
                ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?")
                : QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = LOWER(?)");
        EXPECT_EQ(scalar(sql, {QLatin1String(index)}).toInt(), 1) << index;
    }
}

// The search of item marks through the trigram index of version 7: found by
// what the marks say after each kind of write, in the write's own transaction.
TEST_P(RegisterTest, TheMarkIndexFollowsEveryWriteAndAnUpgradeFillsIt)
{
    // Returns the quotation numbers a search finds, in register order.
    const auto found = [this](const char* text) {
        std::vector<int32_t> numbers;
        for (const store::RegisterRow& row : store::registerRows(m_definition, searching(text))) {
            numbers.push_back(row.quoteNumber);
        }
        return numbers;
    };
    const QString indexSql =
        onSqlite()
            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('ItemMarkSearch', "
                             "'NewItem_MarkAdded', 'NewItem_MarkChanged', 'NewItem_MarkRemoved')")
            : QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'newitem_marktrigram'");
    // On SQLite the mark index is one search table plus three triggers, four names in all; on
    // PostgreSQL it is a single trigram index. ASSERT stops the test if this database cannot hold
    // it.
    ASSERT_EQ(scalar(indexSql).toInt(), onSqlite() ? 4 : 1) << "this machine's databases can hold the index";

    // An older database gets the index at the upgrade, filled from its live items.
    const QStringList dropped = onSqlite() ? QStringList{QStringLiteral("DROP TRIGGER NewItem_MarkAdded"),
                                                         QStringLiteral("DROP TRIGGER NewItem_MarkChanged"),
                                                         QStringLiteral("DROP TRIGGER NewItem_MarkRemoved"),
                                                         QStringLiteral("DROP TABLE ItemMark"),
                                                         QStringLiteral("DROP TABLE ItemMarkSearch")}
                                           : QStringList{QStringLiteral("DROP INDEX NewItem_MarkTrigram")};
    // Without the index objects the search must still find marks, by reading every mark.
    for (const QString& statement : dropped) {
        exec(statement);
    }
    // Without the index (a database that cannot hold one) the search reads every mark.
    EXPECT_EQ(found("AHU-"), std::vector<int32_t>{3001});
    // Version 7's counts, made again by the upgrade.
    for (const char* trigger : {"NewItem_CountAdded", "NewItem_CountChanged", "NewItem_CountRemoved"}) {
        // SQLite keeps the counts with three triggers and PostgreSQL with one, so each backend
        // drops its own.
        if (onSqlite()) {
            exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger)));
        }
    }
    if (!onSqlite()) {
        exec(QStringLiteral("DROP TRIGGER NewItem_Recount ON NewItem"));
    }
    exec(QStringLiteral("DROP TABLE QuotationTotals"));
    // Version 8's seals and triggers, made again by the upgrade as well.
    const QStringList version8 =
        onSqlite()
            ? QStringList{QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_NoReplace"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_Sealed"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_NoReplace")}
            : QStringList{QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing ON NewItemRevision"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_Sealed ON QuotationRevision"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_NoTruncate ON QuoteHistory"),
                          QStringLiteral("DROP TRIGGER NewItemRevision_NoTruncate ON NewItemRevision"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_NoTruncate ON QuotationRevision"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_Login ON QuoteHistory")};
    // Version 8's triggers, the two added columns and the Site table are removed as well, so that
    // after the version is set to 6 the upgrade has every later step to run.
    for (const QString& statement : version8) {
        exec(statement);
    }
    exec(QStringLiteral("ALTER TABLE QuotationRevision DROP COLUMN ContentHash"));
    exec(QStringLiteral("ALTER TABLE QuoteHistory DROP COLUMN DatabaseLogin"));
    exec(QStringLiteral("DROP TABLE Site"));
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 6"));
    // The upgrade rebuilds the index and fills it from the existing live items, so the earlier
    // mark search still finds 3001.
    upgradeTo(9);
    EXPECT_EQ(found("AHU-"), std::vector<int32_t>{3001});
    EXPECT_EQ(scalar(indexSql).toInt(), onSqlite() ? 4 : 1);

    // clang-format off
    struct Case {
        const char* write;
        std::function<void()> run;
        const char* search;
        std::vector<int32_t> expected;
    };
    // The cases run in order and build on each other; an entry with an empty run checks the state
    // left by the ones before. Writing item 1's mark replaces "AHU-1". Restoring item 3 brings
    // back the deleted "Ghost". Copying 3004's item 1 into 13001 makes "x_y" find both. Quotes and
    // "%" in a search are matched literally.
    const Case cases[] = {
        {"mark written",   [this] { store::writeMark(m_definition, 501, 3001, 1, "Chiller \"B\" 100%"); },
                                                                      "\"b\" 100%", {3001}},
        {"old mark gone",  [] {},                                     "ahu-1",      {}},
        {"other item kept",[] {},                                     "ahu-2",      {3001}},
        {"item deleted",   [this] { store::markItemDeleted(m_definition, 501, 3001, 2); },
                                                                      "ahu-2",      {}},
        {"item restored",  [this] { store::restoreItem(m_definition, 501, 3001, 2); },
                                                                      "ahu-2",      {3001}},
        {"deleted one back",[this] { store::restoreItem(m_definition, 501, 3001, 3); },
                                                                      "ghost",      {3001}},
        {"duplicate",      [this] { store::duplicateItem(m_definition, 502, 3002, 1); },
                                                                      "(copy)",     {3002}},
        {"case and quote", [] {},                                     "ROOF 'a'",   {3002}},
        {"copied across",  [this] { store::copyItems(m_definition, 504, 3004, {1}, 505, 13001); },
                                                                      "x_y",        {13001, 3004}},
        {"SQL as a phrase",[] {},                                     "x_y\" OR \"a", {}},
        {"failed write",   [this] {
                               // With the history table renamed, the mark write throws. "never"
                               // must then find nothing, so the index change is undone together
                               // with the failed write. The rename is reversed at once so later
                               // cases can write.
                               exec(QStringLiteral("ALTER TABLE QuoteHistory RENAME TO QuoteHistoryAway"));
                               EXPECT_THROW(store::writeMark(m_definition, 501, 3001, 1, "Never"), StoreError);
                               exec(QStringLiteral("ALTER TABLE QuoteHistoryAway RENAME TO QuoteHistory"));
                           },                                         "never",      {}},
        {"mark kept",      [] {},                                     "chiller",    {3001}},
    };
    // clang-format on
    for (const Case& entry : cases) {
        entry.run();
        EXPECT_EQ(found(entry.search), entry.expected) << entry.write;
    }
}

// The counts and totals the register reads are kept by the store's triggers:
// after every kind of item write they equal a count of the items themselves.
TEST_P(RegisterTest, ItemCountsAndTotalsFollowEveryItemWrite)
{
    Quotation riverside(m_definition);
    riverside.setUniqueKey(501);
    auto added = std::make_shared<Item>(sampleItem());
    // 250.5 times 3 gives a total that is not a whole number, which the totals check compares with
    // EXPECT_DOUBLE_EQ.
    added->setExWorksPrice_UK(250.5);
    added->setQty(3);
    // clang-format off
    struct Case {
        const char* write;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"item added",      [&] { riverside.addItem(added); }},
        {"quantity saved",  [&] { added->setQty(5);
                                  // Saves the item's row again with a quantity of 5, so the
                                  // trigger-kept total must change for an update, not only for an
                                  // insert.
                                  riverside.Items().Save(*added, 501, 3001, false); }},
        {"item deleted",    [this] { store::markItemDeleted(m_definition, 501, 3001, 1); }},
        {"item restored",   [this] { store::restoreItem(m_definition, 501, 3001, 3); }},
        {"duplicated",      [this] { store::duplicateItem(m_definition, 502, 3002, 1); }},
        {"copied across",   [this] { store::copyItems(m_definition, 501, 3001, {2, 3}, 503, 3003); }},
        {"row removed",     [this] { exec(QStringLiteral("DELETE FROM NewItem WHERE PrimaryKey = 504")); }},
    };
    // clang-format on
    for (const Case& entry : cases) {
        entry.run();
        // After each write, every register row is compared with a direct count and sum over that
        // quotation's live items.
        for (const store::RegisterRow& row : store::registerRows(m_definition, searching(""))) {
            const QVariantList key{row.uniqueKey, row.quoteNumber};
            // COALESCE treats a NULL Deleted as live, and COALESCE on the SUM gives 0 for a
            // quotation with no live items.
            const QString live = QStringLiteral(" FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber = ? "
                                                "AND NOT COALESCE(Deleted, FALSE)");
            EXPECT_EQ(row.liveItems, scalar(QStringLiteral("SELECT COUNT(*)") + live, key).toInt())
                << entry.write << ", quotation " << row.quoteNumber;
            EXPECT_DOUBLE_EQ(
                row.total,
                scalar(QStringLiteral("SELECT COALESCE(SUM(TotalPrice), 0)") + live, key).toDouble())
                << entry.write << ", quotation " << row.quoteNumber;
        }
    }
}

// Each RegisterTest case runs once per backend name.
INSTANTIATE_TEST_SUITE_P(Backends, RegisterTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
