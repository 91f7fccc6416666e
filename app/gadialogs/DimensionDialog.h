#pragma once

#include "app/gadialogs/DimensionSources.h"
#include "app/gadialogs/FieldChecks.h"
#include "app/gadialogs/GaDrawings.h"
#include "engine/ga/DimensionRules.h"

#include <QMainWindow>

#include <memory>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexa {
class OutputError;
}

namespace vexa::app {

// The engine's dimension rules of the drawings, which the dialogs keep.
namespace gadims = ga::dims;

// What the three dimension dialogs share: the File menu and the "G.A." and "Close"
// buttons, the checks of the dimension fields and the G.A. command, which makes the
// drawing in two steps around the Project Details Form. Closing the dialog discards
// its values and brings the costing window back.
class DimensionDialog : public QMainWindow {
    Q_OBJECT
public:
    ~DimensionDialog() override;

    // The G.A. command ("G.A."): the drawing with the dialog's dimensions, then the
    // project details, then its references; the dialog is minimised and the drawing
    // shown. Nothing happens while a field holds a rejected value.
    void generalArrangement();
    // "Close" (nothing while a field holds a rejected value) and File > "Close".
    void closeButton();
    void closeMenu();

    FieldChecks& checks() { return *m_checks; }

protected:
    DimensionDialog(const DimensionSources& sources, QWidget* parent);

    const DimensionSources& sources() const { return m_sources; }

    // The drawing's first steps with the dialog's dimensions; throws the engine's
    // errors when no drawing can be made.
    virtual std::unique_ptr<PendingDrawing> startDrawing(const DrawingStep& step) = 0;
    // The heat pipe code the drawing carries, from the windows as they stand now.
    virtual QString heatpipeCode() const = 0;

    // Building the window.
    QLineEdit* newField(const char* name, bool editable);
    QLabel* newLabel(const QString& text, const char* name = nullptr);
    QGroupBox* newFrame(const QString& caption, const char* name);
    QRadioButton* newOption(const QString& caption, const char* name);
    // One row of a frame: label, field and, when given, its limits.
    void addRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* field, QLabel* limits = nullptr);
    // The frame of the hand options, with Left chosen.
    QGroupBox* newHandFrame();
    // The summary frame with its height, width and depth boxes.
    QGroupBox* newSummaryFrame(const QString& caption);
    // Lays out the dialog: the frames given, then the buttons.
    void finishLayout(QWidget* body);

    // A rejected value: the check's message with its title; returns false.
    bool reject(const QString& title, const QString& text);
    // Shows the refusal of a value (returning false); true for an accepted value.
    bool accepts(const gadims::Verdict& verdict);
    // The field's text read as the whole number at its start; none when too large.
    static std::optional<int32_t> wholeNumberIn(const QLineEdit* field);
    static QString text(const std::string& text) { return QString::fromStdString(text); }

    static void display(QLineEdit* field, int32_t value);

    void closeEvent(QCloseEvent* event) override;

    QLineEdit* txtSummaryHeight = nullptr;
    QLineEdit* txtSummaryWidth = nullptr;
    QLineEdit* txtSummaryDepth = nullptr;
    QRadioButton* optLeft = nullptr;
    QRadioButton* optRight = nullptr;

private:
    void buildMenu();
    // An output folder that cannot be written: its own message, naming the folder
    // and the reason.
    void showOutputProblem(const OutputError& failure);

    DimensionSources m_sources;
    FieldChecks* m_checks = nullptr;
    QPushButton* cmdGA = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace vexa::app
