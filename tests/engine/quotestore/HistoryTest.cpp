/*
 * Checks the quote history log on SQLite and on PostgreSQL. Each write to a quotation header, an
 * item row, a mark, a handing, a refrigerant, a status, or a delete or restore must append
 * HistoryEntry rows giving item, field, old and new values, user and quote number. The fixture
 * sets the history user, adds an order and a quotation with one item, and that item's "Added"
 * entry is where each test starts. A write that changes nothing adds no row, and a write whose
 * history cannot be saved rolls back its change. History rows cannot be updated or deleted.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/TextLimits.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace vexa::test {

namespace {

// The order under test; history() loads entries for this key only.
constexpr int32_t kKey = 80311;
constexpr int32_t kQuoteNumber = 24031;

using store::HistoryEntry;

class HistoryTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // When the base SetUp has skipped the backend, no rows are created.
        if (!IsSkipped()) {
            // Every entry's changedBy comes from this user; TearDown clears it so later tests do
            // not inherit it.
            store::setHistoryUser(QStringLiteral("Jane Fielding"));
            addOrder(kKey, kQuoteNumber);
            m_quotation = std::make_unique<Quotation>(m_definition);
            m_quotation->setUniqueKey(kKey);
            m_item = std::make_shared<Item>(sampleItem());
            // Sets the values that the later cases expect as old values: "AHU-1", "LHS" and "R22".
            m_item->setMark("AHU-1");
            m_item->setHanding(AirFlowDirection::L);
            m_item->setRefrigerant(Ref::R22);
            // Writes item 1 and its "Added" entry, whose new value is the mark.
            m_quotation->addItem(m_item);
        }
    }

    void TearDown() override
    {
        store::setHistoryUser(QString());
        StoreTest::TearDown();
    }

    // The tests index the result by position, so this relies on entries coming back in the order
    // they were written.
    std::vector<HistoryEntry> history() { return store::loadHistory(m_definition, kKey); }

    // Counts rows for every key, not just kKey.
    int historyCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory")).toInt(); }

    std::unique_ptr<Quotation> m_quotation;
    std::shared_ptr<Item> m_item;
};

TEST_P(HistoryTest, EveryKindOfWriteRecordsWhatChangedAndWho)
{
    // clang-format off
    struct Case {
        const char* write;
        std::function<void()> run;
        // Item 0 marks a quotation-header field.
        int32_t item;
        const char* field;
        // nullopt is a NULL column, which differs from an empty text: the note's old value is ""
        // but the user name's is NULL.
        std::optional<std::string> oldValue;
        std::optional<std::string> newValue;
    };
    // The order matters: restore expects old value "1" because delete runs just before it.
    const Case cases[] = {
        {"discount",      [this] { m_quotation->setDiscount(12); },              0, "Discount",     "0",     "12"},
        {"freight",       [this] { m_quotation->setFreight(250); },              0, "Carriage",     "0",     "250"},
        {"installation",  [this] { m_quotation->setInstallation(900); },         0, "Installation", "0",     "900"},
        {"note",          [this] { m_quotation->setQuotationNote("Ex works"); }, 0, "QuoteNote",    "",      "Ex works"},
        {"delivery week", [this] { m_quotation->setDeliveryWeek("6-8"); },       0, "DeliveryWeek", "0",     "6-8"},
        {"user name",     [this] { m_quotation->setUsername("R. Patel"); },      0, "Username",     std::nullopt, "R. Patel"},
        {"item count",    [this] { m_quotation->setNumberOfItems(4); },          0, "NoOfItems",    "1",     "4"},
        {"item save",     [this] { m_item->setQty(3);
                                               // The save records only the changed columns, so Qty
                                               // goes from the sample's 4 to 3.
                                               m_quotation->Items().Save(*m_item, kKey, kQuoteNumber, false); },
                                                                                               1, "Qty",          "4",     "3"},
        {"mark",          [this] { store::writeMark(m_definition, kKey, kQuoteNumber, 1, "AHU-1a"); },
                                                                                               1, "Mark",         "AHU-1", "AHU-1a"},
        {"handing",       [this] { store::writeHanding(m_definition, kKey, kQuoteNumber, 1, AirFlowDirection::R); },
                                                                                               1, "Handing",      "LHS",   "RHS"},
        {"refrigerant",   [this] { store::writeRefrigerant(m_definition, kKey, kQuoteNumber, 1, Ref::R134a); },
                                                                                               1, "Refrigerant",  "R22",   "R134a"},
        {"delete",        [this] { store::markItemDeleted(m_definition, kKey, kQuoteNumber, 1); },
                                                                                               1, "Deleted",      "0",     "1"},
        {"restore",       [this] { store::restoreItem(m_definition, kKey, kQuoteNumber, 1); },
                                                                                               1, "Deleted",      "1",     "0"},
    };
    // clang-format on
    const std::vector<HistoryEntry> added = history();
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].field, "Added");
    EXPECT_EQ(added[0].itemNo, 1);
    EXPECT_EQ(added[0].oldValue, std::nullopt);
    EXPECT_EQ(added[0].newValue, "AHU-1");

    // The number of entries before the current write; the search starts there so that older
    // entries with the same field are not matched.
    size_t count = added.size();
    for (const Case& c : cases) {
        c.run();
        const std::vector<HistoryEntry> entries = history();
        // A save records each changed column (a new quantity changes the total too).
        const auto found = std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(count), entries.end(),
                                        [&c](const HistoryEntry& e) { return e.field == c.field; });
        ASSERT_NE(found, entries.end()) << c.write;
        const HistoryEntry& entry = *found;
        EXPECT_EQ(entry.itemNo, c.item) << c.write;
        EXPECT_EQ(entry.field, c.field) << c.write;
        EXPECT_EQ(entry.oldValue, c.oldValue) << c.write;
        EXPECT_EQ(entry.newValue, c.newValue) << c.write;
        EXPECT_EQ(entry.changedBy, "Jane Fielding") << c.write;
        EXPECT_EQ(entry.quoteNumber, kQuoteNumber) << c.write;
        EXPECT_FALSE(entry.programVersion.empty()) << c.write;
        // Only the width of the timestamp text is checked, not its value.
        EXPECT_EQ(entry.changedAt.size(), 24U) << c.write << ": " << entry.changedAt;
        count = entries.size();
    }
}

TEST_P(HistoryTest, StatusWritesRecordEachChangedHeaderValue)
{
    // A fixed date keeps ValidUntil predictable: it is that day plus validDays() in ISO form.
    const QDate today(2026, 12, 12);
    const std::string validUntil = today.addDays(store::validDays()).toString(Qt::ISODate).toStdString();
    struct Row {
        const char* field;
        std::optional<std::string> oldValue;
        std::optional<std::string> newValue;
    };
    // clang-format off
    struct Case {
        store::QuoteStatus status;
        const char* reason;
        std::vector<Row> rows;
    };
    // Each case starts from the status the previous one left. Lost to Lost with a new reason
    // records only LostReason, Won clears LostReason to NULL, and a repeated Won records nothing.
    const Case cases[] = {
        {store::QuoteStatus::Issued, "",      {{"Status", "Draft", "Issued"}, {"ValidUntil", std::nullopt, validUntil}}},
        {store::QuoteStatus::Lost,   "Price", {{"Status", "Issued", "Lost"}, {"LostReason", std::nullopt, "Price"}}},
        {store::QuoteStatus::Lost,   "Delivery time", {{"LostReason", "Price", "Delivery time"}}},
        {store::QuoteStatus::Won,    "",      {{"Status", "Lost", "Won"}, {"LostReason", "Delivery time", std::nullopt}}},
        {store::QuoteStatus::Won,    "",      {}},
        {store::QuoteStatus::Draft,  "",      {{"Status", "Won", "Draft"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const size_t before = history().size();
        store::writeStatus(m_definition, kKey, kQuoteNumber, c.status, QString::fromLatin1(c.reason), today);
        const std::vector<HistoryEntry> entries = history();
        const std::string name = store::statusName(c.status).toStdString() + " " + c.reason;
        // Exactly these rows are new, and they come in the listed order.
        ASSERT_EQ(entries.size() - before, c.rows.size()) << name;
        for (size_t index = 0; index < c.rows.size(); ++index) {
            const HistoryEntry& entry = entries[before + index];
            EXPECT_EQ(entry.itemNo, 0) << name;
            EXPECT_EQ(entry.field, c.rows[index].field) << name;
            EXPECT_EQ(entry.oldValue, c.rows[index].oldValue) << name;
            EXPECT_EQ(entry.newValue, c.rows[index].newValue) << name;
            EXPECT_EQ(entry.changedBy, "Jane Fielding") << name;
        }
    }

    // A refused status and a status whose history cannot be written leave no trace.
    const int count = historyCount();
    // A reason one character over kLostReasonLength is refused before anything is written.
    EXPECT_THROW(store::writeStatus(m_definition, kKey, kQuoteNumber, store::QuoteStatus::Lost,
                                    QString(store::kLostReasonLength + 1, QLatin1Char('x')), today),
                 StoreError);
    // With the table renamed the history insert fails, so the status write must throw and roll
    // back; renaming it back before the checks lets them and later tests read it.
    exec(QStringLiteral("ALTER TABLE QuoteHistory RENAME TO QuoteHistoryAway"));
    EXPECT_THROW(store::writeStatus(m_definition, kKey, kQuoteNumber, store::QuoteStatus::Won, {}, today),
                 StoreError);
    exec(QStringLiteral("ALTER TABLE QuoteHistoryAway RENAME TO QuoteHistory"));
    EXPECT_EQ(historyCount(), count);
    // Still Draft, the status the last successful case wrote.
    EXPECT_EQ(store::readStatus(m_definition, kKey, kQuoteNumber).stored, store::QuoteStatus::Draft);
}

TEST_P(HistoryTest, DuplicatedAndCopiedItemsAreRecordedAsAdded)
{
    constexpr int32_t kOtherKey = 80312;
    constexpr int32_t kOtherNumber = 24032;
    addOrder(kOtherKey, kOtherNumber);
    // A temporary quotation is set to the second key before items are copied into it.
    Quotation(m_definition).setUniqueKey(kOtherKey);

    // The duplicate becomes item 2, with " (copy)" added to its mark.
    EXPECT_EQ(store::duplicateItem(m_definition, kKey, kQuoteNumber, 1), 2);
    // Items are numbered in the order given: source item 2 becomes item 1 of the other order and
    // item 1 becomes item 2, keeping their marks.
    EXPECT_EQ(store::copyItems(m_definition, kKey, kQuoteNumber, {2, 1}, kOtherKey, kOtherNumber),
              (std::vector<int32_t>{1, 2}));

    // clang-format off
    struct Expected { int32_t key; int32_t quoteNumber; int32_t item; const char* mark; };
    const Expected expected[] = {
        {kKey,      kQuoteNumber, 1, "AHU-1"},
        {kKey,      kQuoteNumber, 2, "AHU-1 (copy)"},
        {kOtherKey, kOtherNumber, 1, "AHU-1 (copy)"},
        {kOtherKey, kOtherNumber, 2, "AHU-1"},
    };
    // clang-format on
    std::vector<HistoryEntry> entries = history();
    const std::vector<HistoryEntry> other = store::loadHistory(m_definition, kOtherKey);
    // The second order's entries go after the first's, to match the expected order.
    entries.insert(entries.end(), other.begin(), other.end());
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t index = 0; index < entries.size(); ++index) {
        EXPECT_EQ(entries[index].uniqueKey, expected[index].key) << index;
        EXPECT_EQ(entries[index].quoteNumber, expected[index].quoteNumber) << index;
        EXPECT_EQ(entries[index].itemNo, expected[index].item) << index;
        EXPECT_EQ(entries[index].field, "Added") << index;
        EXPECT_EQ(entries[index].oldValue, std::nullopt) << index;
        EXPECT_EQ(entries[index].newValue, expected[index].mark) << index;
    }

    // The history cannot be written: no copy arrives.
    exec(QStringLiteral("ALTER TABLE QuoteHistory RENAME TO QuoteHistoryAway"));
    EXPECT_THROW(store::duplicateItem(m_definition, kKey, kQuoteNumber, 1), StoreError);
    exec(QStringLiteral("ALTER TABLE QuoteHistoryAway RENAME TO QuoteHistory"));
    // The failed duplicate left no third item.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ?"), {kKey}).toInt(), 2);
}

TEST_P(HistoryTest, AWriteThatChangesNothingRecordsNothing)
{
    const int before = historyCount();
    // Discount is already 0, the item is unchanged, the mark is the same, and item 7 does not
    // exist (restoreItem returns false), so none of these adds a row.
    m_quotation->setDiscount(0);
    m_quotation->Items().Save(*m_item, kKey, kQuoteNumber, false);
    store::writeMark(m_definition, kKey, kQuoteNumber, 1, "AHU-1");
    EXPECT_FALSE(store::restoreItem(m_definition, kKey, kQuoteNumber, 7));
    EXPECT_EQ(historyCount(), before);
}

TEST_P(HistoryTest, AFailedWriteLeavesNeitherRowNorHistory)
{
    const int before = historyCount();
    const int quantity = scalar(QStringLiteral("SELECT Qty FROM NewItem WHERE Item = 1")).toInt();
    // The row is not there: the write fails before anything is recorded.
    m_item->setItemNo(9);
    EXPECT_THROW(m_quotation->Items().Save(*m_item, kKey, kQuoteNumber, false), StoreError);
    EXPECT_THROW(store::writeMark(m_definition, kKey, kQuoteNumber, 9, "X"), StoreError);
    EXPECT_EQ(historyCount(), before);

    // The history cannot be written: the change goes with it.
    exec(QStringLiteral("ALTER TABLE QuoteHistory RENAME TO QuoteHistoryAway"));
    EXPECT_THROW(store::writeMark(m_definition, kKey, kQuoteNumber, 1, "lost"), StoreError);
    // Each kind of write must fail while the history table is missing: header, item save, mark and
    // new item.
    EXPECT_THROW(m_quotation->setDiscount(40), StoreError);
    m_item->setItemNo(1);
    m_item->setQty(quantity + 5);
    EXPECT_THROW(m_quotation->Items().Save(*m_item, kKey, kQuoteNumber, false), StoreError);
    EXPECT_THROW(m_quotation->addItem(std::make_shared<Item>(sampleItem())), StoreError);
    exec(QStringLiteral("ALTER TABLE QuoteHistoryAway RENAME TO QuoteHistory"));

    EXPECT_EQ(historyCount(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Mark FROM NewItem WHERE Item = 1")).toString(),
              QStringLiteral("AHU-1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Qty FROM NewItem WHERE Item = 1")).toInt(), quantity);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Discount FROM Quotation")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toInt(), 1);
    // The failed addItem left both the item rows and NoOfItems at 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NoOfItems FROM Quotation")).toInt(), 1);
}

// A mark of the most characters kept, each of three bytes.
std::string longestMark()
{
    std::string mark;
    for (int index = 0; index < store::kMostMarkCharacters; ++index) {
        mark += "\u6771";
    }
    return mark;
}

// Checks that old values keep spaces, quotes, line breaks, backslashes, placeholders, tabs,
// non-ASCII and the longest mark exactly as written.
TEST_P(HistoryTest, OldValuesOfAnyTextComeBackExactly)
{
    const std::vector<std::string> marks = {
        "  spaced  ",      "O'Neill \"quoted\"", "line one\nline two\r\n", "back\\slash %1 ?", "",
        "Zürich – 東京 ✓", "tab\there",
        longestMark(), // the most a mark keeps, 300 bytes
        "AHU-1",
    };
    // Starts from the mark the fixture set.
    std::string previous = "AHU-1";
    for (const std::string& mark : marks) {
        store::writeMark(m_definition, kKey, kQuoteNumber, 1, mark);
        // Writing the current mark adds no entry, so back() would return an older one.
        if (mark == previous) {
            continue;
        }
        const HistoryEntry entry = history().back();
        EXPECT_EQ(entry.oldValue, previous);
        EXPECT_EQ(entry.newValue, mark);
        previous = mark;
    }
}

TEST_P(HistoryTest, HistoryRowsCannotBeChangedOrRemoved)
{
    // The store refuses both statements with StoreError, so the fixture's "Added" row still reads
    // "AHU-1" afterwards.
    EXPECT_THROW(exec(QStringLiteral("UPDATE QuoteHistory SET NewValue = 'forged'")), StoreError);
    EXPECT_THROW(exec(QStringLiteral("DELETE FROM QuoteHistory")), StoreError);
    EXPECT_EQ(history().back().newValue, "AHU-1");
}

} // namespace

// Every HistoryTest runs once per backend name, which the StoreTest fixture receives as its
// parameter.
INSTANTIATE_TEST_SUITE_P(Backends, HistoryTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace vexa::test
