/*
 * Handles the quote manager's Duplicate Item and Copy Items From commands. Both refuse while a
 * design cycle is open and commit pending edits before asking the session to copy. They then
 * redisplay the items through showItems with the new item's number. A store failure is reported
 * and skips the redisplay.
 */
#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/quotemanager/CopyItemsDialog.h"
#include "app/quotemanager/StoreMessages.h"

namespace vexa::app {

namespace {

const QString kDuplicateTitle = QStringLiteral("Duplicate Item");
const QString kCopyTitle = QStringLiteral("Copy Items From");

} // namespace

void frmQuoteManager::duplicateShownItem()
{
    // A copy made now would be shown over the item being designed: copies wait
    // until the cycle has ended.
    if (refuseWhileDesigning(kDuplicateTitle, QStringLiteral("copying items"))) {
        return;
    }
    const int32_t number = shownItemNumber();
    if (number <= 0 || shownItem() == nullptr) {
        inform(this, kDuplicateTitle, QStringLiteral("There is no item to duplicate."));
        return;
    }
    // Edits still in the window are committed first, so the store holds them before the session
    // copies from it.
    commitPendingEdits();
    int32_t copy = 0;
    try {
        copy = m_session->duplicateItem(number);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not duplicated.").arg(number), error);
        return;
    }
    showItems(copy);
}

void frmQuoteManager::copyItemsFrom()
{
    if (refuseWhileDesigning(kCopyTitle, QStringLiteral("copying items"))) {
        return;
    }
    commitPendingEdits();
    CopyItemsDialog dialog(m_definition, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<int32_t> copies;
    try {
        copies = m_session->copyItemsFrom(dialog.fromKey(), dialog.fromNumber(), dialog.itemNumbers());
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("No item of quotation %1 was copied.").arg(dialog.fromNumber()),
                         error);
        return;
    }
    // showItems gets the first copy's number, or 0 when nothing was copied.
    showItems(copies.empty() ? 0 : copies.front());
}

} // namespace vexa::app
