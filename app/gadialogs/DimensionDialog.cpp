/*
 * A main window base for dimension dialogs: it makes the shared widgets, the G.A. and Close
 * buttons and the File menu, and drives the general-arrangement drawing. generalArrangement runs
 * in a fixed order: leave the focused field through FieldChecks, start the drawing under a
 * progress window, ask for customer details, write the references, then finish. Any close shows
 * the costing window named in the sources again, when there is one. Field checks are owned by the
 * window through m_checks.
 */
#include "app/gadialogs/DimensionDialog.h"

#include "app/common/BoxLook.h"
#include "app/common/MessageBoxes.h"
#include "app/gadialogs/Progress.h"
#include "app/gadialogs/frmCustomerDetails.h"
#include "engine/common/EngineError.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexa::app {

// The window deletes itself on close, and the FieldChecks object is parented to it.
DimensionDialog::DimensionDialog(const DimensionSources& sources, QWidget* parent)
    : QMainWindow(parent), m_sources(sources), m_checks(new FieldChecks(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenu();
}

DimensionDialog::~DimensionDialog() = default;

void DimensionDialog::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, &DimensionDialog::closeMenu);
}

// Editable fields go through makeInput. Result fields get the result look, are read-only and take
// no focus, so tabbing skips them. Both kinds are 72 pixels wide and right-aligned.
QLineEdit* DimensionDialog::newField(const char* name, bool editable)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(72);
    if (editable) {
        makeInput(field);
    } else {
        giveResultLook(field);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
    }
    return field;
}

QLabel* DimensionDialog::newLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text, this);
    // The object name is optional; nullptr leaves it unset.
    if (name != nullptr) {
        label->setObjectName(QLatin1String(name));
    }
    return label;
}

QGroupBox* DimensionDialog::newFrame(const QString& caption, const char* name)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QRadioButton* DimensionDialog::newOption(const QString& caption, const char* name)
{
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(QLatin1String(name));
    return option;
}

void DimensionDialog::addRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* field, QLabel* limits)
{
    // Labels sit right-aligned in column 0 and fields in column 1; the limits column is filled
    // only when given.
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(field, row, 1);
    if (limits != nullptr) {
        grid->addWidget(limits, row, 2);
    }
}

QGroupBox* DimensionDialog::newHandFrame()
{
    QGroupBox* frame = newFrame(QStringLiteral("COOLING COIL CONNECTIONS LOOKING IN DIRECTION OF AIRFLOW"),
                                "fraConnections");
    optLeft = newOption(QStringLiteral("Left"), "optLeft");
    optRight = newOption(QStringLiteral("Right"), "optRight");
    // Left is the handing until the user picks Right.
    optLeft->setChecked(true);
    auto* row = new QHBoxLayout(frame);
    row->addStretch();
    row->addWidget(optLeft);
    row->addSpacing(40);
    row->addWidget(optRight);
    row->addStretch();
    return frame;
}

QGroupBox* DimensionDialog::newSummaryFrame(const QString& caption)
{
    QGroupBox* frame = newFrame(caption, "fraSummary");
    // The three summary fields are read-only results, shown as height x width x depth.
    txtSummaryHeight = newField("txtSummaryHeight", false);
    txtSummaryWidth = newField("txtSummaryWidth", false);
    txtSummaryDepth = newField("txtSummaryDepth", false);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(txtSummaryHeight);
    row->addWidget(newLabel(QStringLiteral("x")));
    row->addWidget(txtSummaryWidth);
    row->addWidget(newLabel(QStringLiteral("x")));
    row->addWidget(txtSummaryDepth);
    row->addStretch();
    return frame;
}

// Places the body above a right-aligned G.A./Close row. Each call makes new buttons and sets a new
// central widget.
void DimensionDialog::finishLayout(QWidget* body)
{
    cmdGA = new QPushButton(QStringLiteral("G.A."), this);
    cmdGA->setObjectName(QStringLiteral("cmdGA"));
    connect(cmdGA, &QPushButton::clicked, this, &DimensionDialog::generalArrangement);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &DimensionDialog::closeButton);
    for (QPushButton* button : {cmdGA, cmdClose}) {
        button->setMinimumWidth(90);
    }

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdGA);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    setCentralWidget(central);
}

// Returns false so a check can end with return reject(...).
bool DimensionDialog::reject(const QString& title, const QString& text)
{
    inform(this, title, text);
    return false;
}

bool DimensionDialog::accepts(const gadims::Verdict& verdict)
{
    if (!verdict.accepted) {
        return reject(text(verdict.title), text(verdict.message));
    }
    return true;
}

// The field's text as read by gadims::wholeNumberAtStart; empty when it gives no number.
std::optional<int32_t> DimensionDialog::wholeNumberIn(const QLineEdit* field)
{
    return gadims::wholeNumberAtStart(field->text().toStdString());
}

void DimensionDialog::display(QLineEdit* field, int32_t value)
{
    field->setText(QString::number(value));
}

void DimensionDialog::generalArrangement()
{
    // If the focused field fails its check on leaving, no drawing is started.
    if (!m_checks->leaveFocusedField()) {
        return;
    }
    std::unique_ptr<PendingDrawing> drawing;
    {
        Progress progress(this);
        progress.start();
        try {
            // startDrawing advances the progress window through the callback as it works.
            drawing = startDrawing([&progress] { progress.advance(); });
        } catch (const OutputError& failure) {
            progress.close();
            showOutputProblem(failure);
            return;
        } catch (const EngineError& failure) {
            // The document layer cannot start: the word-processor message and its reason.
            progress.close();
            ask(this, {QString(), QString::fromStdString(failure.description()), MessageIcon::None});
            return;
        }
    } // the progress window goes once the drawing's dimensions are written

    frmCustomerDetails& details = projectDetailsForm();
    if (details.exec() != QDialog::Accepted) {
        // Closed without "OK": the drawing is discarded unsaved and the dialog stays
        // as it was, ready for another G.A.
        return;
    }
    // The weight of the costing the drawing was opened from.
    const double weight_kg = sources().engine != nullptr ? sources().engine->Cost().ApproxiamateWeight() : 0;
    drawing->writeReferences(details.customerReference(), details.projectName(), heatpipeCode(), weight_kg);
    try {
        const FinishedDrawing finished = drawing->finish();
        // An empty message from finish means another application shows the drawing.
        if (finished.message.isEmpty()) {
            // Another application shows the drawing: make way for it.
            showMinimized();
        } else {
            // Nothing shows it: the dialog stays, with where the drawing was saved.
            inform(this, QString(), finished.message);
        }
    } catch (const OutputError& failure) {
        // Failures on finishing leave the dialog open with a message, ready for another G.A.
        showOutputProblem(failure);
    } catch (const EngineError& failure) {
        inform(this, QString(), QString::fromStdString(failure.description()));
    }
}

void DimensionDialog::showOutputProblem(const OutputError& failure)
{
    inform(this, QStringLiteral("General Arrangement Not Saved"),
           QStringLiteral("The general arrangement cannot be saved. %1 Choose another output folder and "
                          "press \"G.A.\" again.")
               .arg(QString::fromStdString(failure.description())));
}

void DimensionDialog::closeButton()
{
    // Only the Close button checks the focused field first; the File menu's Close closes at once.
    if (!m_checks->leaveFocusedField()) {
        return;
    }
    close();
}

void DimensionDialog::closeMenu()
{
    close();
}

void DimensionDialog::closeEvent(QCloseEvent* event)
{
    // Runs for every close, by button, menu or window frame, and always accepts it.
    if (QWidget* costing = m_sources.costingWindow) {
        costing->show();
    }
    event->accept();
}

} // namespace vexa::app
