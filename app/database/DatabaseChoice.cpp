/*
 * Reads and writes the user's database choice in the "Database" group of the application's
 * QSettings, and turns a choice into a store ConnectionDefinition. readDatabaseChoice falls back
 * to the DatabaseChoice defaults for missing or unknown values, writeDatabaseChoice writes every
 * field, and definitionOf lays the choice over the connection the store reads from settings.
 */
#include "app/database/DatabaseChoice.h"

#include <QSettings>

namespace vexa::app {

namespace {

QSettings settings()
{
    // Organisation and application name are the same, so each caller reaches the same settings.
    return QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
}

} // namespace

const QStringList& tlsModes()
{
    static const QStringList modes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                      QStringLiteral("prefer"),    QStringLiteral("require"),
                                      QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes;
}

DatabaseChoice readDatabaseChoice()
{
    QSettings stored = settings();
    stored.beginGroup(QStringLiteral("Database"));
    DatabaseChoice choice;
    // Only QPSQL, in any case and with spaces trimmed, means a shared server; a missing or other
    // value means the embedded store.
    choice.shared =
        stored.value(QStringLiteral("Driver")).toString().trimmed().toUpper() == QLatin1String("QPSQL");
    choice.server = stored.value(QStringLiteral("Server")).toString();
    choice.port = stored.value(QStringLiteral("Port"), choice.port).toInt();
    choice.database = stored.value(QStringLiteral("Database"), choice.database).toString();
    choice.user = stored.value(QStringLiteral("User ID")).toString();
    const QString mode = stored.value(QStringLiteral("SSLMode")).toString();
    // An unknown mode, matched case-sensitively, keeps the default "prefer".
    if (tlsModes().contains(mode)) {
        choice.tlsMode = mode;
    }
    choice.rootCertificate = stored.value(QStringLiteral("SSLRootCert")).toString();
    return choice;
}

void writeDatabaseChoice(const DatabaseChoice& choice)
{
    QSettings stored = settings();
    stored.beginGroup(QStringLiteral("Database"));
    stored.setValue(QStringLiteral("Driver"),
                    choice.shared ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"));
    stored.setValue(QStringLiteral("Server"), choice.server);
    stored.setValue(QStringLiteral("Port"), choice.port);
    stored.setValue(QStringLiteral("Database"), choice.database);
    stored.setValue(QStringLiteral("User ID"), choice.user);
    stored.setValue(QStringLiteral("SSLMode"), choice.tlsMode);
    stored.setValue(QStringLiteral("SSLRootCert"), choice.rootCertificate);
    // Any Password key is dropped on every write, so the settings never keep one.
    stored.remove(QStringLiteral("Password"));
}

store::ConnectionDefinition definitionOf(const DatabaseChoice& choice, const QString& password)
{
    // Starts from the store's own reading so fields the choice does not hold, such as the data
    // folder, keep their values; only driver, server, port, database, user and password are
    // replaced.
    store::ConnectionDefinition definition = store::connectionFromSettings();
    definition.driver = choice.shared ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    definition.server = choice.server;
    definition.port = choice.port;
    definition.database = choice.database;
    definition.user = choice.user;
    definition.password = password;
    return definition;
}

} // namespace vexa::app
