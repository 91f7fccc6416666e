#pragma once

#include "app/database/DatabaseChoice.h"

#include <QString>

namespace vexa::app {

// What "Test connection" found.
enum class ConnectionProblem {
    None,
    ServerUnreachable,
    LoginRefused,
    DatabaseMissing,
    SchemaNewer,
    TlsRequired,    // the server takes only encrypted connections
    TlsUnavailable, // the TLS mode demands encryption the server does not offer
    TlsCertificate, // the server's certificate could not be checked
    Other,
};

// Sorts the reason libpq gives for a failed connection.
ConnectionProblem classifyConnectionError(const QString& reason);

struct ConnectionReport {
    ConnectionProblem problem = ConnectionProblem::None;
    QString message; // a sentence or two for the user: what is wrong and what to do
};

// What the user is told of a failed connection to the choice: what is wrong and
// what to do, then the server's own words.
ConnectionReport connectionFailure(ConnectionProblem problem, const DatabaseChoice& choice,
                                   const QString& reason);

// Connects as the choice says (the password empty: libpq's password file), reads
// the version of the quotation tables and changes nothing.
ConnectionReport testConnection(const DatabaseChoice& choice, const QString& password);

} // namespace vexa::app
