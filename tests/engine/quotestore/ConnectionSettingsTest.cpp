/*
 * Reads the store's connection settings from environment variables into a
 * store::ConnectionDefinition and checks what comes out of them. Bad values become a problem text
 * that describe() and every store operation repeat, while TLS and service settings become
 * PostgreSQL driver options. Passwords are taken out of the environment so child processes don't
 * inherit them, and a libpq service file alone can name the server. ScopedEnvironment sets
 * variables for each case and undoes them, so the cases can't affect each other.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/ConnectionSecrets.h"
#include "engine/quotestore/QuotationRegister.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace vexa::test {

namespace {

// Sets environment variables for one scope and puts the previous values back.
class ScopedEnvironment {
public:
    // Keeps both the old value and whether the name was set at all, because qgetenv gives an empty
    // value for an unset name and the destructor must tell the two cases apart.
    explicit ScopedEnvironment(const std::map<QByteArray, QByteArray>& values)
    {
        for (const auto& [name, value] : values) {
            m_saved[name] = qgetenv(name.constData());
            m_had[name] = qEnvironmentVariableIsSet(name.constData());
            qputenv(name.constData(), value);
        }
    }
    // Names that were set, even to an empty value, get their old value back; names that were unset
    // are removed again, so no case leaves a variable behind.
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (m_had[name]) {
                qputenv(name.constData(), value);
            } else {
                qunsetenv(name.constData());
            }
        }
    }
    // Copying is deleted so that a single object undoes each set of names, exactly once.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Value each name had before the constructor overwrote it.
    std::map<QByteArray, QByteArray> m_saved;
    // Whether each name was set before, even if its value was empty.
    std::map<QByteArray, bool> m_had;
};

// Each row sets some variables, builds a definition from them and matches parts of its problem and
// describe() texts.
TEST(ConnectionSettings, EachSettingIsReadOrRefusedByName)
{
    // clang-format off
    struct Case {
        const char* what;
        std::map<QByteArray, QByteArray> environment;
        const char* problem; // "" when the definition is usable
        const char* describes;
    };
    // The texts are substrings, so a row can check just part of a message; an empty one matches
    // any text, since find("") returns 0.
    const Case cases[] = {
        {"a port that is no number", {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"ARDELVEXA_DB_PORT", "5432x"}},
                                     "the database port \"5432x\" is not a port number", "PostgreSQL database ArdelVexa on localhost"},
        {"a port out of range",      {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"ARDELVEXA_DB_PORT", "70000"}},
                                     "is not a port number",          ""},
        {"an unknown driver",        {{"ARDELVEXA_DB_DRIVER", "qodbc"}},
                                     "the database driver QODBC is not one this program uses", "driver QODBC database ArdelVexa"},
        {"an unknown TLS mode",      {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"ARDELVEXA_DB_SSLMODE", "always"}},
                                     "the TLS mode \"always\" is not one of", ""},
        {"TLS verify-full",          {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"ARDELVEXA_DB_SERVER", "db.office"}, {"ARDELVEXA_DB_PORT", "5433"}, {"ARDELVEXA_DB_SSLMODE", "verify-full"}},
                                     "",                              "PostgreSQL database ArdelVexa on db.office:5433 (sslmode verify-full)"},
        {"libpq's own host",         {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"PGHOST", "pg.office"}, {"PGPORT", "6432"}},
                                     "",                              "PostgreSQL database ArdelVexa on pg.office:6432"},
        {"a service names the rest", {{"ARDELVEXA_DB_DRIVER", "QPSQL"}, {"PGSERVICE", "quotes"}},
                                     "",                              "PostgreSQL database (of service quotes) on the server of service quotes"},
    };
    // clang-format on
    const ScopedEnvironment clean({{"PGHOST", ""}, {"PGPORT", ""}, {"PGSERVICE", ""}, {"PGDATABASE", ""}});
    // The outer clean scope blanks the libpq variables; each row's own scope ends with its
    // iteration, so no row's settings carry into the next.
    for (const Case& row : cases) {
        const ScopedEnvironment environment(row.environment);
        const store::ConnectionDefinition definition = store::connectionFromSettings();
        EXPECT_NE(definition.problem.toStdString().find(row.problem), std::string::npos)
            << row.what << ": " << definition.problem.toStdString();
        // The substring check above passes for an empty problem text, so this check is what makes
        // a usable row fail if a problem appears.
        EXPECT_EQ(definition.problem.isEmpty(), std::string(row.problem).empty()) << row.what;
        EXPECT_NE(definition.describe().toStdString().find(row.describes), std::string::npos)
            << row.what << ": " << definition.describe().toStdString();
        // A refused definition must stop a real operation with the same problem text, not connect
        // with some guessed value.
        if (!definition.problem.isEmpty()) {
            // Every operation says it, instead of trying a guess.
            try {
                store::registerRows(definition, {});
                ADD_FAILURE() << row.what << ": the store was opened";
            } catch (const StoreError& e) {
                EXPECT_NE(e.reason().find(row.problem), std::string::npos) << e.what();
            }
        }
    }
}

// Each option is written as key='value', with a single quote inside a value escaped by a
// backslash; the root certificate path holds one to test that escape.
TEST(ConnectionSettings, TlsAndServiceReachTheDriverAsOptions)
{
    store::ConnectionDefinition definition;
    definition.driver = QStringLiteral("QPSQL");
    definition.sslMode = QStringLiteral("verify-full");
    definition.sslRootCert = QStringLiteral("/etc/office/ca's.crt");
    definition.service = QStringLiteral("quotes");
    EXPECT_EQ(definition.postgresOptions(),
              (QStringList{QStringLiteral("sslmode='verify-full'"),
                           QStringLiteral("sslrootcert='/etc/office/ca\\'s.crt'"),
                           QStringLiteral("service='quotes'")}));
}

// After keepPasswordsFromEnvironment, neither variable is left in the process environment, yet
// connectionFromSettings still gets the password, and childEnvironment carries neither name.
TEST(ConnectionSettings, ThePasswordStaysInTheProcessAndOutOfChildren)
{
    const ScopedEnvironment environment({{"ARDELVEXA_DB_PASSWORD", "s3cret"}, {"PGPASSWORD", "pg-secret"}});
    store::keepPasswordsFromEnvironment();
    EXPECT_FALSE(qEnvironmentVariableIsSet("ARDELVEXA_DB_PASSWORD"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("PGPASSWORD"));
    EXPECT_EQ(store::connectionFromSettings().password, QStringLiteral("s3cret"));
    EXPECT_FALSE(store::childEnvironment().contains(QStringLiteral("ARDELVEXA_DB_PASSWORD")));
    EXPECT_FALSE(store::childEnvironment().contains(QStringLiteral("PGPASSWORD")));
}

// Same store fixture, run once for each backend.
class ServerConnectionTest : public StoreTest {};

// The libpq service alone names server, port, login and database.
TEST_P(ServerConnectionTest, AServiceNameAloneReachesTheDatabase)
{
    if (onSqlite()) {
        GTEST_SKIP() << "a libpq service names a PostgreSQL server";
    }
    // Gives the register an order, so that listing it reads real rows.
    addOrder(1, 1);
    // The folder and the service file in it are removed when the test ends.
    QTemporaryDir folder;
    const QString serviceFile = folder.filePath(QStringLiteral("pg_service.conf"));
    QFile file(serviceFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The service section repeats the fixture's own host, port, user and database, so it reaches
    // the same test database.
    file.write(QStringLiteral("[quotes]\nhost=%1\nport=%2\nuser=%3\ndbname=%4\n")
                   .arg(m_definition.server)
                   .arg(m_definition.port)
                   .arg(m_definition.user, m_definition.database)
                   .toUtf8());
    // Closing writes the file out before libpq reads it.
    file.close();
    // The program's own server, port, user and database settings are blanked, so only the service
    // named here can supply them.
    const ScopedEnvironment environment({{"ARDELVEXA_DB_DRIVER", "QPSQL"},
                                         {"ARDELVEXA_DB_SERVICE", "quotes"},
                                         {"PGSERVICEFILE", serviceFile.toUtf8()},
                                         {"ARDELVEXA_DB_DATABASE", ""},
                                         {"ARDELVEXA_DB_SERVER", ""},
                                         {"ARDELVEXA_DB_PORT", ""},
                                         {"ARDELVEXA_DB_USER", ""}});
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    EXPECT_TRUE(definition.database.isEmpty()) << "no default to override the service's";
    // It connects: the register lists the orders of the service's database.
    EXPECT_NO_THROW(store::registerRows(definition, {}));

    // The options reach libpq: a TLS mode it accepts connects, an unknown
    // service is its own error, and both messages name the server asked.
    store::ConnectionDefinition tls = m_definition;
    // A TLS mode that libpq accepts must still connect.
    tls.sslMode = QStringLiteral("prefer");
    EXPECT_NO_THROW(store::registerRows(tls, {}));
    // The error must name both the unknown service and the server that was asked.
    store::ConnectionDefinition unknown = m_definition;
    unknown.service = QStringLiteral("nosuchservice");
    try {
        store::registerRows(unknown, {});
        ADD_FAILURE() << "an unknown service was used";
    } catch (const StoreError& e) {
        EXPECT_NE(e.reason().find("nosuchservice"), std::string::npos) << e.what();
        EXPECT_NE(e.database().find(m_definition.server.toStdString()), std::string::npos) << e.what();
    }
}

// On SQLite the service test skips itself.
INSTANTIATE_TEST_SUITE_P(Backends, ServerConnectionTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
