#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/CopyItemsDialog.h"
#include "app/quotemanager/StoreMessages.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/Quotation.h"

namespace vexa::app {

namespace {

const QString kDuplicateTitle = QStringLiteral("Duplicate Item");
const QString kCopyTitle = QStringLiteral("Copy Items From");

} // namespace

// The design windows hold the one engine record: a copy made now would be shown
// over the item being designed, so copies wait until the cycle has ended.
bool frmQuoteManager::refuseWhileDesigning(const QString& title)
{
    if (m_designWindows.main == nullptr) {
        return false;
    }
    inform(this, title,
           QStringLiteral("An item is being designed. Save it or close the design windows before copying "
                          "items."));
    return true;
}

void frmQuoteManager::duplicateShownItem()
{
    if (refuseWhileDesigning(kDuplicateTitle)) {
        return;
    }
    const int32_t number = shownItemNumber();
    if (number <= 0 || shownItem() == nullptr) {
        inform(this, kDuplicateTitle, QStringLiteral("There is no item to duplicate."));
        return;
    }
    int32_t copy = 0;
    try {
        copy = store::duplicateItem(m_quotation->definition(), m_quotation->UniqueKey(),
                                    m_quotation->QuoteNumber(), number);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not duplicated.").arg(number), error);
        return;
    }
    loadLiveItems();
    refreshItemDisplay();
    showItemByKey(QString::number(copy));
}

void frmQuoteManager::copyItemsFrom()
{
    if (refuseWhileDesigning(kCopyTitle)) {
        return;
    }
    CopyItemsDialog dialog(m_quotation->definition(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<int32_t> copies;
    try {
        copies = store::copyItems(m_quotation->definition(), dialog.fromKey(), dialog.fromNumber(),
                                  dialog.itemNumbers(), m_quotation->UniqueKey(), m_quotation->QuoteNumber());
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("No item of quotation %1 was copied.").arg(dialog.fromNumber()),
                         error);
        return;
    }
    loadLiveItems();
    refreshItemDisplay();
    showItemByKey(QString::number(copies.front()));
}

} // namespace vexa::app
