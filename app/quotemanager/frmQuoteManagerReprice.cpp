#include "app/common/MessageBoxes.h"
#include "app/common/WindowPlacement.h"
#include "app/quotemanager/RepriceWindow.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/StatusDetails.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"

namespace vexa::app {

void frmQuoteManager::repriceAllItems()
{
    if (m_session == nullptr) {
        return;
    }
    commitPendingEdits();
    // The window and what follows its "Accept" belong to this quotation.
    const std::shared_ptr<QuotationSession> session = m_session;
    RepriceWindow window(m_definition, session->uniqueKey(), session->quoteNumber(), this);
    // The customer holds the issued prices: the new ones go out as a new revision.
    window.setAfterAccept([this, session] {
        try {
            const QString letter = session->issueRevision();
            inform(this, QStringLiteral("Re-price All Items"),
                   QStringLiteral("The new prices are saved as revision %1.").arg(letter));
        } catch (const std::exception& error) {
            reportStoreError(this,
                             QStringLiteral("The new prices are saved, but no revision was issued for them. "
                                            "Issue one with File > Issue Revision."),
                             error);
        }
        m_revisionsPanel->refresh();
        m_statusDetails->refresh();
    });
    // The items are re-priced while the window shows how far it is; a store
    // that cannot give them closes it with the message.
    window.start();
    centreOn(&window, this);
    if (window.exec() == QDialog::Accepted) {
        refreshItems();
    }
}

} // namespace vexa::app
