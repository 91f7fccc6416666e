#include "app/shell/InProcessQuoteOpener.h"

#include "app/common/MessageBoxes.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/shell/StartUp.h"
#include "engine/quotestore/Quotation.h"

#include <QApplication>

namespace vexa::app {

namespace {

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
        if (frmQuoteManager* opened = openQuoteManager(uniqueKey)) {
            bringToFront(opened);
        }
        return;
    }
    if (manager->designing()) {
        inform(parent, QStringLiteral("Quotations"),
               QStringLiteral("The quotation of order %1 cannot be opened while an item of quotation %2 is "
                              "being designed. Save the item or close the design windows first.")
                   .arg(uniqueKey)
                   .arg(manager->quoteNumber()));
        return;
    }
    if (manager->quotation().UniqueKey() != uniqueKey && !manager->openQuotation(uniqueKey)) {
        return;
    }
    bringToFront(manager);
}

} // namespace vexa::app
