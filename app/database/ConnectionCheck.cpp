/*
 * Tests a database choice without changing anything and turns what it finds into a
 * ConnectionReport for the user. testConnection sends an embedded choice to testEmbedded, which
 * checks the SQLite file or, if there is none yet, whether its folder could be made. It sends a
 * shared choice to testShared, which opens a PostgreSQL connection. Both read the highest schema
 * version and pass it to schemaReport. A failed PostgreSQL open goes instead through
 * classifyConnectionError, which sorts libpq's wording into a ConnectionProblem, and
 * connectionFailure, which adds advice for that problem.
 */
#include "app/database/ConnectionCheck.h"

#include "engine/quotestore/StoreSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace vexa::app {

namespace {

// Given to libpq as connect_timeout, so a server that does not answer ends the test after about
// five seconds.
constexpr int kConnectTimeout_s = 5;

// The server's own text is preferred; the driver's text is used only when the server gave none,
// and the result may still be empty.
QString reasonOf(const QSqlError& error)
{
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty()) {
        reason = error.driverText().trimmed();
    }
    return reason;
}

// A conninfo value in single quotes, as libpq reads it.
QString conninfoValue(QString value)
{
    // Backslashes are doubled before quotes are escaped, because the other order would double the
    // backslash just put before each quote. For example C:\certs\a'b.pem becomes
    // 'C:\\certs\\a\'b.pem'.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

QString where(const DatabaseChoice& choice)
{
    // An empty server name reads as localhost only in messages; the connection itself is given the
    // name as it stands.
    const QString server = choice.server.isEmpty() ? QStringLiteral("localhost") : choice.server;
    return QStringLiteral("%1 port %2").arg(server).arg(choice.port);
}

} // namespace

ConnectionReport connectionFailure(ConnectionProblem problem, const DatabaseChoice& choice,
                                   const QString& reason)
{
    QString text;
    switch (problem) {
    case ConnectionProblem::ServerUnreachable:
        text = QStringLiteral("The server %1 cannot be reached. Check the server's name and port, and that "
                              "PostgreSQL runs there and accepts connections from this computer.")
                   .arg(where(choice));
        break;
    case ConnectionProblem::LoginRefused:
        text = QStringLiteral("The server refused the login \"%1\". Check the user name and the password; "
                              "the administrator can say whether this login may use the database.")
                   .arg(choice.user);
        break;
    case ConnectionProblem::DatabaseMissing:
        text = QStringLiteral("The server has no database \"%1\". Check its name, or ask the administrator "
                              "to create it.")
                   .arg(choice.database);
        break;
    case ConnectionProblem::TlsRequired:
        text =
            QStringLiteral("The server accepts only encrypted connections. Set the TLS mode to \"require\", "
                           "or to \"verify-full\" with the server's root certificate.");
        break;
    case ConnectionProblem::TlsUnavailable:
        text = QStringLiteral("The TLS mode \"%1\" asks for an encrypted connection, but the server does not "
                              "offer one. Ask the administrator to turn TLS on, or choose \"prefer\".")
                   .arg(choice.tlsMode);
        break;
    case ConnectionProblem::TlsCertificate:
        // With no root certificate chosen, the user is told to pick one; otherwise the chosen file
        // is named as the one that could not verify the server.
        text = choice.rootCertificate.isEmpty()
                   ? QStringLiteral("The server's certificate could not be checked: no root certificate is "
                                    "chosen. The TLS mode \"%1\" needs one: choose the root certificate the "
                                    "administrator gave you.")
                         .arg(choice.tlsMode)
                   : QStringLiteral("The server's certificate could not be checked with the root certificate "
                                    "\"%1\". Choose the root certificate the administrator gave you.")
                         .arg(choice.rootCertificate);
        break;
    // None, SchemaNewer and Other have no advice of their own and get this plain sentence.
    default:
        text = QStringLiteral("The connection failed.");
        break;
    }
    // The server's reason is always appended, even when it is empty.
    return {problem, text + QStringLiteral("\n\nThe server said: ") + reason};
}

namespace {

ConnectionReport schemaReport(int version, const QString& where, bool canWrite)
{
    // Only reached after a successful open; a schema newer than this build knows is the one case
    // reported as a problem.
    if (version > store::kSchemaVersion) {
        return {ConnectionProblem::SchemaNewer,
                QStringLiteral("The quotation tables in %1 are version %2, newer than version %3 that this "
                               "program knows. Install the newer Ardel Vexa the others use.")
                    .arg(where)
                    .arg(version)
                    .arg(store::kSchemaVersion)};
    }
    // Version 0 is what both tests report when the SchemaVersion table is missing or unreadable,
    // so it is worded as a store not yet set up rather than as an error.
    QString text =
        version == 0
            ? QStringLiteral("Connected to %1. It holds no quotation tables yet: they are made on "
                             "first use (or by vexa db init).")
                  .arg(where)
            : QStringLiteral("Connected to %1: the quotation tables are version %2.").arg(where).arg(version);
    if (!canWrite) {
        text += QStringLiteral(" This login may read quotations but not change them.");
    }
    return {ConnectionProblem::None, text};
}

ConnectionReport testEmbedded(const DatabaseChoice& choice)
{
    // The password plays no part for SQLite; the definition is used only to find the store's file
    // and data folder.
    const store::ConnectionDefinition definition = definitionOf(choice, {});
    const QString file = definition.sqliteFile(QStringLiteral("ArdelVexa"));
    // A missing file is not a failure: the test then only checks that the store could be made.
    if (!QFileInfo::exists(file)) {
        // The folder is made on first use under its nearest existing parent.
        QString existing = QDir::cleanPath(QDir(definition.dataFolder).absolutePath());
        // Walks up one folder at a time until one exists or the root is reached. Example:
        // dataFolder /home/user/data/vexa with only /home/user present stops at /home/user, which
        // must then be a writable folder.
        while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
            existing = QFileInfo(existing).absolutePath();
        }
        const QFileInfo parent(existing);
        if (!parent.isDir() || !parent.isWritable()) {
            return {ConnectionProblem::Other,
                    QStringLiteral(
                        "The quotation store cannot be made in %1: %2 is not a folder you can write to.")
                        .arg(definition.dataFolder, existing)};
        }
        return {ConnectionProblem::None,
                QStringLiteral("The quotation store will be made in %1 on first use.")
                    .arg(definition.dataFolder)};
    }
    // Each call takes a new number, so this test's named connection is fresh; it is removed again
    // before returning.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("vexa-connection-test-%1").arg(++counter);
    ConnectionReport report;
    {
        // The QSqlDatabase and its query live in this inner block so they are destroyed before
        // removeDatabase, which Qt warns about while a connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(file);
        // Read-only, so opening an existing file cannot change or create anything.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            report = {ConnectionProblem::Other,
                      QStringLiteral("%1 cannot be opened: %2").arg(file, reasonOf(database.lastError()))};
        } else {
            QSqlQuery query(database);
            int version = 0;
            // If the table is missing the query fails and version stays 0.
            if (query.exec(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")) && query.next()) {
                version = query.value(0).toInt();
            }
            // Because the connection is read-only, the right to write is judged from the file's
            // own permissions.
            report = schemaReport(version, file, QFileInfo(file).isWritable());
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return report;
}

ConnectionReport testShared(const DatabaseChoice& choice, const QString& password)
{
    // Without the Qt PostgreSQL plugin, addDatabase would give an invalid connection, so this is
    // reported plainly before trying.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        return {ConnectionProblem::Other, QStringLiteral("The PostgreSQL driver of Qt SQL is not installed "
                                                         "(Debian package libqt6sql6-psql).")};
    }
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("vexa-connection-test-%1").arg(++counter);
    ConnectionReport report;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        database.setHostName(choice.server);
        database.setPort(choice.port);
        database.setDatabaseName(choice.database);
        database.setUserName(choice.user);
        database.setPassword(password);
        // Qt's PostgreSQL driver passes these libpq parameters on, separated by semicolons.
        QString options =
            QStringLiteral("connect_timeout=%1;sslmode=%2").arg(kConnectTimeout_s).arg(choice.tlsMode);
        if (!choice.rootCertificate.isEmpty()) {
            // Quoted, so a path with spaces, quotes or backslashes reaches libpq whole.
            options += QStringLiteral(";sslrootcert=") + conninfoValue(choice.rootCertificate);
        }
        database.setConnectOptions(options);
        if (!database.open()) {
            const QString reason = reasonOf(database.lastError());
            report = connectionFailure(classifyConnectionError(reason), choice, reason);
        } else {
            QSqlQuery query(database);
            int version = 0;
            bool canWrite = true;
            // to_regclass gives NULL instead of an error for a missing table, so a store with no
            // tables leaves version at 0 and canWrite at true, there being nothing yet to check.
            if (query.exec(QStringLiteral("SELECT to_regclass('schemaversion') IS NOT NULL")) &&
                query.next() && query.value(0).toBool()) {
                if (query.exec(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")) && query.next()) {
                    version = query.value(0).toInt();
                }
                // INSERT on SchemaVersion stands for the right to change quotations; a failed
                // query counts as no right.
                canWrite =
                    query.exec(QStringLiteral("SELECT has_table_privilege('schemaversion', 'INSERT')")) &&
                    query.next() && query.value(0).toBool();
            }
            report = schemaReport(version,
                                  QStringLiteral("database \"%1\" on %2").arg(choice.database, where(choice)),
                                  canWrite);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return report;
}

} // namespace

ConnectionProblem classifyConnectionError(const QString& reason)
{
    // Matching ignores case, so differences in capitalisation between libpq versions still match.
    const auto has = [&reason](const char* text) {
        return reason.contains(QLatin1String(text), Qt::CaseInsensitive);
    };
    // No line of the server's pg_hba.conf lets an unencrypted connection in, or a
    // "hostnossl ... reject" line turns it away: either way only TLS is taken.
    if ((has("no pg_hba.conf entry") || has("pg_hba.conf rejects connection")) &&
        (has("no encryption") || has("SSL off"))) {
        return ConnectionProblem::TlsRequired;
    }
    // The TLS cases come before the login and server cases, which share some of their phrases.
    if (has("server does not support SSL") || has("SSL was required")) {
        return ConnectionProblem::TlsUnavailable;
    }
    if (has("root certificate") || has("certificate verify failed") || has("does not match host name") ||
        has("sslrootcert")) {
        return ConnectionProblem::TlsCertificate;
    }
    // Both parts are needed so that other messages naming a database, such as a refused
    // permission, do not land here.
    if (has("database \"") && has("does not exist")) {
        return ConnectionProblem::DatabaseMissing;
    }
    // The pg_hba.conf phrases count as a refused login only when the encryption test above did not
    // match, which is why that test comes first.
    if (has("password authentication failed") || has("role \"") || has("no password supplied") ||
        has("authentication failed") || has("no pg_hba.conf entry") ||
        has("pg_hba.conf rejects connection") || has("permission denied for database")) {
        return ConnectionProblem::LoginRefused;
    }
    // The broadest phrases come last: "connection to server" can begin messages about other
    // causes, so each more specific match above wins first.
    if (has("could not connect") || has("connection refused") || has("could not translate host name") ||
        has("timeout expired") || has("no such file or directory") || has("network is unreachable") ||
        has("no route to host") || has("connection to server") || has("Name or service not known")) {
        return ConnectionProblem::ServerUnreachable;
    }
    // Anything unrecognised, including an empty reason, is Other.
    return ConnectionProblem::Other;
}

ConnectionReport testConnection(const DatabaseChoice& choice, const QString& password)
{
    // The password is used only for a shared server.
    return choice.shared ? testShared(choice, password) : testEmbedded(choice);
}

} // namespace vexa::app
