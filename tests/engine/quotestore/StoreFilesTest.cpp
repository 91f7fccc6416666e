#include "engine/common/StoreError.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/QuotationRegister.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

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

void foreignDatabase(const QString& path)
{
    {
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
    };
    // clang-format on
    for (const Case& row : cases) {
        QTemporaryDir folder;
        store::ConnectionDefinition definition = m_definition;
        definition.dataFolder = folder.path();
        const QString path = folder.filePath(QString::fromLatin1(row.file));
        row.spoil(path);
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        try {
            store::registerRows(definition, {});
            ADD_FAILURE() << row.what << " was opened";
        } catch (const StoreError& e) {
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
    for (const char* name : {"ArdelVexa.sqlite", "ArdelQuoteProg.sqlite", "goldmine.sqlite"}) {
        struct stat info {};
        ASSERT_EQ(
            ::stat(QDir(m_definition.dataFolder).filePath(QLatin1String(name)).toLocal8Bit().constData(),
                   &info),
            0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreFilesTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
