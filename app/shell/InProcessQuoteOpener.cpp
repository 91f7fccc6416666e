/*
 * Opens a quotation by its order key inside the running program, through the program's quote
 * manager window. When no manager is open, one is opened on the order. When one is open but
 * designing, a message names the wanted quotation and nothing else changes. Otherwise the manager
 * switches to the order unless it already shows it, and comes to the front.
 */
#include "app/shell/InProcessQuoteOpener.h"

#include "app/common/MessageBoxes.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/shell/StartUp.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Reprice.h"

#include <QApplication>

#include <optional>

namespace vexa::app {

namespace {

// Returns the first top-level window that is a quote manager, or null when none is open.
frmQuoteManager* programsQuoteManager()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* manager = qobject_cast<frmQuoteManager*>(top)) {
            return manager;
        }
    }
    return nullptr;
}

void bringToFront(frmQuoteManager* manager)
{
    manager->show();
    manager->raise();
    manager->activateWindow();
}

} // namespace

void openQuotationInThisProgram(int32_t uniqueKey, QWidget* parent)
{
    frmQuoteManager* manager = programsQuoteManager();
    if (manager == nullptr) {
        // A null result means the order could not be opened, so nothing comes to the front.
        if (frmQuoteManager* opened = openQuoteManager(uniqueKey)) {
            bringToFront(opened);
        }
        return;
    }
    if (manager->designing()) {
        // Named by its quotation number, as the register lists it: the order key
        // beside the other quotation's number read as a different quotation.
        std::optional<int32_t> picked;
        // A lookup that throws leaves picked empty, and the message then names the order key
        // instead.
        try {
            picked = store::quoteNumberOfOrder(manager->session()->definition(), uniqueKey);
        } catch (const std::exception&) {
        }
        const QString wanted = picked ? QStringLiteral("Quotation %1").arg(*picked)
                                      : QStringLiteral("The quotation of order %1").arg(uniqueKey);
        inform(parent, QStringLiteral("Quotations"),
               QStringLiteral("%1 cannot be opened while an item of quotation %2 is being designed. Save the "
                              "item or close the design windows first.")
                   .arg(wanted)
                   .arg(manager->quoteNumber()));
        return;
    }
    // When the manager already shows this order it is not reopened, only brought forward. A failed
    // switch leaves the window where it is.
    if (manager->quotation().UniqueKey() != uniqueKey && !manager->openQuotation(uniqueKey)) {
        return;
    }
    bringToFront(manager);
}

} // namespace vexa::app
