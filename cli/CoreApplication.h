#pragma once

#include <QCoreApplication>

#include <memory>

namespace vexa::cli {

// Qt SQL loads its database drivers as plugins, which needs an application object.
// The one returned lives for the command: its end closes the store's kept
// connections while Qt SQL is still there to close them. nullptr when the program
// has an application object already (a test running the command in-process).
std::unique_ptr<QCoreApplication> coreApplication();

} // namespace vexa::cli
