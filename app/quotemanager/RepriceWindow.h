#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Reprice.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vexa::app {

// "Re-price All Items": every live item of the quotation run again through this
// program's engine and price tables, old and new side by side with the changed
// figures marked, and the totals old and new. "Accept" saves the new values of
// every changed item in one go; "Cancel" saves nothing.
class RepriceWindow : public QDialog {
    Q_OBJECT
public:
    RepriceWindow(store::ConnectionDefinition definition, int32_t uniqueKey, int32_t quoteNumber,
                  QWidget* parent = nullptr);

    // Re-prices the items and fills the table; false (after a message naming what
    // failed) when the store cannot give them.
    bool load();

    // What runs after an accepted re-price of an issued quotation (a new revision).
    void setAfterAccept(std::function<void()> afterAccept) { m_afterAccept = std::move(afterAccept); }

    const store::RepriceReport& report() const { return m_report; }

    // "Accept": saves, then closes; on a failure (another engineer changed an item
    // since) shows who and closes with nothing saved.
    void acceptChanges();

private:
    void fillTable();
    void fillTotals();
    void fitTableWidth();

    store::ConnectionDefinition m_definition;
    int32_t m_uniqueKey;
    int32_t m_quoteNumber;
    store::RepriceReport m_report;
    std::function<void()> m_afterAccept;

    QTableWidget* tblItems = nullptr;
    QLabel* lblTotalUK = nullptr;
    QLabel* lblTotalForeign = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace vexa::app
