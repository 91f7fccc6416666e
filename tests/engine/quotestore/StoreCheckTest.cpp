/*
 * Tests store::checkStore, the store's own consistency check, once on SQLite and once on
 * PostgreSQL. The fixture writes one order through the program's own calls before each test: three
 * items, the second renamed, the third deleted, a revision issued and a Lost status recorded. The
 * first test expects that store to keep every invariant. The others change it behind the program's
 * back with raw SQL and look up each break by a fragment of its invariant's sentence. They also
 * compare a recorded revision document with its file on disk, and check that a backup is a store
 * that passes the same check.
 */
#include "engine/quotestore/StoreCheck.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace vexa::test {

namespace {

// The key and quote number appear in the expected break texts as "(order 70411)" and "quotation
// 4017", so changing them means changing every expected sentence below.
constexpr int32_t kKey = 70411;
constexpr int32_t kQuoteNumber = 4017;

class StoreCheckTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skipped PostgreSQL run has no server behind m_definition, so nothing may be written.
        if (IsSkipped()) {
            return;
        }
        // Adds the order row with the key that the quotation below is opened with.
        addOrder(kKey, kQuoteNumber);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        // The three items are items 1, 2 and 3, which the cases below name: "3 items" in the count
        // and "Item = 2" for the mark.
        for (const char* mark : {"AHU-1", "AHU-2", "AHU-3"}) {
            auto item = std::make_shared<Item>(sampleItem());
            item->setMark(mark);
            quotation.addItem(item);
        }
        // The discount and note only give the store non-default values to keep consistent; no case
        // below looks at them.
        quotation.setDiscount(12);
        quotation.setQuotationNote(" Roof plant ");
        // Item 2's mark is changed through the program so the history holds "AHU-2 roof", the
        // value the forged-mark case expects to see reported as last recorded.
        store::writeMark(m_definition, kKey, kQuoteNumber, 2, "AHU-2 roof");
        // Deleting item 3 before the revision leaves two live items, so revision A freezes 2
        // items. This gives "keeps 2 items" and "2 items are of revision A" in the cases, and the
        // two items loaded from the backup.
        store::markItemDeleted(m_definition, kKey, kQuoteNumber, 3);
        store::issueRevision(m_definition, kKey, kQuoteNumber);
        // The status is written with its history, so the later raw change to Won is the only
        // status change the history lacks.
        store::writeStatus(m_definition, kKey, kQuoteNumber, store::QuoteStatus::Lost,
                           QStringLiteral("Price"));
    }

    // The breaks found against the invariant whose sentence holds `invariant`.
    QStringList breaksOf(const QString& invariant)
    {
        // checkStore is run again on each call, so the breaks reflect every statement executed up
        // to then. The first result whose invariant sentence contains the fragment is taken, so a
        // fragment must pick out one invariant.
        for (const store::CheckResult& result : store::checkStore(m_definition)) {
            if (result.invariant.contains(invariant)) {
                return result.breaks;
            }
        }
        // A non-fatal failure returns an empty list, so the caller's own expectation also fails
        // and names the case.
        ADD_FAILURE() << "no invariant " << invariant.toStdString();
        return {};
    }
};

TEST_P(StoreCheckTest, AStoreWrittenByTheProgramKeepsEveryInvariant)
{
    // Each result must have no breaks; the message names the invariant and its breaks joined by ";
    // ".
    for (const store::CheckResult& result : store::checkStore(m_definition)) {
        EXPECT_TRUE(result.breaks.isEmpty()) << result.invariant.toStdString() << ": "
                                             << result.breaks.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_P(StoreCheckTest, EachBreakIsFoundAndNamed)
{
    // The triggers that guard frozen revision rows have different names and drop syntax on each
    // backend. Dropping them lets the raw change reach the table, so the check rather than the
    // trigger must find it.
    const QString dropRevisionGuard =
        onSqlite() ? QStringLiteral("DROP TRIGGER NewItemRevision_NoUpdate")
                   : QStringLiteral("DROP TRIGGER NewItemRevision_NoChange ON NewItemRevision");
    const QString dropHeaderGuard =
        onSqlite() ? QStringLiteral("DROP TRIGGER QuotationRevision_NoDelete")
                   : QStringLiteral("DROP TRIGGER QuotationRevision_NoChange ON QuotationRevision");
    // clang-format off
    struct Case {
        const char* what;
        QStringList statements;
        const char* invariant;
        const char* named;
    };
    // The rows run in order on one store and nothing is restored between them. "a document named"
    // updates the revision C that the row before inserted. "the first revision gone" has no
    // statements and relies on the header deletion before it, so the store then lacks A and B: "no
    // revision A, B".
    const Case cases[] = {
        {"a count raised behind the items' back", {QStringLiteral("UPDATE Quotation SET NoOfItems = 9")},
                                                  "NoOfItems",           "has NoOfItems 9 but 3 items"},
        {"a kept total changed",                  {QStringLiteral("UPDATE QuotationTotals SET Total = 1")},
                                                  "recount",             "keeps 2 items totalling 1.00"},
        {"a mark changed without its history",    {QStringLiteral("UPDATE NewItem SET Mark = 'forged' WHERE Item = 2")},
                                                  "history",             "Mark is \"forged\", the history last recorded \"AHU-2 roof\""},
        {"a status changed without its history",  {QStringLiteral("UPDATE Quotation SET Status = 'Won'")},
                                                  "history",             "Status is \"Won\""},
        {"a frozen price changed",                {dropRevisionGuard, QStringLiteral("UPDATE NewItemRevision SET TotalPrice = 5")},
                                                  "content hash",        "revision A of quotation 4017 (order 70411) changed since its issue"},
        {"a revision header added past a letter", {QStringLiteral("INSERT INTO QuotationRevision (PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion) VALUES (70411, 4017, 'C', 'now', 'x', '0')")},
                                                  "without gaps",        "quotation 4017 (order 70411) has no revision B"},
        {"a document named that was never made",  {QStringLiteral("UPDATE QuotationRevision SET DocumentPath = '/forged.docx', DocumentHash = 'ff' WHERE Revision = 'C'")},
                                                  "recorded document",   "revision C of quotation 4017 (order 70411) names the document /forged.docx, which its history never recorded"},
        {"a revision header removed",             {dropHeaderGuard, QStringLiteral("DELETE FROM QuotationRevision WHERE Revision = 'A'")},
                                                  "frozen item",         "2 items are of revision A of quotation 4017 (order 70411), which has no header"},
        {"the first revision gone",               {},
                                                  "without gaps",        "quotation 4017 (order 70411) has no revision A, B"},
    };
    // clang-format on
    for (const Case& row : cases) {
        for (const QString& statement : row.statements) {
            exec(statement);
        }
        // "history" and "without gaps" are each used by two rows and pick the same invariant both
        // times.
        const QStringList breaks = breaksOf(QString::fromLatin1(row.invariant));
        // A row passes when its text appears among the breaks; breaks left by earlier rows are
        // allowed to remain.
        EXPECT_TRUE(breaks.join(QLatin1Char('\n')).contains(QString::fromLatin1(row.named)))
            << row.what << ": " << breaks.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_P(StoreCheckTest, ARevisionsDocumentIsCheckedAgainstItsFileWhereTheFileIsAtHand)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quotation 4017 Rev A.docx"));
    // Truncating on each write lets the same path hold the sent bytes and then the changed ones.
    const auto write = [&path](const char* bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("as sent");
    // Records revision A's document with the hash of the bytes "as sent", so the first check finds
    // the file matching.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"), path,
                                  store::fileHash(path));
    const QString invariant = QStringLiteral("recorded document");
    // breaksOf is called a second time only to build the message when the list is not empty.
    EXPECT_TRUE(breaksOf(invariant).isEmpty())
        << breaksOf(invariant).join(QStringLiteral("; ")).toStdString();

    // Same path, different bytes: the recorded hash no longer matches, and exactly one break names
    // the path.
    write("changed after it was sent");
    EXPECT_EQ(
        breaksOf(invariant),
        QStringList{QStringLiteral("the document %1 of revision A of quotation 4017 (order 70411) is not "
                                   "the one recorded (its SHA-256 differs)")
                        .arg(path)});

    // A file no longer at hand cannot be compared: nothing is claimed about it.
    QFile::remove(path);
    // With the file removed, the check cannot compare anything and reports no break.
    EXPECT_TRUE(breaksOf(invariant).isEmpty());
}

TEST_P(StoreCheckTest, ABackupIsAWholeStoreOrAPgDumpCommand)
{
    if (!onSqlite()) {
        // The path holds a single quote, which must come out shell-escaped as '\'' inside the
        // single-quoted --file argument.
        const QString command =
            store::postgresBackupCommand(m_definition, QStringLiteral("/backups/it's.dump"));
        EXPECT_TRUE(command.startsWith(QStringLiteral("pg_dump --format=custom"))) << command.toStdString();
        EXPECT_TRUE(command.contains(QStringLiteral("--dbname='%1'").arg(m_definition.database)))
            << command.toStdString();
        EXPECT_TRUE(command.contains(QStringLiteral("--file='/backups/it'\\''s.dump'")))
            << command.toStdString();
        // An SQLite backup of a PostgreSQL store is refused with a StoreError, not attempted.
        EXPECT_THROW(store::backupSqliteStore(m_definition, QStringLiteral("/tmp/x")), StoreError);
        return;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ArdelVexa.sqlite"));
    // The backup returns three entries; the two other store files are written beside the given
    // path with the suffixes that the renames below use.
    EXPECT_EQ(store::backupSqliteStore(m_definition, file).size(), 3);
    struct stat info {};
    ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &info), 0);
    // The backup file is readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A second backup to an existing path throws instead of replacing the first.
    EXPECT_THROW(store::backupSqliteStore(m_definition, file), StoreError) << "nothing is overwritten";
    // Renaming the companion files to the names a data folder holds lets a definition pointing at
    // the folder open the backup as a store.
    QFile::rename(file + QStringLiteral(".ArdelQuoteProg"),
                  folder.filePath(QStringLiteral("ArdelQuoteProg.sqlite")));
    QFile::rename(file + QStringLiteral(".goldmine"), folder.filePath(QStringLiteral("goldmine.sqlite")));

    store::ConnectionDefinition copy = m_definition;
    copy.dataFolder = folder.path();
    for (const store::CheckResult& result : store::checkStore(copy)) {
        EXPECT_TRUE(result.breaks.isEmpty()) << result.invariant.toStdString();
    }
    // The backup holds the two live items (item 3 was deleted) and the one issued revision.
    EXPECT_EQ(store::loadLiveItems(copy, kKey, kQuoteNumber).size(), 2u);
    EXPECT_EQ(store::listRevisions(copy, kKey, kQuoteNumber).size(), 1u);
}

// Each test runs once per backend named here; the fixture chooses its setup through onSqlite().
INSTANTIATE_TEST_SUITE_P(Backends, StoreCheckTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
