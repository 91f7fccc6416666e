/*
 * Rates and prices every heat pipe the engine offers for the main window's design and shows them
 * in a sortable, filterable table. recalculate takes the table and the costing note from
 * rateAlternativesPriced, fillGrid turns each row into cells, and describeTable writes the summary
 * above them. Each row's first cell keeps the index of its candidate, so alternativeAt finds the
 * right candidate however the view is sorted. Each time the dialog is activated,
 * followTheMainWindow either works the table out again or empties it. "Use This One" passes the
 * chosen construction back to the main window and then follows it.
 */
#include "app/alternatives/frmAlternatives.h"

#include "app/common/EnumText.h"

#include "app/alternatives/AlternativesCosting.h"
#include "app/common/HelpWindow.h"
#include "app/mainwindow/frmMain.h"
#include "engine/common/NumberText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vexa::app {

namespace {

using Alternatives::Alternative;

// The column order must match kHeadings and the cells array built in fillGrid, which kColumnCount
// sizes.
enum Column {
    kDesign,
    kRows,
    kFinsPerInch,
    kFinType,
    kEffectiveness,
    kDryBulb2,
    kDryBulb4,
    kHeatpipePressureDrop,
    kTotalPressureDrop,
    kSaving,
    kCoilRows,
    kDuty,
    kPrice,
    kWeight,
    kSize,
    kAnnualSaving,
    kPayback,
    kTarget,
    kColumnCount
};

// Two-line headings keep the columns as narrow as their figures. The precool and
// the reheat saving are one figure: the heat the precool section takes out is the
// heat the reheat section puts back.
const char* const kHeadings[kColumnCount] = {"Design",
                                             "Rows",
                                             "FPI",
                                             "Fin\ntype",
                                             "Eff.\n(%)",
                                             "DB2\n(°C)",
                                             "DB4\n(°C)",
                                             "HP ΔP\n(Pa)",
                                             "Total ΔP\n(Pa)",
                                             "Precool =\nreheat (kW)",
                                             "Coil\nrows",
                                             "Duty\n(kW)",
                                             "Price\n(£)",
                                             "Weight\n(kg)",
                                             "Size\n(mm)",
                                             "Saving\n(a year)",
                                             "Payback\n(months)",
                                             "Meets the target"};
// The target column is kept to this width; its tooltip holds the whole reason.
constexpr int kTargetWidth_px = 300;
// Room left beside the window on a screen narrower than the table.
constexpr int kScreenMargin_px = 48;

// The table can shrink to this and scroll.
constexpr QSize kSmallestTable_px(480, 240);

// A widget that is not yet on a screen has no screen, so the primary screen stands in.
const QScreen* screenOf(const QWidget* widget)
{
    return widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
}

// Index of the candidate a table row shows, kept on its first cell.
constexpr int kCandidateRole = Qt::UserRole + 1;
// The value a cell sorts by, when it is a number.
constexpr int kSortRole = Qt::UserRole + 2;

// A cell that sorts numbers as numbers.
class Cell : public QTableWidgetItem {
public:
    // A cell with no sort value compares by its text in operator<.
    explicit Cell(const QString& text) : QTableWidgetItem(text) {}
    Cell(const QString& text, double sortValue) : QTableWidgetItem(text) { setData(kSortRole, sortValue); }
    // Numbers compare numerically, so 9 sorts before 10, where the texts "10" and "9" would sort
    // the other way. When both cells lack a figure, the texts decide.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(kSortRole);
        const QVariant theirs = other.data(kSortRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        if (mine.isValid() != theirs.isValid()) {
            return mine.isValid(); // figures before blanks
        }
        return text() < other.text();
    }
};

// The patterns used here are "0.0" for one decimal and "0" for whole numbers.
QString formatted(double value, const char* pattern)
{
    return QString::fromStdString(num::format(value, pattern));
}

// An unknown figure gives an empty cell with no sort value, which sorts after every figure.
Cell* number(double value, const char* pattern, bool known)
{
    return known ? new Cell(formatted(value, pattern), value) : new Cell(QString());
}

// The same text fills the fin type column and is passed to rateWith, so the main window gets the
// fin type as shown.
QString finTypeText(FinType type)
{
    return qText(type);
}

} // namespace

// The widgets are created in the initialiser list because recalculate, called at the end, fills
// and enables them.
frmAlternatives::frmAlternatives(frmMain* main)
    : QDialog(main), m_main(main), m_summary(new QLabel), m_filter(new QComboBox), m_grid(new QTableWidget),
      m_use(new QPushButton(QStringLiteral("Use This One")))
{
    setObjectName(QStringLiteral("frmAlternatives"));
    setWindowTitle(QStringLiteral("Alternatives"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_filter->setObjectName(QStringLiteral("cmbFilter"));
    // Index 1 is the "Meets the target" choice that applyFilter tests for.
    m_filter->addItems({QStringLiteral("All"), QStringLiteral("Meets the target")});
    connect(m_filter, &QComboBox::currentIndexChanged, this, &frmAlternatives::applyFilter);

    m_grid->setObjectName(QStringLiteral("grdAlternatives"));
    m_grid->setColumnCount(kColumnCount);
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings << QString::fromUtf8(heading);
    }
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Each row is six pixels taller than a line of the table's font. fillGrid uses the same height
    // to work out the full table height.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setMinimumSize(kSmallestTable_px);
    // Use This One is enabled whenever the current row maps to a candidate, before useSelected
    // checks whether that candidate was rated.
    connect(m_grid, &QTableWidget::itemSelectionChanged, this,
            [this] { m_use->setEnabled(alternativeAt(m_grid->currentRow()) != nullptr); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { useSelected(); });

    m_use->setObjectName(QStringLiteral("cmdUseThisOne"));
    m_use->setToolTip(QStringLiteral("Rate the main window's design with the selected heat pipe"));
    // Turning auto-default off keeps a focused button from becoming the dialog's default, so Enter
    // does not press it.
    m_use->setAutoDefault(false);
    connect(m_use, &QPushButton::clicked, this, [this] { useSelected(); });
    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("alternatives.html")); });
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    top->addWidget(new QLabel(QStringLiteral("Show:")));
    top->addWidget(m_filter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_use);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    recalculate();
}

// Without an engine there is nothing to rate, so no window is made. The window deletes itself on
// close.
frmAlternatives* frmAlternatives::open(frmMain* main)
{
    if (!main->hasEngine()) {
        return nullptr;
    }
    auto* window = new frmAlternatives(main);
    // adjustSize gives the grid its laid-out size, so the difference from m_fullTable, set by the
    // fillGrid in the constructor, is how much more room the whole table needs.
    window->adjustSize();
    // As large as the whole table, unless the screen is smaller: then the table scrolls.
    QSize size = window->size() + (window->m_fullTable - window->m_grid->size()).expandedTo(QSize(0, 0));
    // For example, a window of 520 by 320 whose grid is 480 by 240 and whose table needs 1400 by
    // 600 grows to 1440 by 680. On a screen 1280 wide, it is then cut to 1232 wide.
    if (const QScreen* screen = screenOf(main)) {
        size = size.boundedTo(screen->availableGeometry().size() - QSize(kScreenMargin_px, kScreenMargin_px));
    }
    window->resize(size);
    window->move(main->geometry().center() - window->rect().center());
    window->show();
    return window;
}

bool frmAlternatives::event(QEvent* event)
{
    // Activation covers both the first showing and each return to the front, so the rows follow
    // every new calculation in the main window.
    if (event->type() == QEvent::WindowActivate) {
        followTheMainWindow();
    }
    return QDialog::event(event);
}

void frmAlternatives::followTheMainWindow()
{
    // Back at the front after the main window calculated again: no stale rows.
    const QAction* command = m_main->findChild<QAction*>(QStringLiteral("mnuAlternatives"));
    // The main window's Alternatives command counts as the sign that its results are current. Only
    // with that command enabled and an engine present is the table worked out again.
    if (command != nullptr && command->isEnabled() && m_main->hasEngine()) {
        recalculate();
        return;
    }
    // Rows that no longer match the main window's inputs are never shown.
    m_table = {};
    // Filling from an empty table leaves the grid with no rows and disables Use This One.
    // m_costingNote keeps its old text but is not shown.
    fillGrid();
    m_summary->setText(QStringLiteral("The main window's results are out of date: press \"Cal\" there."));
}

void frmAlternatives::recalculate()
{
    // m_costingNote is filled by reference here. fillGrid must run first, because describeTable
    // only writes the summary.
    m_table = rateAlternativesPriced(*m_main, m_costingNote);
    fillGrid();
    describeTable();
}

void frmAlternatives::describeTable()
{
    QString text;
    // A design problem from the engine replaces the rating explanation. The costing note is still
    // added below it.
    if (!m_table.designProblem.empty()) {
        text = QString::fromStdString(m_table.designProblem);
    } else {
        text =
            m_table.selectionMode
                ? QStringLiteral("Selection: every heat pipe rated at the selection's off-coil dry bulb "
                                 "DB3 %1 °C; the target is the DB4 asked for, %2 °C or more.")
                : QStringLiteral("Rating: every heat pipe rated at the entered off-coil dry bulb DB3 %1 °C; "
                                 "the target is the current design's DB4, %2 °C or more.");
        text = text.arg(formatted(m_table.offCoilDryBulb, "0.0"), formatted(m_table.targetDryBulb4, "0.0"));
    }
    m_summary->setText(text + QLatin1Char('\n') + m_costingNote);
}

void frmAlternatives::fillGrid()
{
    // With sorting on, each setItem could move rows while the grid is being filled. Sorting is
    // switched back on once every cell is placed.
    m_grid->setSortingEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(static_cast<int>(m_table.rows.size()));
    const QColor missed(0x80, 0x80, 0x80);
    for (int r = 0; r < static_cast<int>(m_table.rows.size()); ++r) {
        const Alternative& a = m_table.rows[static_cast<size_t>(r)];
        // Coil rows and duty are shown only for a rated candidate of a unit that has a coil.
        const bool coil = a.rated && !m_table.heatPipeOnly;
        const QString target = a.meetsTarget ? QStringLiteral("Yes") : QStringLiteral("No");
        std::array<Cell*, kColumnCount> cells{
            new Cell(a.current ? QStringLiteral("Current") : QString()),
            new Cell(QString::number(a.candidate.rows), a.candidate.rows),
            new Cell(QString::number(a.candidate.finsPerInch), a.candidate.finsPerInch),
            new Cell(finTypeText(a.candidate.finType)),
            number(a.effectiveness_pct, "0.0", a.rated),
            number(a.dryBulb2, "0.0", a.rated),
            number(a.dryBulb4, "0.0", a.rated),
            number(a.heatpipePressureDrop_Pa, "0", a.rated),
            number(a.totalPressureDrop_Pa, "0", a.rated),
            number(a.preCoolSaving_kW, "0.0", a.rated),
            number(a.coilRows, "0", coil),
            number(a.duty_kW, "0.0", coil),
            number(a.exWorksPriceSterling, "0", a.costed),
            number(a.approximateWeight_kg, "0", a.costed),
            new Cell(a.costed ? QString::fromStdString(a.sizes) : QString()),
            number(a.annualCostSaving, "0", a.costed),
            number(a.paybackPeriod_months, "0", a.costed),
            new Cell(a.reason.empty() ? target
                                      : target + QStringLiteral(": ") + QString::fromStdString(a.reason)),
        };
        // The index into m_table.rows is kept on the first cell so that it moves with its row when
        // the view is sorted.
        cells[kDesign]->setData(kCandidateRole, r);
        for (int c = 0; c < kColumnCount; ++c) {
            Cell* cell = cells[static_cast<size_t>(c)];
            // Figures are right-aligned, while the design, fin type, size and target texts keep
            // the default alignment.
            if (c != kFinType && c != kSize && c != kTarget && c != kDesign) {
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (!a.meetsTarget) {
                cell->setForeground(missed);
            }
            // The reason goes on every cell of the row, so hovering anywhere on a greyed row
            // explains it.
            if (!a.reason.empty()) {
                cell->setToolTip(QString::fromStdString(a.reason));
            }
            if (a.current) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            m_grid->setItem(r, c, cell);
        }
    }
    for (int c : {kCoilRows, kDuty}) {
        m_grid->setColumnHidden(c, m_table.heatPipeOnly);
    }
    m_grid->setSortingEnabled(true);
    m_grid->resizeColumnsToContents();
    // The target column is first sized to its text and then capped, so a long reason widens the
    // column only up to kTargetWidth_px.
    m_grid->setColumnWidth(kTarget, std::min(m_grid->columnWidth(kTarget), kTargetWidth_px));
    // Wide enough for every column: nothing to scroll sideways for.
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumnCount; ++c) {
        width += m_grid->isColumnHidden(c) ? 0 : m_grid->columnWidth(c);
    }
    // The height is the header, every row at the default row height, both frames and a horizontal
    // scroll bar. open uses this size to make the window large enough.
    m_fullTable =
        QSize(width, m_grid->horizontalHeader()->sizeHint().height() +
                         m_grid->rowCount() * m_grid->verticalHeader()->defaultSectionSize() +
                         2 * m_grid->frameWidth() + m_grid->horizontalScrollBar()->sizeHint().height());
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        // The current construction starts selected, which also sets the current row that enables
        // Use This One.
        if (const Alternative* a = alternativeAt(r); a != nullptr && a->current) {
            m_grid->selectRow(r);
        }
    }
    // The filter is applied again because the new rows start out visible whatever the combo box
    // shows.
    applyFilter();
    m_use->setEnabled(alternativeAt(m_grid->currentRow()) != nullptr);
}

void frmAlternatives::applyFilter()
{
    const bool onlyMeeting = m_filter->currentIndex() == 1;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const Alternative* a = alternativeAt(r);
        // A row with no candidate is never hidden.
        m_grid->setRowHidden(r, onlyMeeting && a != nullptr && !a->meetsTarget);
    }
}

const Alternative* frmAlternatives::alternativeAt(int row) const
{
    // A negative row, as currentRow gives when nothing is current, yields nullptr, as does a row
    // without a first cell.
    const QTableWidgetItem* first = row < 0 ? nullptr : m_grid->item(row, kDesign);
    if (first == nullptr) {
        return nullptr;
    }
    const int index = first->data(kCandidateRole).toInt();
    // An index outside the table, or a missing role read as 0 on an empty table, gives nullptr
    // rather than a dangling row.
    if (index < 0 || index >= static_cast<int>(m_table.rows.size())) {
        return nullptr;
    }
    return &m_table.rows[static_cast<size_t>(index)];
}

bool frmAlternatives::useSelected()
{
    const Alternative* chosen = alternativeAt(m_grid->currentRow());
    // An unrated candidate has no figures to rate with, so nothing is done.
    if (chosen == nullptr || !chosen->rated) {
        return false;
    }
    // The candidate and the off-coil text are copied before rateWith, because followTheMainWindow
    // then replaces m_table and the row chosen points into it.
    const Alternatives::Candidate candidate = chosen->candidate;
    const QString offCoil = formatted(m_table.offCoilDryBulb, "0.0");
    // The off-coil dry bulb goes to the main window as text rounded to one decimal, matching what
    // the summary shows.
    m_main->rateWith(offCoil, candidate.rows, candidate.finsPerInch, finTypeText(candidate.finType));
    followTheMainWindow();
    return true;
}

} // namespace vexa::app
