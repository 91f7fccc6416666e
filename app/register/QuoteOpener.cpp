/*
 * Holds the function the register calls to open a quotation; by default it starts this executable
 * again on the order.
 */
#include "app/register/QuoteOpener.h"

#include "app/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QProcess>

namespace vexa::app {

namespace {

void startProgramOnOrder(int32_t uniqueKey, QWidget* parent)
{
    // For key 1234 the new process gets the single argument "/QUOTEID=1234"; if it cannot be
    // started, the user is told.
    const bool started = QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                 {QStringLiteral("/QUOTEID=%1").arg(uniqueKey)});
    if (!started) {
        inform(
            parent, QStringLiteral("Quotations"),
            QStringLiteral("The quotation of order %1 could not be opened: Ardel Vexa could not be started "
                           "again.")
                .arg(uniqueKey));
    }
}

QuoteOpener& opener()
{
    // A function-local static built on first use, so every caller shares the one replaceable
    // opener.
    static QuoteOpener current = startProgramOnOrder;
    return current;
}

} // namespace

void setQuoteOpener(QuoteOpener replacement)
{
    // An empty function puts the default back rather than leaving nothing to call.
    opener() = replacement ? std::move(replacement) : QuoteOpener(startProgramOnOrder);
}

const QuoteOpener& quoteOpener()
{
    return opener();
}

} // namespace vexa::app
