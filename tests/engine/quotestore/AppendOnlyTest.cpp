/*
 * Checks that issued quotation revisions and the quote history stay append-only on SQLite and on
 * PostgreSQL. Each test starts from one order whose three live items were issued as revision A.
 * Direct SQL writes on the frozen tables must then throw a StoreError of kind Refused and leave a
 * snapshot of the revision, its document and the history as it was. Other tests drop guard
 * triggers and the seal column, set the schema version back and upgrade, to see the guards and
 * seals put back. The store's own calls, issueRevision and recordRevisionDocument, must keep
 * working after every refused write, and revision letters must read back as their places.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RevisionSeal.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

// The order's key and quotation number shared by every test; the quotation number also appears in
// the document path recorded in one test.
constexpr int32_t kKey = 70411;
constexpr int32_t kQuoteNumber = 4017;

// A quotation of three items issued as revision A: the rows that must stay as
// they were sent, and a history to keep.
class AppendOnlyTest : public StoreTest {
protected:
    // Three live items are added and then issued, which freezes them as revision A, the first
    // letter.
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        for (int index = 0; index < 3; ++index) {
            quotation.addItem(std::make_shared<Item>(sampleItem()));
        }
        store::issueRevision(m_definition, kKey, kQuoteNumber);
    }

    // What a tampering write would change: the revision's total and item count,
    // its frozen discount, and the history.
    struct Kept {
        // Recomputed by kept() from A's frozen items as price times quantity.
        double total;
        int items;
        // Read from A's frozen header.
        double carriage;
        int historyRows;
        // The NewValue of the history row with the lowest Id, the row the replace and upsert cases
        // aim at.
        QString firstHistoryValue;
        // Defaulted equality compares every field, so one EXPECT_EQ checks the whole snapshot.
        bool operator==(const Kept&) const = default;
    };
    Kept kept()
    {
        // Revision A is loaded through the store each time, so the snapshot reflects every
        // attempted write before it.
        const store::QuotationRevision a =
            store::loadRevision(m_definition, kKey, kQuoteNumber, QStringLiteral("A"));
        double total = 0.0;
        for (const Item& item : a.items) {
            total += item.ExWorksPrice_UK() * item.Qty();
        }
        return {total, static_cast<int>(a.items.size()), a.header.carriage,
                scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory")).toInt(),
                scalar(QStringLiteral("SELECT NewValue FROM QuoteHistory ORDER BY Id LIMIT 1")).toString()};
    }
};

TEST_P(AppendOnlyTest, NoWriteChangesAnIssuedRevisionOrTheHistory)
{
    // The Id of the oldest history row, so the replace and upsert cases write onto an existing
    // row.
    const QVariant firstId = scalar(QStringLiteral("SELECT MIN(Id) FROM QuoteHistory"));
    const QString historyColumns =
        QStringLiteral("ChangedAt, ChangedBy, ProgramVersion, PrimaryKey, QuotationNumber, Item, Field, "
                       "OldValue, NewValue");
    // A forged history row: %1 and %2 take the key and quotation number and NewValue is 'forged';
    // each case puts the Id in front.
    const QString historyValues = QStringLiteral("'2026-01-01', 'x', '0', %1, %2, 0, 'Added', NULL, 'forged'")
                                      .arg(kKey)
                                      .arg(kQuoteNumber);
    // Revision, key, item 1 and quotation number: the key of A's first frozen item.
    const QString itemKey = QStringLiteral("'A', %1, 1, %2").arg(kKey).arg(kQuoteNumber);
    // A full header row for revision A, with carriage 5, used to replace the issued one.
    const QString headerRow = QStringLiteral("%1, %2, 'A', 'now', 'x', '0', 5").arg(kKey).arg(kQuoteNumber);
    // Empty: the statement does not exist on that database.
    struct Case {
        const char* write;
        QString sqlite;
        QString postgres;
    };
    // clang-format off
    const Case cases[] = {
        {"replace a frozen item",     QStringLiteral("INSERT OR REPLACE INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES (%1, 5)").arg(itemKey),
                                      {}},
        {"add an item to revision A", QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES ('A', %1, 99, %2, 99999)").arg(kKey).arg(kQuoteNumber),
                                      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES ('A', %1, 99, %2, 99999)").arg(kKey).arg(kQuoteNumber)},
        {"items of no revision",      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) VALUES ('B', %1, 1, %2)").arg(kKey).arg(kQuoteNumber),
                                      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) VALUES ('B', %1, 1, %2)").arg(kKey).arg(kQuoteNumber)},
        {"replace a frozen header",   QStringLiteral("INSERT OR REPLACE INTO QuotationRevision (PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion, Carriage) VALUES (%1)").arg(headerRow),
                                      {}},
        {"replace by row id",         QStringLiteral("INSERT OR REPLACE INTO QuotationRevision (rowid, PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion) VALUES (1, 1, 1, 'Q', 'now', 'x', '0')"),
                                      {}},
        {"break the seal",            QStringLiteral("UPDATE QuotationRevision SET ContentHash = NULL"),
                                      QStringLiteral("UPDATE QuotationRevision SET ContentHash = NULL")},
        {"replace a history row",     QStringLiteral("INSERT OR REPLACE INTO QuoteHistory (Id, %1) VALUES (%2, %3)").arg(historyColumns, firstId.toString(), historyValues),
                                      {}},
        {"upsert a history row",      QStringLiteral("INSERT INTO QuoteHistory (Id, %1) VALUES (%2, %3) ON CONFLICT (Id) DO UPDATE SET NewValue = 'forged'").arg(historyColumns, firstId.toString(), historyValues),
                                      QStringLiteral("INSERT INTO QuoteHistory (Id, %1) OVERRIDING SYSTEM VALUE VALUES (%2, %3) ON CONFLICT (Id) DO UPDATE SET NewValue = 'forged'").arg(historyColumns, firstId.toString(), historyValues)},
        {"empty the history",         QStringLiteral("DELETE FROM QuoteHistory"),
                                      QStringLiteral("TRUNCATE QuoteHistory")},
        {"empty the frozen items",    QStringLiteral("DELETE FROM NewItemRevision"),
                                      QStringLiteral("TRUNCATE NewItemRevision")},
        {"empty the frozen headers",  QStringLiteral("DELETE FROM QuotationRevision"),
                                      QStringLiteral("TRUNCATE QuotationRevision CASCADE")},
    };
    // clang-format on
    const Kept before = kept();
    for (const Case& row : cases) {
        // SQLite-only forms (INSERT OR REPLACE, rowid) have no PostgreSQL statement; PostgreSQL
        // uses TRUNCATE, and OVERRIDING SYSTEM VALUE to set an identity Id, where SQLite uses
        // DELETE and a plain insert.
        const QString sql = onSqlite() ? row.sqlite : row.postgres;
        if (sql.isEmpty()) {
            continue;
        }
        try {
            // Every statement must throw; if exec returns, the failure is recorded and the loop
            // goes on to the next case.
            exec(sql);
            ADD_FAILURE() << row.write << " was written";
        } catch (const StoreError& e) {
            // The store's rule, in its words: a refusal, not a failure of the database.
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << row.write << ": " << e.what();
        }
        // The snapshot is compared after each attempt, so a write that was refused yet left a
        // change behind still fails.
        EXPECT_EQ(kept(), before) << row.write;
    }
    // The way the store itself writes goes on working.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("B"));
    // Recording a document for A is a store write that must also still succeed.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/a.docx"), QStringLiteral("00"));
}

TEST_P(AppendOnlyTest, EachRevisionIsSealedWithTheHashOfItsFrozenValues)
{
    // A connection of its own, passed to revisionContentHash to recompute the seal from the stored
    // values.
    store::StoreConnection connection(m_definition, QStringLiteral("Test query"), false);
    const QString sealed =
        scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision WHERE Revision = 'A'")).toString();
    // The seal is 64 characters long.
    EXPECT_EQ(sealed.size(), 64);
    // The stored seal equals one recomputed now from A's frozen rows.
    EXPECT_EQ(sealed, store::revisionContentHash(connection, kKey, kQuoteNumber, QStringLiteral("A")));
    // The document recorded later is not a frozen value.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/a.docx"), QStringLiteral("00"));
    // Recording the document changes no value the seal covers, so the recomputed hash is
    // unchanged.
    EXPECT_EQ(sealed, store::revisionContentHash(connection, kKey, kQuoteNumber, QStringLiteral("A")));
}

TEST_P(AppendOnlyTest, TheUpgradeSealsRevisionsIssuedBeforeSeals)
{
    // The seal written at issue, kept to compare with the one the upgrade writes.
    const QVariant sealed = scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision"));
    // Takes the store back to its version 7 shape: the guard triggers go (the set differs per
    // backend), then the seal and login columns and the Site table, and the version is set to 7.
    const QStringList undo =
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
    for (const QString& statement : undo) {
        exec(statement);
    }
    exec(QStringLiteral("ALTER TABLE QuotationRevision DROP COLUMN ContentHash"));
    exec(QStringLiteral("ALTER TABLE QuoteHistory DROP COLUMN DatabaseLogin"));
    exec(QStringLiteral("DROP TABLE Site"));
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 7"));
    // Upgrading to 9 must recreate what was dropped and seal the revision issued before the seal
    // column existed.
    upgradeTo(9);

    EXPECT_EQ(store::listRevisions(m_definition, kKey, kQuoteNumber).size(), 1u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt(), 9);
    // The upgrade's seal equals the one made at issue, since both hash the same frozen values.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision")), sealed);
    // The restored guard again refuses a new item for revision A.
    EXPECT_THROW(
        exec(QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) "
                            "VALUES ('A', ?, 99, ?)"),
             {kKey, kQuoteNumber}),
        StoreError);
}

TEST_P(AppendOnlyTest, ARevisionsRowAndItsDocumentAreWrittenOnce)
{
    // Issuing again gives B, so two revisions exist before A's document is recorded.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("B"));
    const QString sent = QStringLiteral("/out/Quotation 4017 Rev A.docx");
    // A document hash of 64 characters, the seal's length.
    const QString sentHash = QString(64, QLatin1Char('a'));
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"), sent, sentHash);
    // One line per revision: letter, item count, document path and hash, so any change to a
    // revision's row or document shows as a text difference.
    const auto revisionsNow = [this] {
        QStringList lines;
        for (const store::RevisionSummary& r : store::listRevisions(m_definition, kKey, kQuoteNumber)) {
            lines << QStringList{r.letter, QString::number(r.itemCount), r.documentPath, r.documentHash}.join(
                QLatin1Char(' '));
        }
        return lines;
    };
    const QStringList before = revisionsNow();
    // Revisions A and B.
    ASSERT_EQ(before.size(), 2);
    // A subquery for A's rowid, used by the SQLite case that moves B onto it.
    const QString rowidOfA = QStringLiteral("(SELECT rowid FROM QuotationRevision WHERE Revision = 'A')");
    // Empty: the statement does not exist on that database.
    struct Case {
        const char* write;
        QString sqlite;
        QString postgres;
    };
    const QString forgedHash =
        QStringLiteral("UPDATE QuotationRevision SET DocumentHash = '%1' WHERE Revision = 'A'")
            .arg(QString(64, QLatin1Char('f')));
    const QString forgedPath =
        QStringLiteral("UPDATE QuotationRevision SET DocumentPath = '/tmp/forged.docx' WHERE Revision = 'A'");
    const QString cleared = QStringLiteral(
        "UPDATE QuotationRevision SET DocumentPath = NULL, DocumentHash = NULL WHERE Revision = 'A'");
    // clang-format off
    const Case cases[] = {
        {"move B onto A's row",       QStringLiteral("UPDATE OR REPLACE QuotationRevision SET rowid = %1 WHERE Revision = 'B'").arg(rowidOfA), {}},
        {"move A to another row",     QStringLiteral("UPDATE QuotationRevision SET rowid = rowid + 100 WHERE Revision = 'A'"),                 {}},
        {"forge the document's hash", forgedHash,                                                                                              forgedHash},
        {"forge the document's path", forgedPath,                                                                                              forgedPath},
        {"clear the document",        cleared,                                                                                                 cleared},
    };
    // clang-format on
    for (const Case& row : cases) {
        const QString sql = onSqlite() ? row.sqlite : row.postgres;
        if (sql.isEmpty()) {
            continue;
        }
        try {
            exec(sql);
            ADD_FAILURE() << row.write << " was written";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << row.write << ": " << e.what();
        }
        EXPECT_EQ(revisionsNow(), before) << row.write;
    }

    // A document made again for A is in the history; A keeps the one sent.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/out/again.docx"), QString(64, QLatin1Char('b')));
    // A's row still shows the first document.
    EXPECT_EQ(revisionsNow(), before);
    QStringList documents;
    for (const store::HistoryEntry& entry : store::loadHistory(m_definition, kKey)) {
        // Only the document entries of the history are collected, in the order loadHistory returns
        // them.
        if (entry.field == "Document" || entry.field == "DocumentHash") {
            documents << QString::fromStdString(entry.field + " " + entry.newValue.value_or(""));
        }
    }
    // The first record wrote both path and hash; the second added only its path to the history,
    // and nothing to A's row.
    EXPECT_EQ(documents,
              (QStringList{QStringLiteral("Document ") + sent, QStringLiteral("DocumentHash ") + sentHash,
                           QStringLiteral("Document /out/again.docx")}));
    // Issuing still works after the refused writes: C follows B.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("C"));
}

TEST_P(AppendOnlyTest, TheNextLetterFollowsTheHighestEvenWhenALetterIsMissing)
{
    // A and B now exist.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("B"));
    // Revision A removed behind the store's back (its guard dropped first).
    exec(onSqlite() ? QStringLiteral("DROP TRIGGER QuotationRevision_NoDelete")
                    : QStringLiteral("DROP TRIGGER QuotationRevision_NoChange ON QuotationRevision"));
    // With A gone, B is the only row; a letter taken from the count of rows would be B again,
    // while the store must give C, the one after the highest.
    exec(QStringLiteral("DELETE FROM QuotationRevision WHERE Revision = 'A'"));
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("C"));
    // D follows C the same way.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("D"));
}

TEST_P(AppendOnlyTest, TheUpgradeGuardsTheDocumentsOfRevisionsIssuedBefore)
{
    // A's document is recorded before the guards go, so there is a value for the restored guard to
    // protect.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/out/a.docx"), QString(64, QLatin1Char('a')));
    // Drops the document guards, SQLite having a second one on the row id, before the version is
    // set back to 9.
    const QStringList undo =
        onSqlite()
            ? QStringList{QStringLiteral("DROP TRIGGER QuotationRevision_DocumentOnce"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_RowFixed")}
            : QStringList{QStringLiteral("DROP TRIGGER QuotationRevision_DocumentOnce ON QuotationRevision")};
    for (const QString& statement : undo) {
        exec(statement);
    }
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 9"));
    // Upgrading to 10 must put the guards back.
    upgradeTo(10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt(), 10);
    // Any change to the recorded path is refused again, and the path stays as recorded.
    EXPECT_THROW(exec(QStringLiteral("UPDATE QuotationRevision SET DocumentPath = '/forged.docx'")),
                 StoreError);
    EXPECT_EQ(store::listRevisions(m_definition, kKey, kQuoteNumber).at(0).documentPath,
              QStringLiteral("/out/a.docx"));
}

TEST(RevisionLetters, ReadBackAsTheirPlaceAndNothingElseDoes)
{
    // clang-format off
    struct Case { const char* letter; int number; };
    // Letters count like spreadsheet columns, with no zero digit: Z is 26, AA is 1 x 26 + 1 = 27,
    // ZZ is 26 x 26 + 26 = 702, AAA is 703; the empty string, lower case, digits, signs and spaces
    // read as 0.
    const Case cases[] = {
        {"A", 1}, {"B", 2}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}, {"ZZ", 702}, {"AAA", 703},
        {"", 0}, {"a", 0}, {"A1", 0}, {"-A", 0}, {" A", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(store::revisionNumber(QString::fromLatin1(c.letter)), c.number) << c.letter;
        // Only valid letters are checked both ways; revisionLetter takes a zero-based index, so
        // revisionLetter(26) must give "AA".
        if (c.number > 0) {
            EXPECT_EQ(store::revisionLetter(c.number - 1), QString::fromLatin1(c.letter));
        }
    }
}

// PostgreSQL reads a session's temporary tables before the real ones: the
// triggers name their tables with the schema, so that a temporary table of the
// same name neither opens a sealed revision nor takes the register's totals.
TEST_P(AppendOnlyTest, ATemporaryTableOfAStoreTablesNameFoolsNoTrigger)
{
    if (onSqlite()) {
        GTEST_SKIP() << "SQLite's triggers read the tables of their own database file";
    }
    // The register's total before the session; the session below raises it by 1.
    const QVariant totalBefore = scalar(QStringLiteral("SELECT Total FROM QuotationTotals"));
    {
        // The temporary tables live only in this session.
        store::StoreConnection connection(m_definition, QStringLiteral("Test session"), false);
        connection.run(
            QStringLiteral("CREATE TEMP TABLE quotationrevision (PrimaryKey INTEGER, QuotationNumber "
                           "INTEGER, Revision VARCHAR(8), ContentHash VARCHAR(64))"));
        // A temporary revision A with no seal, under the lower-case name the session resolves
        // first.
        connection.run(QStringLiteral("INSERT INTO quotationrevision VALUES (?, ?, 'A', NULL)"),
                       {kKey, kQuoteNumber});
        // An empty temporary totals table with the register's name.
        connection.run(
            QStringLiteral("CREATE TEMP TABLE quotationtotals (PrimaryKey INTEGER, QuotationNumber "
                           "INTEGER, LiveItems INTEGER, Total DOUBLE PRECISION, PRIMARY KEY "
                           "(PrimaryKey, QuotationNumber))"));
        // Raises live item 1's price by 1, which must reach the real QuotationTotals, checked
        // after the session.
        connection.run(
            QStringLiteral("UPDATE public.NewItem SET TotalPrice = TotalPrice + 1 WHERE Item = 1"));
        // The failure closes the session, and its temporary tables with it.
        EXPECT_THROW(
            connection.run(QStringLiteral("INSERT INTO public.NewItemRevision (Revision, PrimaryKey, "
                                          "Item, QuotationNumber, TotalPrice) VALUES ('A', ?, 99, ?, 1)"),
                           {kKey, kQuoteNumber}),
            StoreError);
    }
    // A's three frozen items are still all there is.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItemRevision")).toInt(), 3);
    // The real register took the change made through public.NewItem.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Total FROM QuotationTotals")).toDouble(),
              totalBefore.toDouble() + 1);
}

// Every test runs on both backends; the temporary-table test skips itself on SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, AppendOnlyTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
