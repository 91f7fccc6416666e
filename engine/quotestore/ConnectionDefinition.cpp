#include "engine/quotestore/ConnectionDefinition.h"

#include <QDir>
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
    return settings.value(QLatin1String(key)).toString();
}

// The program's own data folder (organisation and application "ArdelVexa"),
// whichever process asks: vexa must reach the store the program uses.
QString dataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ARDELVEXA_DATA_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (generic.isEmpty()) {
        generic = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return generic + QStringLiteral("/ArdelVexa/ArdelVexa");
}

std::atomic<PasswordSource> passwordSource{nullptr};

} // namespace

void setPasswordSource(PasswordSource source)
{
    passwordSource = source;
}

QString ConnectionDefinition::text() const
{
    if (isSqlite()) {
        return QStringLiteral("Driver=QSQLITE;Database=%1;Attached=ArdelQuoteProg,goldmine")
            .arg(sqliteFile(QStringLiteral("ArdelVexa")));
    }
    QString result = QStringLiteral("Driver=%1;Server=%2;").arg(driver, server);
    if (port != 0) {
        result += QStringLiteral("Port=%1;").arg(port);
    }
    result += QStringLiteral("Persist Security Info=False;User ID=%1;Password=%2;Database=%3")
                  .arg(user, password.isEmpty() ? QString() : QStringLiteral("****"), database);
    return result;
}

QString ConnectionDefinition::describe() const
{
    if (isSqlite()) {
        return sqliteFile(QStringLiteral("ArdelVexa"));
    }
    QString where = server.isEmpty() ? QStringLiteral("localhost") : server;
    if (port != 0) {
        where += QStringLiteral(":%1").arg(port);
    }
    return QStringLiteral("PostgreSQL database %1 on %2").arg(database, where);
}

QString ConnectionDefinition::sqliteFile(const QString& schema) const
{
    return QDir(dataFolder).filePath(schema + QStringLiteral(".sqlite"));
}

ConnectionDefinition connectionFromSettings()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.beginGroup(QStringLiteral("Database"));
    ConnectionDefinition definition;
    const QString driver =
        settingOrEnvironment(settings, "Driver", "ARDELVEXA_DB_DRIVER").trimmed().toUpper();
    if (!driver.isEmpty()) {
        definition.driver = driver;
    }
    definition.server = settingOrEnvironment(settings, "Server", "ARDELVEXA_DB_SERVER");
    definition.port = settingOrEnvironment(settings, "Port", "ARDELVEXA_DB_PORT").toInt();
    definition.database = settingOrEnvironment(settings, "Database", "ARDELVEXA_DB_DATABASE");
    definition.user = settingOrEnvironment(settings, "User ID", "ARDELVEXA_DB_USER");
    definition.password = settingOrEnvironment(settings, "Password", "ARDELVEXA_DB_PASSWORD");
    if (definition.database.isEmpty()) {
        definition.database = QStringLiteral("ArdelVexa");
    }
    definition.dataFolder = dataFolder();
    if (definition.password.isEmpty() && !definition.isSqlite()) {
        if (const PasswordSource source = passwordSource.load()) {
            definition.password = source(definition);
        }
    }
    return definition;
}

} // namespace vexa::store
