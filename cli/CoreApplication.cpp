/*
 * Supplies a QCoreApplication when none exists, and installs, once, a message handler that drops
 * the driver's "Unable to free statement" warnings and passes every other message on.
 */
#include "cli/CoreApplication.h"

#include <QtGlobal>

#include <cstdio>

namespace vexa::cli {

namespace {

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void dropDriverLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to free statement"))) {
        return;
    }
    // The handler that was in place before is kept; with none, the message is formatted and
    // written to stderr.
    if (const QtMessageHandler previous = previousHandler()) {
        previous(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

void quietDatabaseDriver()
{
    // The static initializer runs once, so a second call cannot install again and record this
    // handler as its own predecessor.
    static const bool installed = [] {
        previousHandler() = qInstallMessageHandler(&dropDriverLines);
        return true;
    }();
    (void)installed;
}

std::unique_ptr<QCoreApplication> coreApplication()
{
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Static because QCoreApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "vexa";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace vexa::cli
