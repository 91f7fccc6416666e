/*
 * The register window: a filter bar, a table of quotations backed by RegisterModel, and buttons to
 * open, create or change the status of the selected quotation. Filter changes, the Refresh
 * shortcut, accepted dialogs and window activation all go through reload. reload builds a
 * RegisterFilter, asks the store for rows and selects the previous quotation again by its unique
 * key. Opening goes through the replaceable quote opener, so the register does not depend on where
 * the quotation is shown.
 */
#include "app/register/RegisterWindow.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/register/NewQuotationDialog.h"
#include "app/register/QuotationStatusDialog.h"
#include "app/register/QuoteOpener.h"
#include "app/register/RegisterModel.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/NewQuotation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

const QString kTitle = QStringLiteral("Quotations");
// Typing pauses this long before the list follows the search text.
constexpr int kSearchDelay_ms = 250;

// Date boxes start disabled. Each is enabled only while its check box is ticked, and only then
// does reload use its date.
QDateEdit* dateEdit(const char* name, const QDate& date)
{
    auto* edit = new QDateEdit(date);
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setEnabled(false);
    return edit;
}

} // namespace

// Delegates to the main constructor with the connection stored in the settings.
RegisterWindow::RegisterWindow(QWidget* parent) : RegisterWindow(store::connectionFromSettings(), parent)
{
}

RegisterWindow::RegisterWindow(store::ConnectionDefinition definition, QWidget* parent)
    : QMainWindow(parent), m_definition(std::move(definition)), m_model(new RegisterModel(this))
{
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(kTitle);
    // The window deletes itself when closed, so no pointer to it may be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // Wide enough that Project, which takes what the other columns leave, shows a
    // project's name whole (at 1060 it was left some 80 pixels).
    resize(1240, 560);
    // Fills the list once the controls exist; a failure here is reported to the user.
    refresh();
}

void RegisterWindow::buildControls()
{
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Number, project, company or mark"));
    m_search->setClearButtonEnabled(true);
    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("cmbStatus"));
    m_status->addItems({QStringLiteral("All"), QStringLiteral("Draft"), QStringLiteral("Issued"),
                        QStringLiteral("Won"), QStringLiteral("Lost"), QStringLiteral("Expired")});
    m_useFrom = new QCheckBox(QStringLiteral("Opened from"));
    m_useFrom->setObjectName(QStringLiteral("chkFrom"));
    // The from date starts three months before today and the to date at today; neither filters
    // until its box is ticked.
    m_from = dateEdit("dtFrom", QDate::currentDate().addMonths(-3));
    m_useTo = new QCheckBox(QStringLiteral("to"));
    m_useTo->setObjectName(QStringLiteral("chkTo"));
    m_to = dateEdit("dtTo", QDate::currentDate());

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Search:")));
    filters->addWidget(m_search, 1);
    filters->addWidget(new QLabel(QStringLiteral("Status:")));
    filters->addWidget(m_status);
    filters->addWidget(m_useFrom);
    filters->addWidget(m_from);
    filters->addWidget(m_useTo);
    filters->addWidget(m_to);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("tblQuotations"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    // With no sort column, the model keeps rows in the order the query returned them until a
    // header is clicked.
    m_table->sortByColumn(-1, Qt::AscendingOrder); // newest first, as the query gives them
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    // Fixed row heights: the view then never measures 10,000 rows to scroll.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Widths that show every column in the window's first size; Project takes what is left.
    const int widths[RegisterModel::ColumnCount] = {80, 200, 170, 110, 90, 90, 150, 90, 50, 100};
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        m_table->setColumnWidth(column, widths[column]);
    }
    // Set after the widths, so that Project alone stretches while the other columns stay
    // interactive.
    m_table->horizontalHeader()->setSectionResizeMode(RegisterModel::Project, QHeaderView::Stretch);

    m_counts = new QLabel;
    m_counts->setObjectName(QStringLiteral("lblCounts"));
    m_open = new QPushButton(QStringLiteral("Open"));
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_new = new QPushButton(QStringLiteral("New Quotation..."));
    m_new->setObjectName(QStringLiteral("cmdNew"));
    // New Quotation is offered only when store::ordersOwned holds for this connection.
    m_new->setVisible(store::ordersOwned(m_definition));
    m_statusButton = new QPushButton(QStringLiteral("Status..."));
    m_statusButton->setObjectName(QStringLiteral("cmdStatus"));
    auto* status = m_statusButton;
    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("cmdHelp"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_counts, 1);
    buttons->addWidget(m_new);
    buttons->addWidget(status);
    buttons->addWidget(m_open);
    buttons->addWidget(help);
    buttons->addWidget(close);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);

    m_searchDelay = new QTimer(this);
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(kSearchDelay_ms);
    // Each keystroke restarts the single-shot timer, so the list reloads once typing has paused
    // for 250 ms; the other filters reload at once.
    connect(m_searchDelay, &QTimer::timeout, this, &RegisterWindow::refresh);
    connect(m_search, &QLineEdit::textChanged, this, &RegisterWindow::scheduleRefresh);
    connect(m_status, &QComboBox::currentIndexChanged, this, &RegisterWindow::refresh);
    // Each box both enables its date edit and reloads, since ticking it adds that date to the
    // filter or removes it.
    connect(m_useFrom, &QCheckBox::toggled, m_from, &QWidget::setEnabled);
    connect(m_useTo, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    for (QCheckBox* box : {m_useFrom, m_useTo}) {
        connect(box, &QCheckBox::toggled, this, &RegisterWindow::refresh);
    }
    for (QDateEdit* edit : {m_from, m_to}) {
        connect(edit, &QDateEdit::dateChanged, this, &RegisterWindow::refresh);
    }
    connect(m_table, &QTableView::doubleClicked, this, &RegisterWindow::openSelected);
    connect(m_open, &QPushButton::clicked, this, &RegisterWindow::openSelected);
    connect(m_new, &QPushButton::clicked, this, &RegisterWindow::newQuotation);
    connect(status, &QPushButton::clicked, this, &RegisterWindow::changeStatus);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("register.html")); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this,
            &RegisterWindow::refresh);
    // Open and Status follow the selection; the first call sets them for the still empty table.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RegisterWindow::enableRowCommands);
    enableRowCommands();
}

void RegisterWindow::enableRowCommands()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    const bool chosen = !selected.isEmpty();
    m_open->setEnabled(chosen);
    // An order never opened has no quotation to give a status yet: Open creates it.
    m_statusButton->setEnabled(chosen && m_model->row(selected.front().row()).opened);
}

void RegisterWindow::scheduleRefresh()
{
    // start() on a running single-shot timer restarts it, so only the pause after the last
    // keystroke counts.
    m_searchDelay->start();
}

void RegisterWindow::refresh()
{
    reload(true);
}

bool RegisterWindow::event(QEvent* event)
{
    // Activation reloads quietly, so changes saved elsewhere show on returning to the window,
    // without a message box each time the store cannot be reached.
    if (event->type() == QEvent::WindowActivate) {
        reload(false);
    }
    return QMainWindow::event(event);
}

void RegisterWindow::reload(bool reportFailure)
{
    // Stops a pending search reload, since this reload already uses the current search text.
    m_searchDelay->stop();
    store::RegisterFilter filter;
    filter.search = m_search->text();
    // Index 0 is All, which sets no status filter.
    if (m_status->currentIndex() > 0) {
        filter.status = store::statusFromName(m_status->currentText());
    }
    if (m_useFrom->isChecked()) {
        filter.raisedFrom = m_from->date();
    }
    if (m_useTo->isChecked()) {
        filter.raisedTo = m_to->date();
    }
    // Read before setRows, whose model reset clears the selection, so the same quotation can be
    // chosen again afterwards.
    const int32_t chosen = chosenKey();
    try {
        m_model->setRows(store::registerRows(m_definition, filter));
    } catch (const EngineError& e) {
        // The list read before stays, marked as not read again: emptied, it would
        // say the store holds no quotation.
        showCounts();
        m_counts->setText(m_counts->text() +
                          QStringLiteral(" (not read again: the store cannot be reached)"));
        if (reportFailure) {
            inform(this, kTitle, QString::fromStdString(e.what()));
        }
        return;
    }
    showCounts();
    // Reselects by unique key, since under the new filter the row can move or drop out; if it is
    // gone, nothing is selected.
    choose(chosen);
    enableRowCommands();
}

int32_t RegisterWindow::chosenKey() const
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    return selected.isEmpty() ? 0 : m_model->row(selected.front().row()).uniqueKey;
}

void RegisterWindow::choose(int32_t uniqueKey)
{
    // A key of 0, meaning nothing was selected, ends the loop at once.
    for (int row = 0; uniqueKey != 0 && row < m_model->rowCount(); ++row) {
        if (m_model->row(row).uniqueKey == uniqueKey) {
            m_table->selectRow(row);
            return;
        }
    }
}

void RegisterWindow::showCounts()
{
    const int count = m_model->rowCount();
    // One row gives "1 quotation, total …" and three rows give "3 quotations, total …"; the total
    // is the sum over the listed rows.
    m_counts->setText(QStringLiteral("%1 %2, total %3")
                          .arg(count)
                          .arg(count == 1 ? QStringLiteral("quotation") : QStringLiteral("quotations"))
                          .arg(QString::fromStdString(num::format(m_model->sumOfTotals(), "0.00"))));
}

void RegisterWindow::openSelected()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const store::RegisterRow& row = m_model->row(selected.front().row());
    // Copied before the opener runs, since a reload during opening can replace the rows this
    // reference points into.
    const bool wasOpened = row.opened;
    quoteOpener()(row.uniqueKey, this);
    if (!wasOpened) {
        refresh(); // its quotation now exists (or soon will, in the program started for it)
    }
}

void RegisterWindow::changeStatus()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const store::RegisterRow& row = m_model->row(selected.front().row());
    // The dialog takes the key and number by value before exec, during which the model can be
    // reloaded.
    QuotationStatusDialog dialog(m_definition, row.uniqueKey, row.quoteNumber, this);
    if (dialog.exec() == QDialog::Accepted) {
        refresh();
    }
}

void RegisterWindow::newQuotation()
{
    NewQuotationDialog dialog(m_definition, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Refreshes before opening, so the new order is in the list while its quotation is shown.
    refresh();
    quoteOpener()(dialog.created().uniqueKey, this);
}

} // namespace vexa::app
