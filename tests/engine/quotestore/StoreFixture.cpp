/*
 * Gives each store test a fresh store: a temporary SQLite folder, or a new database on a private
 * PostgreSQL server described by a state file, dropped again in TearDown. Helpers run SQL through
 * store::StoreConnection, each on a connection of its own. They seed order and company rows, and
 * start copies of the test binary with the store's settings in their environment, so that several
 * programs share one store.
 */
#include "tests/engine/quotestore/StoreFixture.h"

#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/StoreSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <memory>
#include <vector>

namespace vexa::test {

namespace {

// Runs one statement on the server's own "postgres" database, outside the store.
void administer(const store::ConnectionDefinition& server, const QString& sql)
{
    // The connection name keeps this admin connection apart from the store's own. The inner scope
    // ends the handle before removeDatabase.
    const QString name = QStringLiteral("vexa-test-admin");
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        admin.setHostName(server.server);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        // The statements run from the server's "postgres" database because PostgreSQL cannot drop
        // a database a session is connected to.
        admin.setDatabaseName(QStringLiteral("postgres"));
        ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
        QSqlQuery query(admin);
        ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

store::ConnectionDefinition privatePostgresServer()
{
    store::ConnectionDefinition definition;
    // An empty driver tells SetUp there is no server: it stays empty if the state file cannot be
    // opened or has no driver line.
    definition.driver.clear();
    QFile state(qEnvironmentVariable("VEXA_PG_STATE"));
    if (!state.open(QIODevice::ReadOnly)) {
        return definition;
    }
    for (const QByteArray& line : state.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        // section from index 1 keeps everything after the first '=', so a value may itself contain
        // '='. Lines with other keys are ignored.
        const QString value = text.section(QLatin1Char('='), 1);
        if (text.startsWith(QLatin1String("ARDELVEXA_DB_DRIVER="))) {
            definition.driver = value;
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_SERVER="))) {
            definition.server = value;
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_PORT="))) {
            definition.port = value.toInt();
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_USER="))) {
            definition.user = value;
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_DATABASE="))) {
            definition.database = value;
        }
    }
    return definition;
}

void StoreTest::SetUp()
{
    if (onSqlite()) {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        m_definition.driver = QStringLiteral("QSQLITE");
        m_definition.dataFolder = m_folder->path();
    } else {
        m_definition = privatePostgresServer();
        if (m_definition.driver.isEmpty()) {
            // Without a state file the PostgreSQL run is skipped, not failed.
            GTEST_SKIP() << "no private PostgreSQL server: run the tests through ctest";
        }
        // The process id and a counter shared by all tests in the process give each test its own
        // database, such as vexa_test_4242_1 and then vexa_test_4242_2.
        static std::atomic<int> counter{0};
        m_postgresDatabase =
            QStringLiteral("vexa_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        administer(m_definition, QStringLiteral("CREATE DATABASE ") + m_postgresDatabase);
        m_definition.database = m_postgresDatabase;
    }
    // Both backends then get the store's schema from the program's own initialisation.
    store::initialiseStore(m_definition);
}

void StoreTest::TearDown()
{
    // Only a PostgreSQL run has a database to drop. FORCE ends sessions still open on it so that
    // the drop can go ahead.
    if (!m_postgresDatabase.isEmpty()) {
        administer(m_definition, QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_postgresDatabase));
    }
}

bool StoreTest::addItemsInProcesses(int processes, int32_t key, int count)
{
    const QStringList arguments = {QStringLiteral("--add-items"), QString::number(key),
                                   QString::number(count)};
    // Every process gets the same arguments, so all of them add items to the same key at once.
    return runInProcesses(std::vector<QStringList>(static_cast<size_t>(processes), arguments));
}

std::unique_ptr<QProcess> StoreTest::startProcess(const QStringList& arguments)
{
    // The child reads the store's settings from these environment variables, so it opens the same
    // store as this test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ARDELVEXA_DB_DRIVER"), m_definition.driver);
    environment.insert(QStringLiteral("ARDELVEXA_DATA_DIR"), m_definition.dataFolder);
    environment.insert(QStringLiteral("ARDELVEXA_DB_SERVER"), m_definition.server);
    environment.insert(QStringLiteral("ARDELVEXA_DB_PORT"), QString::number(m_definition.port));
    environment.insert(QStringLiteral("ARDELVEXA_DB_DATABASE"), m_definition.database);
    environment.insert(QStringLiteral("ARDELVEXA_DB_USER"), m_definition.user);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // The child's errors go to this test's error output, while its standard output stays readable,
    // as the "holding" line needs.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same test executable with the given arguments; the caller owns the returned
    // process.
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

bool StoreTest::runInProcesses(const std::vector<QStringList>& argumentLists)
{
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QStringList& arguments : argumentLists) {
        // All processes start before any is waited on, so they run at the same time.
        running.push_back(startProcess(arguments));
    }
    bool succeeded = true;
    for (const auto& process : running) {
        // succeeded is placed last, so every process is still waited on after one fails. Each
        // process gets up to 120 seconds and must exit normally with code 0.
        succeeded = process->waitForFinished(120000) && process->exitStatus() == QProcess::NormalExit &&
                    process->exitCode() == 0 && succeeded;
    }
    return succeeded;
}

void StoreTest::endServerConnections()
{
    // Ends every session on the test database. The admin connection itself is on "postgres" and is
    // not affected.
    administer(m_definition,
               QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
                   .arg(m_postgresDatabase));
}

void StoreTest::exec(const QString& sql, const QVariantList& values)
{
    store::StoreConnection connection(m_definition, QStringLiteral("Test statement"), false);
    connection.run(sql, values);
}

void StoreTest::upgradeTo(int version)
{
    store::StoreConnection connection(m_definition, QStringLiteral("Test upgrade"), false);
    store::upgradeSchema(connection, version);
}

QVariant StoreTest::scalar(const QString& sql, const QVariantList& values)
{
    store::StoreConnection connection(m_definition, QStringLiteral("Test query"), false);
    QSqlQuery query = connection.run(sql, values);
    // Gives the first column of the first row, or a null QVariant when the query returns no rows.
    return query.next() ? query.value(0) : QVariant();
}

void StoreTest::addOrder(int32_t key, int32_t quoteNumber, const QString& project,
                         const QStringList& contactSlots)
{
    QStringList columns = {QStringLiteral("uniquekey"), QStringLiteral("QUOTENUM"),
                           QStringLiteral("PROJECTDET"), QStringLiteral("DATEQRXED")};
    QVariantList values = {key, quoteNumber, project, QStringLiteral("01/12/2026")};
    // contactSlots are taken in pairs of reference and name. Slot 1 fills contactref and
    // maincontact, and slot n fills contref n and contact n. Four entries give contactref,
    // maincontact, contref2 and contact2; an odd last entry is ignored.
    for (int index = 0; index + 1 < contactSlots.size(); index += 2) {
        const int slot = index / 2 + 1;
        columns << (slot == 1 ? QStringLiteral("contactref") : QStringLiteral("contref%1").arg(slot));
        columns << (slot == 1 ? QStringLiteral("maincontact") : QStringLiteral("contact%1").arg(slot));
        values << contactSlots[index] << contactSlots[index + 1];
    }
    QStringList marks;
    // One placeholder per value, so the columns, placeholders and values stay the same length.
    for (int index = 0; index < values.size(); ++index) {
        marks << QStringLiteral("?");
    }
    exec(QStringLiteral("INSERT INTO ArdelQuoteProg..quoteord (%1) VALUES (%2)")
             .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
         values);
}

void StoreTest::addCompany(const QString& account, const QString& company, const QString& contact,
                           const QString& phone, const QString& fax)
{
    // Only the account, company, contact and phone numbers vary; every company gets the same
    // address.
    exec(QStringLiteral(
             "INSERT INTO goldmine..contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, CITY, "
             "STATE, ZIP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {account, company, contact, phone, fax, QStringLiteral("1 High Street"), QStringLiteral("Leeds"),
          QStringLiteral("West Yorkshire"), QStringLiteral("LS1 4AP")});
}

} // namespace vexa::test
