/*
 * Formats bin values as text for the bin windows and passes printing and messages on to optional
 * services. Values are shown in their shortest decimal text, and chartValue parses that text back,
 * so charts plot the value as it is displayed.
 */
#include "engine/bindata/ui/BinText.h"

#include "engine/bindata/ui/BinWindows.h"
#include "engine/common/NumberText.h"
#include "engine/state/BinState.h"

namespace vexa::binwindows {

QString oneDecimal(float value)
{
    return QString::fromStdString(num::format(value, "0.0"));
}

QString shortest(float value)
{
    return QString::fromStdString(num::shortestText(value));
}

QString shortest(double value)
{
    return QString::fromStdString(num::shortestText(value));
}

double chartValue(float value)
{
    return shortest(value).toDouble();
}

QString binSummaryLine(int bin)
{
    // Reads the current bin state; bin 3 gives "Bin3, DB ..." with each value in its shortest
    // text.
    const BinState& bins = binState();
    const auto at = static_cast<size_t>(bin);
    return QStringLiteral("Bin%1, DB %2\u00b0C, WB %3\u00b0C, RH %4%, Hours %5")
        .arg(bin)
        .arg(shortest(bins.dryBulb_C.at(at)), shortest(bins.wetBulb_C.at(at)),
             shortest(bins.relativeHumidity_pct.at(at)), shortest(bins.hours.at(at)));
}

void reportPrintFailure(QWidget* window, const QString& title, const QString& text, bool informationIcon)
{
    // Does nothing when no message service is set.
    if (services().showMessage) {
        services().showMessage(window, title, text, informationIcon);
    }
}

bool printImage(QWidget* window)
{
    // Returns false, as for a failed print, when no print service is set.
    return services().printImage ? services().printImage(window) : false;
}

} // namespace vexa::binwindows
