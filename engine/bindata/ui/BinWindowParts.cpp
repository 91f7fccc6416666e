/*
 * Small builders shared by the bin windows: read-only right-aligned number boxes, buttons that
 * never act as the default, a modal dialog setup with an optional close box, and a File menu whose
 * Print Window and Close run the given callbacks. showBinWeather writes one bin's dry bulb, wet
 * bulb, humidity and hours from the bin record into a row of boxes.
 */
#include "engine/bindata/ui/BinWindowParts.h"

#include "engine/bindata/ui/BinText.h"
#include "engine/state/BinState.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace vexa::binwindows {

QLineEdit* lockedBox(const QString& objectName)
{
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(70);
    return box;
}

QPushButton* button(const QString& caption, const char* objectName)
{
    auto* result = new QPushButton(caption);
    result->setObjectName(QLatin1String(objectName));
    // With auto-default off, pressing Enter in the dialog does not click this button just because
    // it has focus.
    result->setAutoDefault(false);
    return result;
}

void prepareWindow(QDialog* window, const QString& caption, bool closeBox)
{
    window->setWindowTitle(caption);
    window->setModal(true);
    // CustomizeWindowHint with only the title hint leaves no minimize or maximize buttons; the
    // close button appears only when closeBox is set.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) {
        flags |= Qt::WindowCloseButtonHint;
    }
    window->setWindowFlags(flags);
}

QMenuBar* fileMenu(QDialog* window, const std::function<void()>& print, const std::function<void()>& close)
{
    auto* bar = new QMenuBar(window);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* printWindow = file->addAction(QStringLiteral("Print Window"), window, print);
    printWindow->setObjectName(QStringLiteral("mnuPrintWindow"));
    file->addSeparator();
    QAction* closeWindow = file->addAction(QStringLiteral("Close"), window, close);
    closeWindow->setObjectName(QStringLiteral("mnuClose"));
    return bar;
}

// row must point to at least four boxes in the order DB, WB, RH, hours; bin is 1 to 10 and goes
// through at(), so a bin outside the record's arrays throws.
void showBinWeather(size_t bin, QLineEdit* const* row)
{
    const BinState& bins = binState();
    row[0]->setText(oneDecimal(bins.dryBulb_C.at(bin)));
    row[1]->setText(oneDecimal(bins.wetBulb_C.at(bin)));
    row[2]->setText(oneDecimal(bins.relativeHumidity_pct.at(bin)));
    row[3]->setText(shortest(bins.hours.at(bin)));
}

} // namespace vexa::binwindows
