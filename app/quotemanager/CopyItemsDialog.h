#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLineEdit;
class QListWidget;
class QTableView;
class QTimer;

namespace vexa::app {

class RegisterModel;

// "Copy Items From": the user finds a quotation of the register by its number,
// project, company or mark, then ticks the live items to copy. OK is refused with
// a message while no quotation or no item is chosen.
class CopyItemsDialog : public QDialog {
    Q_OBJECT
public:
    CopyItemsDialog(store::ConnectionDefinition definition, QWidget* parent);

    // The chosen quotation and its ticked item numbers, in list order (after OK).
    int32_t fromKey() const { return m_fromKey; }
    int32_t fromNumber() const { return m_fromNumber; }
    const std::vector<int32_t>& itemNumbers() const { return m_itemNumbers; }

    // Lists the register's quotations that match the search text.
    void search();
    void accept() override;

private:
    void quotationChosen();

    store::ConnectionDefinition m_definition;
    RegisterModel* m_model;
    QLineEdit* m_search;
    QTableView* m_quotations;
    QListWidget* m_items;
    QTimer* m_searchDelay;
    int32_t m_fromKey = 0;
    int32_t m_fromNumber = 0;
    std::vector<int32_t> m_itemNumbers;
};

} // namespace vexa::app
