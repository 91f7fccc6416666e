/*
 * Tests how the SQLite store treats its files when they are not as the program left them: garbage,
 * empty, another program's database, left by a killed writer, damaged at random, or copied with a
 * log into a folder it cannot write. It also checks the mode of newly created files. Each test
 * skips on PostgreSQL. The usual pattern is to spoil a file, make a store call, and expect a
 * StoreError whose reason names the file, with the file's bytes unchanged afterwards. The
 * killed-writer test uses the fixture's startProcess to run this test binary as a child that holds
 * a write.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace vexa::test {

namespace {

// The files of an SQLite store as a user's disk may hold them: damaged, empty,
// another program's. PostgreSQL has no files of the store's own to damage.
class StoreFilesTest : public StoreTest {};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Makes a valid SQLite file that holds only an unrelated table, so it fails because its tables
// belong to another program, not because it is not a database.
void foreignDatabase(const QString& path)
{
    {
        // The inner scope destroys this handle before removeDatabase, which Qt needs to release
        // the "foreign" connection cleanly.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE Invoices (Id INTEGER, Amount REAL)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
}

TEST_P(StoreFilesTest, DamagedEmptyAndForeignFilesAreRefusedByTheirOwnName)
{
    if (!onSqlite()) {
        GTEST_SKIP() << "a PostgreSQL store has no files of its own";
    }
    // clang-format off
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const QString&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"an order file of garbage", "ArdelQuoteProg.sqlite", [](const QString& p) { writeFile(p, QByteArray(8192, 'x')); }, "ArdelQuoteProg.sqlite: file is not a database"},
        {"a customer file of garbage","goldmine.sqlite",      [](const QString& p) { writeFile(p, QByteArray(8192, 'x')); }, "goldmine.sqlite: file is not a database"},
        {"a store of garbage",       "ArdelVexa.sqlite",      [](const QString& p) { writeFile(p, QByteArray(8192, 'x')); }, "ArdelVexa.sqlite: file is not a database"},
        {"an empty store",           "ArdelVexa.sqlite",      [](const QString& p) { writeFile(p, {}); },                    "ArdelVexa.sqlite is empty (0 bytes), not a store"},
        {"an empty order file",      "ArdelQuoteProg.sqlite", [](const QString& p) { writeFile(p, {}); },                    "ArdelQuoteProg.sqlite is empty (0 bytes)"},
        {"another program's file",   "ArdelVexa.sqlite",      foreignDatabase,                                               "holds tables of another program"},
        {"another program's order file", "ArdelQuoteProg.sqlite", foreignDatabase,                                           "ArdelQuoteProg.sqlite: it holds tables of another program"},
        {"another program's customer file", "goldmine.sqlite", foreignDatabase,                                              "goldmine.sqlite: it holds tables of another program"},
    };
    // clang-format on
    for (const Case& row : cases) {
        // A fresh folder per case means only this case's spoiled file is present and earlier cases
        // cannot leak into it.
        QTemporaryDir folder;
        store::ConnectionDefinition definition = m_definition;
        definition.dataFolder = folder.path();
        const QString path = folder.filePath(QString::fromLatin1(row.file));
        row.spoil(path);
        // A snapshot taken before the store call, so a refusal that changed the file still fails
        // the case.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        try {
            // Registering no rows is enough to make the store open its files and fail on the
            // spoiled one.
            store::registerRows(definition, {});
            ADD_FAILURE() << row.what << " was opened";
        } catch (const StoreError& e) {
            // Matches on the error's reason text, which must contain the case's fragment and so
            // name the file.
            EXPECT_NE(e.reason().find(row.reason), std::string::npos) << row.what << ": " << e.what();
        }
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), before) << row.what << ": the file was changed";
    }
}

TEST_P(StoreFilesTest, NewStoreFilesAreTheirOwnersOnly)
{
    if (!onSqlite()) {
        GTEST_SKIP() << "a PostgreSQL store has no files of its own";
    }
    // The fixture's SetUp created all three files; each must be readable and writable by its owner
    // only.
    for (const char* name : {"ArdelVexa.sqlite", "ArdelQuoteProg.sqlite", "goldmine.sqlite"}) {
        struct stat info {};
        ASSERT_EQ(
            ::stat(QDir(m_definition.dataFolder).filePath(QLatin1String(name)).toLocal8Bit().constData(),
                   &info),
            0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// Returns an empty array both for an unreadable file and for an empty one, so comparisons cannot
// tell these apart.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program killed while it writes leaves the store's write-ahead log behind.
// The next program checks the file's structure before it writes: a sound store
// opens with what was committed, a damaged one is refused by name, left as it is,
// and refused again by the program after.
TEST_P(StoreFilesTest, AStoreLeftByAKilledWriterIsCheckedBeforeItIsWritten)
{
    if (!onSqlite()) {
        GTEST_SKIP() << "a PostgreSQL server recovers its own files";
    }
    constexpr int32_t kKey = 70411;
    constexpr int32_t kQuoteNumber = 4017;
    auto openAndAddAnItem = [&] {
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        quotation.addItem(std::make_shared<Item>(sampleItem()));
    };
    addOrder(kKey, kQuoteNumber);
    // Writing one item first gives NewItem rows and a root page that the damaged pass can then
    // zero.
    openAndAddAnItem();
    // The root page number of NewItem and the page size locate the table in the file. Pages count
    // from 1, so root page 5 of 4096-byte pages starts at byte 16384.
    const qint64 itemsPage =
        scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'NewItem'")).toLongLong();
    const qint64 pageSize = scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    const QString store = QDir(m_definition.dataFolder).filePath(QStringLiteral("ArdelVexa.sqlite"));
    const QString log = store + QStringLiteral("-wal");

    // The sound pass runs first and the damaged pass reuses the store it leaves, including the
    // item it added.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged store" : "a sound store");
        // Closing every idle connection lets SQLite fold the log into the store and remove it, so
        // the log seen after the kill is the child's.
        store::closeIdleConnections();
        ASSERT_FALSE(QFileInfo::exists(log)) << "the store is still open";
        // The child runs this binary with --hold-write, prints "holding" once it is in the middle
        // of a write, and is then killed, leaving the log behind.
        const std::unique_ptr<QProcess> writer =
            startProcess({QStringLiteral("--hold-write"), QString::number(kKey)});
        ASSERT_TRUE(writer->waitForReadyRead(60000));
        ASSERT_EQ(writer->readLine().trimmed(), QByteArray("holding"));
        writer->kill();
        writer->waitForFinished();
        ASSERT_TRUE(QFileInfo::exists(log));

        if (!damaged) {
            const qint64 items = scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toLongLong();
            EXPECT_NO_THROW(openAndAddAnItem());
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toLongLong(), items + 1);
            // The killed child's uncommitted "held" note must not appear after recovery.
            EXPECT_NE(scalar(QStringLiteral("SELECT QuoteNote FROM Quotation WHERE PrimaryKey = ?"), {kKey}),
                      QVariant(QStringLiteral("held")))
                << "the killed writer's change was kept";
            continue;
        }
        {
            QFile file(store);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Zeroes NewItem's root page in the main file while the killed writer's log is still
            // beside it.
            ASSERT_TRUE(file.seek((itemsPage - 1) * pageSize));
            file.write(QByteArray(static_cast<int>(pageSize), '\0'));
        }
        const QByteArray before = fileBytes(store);
        // Two opens in a row stand for two programs: both must refuse the damaged store and leave
        // its bytes as they were.
        for (const char* program : {"the next program", "the one after"}) {
            store::closeIdleConnections();
            try {
                openAndAddAnItem();
                ADD_FAILURE() << program << " wrote to a damaged store";
            } catch (const StoreError& e) {
                EXPECT_NE(e.reason().find("ArdelVexa.sqlite is damaged ("), std::string::npos)
                    << program << ": " << e.what();
            }
            EXPECT_EQ(fileBytes(store), before) << program << " changed the damaged file";
        }
    }
}

// Damage that no program's crash left a log for (a disk, a copy, an editor): the
// store is checked before the first write of each program, and a file that
// fails SQLite's integrity check takes no write.
TEST_P(StoreFilesTest, NoWriteGoesIntoADamagedStoreFile)
{
    if (!onSqlite()) {
        GTEST_SKIP() << "a PostgreSQL server keeps its own files";
    }
    constexpr int32_t kKey = 70411;
    constexpr int32_t kQuoteNumber = 4017;
    addOrder(kKey, kQuoteNumber);
    {
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        // Thirty items make the store span more pages, so random overwrites more often land on
        // data the integrity check can see.
        for (int index = 0; index < 30; ++index) {
            quotation.addItem(std::make_shared<Item>(sampleItem()));
        }
    }
    // With connections closed, the files hold everything committed and no log is left that would
    // change them.
    store::closeIdleConnections();
    const QDir folder(m_definition.dataFolder);
    const QStringList files = {QStringLiteral("ArdelVexa.sqlite"), QStringLiteral("ArdelQuoteProg.sqlite"),
                               QStringLiteral("goldmine.sqlite")};
    QHash<QString, QByteArray> sound;
    for (const QString& file : files) {
        sound.insert(file, fileBytes(folder.filePath(file)));
    }
    // What SQLite's own full check says of a file, on a connection of its own.
    const auto passesIntegrityCheck = [](const QString& path) {
        bool ok = false;
        {
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            check.setDatabaseName(path);
            check.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (check.open()) {
                QSqlQuery query(check);
                ok = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() &&
                     query.value(0).toString() == QLatin1String("ok") && !query.next();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return ok;
    };
    // Runs of bytes overwritten at places drawn from a fixed seed, in each file.
    quint32 seed = 20261213;
    // A linear congruential step from a fixed seed, so every run damages the same places. The low
    // 8 bits are shifted away.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int damaged = 0;
    // The sixty copies cycle over the three files, twenty copies each, and each copy starts again
    // from the sound bytes.
    for (int copy = 0; copy < 60; ++copy) {
        const QString file = files.at(copy % files.size());
        const QString path = folder.filePath(file);
        QByteArray bytes = sound.value(file);
        for (int run = 0; run < 4; ++run) {
            // The offset is kept below size minus 64, so each 16-byte run stays inside the file.
            const qsizetype at = static_cast<qsizetype>(next() % static_cast<quint32>(bytes.size() - 64));
            for (int offset = 0; offset < 16; ++offset) {
                bytes[at + offset] = static_cast<char>(next());
            }
        }
        writeFile(path, bytes);
        // Damage that SQLite's own check does not see is undone and not counted.
        if (passesIntegrityCheck(path)) {
            writeFile(path, sound.value(file));
            continue;
        }
        ++damaged;
        store::closeIdleConnections();
        // Clears what was remembered as already checked, so this open checks the file again as a
        // new program would.
        store::forgetCheckedSchemas();
        try {
            Quotation quotation(m_definition);
            quotation.setUniqueKey(kKey);
            quotation.addItem(std::make_shared<Item>(sampleItem()));
            ADD_FAILURE() << "copy " << copy << ": an item went into a damaged " << file.toStdString();
        } catch (const StoreError& e) {
            // The refusal must be a StoreError of kind Failure, not some other exception.
            EXPECT_EQ(e.kind(), StoreError::Kind::Failure) << e.what();
        }
        store::closeIdleConnections();
        EXPECT_EQ(fileBytes(path), bytes)
            << "copy " << copy << ": the damaged " << file.toStdString() << " changed";
        // The sound bytes go back before the next copy, so each copy has damage in only one file.
        writeFile(path, sound.value(file));
    }
    // Requires at least 11 of the 60 copies to fail the integrity check.
    EXPECT_GT(damaged, 10) << "too few of the copies were damaged to show anything";
}

// A store copied, or left, with its write-ahead log still holding committed
// items, in a folder the user may not write: read without the log it would show
// the items before them, so it is refused with what to do.
TEST_P(StoreFilesTest, AReadOnlyFolderWithALeftOverLogIsRefusedNotShownAsBefore)
{
    if (!onSqlite()) {
        GTEST_SKIP() << "a PostgreSQL server keeps its own files";
    }
    // Root can write a 0555 folder, which would defeat the read-only case.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write any folder; run the tests as a user to see a read-only one";
    }
    constexpr int32_t kKey = 70411;
    addOrder(kKey, 4017);
    Quotation quotation(m_definition);
    quotation.setUniqueKey(kKey);
    // The quotation stays open, so the copy made next includes the log that still holds this item.
    quotation.addItem(std::make_shared<Item>(sampleItem()));
    QTemporaryDir copy;
    for (const char* name :
         {"ArdelVexa.sqlite", "ArdelVexa.sqlite-wal", "ArdelQuoteProg.sqlite", "goldmine.sqlite"}) {
        ASSERT_TRUE(QFile::copy(QDir(m_definition.dataFolder).filePath(QLatin1String(name)),
                                copy.filePath(QLatin1String(name))))
            << name << ": the store's log is folded in already";
    }
    // A read-only folder stops SQLite from creating its side files or folding the copied log into
    // the store.
    ASSERT_EQ(::chmod(copy.path().toLocal8Bit().constData(), 0555), 0);
    store::ConnectionDefinition reader = m_definition;
    reader.dataFolder = copy.path();
    reader.readOnly = true;
    try {
        store::loadLiveItems(reader, kKey, 4017);
        ADD_FAILURE() << "the store was read without its log";
    } catch (const StoreError& e) {
        // The error must say the store was not closed cleanly, rather than reading it without its
        // log.
        EXPECT_NE(e.reason().find("ArdelVexa.sqlite was not closed cleanly"), std::string::npos) << e.what();
    }
    ::chmod(copy.path().toLocal8Bit().constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreFilesTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
