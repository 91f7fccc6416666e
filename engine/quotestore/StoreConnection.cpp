#include "engine/quotestore/StoreConnection.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <optional>

namespace vexa::store {

namespace {

// A second engineer's save waits this long for the first (which takes
// milliseconds) instead of failing, and a read for a table another login locked;
// then the user is told who holds them up rather than left waiting.
constexpr int kLockWait_ms = 5000;
// A statement that runs longer is stopped: no read or write of the store takes
// more than a fraction of this.
constexpr int kStatementLimit_ms = 60000;
// A session of this program that sits inside an open transaction this long (a
// stopped or frozen program: its own transactions take milliseconds) is ended by
// the PostgreSQL server, and its locks with it, so that the others wait for it
// no longer than this.
constexpr int kIdleInTransactionLimit_ms = 15000;
constexpr int kConnectTimeout_s = 10;

// What waits, named: SQLite has one writer for the whole store, so a frozen
// writer holds every quotation, not the one being changed.
const QString kBusyReason = QStringLiteral("the quotation is being changed by another program, try again");
const QString kSqliteBusyReason = QStringLiteral("another program is writing to the store, try again");

QString reasonOf(const QSqlError& error)
{
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty()) {
        reason = error.driverText().trimmed();
    }
    if (reason.isEmpty()) {
        reason = QStringLiteral("the database driver gave no reason");
        if (!error.nativeErrorCode().isEmpty()) {
            reason += QStringLiteral(" (code %1)").arg(error.nativeErrorCode());
        }
    }
    return reason;
}

// Another program holds what the statement needs: SQLite's busy and locked
// codes, PostgreSQL's lock timeout and deadlock.
bool isBusy(const QSqlError& error)
{
    static const QStringList codes = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("55P03"),
                                      QStringLiteral("40P01")};
    return codes.contains(error.nativeErrorCode()) ||
           error.databaseText().contains(QLatin1String("database is locked"));
}

// The refusals the store's own triggers raise: a rule of the store, not a failure.
const QStringList& triggerRefusals()
{
    static const QStringList refusals = {
        QStringLiteral("an issued revision does not change"),
        QStringLiteral("the quotation history is append-only"),
        QStringLiteral("the document of an issued revision is recorded once")};
    return refusals;
}

// A write the database refuses to this login or this opening of the store, or a
// refusal of the store's triggers, in the words a user reads; nullopt for any
// other error.
std::optional<QString> refusalOf(const QSqlError& error, const ConnectionDefinition& definition)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText();
    for (const QString& refusal : triggerRefusals()) {
        if (text.contains(refusal)) {
            return refusal;
        }
    }
    if (definition.isSqlite()) {
        // SQLITE_READONLY and its extended codes (8 + 256 n).
        const int sqliteCode = code.toInt();
        if (sqliteCode % 256 == 8 || text.contains(QLatin1String("readonly database"))) {
            return QStringLiteral(
                "the store may only be read here: its folder or files are read-only for "
                "this user, or the setting Database/ReadOnly (ARDELVEXA_DB_READONLY) is on");
        }
        return std::nullopt;
    }
    // insufficient_privilege; read_only_sql_transaction.
    if (code == QLatin1String("42501")) {
        return QStringLiteral("this login may only read quotations");
    }
    if (code == QLatin1String("25006")) {
        return definition.readOnly
                   ? QStringLiteral("the store is opened for reading only (the setting Database/ReadOnly or "
                                    "ARDELVEXA_DB_READONLY)")
                   : QStringLiteral("this login may only read quotations");
    }
    return std::nullopt;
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
    return QStringList{definition.text(),  definition.password,
                       definition.sslMode, definition.sslRootCert,
                       definition.service, definition.readOnly ? QStringLiteral("ro") : QString()}
        .join(QLatin1Char('\n'));
}

QString nextConnectionName()
{
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("vexa-store-%1").arg(++counter);
}

// Store files that passed the structure check in this process: the check runs
// once, on the first connection that finds the file's write-ahead log.
QSet<QString>& checkedFiles()
{
    static QSet<QString> files;
    return files;
}

std::mutex& checkedFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// What SQLite's quick structure check finds wrong with the file, empty when
// nothing. It reads every page once (tens of milliseconds for a store of years)
// and runs once per file and process. The connection is read-only, so that on
// closing it never folds the log into a damaged file nor deletes the log: the
// next program to open the store checks it again.
QString structureProblems(const QString& file)
{
    std::lock_guard lock(checkedFilesMutex());
    if (checkedFiles().contains(file)) {
        return {};
    }
    QStringList problems;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nextConnectionName());
        check.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                              QStringLiteral("?mode=ro"));
        check.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")
                .arg(kLockWait_ms));
        if (!check.open()) {
            problems << reasonOf(check.lastError());
        } else {
            QSqlQuery query(check);
            if (!query.exec(QStringLiteral("PRAGMA quick_check(3)"))) {
                problems << reasonOf(query.lastError());
            }
            while (query.next()) {
                problems << query.value(0).toString().simplified();
            }
        }
        const QString name = check.connectionName();
        check.close();
        check = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    if (problems == QStringList{QStringLiteral("ok")}) {
        checkedFiles().insert(file);
        return {};
    }
    return problems.join(QStringLiteral("; "));
}

} // namespace

void closeIdleConnections()
{
    idleConnections().closeAll();
    std::lock_guard lock(checkedFilesMutex());
    checkedFiles().clear();
}

void closeThreadConnections()
{
    idleConnections().closeAll();
}

QString portableSql(QString sql)
{
    static const QRegularExpression twoDots(QStringLiteral("(\\w)\\.\\.(\\w)"));
    return sql.replace(twoDots, QStringLiteral("\\1.\\2"));
}

StoreConnection::StoreConnection(const ConnectionDefinition& definition, QString operation, bool checkSchema)
    : m_definition(definition), m_operation(std::move(operation)), m_key(poolKey(definition))
{
    if (!m_definition.problem.isEmpty()) {
        fail(m_definition.problem, StoreError::Kind::Setting);
    }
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

bool StoreConnection::holdsAnotherProgramsTables(const QString& schema, const QString& ownTable)
{
    // Before anything is written to it (the journal mode included). A file with
    // tables but without the one this program keeps there is another program's.
    QSqlQuery query = run(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite_%'), (SELECT COUNT(*) FROM "
                                         "%1.sqlite_master WHERE type = 'table' AND name = ?)")
                              .arg(schema),
                          {ownTable});
    const bool foreign = query.next() && query.value(0).toInt() > 0 && query.value(1).toInt() == 0;
    query.finish();
    return foreign;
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
    // Read-only: a folder nobody may write cannot take SQLite's shared-memory
    // file either, so the files are read as unchanging (immutable); otherwise
    // they are read as they are, beside programs that write them.
    const bool readOnly = m_definition.readOnly;
    const bool immutable = readOnly && !QFileInfo(m_definition.dataFolder).isWritable();
    const auto fileName = [&](const QString& schema) {
        const QString path = m_definition.sqliteFile(schema);
        if (!readOnly) {
            return path;
        }
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
               (immutable ? QStringLiteral("?immutable=1") : QStringLiteral("?mode=ro"));
    };
    // An empty file where a store should be is a store that was lost (a full
    // disk, a copy that failed), not a new one: SQLite would start afresh in it.
    const QStringList schemas = {QStringLiteral("ArdelVexa"), QStringLiteral("ArdelQuoteProg"),
                                 QStringLiteral("goldmine")};
    QStringList created;
    // SQLite removes a file's write-ahead log when the last program using it closes
    // it: a log found before opening belongs to a program still running, or to one
    // that stopped without closing (killed, a crash, a power cut).
    QStringList logged;
    for (const QString& schema : schemas) {
        const QFileInfo info(m_definition.sqliteFile(schema));
        if (!readOnly && QFileInfo::exists(info.filePath() + QStringLiteral("-wal"))) {
            logged << schema;
        }
        if (!info.exists()) {
            created << info.filePath();
        } else if (info.size() == 0) {
            fail(QStringLiteral(
                     "%1 is empty (0 bytes), not a store; restore it from a backup, or move it away "
                     "to start a new store")
                     .arg(info.filePath()));
        }
    }
    // Read as unchanging, a file is read without its log: a log left with
    // committed changes would be passed over, showing the store as it was before
    // them, and nobody here may fold it in.
    for (const QString& schema : schemas) {
        const QFileInfo log(m_definition.sqliteFile(schema) + QStringLiteral("-wal"));
        if (immutable && log.exists() && log.size() > 0) {
            fail(QStringLiteral(
                     "%1 was not closed cleanly: its write-ahead log %2 holds changes that are not "
                     "in the file yet, and this user may not write the folder to fold them in. Open "
                     "the store once as a user who may write its folder")
                     .arg(m_definition.sqliteFile(schema), log.filePath()));
        }
    }
    for (const QString& schema : std::as_const(logged)) {
        const QString file = m_definition.sqliteFile(schema);
        if (const QString problems = structureProblems(file); !problems.isEmpty()) {
            fail(QStringLiteral("%1 is damaged (%2); the program that last wrote it did not close it. "
                                "Nothing is written to a damaged store: restore the file from a backup")
                     .arg(file, problems));
        }
    }
    m_database.setDatabaseName(fileName(QStringLiteral("ArdelVexa")));
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWait_ms);
    if (readOnly) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    }
    m_database.setConnectOptions(options);
    if (!m_database.open()) {
        fail(m_database.lastError());
    }
    // The table each file holds for this program: the store's version, the
    // orders, the companies.
    const QHash<QString, QString> ownTables = {{QStringLiteral("ArdelVexa"), QStringLiteral("SchemaVersion")},
                                               {QStringLiteral("ArdelQuoteProg"), QStringLiteral("quoteord")},
                                               {QStringLiteral("goldmine"), QStringLiteral("contact1")}};
    // ATTACH and the journal mode belong to the connection, not to the file: they
    // are repeated after every open.
    // Each file is read once here, so that a damaged or foreign one is named as
    // itself rather than as the store.
    for (const QString& schema : schemas) {
        try {
            if (schema != schemas.front()) {
                run(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {fileName(schema)});
            }
            const QString name = schema == schemas.front() ? QStringLiteral("main") : schema;
            run(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(name)).finish();
            if (holdsAnotherProgramsTables(name, ownTables.value(schema))) {
                fail(QStringLiteral("it holds tables of another program, not a quotation store; use another "
                                    "data folder"));
            }
            if (!readOnly) {
                run(QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(name)).finish();
            }
        } catch (const StoreError& e) {
            fail(QStringLiteral("%1: %2").arg(m_definition.sqliteFile(schema),
                                              QString::fromStdString(e.reason())),
                 e.kind());
        }
    }
    // New store files hold a company's prices and customers: their owner's only.
    for (const QString& file : std::as_const(created)) {
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    // Session settings travel with the connection request: no round trip of
    // their own. NOTICE lines ("already exists, skipping") are not the user's.
    QStringList options = {
        QStringLiteral("connect_timeout=%1").arg(kConnectTimeout_s),
        QStringLiteral("options='-c lock_timeout=%1 -c statement_timeout=%2 "
                       "-c idle_in_transaction_session_timeout=%3 -c client_min_messages=warning'")
            .arg(kLockWait_ms)
            .arg(kStatementLimit_ms)
            .arg(kIdleInTransactionLimit_ms)};
    if (m_definition.readOnly) {
        options.last().insert(options.last().size() - 1,
                              QStringLiteral(" -c default_transaction_read_only=on"));
    }
    options << m_definition.postgresOptions();
    m_database.setConnectOptions(options.join(QLatin1Char(';')));
    if (!m_database.open()) {
        fail(m_database.lastError());
    }
}

namespace {

// C0 control characters other than tab and line breaks, and DEL: nothing a user
// types, PostgreSQL refuses U+0000 outright, and the two databases must keep the
// same texts.
std::optional<QChar> controlCharacterIn(const QString& text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0x7f) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace

QSqlQuery StoreConnection::run(const QString& sql, const QVariantList& values)
{
    for (const QVariant& value : values) {
        if (value.typeId() != QMetaType::QString) {
            continue;
        }
        if (const std::optional<QChar> control = controlCharacterIn(value.toString())) {
            QString shown = value.toString().left(40);
            for (QChar& c : shown) {
                if (controlCharacterIn(QString(c))) {
                    c = QChar(0xfffd);
                }
            }
            fail(QStringLiteral("the text \"%1\" holds the control character U+%2, which the store does not "
                                "keep; remove it and try again")
                     .arg(shown, QString::number(control->unicode(), 16)
                                     .toUpper()
                                     .rightJustified(4, QLatin1Char('0'))),
                 StoreError::Kind::Refused);
        }
    }
    return runChecked(sql, values);
}

QSqlQuery StoreConnection::runChecked(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // PostgreSQL prepares only queries and row changes, not BEGIN or DDL: a
    // statement without values runs as it is.
    if (values.isEmpty()) {
        if (!query.exec(portableSql(sql))) {
            fail(query.lastError());
        }
        return query;
    }
    if (!query.prepare(portableSql(sql))) {
        fail(query.lastError());
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        fail(query.lastError());
    }
    return query;
}

void StoreConnection::fail(const QString& reason, StoreError::Kind kind) const
{
    m_broken = true;
    throw StoreError(m_operation.toStdString(), m_definition.describe().toStdString(), reason.toStdString(),
                     kind);
}

void StoreConnection::fail(const QSqlError& error) const
{
    if (isBusy(error)) {
        fail(isSqlite() ? kSqliteBusyReason : kBusyReason, StoreError::Kind::Busy);
    }
    if (const std::optional<QString> refusal = refusalOf(error, m_definition)) {
        fail(*refusal, StoreError::Kind::Refused);
    }
    fail(reasonOf(error));
}

bool canWriteQuotations(StoreConnection& connection)
{
    if (connection.definition().readOnly) {
        return false;
    }
    if (connection.isSqlite()) {
        return true;
    }
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QString key = connection.definition().text() + QLatin1Char('\n') + connection.definition().user;
    {
        const QMutexLocker lock(&mutex);
        const auto found = known.constFind(key);
        if (found != known.constEnd()) {
            return *found;
        }
    }
    QSqlQuery query = connection.run(QStringLiteral(
        "SELECT has_table_privilege('quotation', 'INSERT') AND has_table_privilege('quotation', 'UPDATE') "
        "AND "
        "has_table_privilege('newitem', 'INSERT') AND has_table_privilege('newitem', 'UPDATE') AND "
        "has_table_privilege('quotehistory', 'INSERT')"));
    const bool writable = query.next() && query.value(0).toBool();
    query.finish();
    const QMutexLocker lock(&mutex);
    known.insert(key, writable);
    return writable;
}

void StoreConnection::checkBeforeFirstWrite()
{
    if (!isSqlite() || m_definition.readOnly) {
        return;
    }
    const QStringList schemas = {QStringLiteral("ArdelVexa"), QStringLiteral("ArdelQuoteProg"),
                                 QStringLiteral("goldmine")};
    std::lock_guard lock(checkedFilesMutex());
    for (const QString& schema : schemas) {
        const QString file = m_definition.sqliteFile(schema);
        if (checkedFiles().contains(file)) {
            continue;
        }
        const QString name = schema == schemas.front() ? QStringLiteral("main") : schema;
        QStringList problems;
        try {
            QSqlQuery query = run(QStringLiteral("PRAGMA %1.quick_check(3)").arg(name));
            while (query.next()) {
                problems << query.value(0).toString().simplified();
            }
        } catch (const StoreError& e) {
            problems << QString::fromStdString(e.reason());
        }
        if (problems != QStringList{QStringLiteral("ok")}) {
            fail(QStringLiteral("%1 is damaged (%2). Nothing is written to a damaged store: restore the file "
                                "from a backup")
                     .arg(file, problems.join(QStringLiteral("; "))));
        }
        checkedFiles().insert(file);
    }
}

Transaction::Transaction(StoreConnection& connection) : m_connection(connection)
{
    m_connection.checkBeforeFirstWrite();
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
