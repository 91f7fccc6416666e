#pragma once

#include <QCoreApplication>

#include <memory>

namespace vexa::cli {

// Qt SQL loads its database drivers as plugins, which needs an application object.
// The one returned lives for the command: its end closes the store's kept
// connections while Qt SQL is still there to close them. nullptr when the program
// has an application object already (a test running the command in-process).
std::unique_ptr<QCoreApplication> coreApplication();

// Keeps the database driver's own lines off standard error: a statement the
// server refused inside a transaction leaves the PostgreSQL driver unable to free
// it until the rollback ("Unable to free statement: ERROR: current transaction is
// aborted ..."), which says nothing to the user beside vexa's own message. Other
// messages pass as before.
void quietDatabaseDriver();

} // namespace vexa::cli
