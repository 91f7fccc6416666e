#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace vexa::store {

// The database password given in the environment (ARDELVEXA_DB_PASSWORD, and
// libpq's own PGPASSWORD) is read once at start-up and taken out of the
// process's environment, so that no program started later (LibreOffice, the
// desktop's document viewer, a browser for help) inherits it. The store still
// uses it for its own connections. Called first thing in main; harmless twice.
void keepPasswordsFromEnvironment();

// The value of ARDELVEXA_DB_PASSWORD or PGPASSWORD: as kept by
// keepPasswordsFromEnvironment, or still in the environment when it was not called.
QString environmentPassword(const char* variable);

// The environment for a child process: this process's without either password.
QProcessEnvironment childEnvironment();

} // namespace vexa::store
