/*
 * Tests issuing revisions of a quotation. issueRevision freezes the live items and the header into
 * NewItemRevision and QuotationRevision under the next letter; loadRevision and listRevisions read
 * them back, and recordRevisionDocument ties a written document to a letter. The fixture adds an
 * order with three sample items and sets the history user. The tests compare frozen rows with live
 * ones column by column, check that frozen rows refuse edits, that a failed freeze leaves nothing
 * behind, how status and valid-until date change, and that concurrent processes get consecutive
 * letters. The letter test needs no store.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>

namespace vexa::test {

namespace {

constexpr int32_t kKey = 70411;
constexpr int32_t kQuoteNumber = 4017;
// Issue day passed to issueRevision; valid-until dates are checked as days after it.
const QDate kToday(2026, 12, 12);
// Quotes, a line break and blanks at both ends: texts must come back byte for byte.
const std::string kAwkwardText = " Site \"B\" O'Neill's;\nsecond line ";

using store::QuoteStatus;

// The argument is the number of revisions issued before: 26 single letters, then 26 × 26 = 676
// pairs, so 26 + 676 = 702 is the first three-letter one.
TEST(RevisionLetters, CountOnAsSpreadsheetColumnsDo)
{
    // clang-format off
    const std::pair<int, const char*> cases[] = {
        {0,   "A"},  {1,   "B"},  {25,  "Z"},  {26,  "AA"}, {27, "AB"},
        {51,  "AZ"}, {52,  "BA"}, {701, "ZZ"}, {702, "AAA"},
    };
    // clang-format on
    for (const auto& [issued, letter] : cases) {
        EXPECT_EQ(store::revisionLetter(issued).toStdString(), letter) << issued << " issued before";
    }
}

class RevisionTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Revision and status history rows record this user as the issuer.
        store::setHistoryUser(QStringLiteral("Jane Fielding"));
        addOrder(kKey, kQuoteNumber);
        m_quotation = std::make_unique<Quotation>(m_definition);
        m_quotation->setUniqueKey(kKey);
        // Added in order, these become items 1 to 3, the numbers the tests delete and edit by.
        for (const char* mark : {"AHU-1", "AHU-2", "AHU-3"}) {
            auto item = std::make_shared<Item>(sampleItem());
            item->setMark(mark);
            m_quotation->addItem(item);
        }
    }

    void TearDown() override
    {
        store::setHistoryUser(QString());
        StoreTest::TearDown();
    }

    // Returns the letter the new revision was issued under.
    QString issue() { return store::issueRevision(m_definition, kKey, kQuoteNumber, kToday); }
    store::QuotationRevision revision(const QString& letter)
    {
        return store::loadRevision(m_definition, kKey, kQuoteNumber, letter);
    }
    // Counts the whole table, not just this quotation's rows.
    int count(const char* table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // Counts this key's history entries for one field.
    int historyRows(const std::string& field)
    {
        const auto entries = store::loadHistory(m_definition, kKey);
        return static_cast<int>(std::count_if(
            entries.begin(), entries.end(), [&](const store::HistoryEntry& e) { return e.field == field; }));
    }

    // Every column of the rows a query returns, as text, keyed by column name.
    std::vector<std::map<QString, std::optional<std::string>>> rows(const QString& sql)
    {
        store::StoreConnection connection(m_definition, QStringLiteral("Test query"), false);
        // Binds key and quote number, so every query passed in must have exactly those two
        // placeholders, in that order.
        QSqlQuery query = connection.run(sql, {kKey, kQuoteNumber});
        std::vector<std::map<QString, std::optional<std::string>>> result;
        while (query.next()) {
            std::map<QString, std::optional<std::string>> row;
            const QSqlRecord record = query.record();
            for (int index = 0; index < record.count(); ++index) {
                // Names are lower-cased because PostgreSQL reports unquoted identifiers in lower
                // case, so both backends give the same keys; values go through the history's text
                // conversion so they compare as text.
                row[record.fieldName(index).toLower()] = store::historyText(query.value(index));
            }
            result.push_back(std::move(row));
        }
        return result;
    }

    std::unique_ptr<Quotation> m_quotation;
};

TEST_P(RevisionTest, TheFreezeCopiesEveryColumnOfTheLiveItemsAndTheHeaderExactly)
{
    // Item 1 gets the awkward mark and item 2 is deleted before the freeze.
    store::writeMark(m_definition, kKey, kQuoteNumber, 1, kAwkwardText);
    store::markItemDeleted(m_definition, kKey, kQuoteNumber, 2);
    m_quotation->setQuotationNote(kAwkwardText);
    m_quotation->setDeliveryAddress(kAwkwardText);
    m_quotation->setDeliveryWeek("6-8");
    m_quotation->setDiscount(12);
    m_quotation->setFreight(250);
    m_quotation->setInstallation(900);
    m_quotation->setUsername("R. Patel");

    EXPECT_EQ(issue(), QStringLiteral("A"));

    auto live = rows(QStringLiteral("SELECT * FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber = ? AND "
                                    "Deleted = FALSE ORDER BY Item"));
    auto frozen =
        rows(QStringLiteral("SELECT * FROM NewItemRevision WHERE PrimaryKey = ? AND QuotationNumber = ? "
                            "ORDER BY Item"));
    ASSERT_EQ(frozen.size(), 2u) << "the deleted item stays out of the revision";
    // The revision column exists only in the frozen table; it is checked, then removed so the rows
    // compare column for column with the live ones.
    for (auto& row : frozen) {
        EXPECT_EQ(row.at(QStringLiteral("revision")), "A");
        row.erase(QStringLiteral("revision"));
    }
    EXPECT_EQ(frozen, live);
    EXPECT_EQ(frozen.front().at(QStringLiteral("mark")), kAwkwardText);

    const store::QuotationRevision a = revision(QStringLiteral("A"));
    const store::RevisionHeader& h = a.header;
    EXPECT_EQ(h.quoteNote.toStdString(), "Site \"B\" O'Neill's;\nsecond line")
        << "the note is stored trimmed";
    EXPECT_EQ(h.deliveryAddress.toStdString(), kAwkwardText);
    EXPECT_EQ(h.deliveryWeek, QStringLiteral("6-8"));
    EXPECT_EQ(h.discount, 12);
    EXPECT_EQ(h.carriage, 250);
    EXPECT_EQ(h.installation, 900);
    EXPECT_EQ(h.username, QStringLiteral("R. Patel"));
    // The header date is the clock date of issue, not the day passed to issueRevision.
    EXPECT_EQ(h.date, QDate::currentDate());
    EXPECT_EQ(h.status, QStringLiteral("Issued"));
    EXPECT_EQ(h.issuedBy, QStringLiteral("Jane Fielding"));
    EXPECT_EQ(h.programVersion, store::programVersion());
    // issuedAt must parse as an ISO timestamp with milliseconds.
    EXPECT_TRUE(QDateTime::fromString(h.issuedAt, Qt::ISODateWithMs).isValid()) << h.issuedAt.toStdString();

    // Read with the live items' own reader: every property as a live item reads it.
    const std::vector<Item> liveItems = store::loadLiveItems(m_definition, kKey, kQuoteNumber);
    ASSERT_EQ(a.items.size(), liveItems.size());
    for (size_t index = 0; index < liveItems.size(); ++index) {
        for (const PropertyCase& property : itemProperties()) {
            EXPECT_EQ(property.read(a.items[index]), property.read(liveItems[index])) << property.name;
        }
    }
}

TEST_P(RevisionTest, LiveEditsAfterTheFreezeLeaveTheRevisionAsIssued)
{
    issue();
    // Frozen rows before any live edit, compared whole later.
    const auto before = rows(QStringLiteral("SELECT * FROM NewItemRevision WHERE PrimaryKey = ? AND "
                                            "QuotationNumber = ? ORDER BY Item"));
    store::writeMark(m_definition, kKey, kQuoteNumber, 1, "changed");
    store::markItemDeleted(m_definition, kKey, kQuoteNumber, 3);
    m_quotation->addItem(std::make_shared<Item>(sampleItem()));
    m_quotation->setDiscount(40);
    m_quotation->setQuotationNote("changed");

    EXPECT_EQ(
        rows(QStringLiteral("SELECT * FROM NewItemRevision WHERE PrimaryKey = ? AND QuotationNumber = ? "
                            "ORDER BY Item")),
        before);
    const store::QuotationRevision a = revision(QStringLiteral("A"));
    // Revision A still shows the discount and note as issued, not the live edits.
    EXPECT_EQ(a.header.discount, 0);
    EXPECT_EQ(a.header.quoteNote, QString());
    // Item 3 was deleted only after A was issued, so A keeps all three.
    ASSERT_EQ(a.items.size(), 3u);
    EXPECT_EQ(a.items[0].Mark(), "AHU-1");

    EXPECT_EQ(issue(), QStringLiteral("B"));
    const store::QuotationRevision b = revision(QStringLiteral("B"));
    EXPECT_EQ(b.header.discount, 40);
    EXPECT_EQ(b.items.size(), 3u) << "items 1, 2 and the new 4";
    EXPECT_EQ(b.items[0].Mark(), "changed");
    // The item added later got number 4; the deleted number 3 is not reused.
    EXPECT_EQ(b.items[2].ItemNo(), 4);
}

TEST_P(RevisionTest, FrozenRowsRefuseChangesButTakeTheirDocument)
{
    issue();
    // Direct SQL against frozen rows must fail with StoreError for updates and deletes on both
    // tables.
    EXPECT_THROW(exec(QStringLiteral("UPDATE NewItemRevision SET Mark = 'x'")), StoreError);
    EXPECT_THROW(exec(QStringLiteral("DELETE FROM NewItemRevision")), StoreError);
    EXPECT_THROW(exec(QStringLiteral("UPDATE QuotationRevision SET Discount = 99")), StoreError);
    EXPECT_THROW(exec(QStringLiteral("DELETE FROM QuotationRevision")), StoreError);
    // After the refused statements, revision A reads back as issued.
    EXPECT_EQ(revision(QStringLiteral("A")).header.discount, 0);
    EXPECT_EQ(revision(QStringLiteral("A")).items.size(), 3u);
}

TEST_P(RevisionTest, LettersRunFromAToZThenAA)
{
    // 27 issues cover the letters A to Z and then AA.
    for (int issued = 0; issued < 27; ++issued) {
        EXPECT_EQ(issue(), store::revisionLetter(issued));
    }
    const std::vector<store::RevisionSummary> list = store::listRevisions(m_definition, kKey, kQuoteNumber);
    ASSERT_EQ(list.size(), 27u);
    EXPECT_EQ(list.front().letter, QStringLiteral("A"));
    EXPECT_EQ(list[25].letter, QStringLiteral("Z"));
    // The list is in issue order; sorted as text, AA would come before B.
    EXPECT_EQ(list.back().letter, QStringLiteral("AA")) << "AA is listed after Z";
    // One Revision history row per issue.
    EXPECT_EQ(historyRows("Revision"), 27);
}

TEST_P(RevisionTest, TheListCountsAndAddsUpEachRevisionsOwnItems)
{
    issue();
    store::markItemDeleted(m_definition, kKey, kQuoteNumber, 1);
    issue();
    // After item 1 is deleted the front live item is item 2; every sample item has the same price
    // and quantity, so one item's total serves for all.
    const Item one = store::loadLiveItems(m_definition, kKey, kQuoteNumber).front();
    const double oneTotal = one.ExWorksPrice_UK() * one.Qty(); // the TotalPrice column
    const std::vector<store::RevisionSummary> list = store::listRevisions(m_definition, kKey, kQuoteNumber);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].itemCount, 3);
    // A holds three items and B two, each counted from its own frozen rows.
    EXPECT_DOUBLE_EQ(list[0].total, 3 * oneTotal);
    EXPECT_EQ(list[1].itemCount, 2);
    EXPECT_DOUBLE_EQ(list[1].total, 2 * oneTotal);
    EXPECT_EQ(list[0].issuedBy, QStringLiteral("Jane Fielding"));
    EXPECT_TRUE(list[0].documentPath.isEmpty());
}

TEST_P(RevisionTest, AFailingFreezeLeavesNoRevisionNoHistoryAndTheStatusAsItWas)
{
    // A stray frozen item under the letter the next revision takes (left by a
    // program from before the store refused such rows): its copy fails after the
    // header's copy and the status change were made.
    exec(onSqlite() ? QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing")
                    : QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing ON NewItemRevision"));
    exec(QStringLiteral(
             "INSERT INTO NewItemRevision (Revision, PrimaryKey, QuotationNumber, Item) VALUES ('A', "
             "?, ?, 1)"),
         {kKey, kQuoteNumber});
    const int historyBefore = count("QuoteHistory");
    // The freeze fails on the clash with the stray row.
    EXPECT_THROW(issue(), StoreError);
    // Everything the failed issue did is rolled back: no header, only the stray row, no new
    // history and the status still Draft.
    EXPECT_EQ(count("QuotationRevision"), 0);
    EXPECT_EQ(count("NewItemRevision"), 1);
    EXPECT_EQ(count("QuoteHistory"), historyBefore);
    EXPECT_EQ(store::readStatus(m_definition, kKey, kQuoteNumber).stored, QuoteStatus::Draft);
}

TEST_P(RevisionTest, AMissingQuotationRevisionOrLiveItemIsAStoreError)
{
    // The key has no order behind it.
    EXPECT_THROW(store::issueRevision(m_definition, kKey + 1, kQuoteNumber), StoreError);
    // Nothing has been issued yet, so there is no revision A.
    EXPECT_THROW(revision(QStringLiteral("A")), StoreError);
    EXPECT_THROW(store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                               QStringLiteral("/tmp/x.docx"), QString()),
                 StoreError);
    // With all three items deleted, the quotation has nothing to freeze.
    for (const int32_t item : {1, 2, 3}) {
        store::markItemDeleted(m_definition, kKey, kQuoteNumber, item);
    }
    try {
        issue();
        ADD_FAILURE() << "a quotation without live items was issued";
    } catch (const StoreError& e) {
        // The reason names the quotation number.
        EXPECT_EQ(e.reason(), "quotation 4017 has no items to issue");
    }
    EXPECT_EQ(count("QuotationRevision"), 0);
    EXPECT_EQ(store::readStatus(m_definition, kKey, kQuoteNumber).stored, QuoteStatus::Draft);
}

TEST_P(RevisionTest, TheFirstRevisionIssuesADraftAndLeavesOtherStatusesAlone)
{
    // Removes the valid-days setting so the default applies; the checks below expect 30 days.
    QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
        .remove(QStringLiteral("Quotation/ValidDays"));
    issue();
    store::StatusRecord status = store::readStatus(m_definition, kKey, kQuoteNumber);
    EXPECT_EQ(status.stored, QuoteStatus::Issued);
    EXPECT_EQ(status.validUntil, kToday.addDays(30));
    EXPECT_EQ(revision(QStringLiteral("A")).header.validUntil, kToday.addDays(30));
    // Issuing the Draft wrote one Status history row.
    EXPECT_EQ(historyRows("Status"), 1);

    // A second revision of an Issued quotation keeps its date.
    store::issueRevision(m_definition, kKey, kQuoteNumber, kToday.addDays(5));
    EXPECT_EQ(store::readStatus(m_definition, kKey, kQuoteNumber).validUntil, kToday.addDays(30));

    // A status other than Draft is left as it is by the next issue.
    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Won);
    issue();
    status = store::readStatus(m_definition, kKey, kQuoteNumber);
    EXPECT_EQ(status.stored, QuoteStatus::Won);
    EXPECT_EQ(revision(QStringLiteral("C")).header.status, QStringLiteral("Won"));
    // The second row is the Won written above: revision C adds none.
    EXPECT_EQ(historyRows("Status"), 2);
}

TEST_P(RevisionTest, ADocumentIsRecordedWithThePathAndTheHashOfItsBytes)
{
    issue();
    issue();
    // The temporary folder and its files are removed when the object leaves scope.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quotation 4017 Rev B.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    // The hash is computed from the bytes written above.
    const QString hash = store::fileHash(path);
    // The SHA-256 of "abc" (FIPS 180-2, appendix B.1).
    EXPECT_EQ(hash, QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // A file that does not exist gives an empty hash.
    EXPECT_TRUE(store::fileHash(folder.filePath(QStringLiteral("missing.docx"))).isEmpty());

    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("B"), path, hash);
    // A document for the quotation itself, not tied to a revision letter.
    store::recordDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("/out/Quotation 4017.docx"));

    const std::vector<store::RevisionSummary> list = store::listRevisions(m_definition, kKey, kQuoteNumber);
    // Only revision B got a document; A's path stays empty.
    EXPECT_TRUE(list[0].documentPath.isEmpty());
    EXPECT_EQ(list[1].documentPath, path);
    EXPECT_EQ(list[1].documentHash, hash);
    EXPECT_EQ(revision(QStringLiteral("B")).header.documentHash, hash);

    std::vector<std::string> documents;
    for (const store::HistoryEntry& entry : store::loadHistory(m_definition, kKey)) {
        if (entry.field == "Document") {
            // Document history entries belong to the quotation, so their item number is 0.
            EXPECT_EQ(entry.itemNo, 0);
            documents.push_back(entry.newValue.value_or(""));
        }
    }
    // Both documents appear in history in the order recorded: B's path first, then the
    // quotation's.
    EXPECT_EQ(documents, (std::vector<std::string>{path.toStdString(), "/out/Quotation 4017.docx"}));
}

TEST_P(RevisionTest, ProgramsIssuingAndAddingAtOnceGetConsecutiveLettersAndWholeCopies)
{
    const QString key = QString::number(kKey);
    // Runs three program processes at the same time: two each issue six revisions while the third
    // adds eight items.
    ASSERT_TRUE(runInProcesses({{QStringLiteral("--issue-revisions"), key, QStringLiteral("6")},
                                {QStringLiteral("--issue-revisions"), key, QStringLiteral("6")},
                                {QStringLiteral("--add-items"), key, QStringLiteral("8")}}));
    const std::vector<store::RevisionSummary> list = store::listRevisions(m_definition, kKey, kQuoteNumber);
    // Twelve revisions in total, six from each issuing process.
    ASSERT_EQ(list.size(), 12u);
    size_t before = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        // Letters come out consecutive, with no gap or repeat between processes.
        EXPECT_EQ(list[index].letter, store::revisionLetter(static_cast<int>(index)));
        // Items are only added meanwhile, each under the next number: a whole copy
        // holds items 1 to n, and a later revision never fewer than an earlier one.
        const std::vector<Item> items = revision(list[index].letter).items;
        for (size_t position = 0; position < items.size(); ++position) {
            EXPECT_EQ(items[position].ItemNo(), static_cast<int32_t>(position + 1))
                << list[index].letter.toStdString();
        }
        EXPECT_GE(items.size(), before) << list[index].letter.toStdString();
        before = items.size();
    }
    // One Revision history row for each of the twelve issues.
    EXPECT_EQ(historyRows("Revision"), 12);
}

// Every revision test runs once for each backend name.
INSTANTIATE_TEST_SUITE_P(Backends, RevisionTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
