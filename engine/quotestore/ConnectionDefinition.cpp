/*
 * Builds the store's connection definition from the application's settings and the environment,
 * checking each value as it goes; a later unusable value replaces the problem text of an earlier
 * one, and reading carries on so the rest is still filled. text() and describe() render the
 * definition for display, postgresOptions() gives libpq its extra options, and sqliteFile() places
 * the SQLite files in the data folder. A password source registered with setPasswordSource is
 * asked last, only for a store that is not SQLite and has no password yet.
 */
#include "engine/quotestore/ConnectionDefinition.h"

#include "engine/quotestore/ConnectionSecrets.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>

namespace vexa::store {

namespace {

// The environment wins over the setting; an empty variable counts as unset.
QString settingOrEnvironment(const QSettings& settings, const char* key, const char* variable)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    // A key missing from the settings gives an empty text.
    return settings.value(QLatin1String(key)).toString();
}

// The program's own data folder (organisation and application "ArdelVexa"),
// whichever process asks: vexa must reach the store the program uses.
QString dataFolder()
{
    // The override is taken as it stands, without adding the ArdelVexa folders.
    const QString fromEnvironment = qEnvironmentVariable("ARDELVEXA_DATA_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // This fallback is used when Qt reports no generic data location: a home of /home/u then gives
    // /home/u/.local/share/ArdelVexa/ArdelVexa.
    if (generic.isEmpty()) {
        generic = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return generic + QStringLiteral("/ArdelVexa/ArdelVexa");
}

// Atomic, so a pointer set in one thread is read whole by connectionFromSettings in another;
// nullptr means no source.
std::atomic<PasswordSource> passwordSource{nullptr};

} // namespace

void setPasswordSource(PasswordSource source)
{
    passwordSource = source;
}

QString ConnectionDefinition::text() const
{
    // For SQLite, the text names only the main file; the attached schemas are listed by name.
    if (isSqlite()) {
        return QStringLiteral("Driver=QSQLITE;Database=%1;Attached=ArdelQuoteProg,goldmine")
            .arg(sqliteFile(QStringLiteral("ArdelVexa")));
    }
    QString result = QStringLiteral("Driver=%1;Server=%2;").arg(driver, server);
    // Port 0 leaves the Port key out, so the driver uses its default.
    if (port != 0) {
        result += QStringLiteral("Port=%1;").arg(port);
    }
    // The password itself never appears: a set password shows as four stars and an empty one as
    // nothing.
    result += QStringLiteral("Persist Security Info=False;User ID=%1;Password=%2;Database=%3")
                  .arg(user, password.isEmpty() ? QString() : QStringLiteral("****"), database);
    return result;
}

QString ConnectionDefinition::describe() const
{
    if (isSqlite()) {
        return sqliteFile(QStringLiteral("ArdelVexa"));
    }
    // What libpq falls back on where the definition is silent, so that a message
    // names the server that was actually asked.
    const QString serviceName = service.isEmpty() ? qEnvironmentVariable("PGSERVICE") : service;
    QString where = server.isEmpty() ? qEnvironmentVariable("PGHOST") : server;
    // With no server, PGHOST or service, this gives "localhost"; with the service "sales", it
    // gives "the server of service sales".
    if (where.isEmpty()) {
        where = serviceName.isEmpty() ? QStringLiteral("localhost")
                                      : QStringLiteral("the server of service %1").arg(serviceName);
    }
    const QString portText = port != 0 ? QString::number(port) : qEnvironmentVariable("PGPORT");
    if (!portText.isEmpty()) {
        where += QStringLiteral(":%1").arg(portText);
    }
    QString name = database.isEmpty() ? qEnvironmentVariable("PGDATABASE") : database;
    if (name.isEmpty()) {
        name = QStringLiteral("(of service %1)").arg(serviceName);
    }
    const QString product = isPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("driver ") + driver;
    // For example: "PostgreSQL database ArdelVexa on db1:5432 (sslmode require)".
    QString result = QStringLiteral("%1 database %2 on %3").arg(product, name, where);
    if (!sslMode.isEmpty()) {
        result += QStringLiteral(" (sslmode %1)").arg(sslMode);
    }
    return result;
}

QStringList ConnectionDefinition::postgresOptions() const
{
    // libpq reads a value with blanks or quotes only when it is quoted.
    const auto quoted = [](QString value) {
        // Backslashes are doubled before quotes are escaped, so the backslash added before a quote
        // is not doubled again: a'b becomes 'a\'b'.
        value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    };
    QStringList options;
    // Only values that are set become options; an empty list leaves libpq to its defaults and
    // environment.
    if (!sslMode.isEmpty()) {
        options << QStringLiteral("sslmode=") + quoted(sslMode);
    }
    if (!sslRootCert.isEmpty()) {
        options << QStringLiteral("sslrootcert=") + quoted(sslRootCert);
    }
    if (!service.isEmpty()) {
        options << QStringLiteral("service=") + quoted(service);
    }
    return options;
}

QString ConnectionDefinition::sqliteFile(const QString& schema) const
{
    // The schema names the file, so "ArdelVexa" gives ArdelVexa.sqlite in the data folder.
    return QDir(dataFolder).filePath(schema + QStringLiteral(".sqlite"));
}

ConnectionDefinition connectionFromSettings()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.beginGroup(QStringLiteral("Database"));
    ConnectionDefinition definition;
    // The driver is trimmed and upper-cased, so " qpsql" counts as QPSQL; an empty value keeps the
    // default QSQLITE.
    const QString driver =
        settingOrEnvironment(settings, "Driver", "ARDELVEXA_DB_DRIVER").trimmed().toUpper();
    if (!driver.isEmpty()) {
        definition.driver = driver;
    }
    if (!definition.isSqlite() && !definition.isPostgres()) {
        definition.problem = QStringLiteral("the database driver %1 is not one this program uses (QSQLITE or "
                                            "QPSQL); see the setting Database/Driver or ARDELVEXA_DB_DRIVER")
                                 .arg(definition.driver);
    }
    definition.server = settingOrEnvironment(settings, "Server", "ARDELVEXA_DB_SERVER");
    const QString port = settingOrEnvironment(settings, "Port", "ARDELVEXA_DB_PORT").trimmed();
    bool portIsNumber = true;
    // toInt clears portIsNumber for text like "54x2"; an empty port leaves it set and gives 0.
    definition.port = port.isEmpty() ? 0 : port.toInt(&portIsNumber);
    if (!portIsNumber || definition.port < 0 || definition.port > 65535) {
        // Both a non-numeric port and an out-of-range port fall back to the driver's default.
        definition.port = 0;
        // SQLite has no port: a wrong one in the environment leaves the embedded store alone.
        if (!definition.isSqlite()) {
            definition.problem =
                QStringLiteral("the database port \"%1\" is not a port number (1 to 65535); see the "
                               "setting Database/Port or ARDELVEXA_DB_PORT")
                    .arg(port);
        }
    }
    definition.database = settingOrEnvironment(settings, "Database", "ARDELVEXA_DB_DATABASE");
    definition.user = settingOrEnvironment(settings, "User ID", "ARDELVEXA_DB_USER");
    // Taken out of the environment at start-up (ConnectionSecrets.h): the
    // variable, then the setting, then libpq's own variable.
    definition.password = environmentPassword("ARDELVEXA_DB_PASSWORD");
    if (definition.password.isEmpty()) {
        definition.password = settings.value(QStringLiteral("Password")).toString();
    }
    if (definition.password.isEmpty()) {
        definition.password = environmentPassword("PGPASSWORD");
    }
    definition.sslMode = settingOrEnvironment(settings, "SSLMode", "ARDELVEXA_DB_SSLMODE").trimmed();
    definition.sslRootCert = settingOrEnvironment(settings, "SSLRootCert", "ARDELVEXA_DB_SSLROOTCERT");
    definition.service = settingOrEnvironment(settings, "Service", "ARDELVEXA_DB_SERVICE").trimmed();
    // The comparison is case-sensitive after trimming, so "Require" is refused as a problem rather
    // than passed on to libpq.
    static const QStringList sslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                         QStringLiteral("prefer"),    QStringLiteral("require"),
                                         QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    if (!definition.sslMode.isEmpty() && !sslModes.contains(definition.sslMode)) {
        definition.problem = QStringLiteral("the TLS mode \"%1\" is not one of %2; see the setting "
                                            "Database/SSLMode or ARDELVEXA_DB_SSLMODE")
                                 .arg(definition.sslMode, sslModes.join(QStringLiteral(", ")));
    }
    // A service or PGDATABASE names the database itself: a default here would
    // override it.
    const bool libpqNamesDatabase = !definition.service.isEmpty() ||
                                    !qEnvironmentVariable("PGSERVICE").isEmpty() ||
                                    !qEnvironmentVariable("PGDATABASE").isEmpty();
    // For PostgreSQL with a service or PGDATABASE, the name stays empty so libpq's choice stands;
    // for any other driver, an empty name becomes "ArdelVexa".
    if (definition.database.isEmpty() && !(definition.isPostgres() && libpqNamesDatabase)) {
        definition.database = QStringLiteral("ArdelVexa");
    }
    definition.dataFolder = dataFolder();
    const QString readOnly =
        settingOrEnvironment(settings, "ReadOnly", "ARDELVEXA_DB_READONLY").trimmed().toLower();
    // The value is lower-cased, so "TRUE" and "Yes" count as yes.
    definition.readOnly = readOnly == QLatin1String("1") || readOnly == QLatin1String("true") ||
                          readOnly == QLatin1String("yes");
    // Anything else would be read as "write": a reader who mistyped it would write.
    static const QStringList noWords = {QString(), QStringLiteral("0"), QStringLiteral("false"),
                                        QStringLiteral("no")};
    // A mistyped value such as "ture" both records the problem and turns read-only on.
    if (!definition.readOnly && !noWords.contains(readOnly)) {
        definition.readOnly = true;
        definition.problem =
            QStringLiteral("the read-only setting \"%1\" is neither 1, true, yes nor 0, false, "
                           "no; see the setting Database/ReadOnly or ARDELVEXA_DB_READONLY")
                .arg(readOnly);
    }
    if (definition.isSqlite()) {
        const QFileInfo folder(definition.dataFolder);
        const QFileInfo file(definition.sqliteFile(QStringLiteral("ArdelVexa")));
        // A folder or file that exists but cannot be written makes the store read-only; a missing
        // one leaves the setting as it was, so a first start can still create them.
        if ((folder.exists() && !folder.isWritable()) || (file.exists() && !file.isWritable())) {
            definition.readOnly = true;
        }
    }
    if (definition.password.isEmpty() && !definition.isSqlite()) {
        // A source that returns empty leaves the password empty, and libpq then reads its password
        // file.
        if (const PasswordSource source = passwordSource.load()) {
            definition.password = source(definition);
        }
    }
    return definition;
}

} // namespace vexa::store
