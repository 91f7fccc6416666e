#pragma once

#include "engine/alternatives/Alternatives.h"

#include <QDialog>
#include <QIcon>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vexa::app {

class frmMain;

// Every heat pipe the engine can build for the main window's last calculation,
// rated and priced, in a sortable table: the current construction marked, the
// candidates that miss the target greyed with the reason. "Use This One" puts the
// main window into rating with the chosen rows, fins per inch and fin type and
// calculates. The table is worked out again whenever the window is shown or
// comes back to the front, so its rows always match the last calculation.
class frmAlternatives : public QDialog {
    Q_OBJECT
public:
    explicit frmAlternatives(frmMain* main);

    // Opens the window for the main window's last calculation, centred on it.
    static frmAlternatives* open(frmMain* main);

    // Works the table out again from the engine's records.
    void recalculate();
    const Alternatives::AlternativesTable& table() const { return m_table; }
    QTableWidget* grid() const { return m_grid; }
    // The candidate of a table row as it is shown now (after sorting and filtering).
    const Alternatives::Alternative* alternativeAt(int row) const;
    // Puts the main window into rating with the selected row's construction and
    // calculates; false when no row is selected.
    bool useSelected();

protected:
    bool event(QEvent* event) override;

private:
    void followTheMainWindow();
    void fillGrid();
    void applyFilter();
    void describeTable();

    frmMain* m_main;
    Alternatives::AlternativesTable m_table;
    QString m_costingNote;
    QSize m_fullTable; // the table with every row and column in view
    QLabel* m_summary;
    QComboBox* m_filter;
    QTableWidget* m_grid;
    QPushButton* m_use;
};

} // namespace vexa::app
