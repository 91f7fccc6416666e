#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QMainWindow>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace vexa::app {

class RegisterModel;

// The quotation register: every quotation of the store with its status, items and
// total, found by text, status and date raised. Opening one hands its order key
// to the quote opener; "New Quotation..." is offered only on a store that owns
// its orders.
class RegisterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RegisterWindow(QWidget* parent = nullptr);
    RegisterWindow(store::ConnectionDefinition definition, QWidget* parent);

    // Runs the register query with the filters shown, keeping the chosen quotation
    // chosen. F5 runs it, and so does the window's coming to the front, so that
    // what another window or program stored since shows. A store failure keeps the
    // list as it was last read and says so under it; here it is also reported in a
    // message box, on coming to the front it is not.
    void refresh();
    RegisterModel* model() const { return m_model; }

    // Opens the quotation of the selected row (nothing when none is selected).
    void openSelected();
    // Open and Status... act on the chosen quotation: offered only while one is chosen.
    void enableRowCommands();
    void newQuotation();
    // Changes the status of the selected quotation in the status dialog.
    void changeStatus();

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void reload(bool reportFailure);
    // The order key of the chosen row, or 0.
    int32_t chosenKey() const;
    void choose(int32_t uniqueKey);
    void scheduleRefresh();
    void showCounts();

    store::ConnectionDefinition m_definition;
    RegisterModel* m_model;
    QLineEdit* m_search;
    QComboBox* m_status;
    QCheckBox* m_useFrom;
    QDateEdit* m_from;
    QCheckBox* m_useTo;
    QDateEdit* m_to;
    QTableView* m_table;
    QLabel* m_counts;
    QPushButton* m_open;
    QPushButton* m_new;
    QPushButton* m_statusButton;
    QTimer* m_searchDelay;
};

} // namespace vexa::app
