#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>
#include <QStringList>

namespace vexa::app {

// Where this user's quotations are kept, as the Database dialog edits it: the
// settings group "Database" (Driver, Server, Port, Database, User ID, SSLMode,
// SSLRootCert). The password is never part of it.
struct DatabaseChoice {
    bool shared = false; // false: this computer (SQLite); true: a PostgreSQL server
    QString server;
    int port = 5432;
    QString database = QStringLiteral("ArdelVexa");
    QString user;
    QString tlsMode = QStringLiteral("prefer");
    QString rootCertificate;

    bool operator==(const DatabaseChoice&) const = default;
};

// libpq's TLS modes, weakest first.
const QStringList& tlsModes();

// The settings as they are (the environment's overrides are not the user's choice).
DatabaseChoice readDatabaseChoice();
// Writes the choice and removes any password an older version left in the settings.
void writeDatabaseChoice(const DatabaseChoice& choice);

// The store's connection for the choice, with the password given (empty: libpq's
// password file).
store::ConnectionDefinition definitionOf(const DatabaseChoice& choice, const QString& password);

} // namespace vexa::app
