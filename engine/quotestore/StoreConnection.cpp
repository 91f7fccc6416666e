#include "engine/quotestore/StoreConnection.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreSchema.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>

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
    : m_definition(definition), m_operation(std::move(operation)), m_name(nextConnectionName())
{
    if (!QSqlDatabase::isDriverAvailable(m_definition.driver)) {
        fail(QStringLiteral("the database driver %1 is not installed").arg(m_definition.driver));
    }
    m_database = QSqlDatabase::addDatabase(m_definition.driver, m_name);
    try {
        if (isSqlite()) {
            openSqlite();
        } else {
            openPostgres();
        }
        if (checkSchema) {
            ensureSchema(*this);
        }
    } catch (...) {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

StoreConnection::~StoreConnection()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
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
