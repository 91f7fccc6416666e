#include "engine/quotestore/StoreSchema.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/RevisionSeal.h"
#include "engine/quotestore/SqlStatements.h"
#include "engine/quotestore/StoreConnection.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <mutex>
#include <optional>

namespace vexa::store {

namespace {

// Any fixed number: serialises the schema check of programs that open an empty
// PostgreSQL database at the same moment (SQLite's BEGIN IMMEDIATE does this there).
constexpr qint64 kSchemaLockKey = 0x41726465;

std::mutex& checkedMutex()
{
    static std::mutex mutex;
    return mutex;
}

QSet<QString>& checkedDatabases()
{
    static QSet<QString> checked;
    return checked;
}

QString scriptText(StoreConnection& connection, const QString& name)
{
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        connection.fail(QStringLiteral("the schema script %1 is missing from the program").arg(name));
    }
    return QString::fromUtf8(file.readAll());
}

// What a database may lack is tried under this savepoint and undone as a whole.
const QString kOptionalSavepoint = QStringLiteral("optional_block");

// The statements of one optional block: all of them, or (after a failure) none.
class OptionalBlock {
public:
    explicit OptionalBlock(StoreConnection& connection) : m_connection(connection)
    {
        m_connection.run(QStringLiteral("SAVEPOINT ") + kOptionalSavepoint);
    }

    void run(const QString& statement)
    {
        if (m_failed) {
            return;
        }
        try {
            m_connection.run(statement);
        } catch (const StoreError&) {
            m_failed = true;
            m_connection.run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kOptionalSavepoint);
        }
    }

    void end() { m_connection.run(QStringLiteral("RELEASE SAVEPOINT ") + kOptionalSavepoint); }

private:
    StoreConnection& m_connection;
    bool m_failed = false;
};

} // namespace

void runScript(StoreConnection& connection, const QString& name)
{
    runScriptText(connection, scriptText(connection, name));
}

void runScriptText(StoreConnection& connection, const QString& script)
{
    const QString onlyMarker = QStringLiteral("only ");
    QString onlyFor;
    std::optional<OptionalBlock> optional;
    for (const ScriptPiece& piece : splitSqlScript(script)) {
        if (piece.kind == ScriptPiece::Kind::Comment) {
            if (piece.text.startsWith(onlyMarker)) {
                onlyFor = piece.text.mid(onlyMarker.size()).trimmed();
            } else if (piece.text == QLatin1String("optional block")) {
                optional.emplace(connection);
            } else if (piece.text == QLatin1String("end of optional block") && optional) {
                optional->end();
                optional.reset();
            }
            continue;
        }
        if (onlyFor.isEmpty() || onlyFor == connection.definition().driver) {
            if (optional) {
                optional->run(piece.text);
            } else {
                connection.run(piece.text);
            }
        }
        onlyFor.clear();
    }
    if (optional) {
        optional->end();
    }
}

int storedSchemaVersion(StoreConnection& connection)
{
    // Created only where missing: CREATE TABLE IF NOT EXISTS asks for the right to
    // create even when the table is there, which an engineer's login lacks.
    QSqlQuery exists = connection.run(
        connection.isSqlite()
            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'SchemaVersion'")
            : QStringLiteral("SELECT 1 WHERE to_regclass('schemaversion') IS NOT NULL"));
    if (!exists.next()) {
        connection.run(QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaVersion (Version INTEGER NOT NULL)"));
    }
    QSqlQuery query = connection.run(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion"));
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

// The schema version a database holds, read without writing anything: -1 when it
// has no SchemaVersion table (an empty database).
int versionWithoutWriting(StoreConnection& connection)
{
    QSqlQuery table = connection.run(
        connection.isSqlite()
            ? QStringLiteral(
                  "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'SchemaVersion'")
            : QStringLiteral("SELECT CASE WHEN to_regclass('schemaversion') IS NULL THEN 0 ELSE 1 END"));
    const bool present = table.next() && table.value(0).toInt() > 0;
    table.finish();
    if (!present) {
        return -1;
    }
    QSqlQuery query = connection.run(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return version;
}

// SQLite: the attached order and customer files hold their tables (a file may
// have been replaced on its own).
bool sqliteOrderTablesPresent(StoreConnection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ArdelQuoteProg.sqlite_master WHERE name = 'quoteord') + (SELECT "
        "COUNT(*) FROM goldmine.sqlite_master WHERE name = 'contact1')"));
    const bool present = query.next() && query.value(0).toInt() == 2;
    query.finish();
    return present;
}

[[noreturn]] void refuseNewer(StoreConnection& connection, int version)
{
    connection.fail(QStringLiteral("the database has schema version %1, newer than version %2 that "
                                   "this program knows; use a newer Ardel Vexa with it")
                        .arg(version)
                        .arg(kSchemaVersion));
}

} // namespace

void ensureSchema(StoreConnection& connection)
{
    const QString key = connection.definition().text();
    std::lock_guard lock(checkedMutex());
    if (checkedDatabases().contains(key)) {
        return;
    }
    const QString operation = connection.operation();
    connection.setOperation(QStringLiteral("Preparing the quotation tables"));
    // A database that is up to date is only read: a program that only reads never
    // asks for SQLite's write lock (which a stopped writer may hold), and a login
    // with SELECT rights only opens the store.
    const int current = versionWithoutWriting(connection);
    if (current > kSchemaVersion) {
        refuseNewer(connection, current);
    }
    if (current == kSchemaVersion && (!connection.isSqlite() || sqliteOrderTablesPresent(connection))) {
        connection.setOperation(operation);
        checkedDatabases().insert(key);
        return;
    }
    upgradeSchema(connection, kSchemaVersion);
    connection.setOperation(operation);
    checkedDatabases().insert(key);
}

void upgradeSchema(StoreConnection& connection, int target)
{
    Transaction transaction(connection);
    if (!connection.isSqlite()) {
        connection.run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kSchemaLockKey});
    }
    const int version = storedSchemaVersion(connection);
    if (version > kSchemaVersion) {
        refuseNewer(connection, version);
    }
    for (int next = version + 1; next <= target; ++next) {
        runScript(connection, QStringLiteral("ArdelVexa-%1.sql").arg(next));
    }
    // Revisions issued before version 8 had no seal: they are sealed as they stand.
    if (version < 8 && target >= 8) {
        sealEarlierRevisions(connection);
    }
    if (connection.isSqlite()) {
        runScript(connection, QStringLiteral("OrdersAndCustomers.sql"));
    }
    if (version < target) {
        connection.run(QStringLiteral("DELETE FROM SchemaVersion"));
        connection.run(QStringLiteral("INSERT INTO SchemaVersion (Version) VALUES (?)"), {target});
    }
    transaction.commit();
}

void forgetCheckedSchemas()
{
    std::lock_guard lock(checkedMutex());
    checkedDatabases().clear();
}

void createOrderAndCustomerTables(const ConnectionDefinition& definition)
{
    StoreConnection connection(definition, QStringLiteral("Creating the order and customer tables"));
    Transaction transaction(connection);
    runScript(connection, QStringLiteral("OrdersAndCustomers.sql"));
    transaction.commit();
}

} // namespace vexa::store
