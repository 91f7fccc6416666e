#include "app/common/WindowPlacement.h"
#include "app/quotemanager/RepriceWindow.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "engine/quotestore/Quotation.h"

namespace vexa::app {

void frmQuoteManager::repriceAllItems()
{
    if (m_quotation->Standalone()) {
        return;
    }
    RepriceWindow window(m_quotation->definition(), m_quotation->UniqueKey(), quoteNumber(), this);
    if (!window.load()) {
        return;
    }
    centreOn(&window, this);
    if (window.exec() == QDialog::Accepted) {
        refreshItems();
    }
}

} // namespace vexa::app
