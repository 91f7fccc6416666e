#include "engine/quotestore/StoreConnection.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>

#include <atomic>

namespace vexa::store {

namespace {

// 30 s: a second engineer's save waits for the first instead of failing.
constexpr int kBusyTimeout_ms = 30000;
constexpr int kConnectTimeout_s = 10;

QString reasonOf(const QSqlError& error)
{
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty()) {
        reason = error.driverText().trimmed();
    }
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

// The connections this thread keeps open between operations: at most one per
// database. Qt SQL ties a connection to the thread that opened it, so the pool is
// per thread; the main thread's is closed when the application object goes.
class IdleConnections {
public:
    IdleConnections()
    {
        if (QCoreApplication::instance() != nullptr &&
            QThread::currentThread() == QCoreApplication::instance()->thread()) {
            qAddPostRoutine(&IdleConnections::closeMainThreadConnections);
        }
    }
    ~IdleConnections() { closeAll(); }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    QString take(const QString& key) { return m_names.take(key); }
    // False when one is kept already: the caller closes its own.
    bool put(const QString& key, const QString& name)
    {
        if (m_names.contains(key)) {
            return false;
        }
        m_names.insert(key, name);
        return true;
    }
    void closeAll()
    {
        for (const QString& name : std::as_const(m_names)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        m_names.clear();
    }

private:
    static void closeMainThreadConnections();
    QHash<QString, QString> m_names;
};

IdleConnections& idleConnections()
{
    thread_local IdleConnections connections;
    return connections;
}

void IdleConnections::closeMainThreadConnections()
{
    idleConnections().closeAll();
}

// Connections are shared only between operations on the same database with the
// same login.
QString poolKey(const ConnectionDefinition& definition)
{
    return definition.text() + QLatin1Char('\n') + definition.password;
}

QString nextConnectionName()
{
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("vexa-store-%1").arg(++counter);
}

} // namespace

QString portableSql(QString sql)
{
    static const QRegularExpression twoDots(QStringLiteral("(\\w)\\.\\.(\\w)"));
    return sql.replace(twoDots, QStringLiteral("\\1.\\2"));
}

StoreConnection::StoreConnection(const ConnectionDefinition& definition, QString operation, bool checkSchema)
    : m_definition(definition), m_operation(std::move(operation)), m_key(poolKey(definition))
{
    if (!QSqlDatabase::isDriverAvailable(m_definition.driver)) {
        fail(QStringLiteral("the database driver %1 is not installed").arg(m_definition.driver));
    }
    m_name = idleConnections().take(m_key);
    if (!m_name.isEmpty()) {
        m_database = QSqlDatabase::database(m_name, false);
        if (!isAlive()) {
            discard();
        }
    }
    try {
        if (m_name.isEmpty()) {
            m_name = nextConnectionName();
            m_database = QSqlDatabase::addDatabase(m_definition.driver, m_name);
            if (isSqlite()) {
                openSqlite();
            } else {
                openPostgres();
            }
        }
        if (checkSchema) {
            ensureSchema(*this);
        }
    } catch (...) {
        discard();
        throw;
    }
}

StoreConnection::~StoreConnection()
{
    if (m_broken || !m_database.isOpen() || !idleConnections().put(m_key, m_name)) {
        discard();
    }
}

bool StoreConnection::isAlive()
{
    if (!m_database.isOpen()) {
        return false;
    }
    if (isSqlite()) {
        return true;
    }
    // A server restart or an idle timeout leaves a kept connection dead: one round
    // trip finds out before the operation relies on it.
    QSqlQuery ping(m_database);
    return ping.exec(QStringLiteral("SELECT 1"));
}

void StoreConnection::discard()
{
    if (m_name.isEmpty()) {
        return;
    }
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

void StoreConnection::openSqlite()
{
    if (!QDir().mkpath(m_definition.dataFolder)) {
        fail(QStringLiteral("cannot create the data folder %1").arg(m_definition.dataFolder));
    }
    m_database.setDatabaseName(m_definition.sqliteFile(QStringLiteral("ArdelVexa")));
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeout_ms));
    if (!m_database.open()) {
        fail(reasonOf(m_database.lastError()));
    }
    // ATTACH and the journal mode belong to the connection, not to the file: they
    // are repeated after every open.
    for (const QString& schema : {QStringLiteral("ArdelQuoteProg"), QStringLiteral("goldmine")}) {
        run(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {m_definition.sqliteFile(schema)});
    }
    for (const QString& schema :
         {QStringLiteral("main"), QStringLiteral("ArdelQuoteProg"), QStringLiteral("goldmine")}) {
        run(QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(schema)).finish();
    }
}

void StoreConnection::openPostgres()
{
    m_database.setHostName(m_definition.server);
    if (m_definition.port != 0) {
        m_database.setPort(m_definition.port);
    }
    m_database.setDatabaseName(m_definition.database);
    m_database.setUserName(m_definition.user);
    m_database.setPassword(m_definition.password);
    m_database.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(kConnectTimeout_s));
    if (!m_database.open()) {
        fail(reasonOf(m_database.lastError()));
    }
}

QSqlQuery StoreConnection::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // PostgreSQL prepares only queries and row changes, not BEGIN or DDL: a
    // statement without values runs as it is.
    if (values.isEmpty()) {
        if (!query.exec(portableSql(sql))) {
            fail(reasonOf(query.lastError()));
        }
        return query;
    }
    if (!query.prepare(portableSql(sql))) {
        fail(reasonOf(query.lastError()));
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        fail(reasonOf(query.lastError()));
    }
    return query;
}

void StoreConnection::fail(const QString& reason) const
{
    m_broken = true;
    throw StoreError(m_operation.toStdString(), m_definition.describe().toStdString(), reason.toStdString());
}

Transaction::Transaction(StoreConnection& connection) : m_connection(connection)
{
    m_connection.run(m_connection.isSqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            m_connection.run(QStringLiteral("ROLLBACK"));
        } catch (const std::exception&) {
            // The connection is closed next; the server discards the transaction then.
        }
    }
}

void Transaction::commit()
{
    m_connection.run(QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace vexa::store
