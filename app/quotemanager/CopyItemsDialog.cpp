/*
 * Lets the user pick a quotation of the register and tick which of its live items to copy, and
 * keeps that choice for the caller to read after the dialog is accepted. Typing restarts a
 * single-shot timer. When it fires, search reloads the register rows into the model and then
 * refreshes the item list. A change of the selected row reloads that quotation's live items into a
 * checkable list, each entry carrying its item number in Qt::UserRole. accept stores the row and
 * the ticked numbers only when both exist, so the getters mean something only after
 * QDialog::accept has run.
 */
#include "app/quotemanager/CopyItemsDialog.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/register/RegisterModel.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/QuotationRegister.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vexa::app {

namespace {

const QString kTitle = QStringLiteral("Copy Items From");
// Typing pauses this long before the list follows the search text (as in the register).
constexpr int kSearchDelay_ms = 250;

// One line of the item list: number, mark, codes and unit price.
QString itemText(const Item& item)
{
    // The codes read "heatpipe + coil" when the item has a coil code; without one only the
    // heatpipe code is shown, both trimmed of padding.
    QString codes = QString::fromStdString(item.HeatpipeCode()).trimmed();
    const QString coil = QString::fromStdString(item.CoilCode()).trimmed();
    if (!coil.isEmpty()) {
        codes += QStringLiteral(" + ") + coil;
    }
    // The first arg fills %1. The multi-arg call then fills %2 to %4 in one pass, so a % inside a
    // mark or code is not taken as a placeholder. The price has two decimals, for example 1234.5
    // becomes £1234.50.
    return QStringLiteral("%1  %2  %3  £%4")
        .arg(item.ItemNo())
        .arg(QString::fromStdString(item.Mark()).trimmed(), codes,
             QString::fromStdString(num::format(item.ExWorksPrice_UK(), "0.00")));
}

} // namespace

CopyItemsDialog::CopyItemsDialog(store::ConnectionDefinition definition, QWidget* parent)
    : QDialog(parent), m_definition(std::move(definition)), m_model(new RegisterModel(this)),
      m_search(new QLineEdit), m_quotations(new QTableView), m_items(new QListWidget),
      m_searchDelay(new QTimer(this))
{
    setObjectName(QStringLiteral("frmCopyItems"));
    setWindowTitle(kTitle);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Number, project, company or mark"));
    m_search->setClearButtonEnabled(true);
    m_quotations->setObjectName(QStringLiteral("tblQuotations"));
    m_quotations->setModel(m_model);
    m_quotations->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_quotations->setSelectionMode(QAbstractItemView::SingleSelection);
    m_quotations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_quotations->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_quotations->verticalHeader()->hide();
    for (const int hidden : {RegisterModel::Engineer, RegisterModel::ValidUntil}) {
        m_quotations->hideColumn(hidden);
    }
    // Widths that show the columns whole in the dialog's first size; Project takes what is left.
    const std::pair<int, int> widths[] = {{RegisterModel::QuoteNumber, 80}, {RegisterModel::Company, 220},
                                          {RegisterModel::DateRaised, 90},  {RegisterModel::Status, 70},
                                          {RegisterModel::Items, 50},       {RegisterModel::Total, 100}};
    for (const auto& [column, width] : widths) {
        m_quotations->setColumnWidth(column, width);
    }
    m_quotations->horizontalHeader()->setSectionResizeMode(RegisterModel::Project, QHeaderView::Stretch);
    m_items->setObjectName(QStringLiteral("lstItems"));

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    // The OK button only changes its label; it keeps the accept role, so pressing Copy runs the
    // overridden accept below.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Copy"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Search:")));
    layout->addWidget(m_search);
    layout->addWidget(m_quotations, 2);
    layout->addWidget(new QLabel(QStringLiteral("Items to copy:")));
    layout->addWidget(m_items, 1);
    layout->addWidget(buttons);
    resize(820, 560);

    // Each keystroke restarts the single-shot timer, so search runs once, 250 ms after the last
    // change, instead of querying the store for every character.
    m_searchDelay->setSingleShot(true);
    m_searchDelay->setInterval(kSearchDelay_ms);
    connect(m_searchDelay, &QTimer::timeout, this, &CopyItemsDialog::search);
    connect(m_search, &QLineEdit::textChanged, m_searchDelay, qOverload<>(&QTimer::start));
    // Following selection changes keeps the item list in step with the chosen row.
    connect(m_quotations->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CopyItemsDialog::quotationChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &CopyItemsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CopyItemsDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("item-copies.html")); });
    // The first listing runs with an empty search text, so the table is filled before the dialog
    // is shown.
    search();
}

void CopyItemsDialog::search()
{
    // Stopping the timer cancels a delayed search that is still pending when search is called
    // directly, so it does not run a second time.
    m_searchDelay->stop();
    store::RegisterFilter filter;
    filter.search = m_search->text();
    try {
        m_model->setRows(store::registerRows(m_definition, filter));
    } catch (const std::exception& error) {
        // On failure the table is emptied instead of keeping rows from an earlier search, and then
        // the error is reported.
        m_model->setRows({});
        reportStoreError(this, QStringLiteral("The quotations could not be listed."), error);
    }
    // Refreshes the item list for whatever selection the new rows leave; with none, it only clears
    // the list.
    quotationChosen();
}

void CopyItemsDialog::quotationChosen()
{
    // The list is cleared first, so no selection, a read error or a quotation without items each
    // leave it empty.
    m_items->clear();
    const QModelIndexList selected = m_quotations->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const store::RegisterRow& row = m_model->row(selected.front().row());
    std::vector<Item> items;
    try {
        items = store::loadLiveItems(m_definition, row.uniqueKey, row.quoteNumber);
    } catch (const std::exception& error) {
        reportStoreError(
            this, QStringLiteral("The items of quotation %1 could not be read.").arg(row.quoteNumber), error);
        return;
    }
    for (const Item& item : items) {
        auto* entry = new QListWidgetItem(itemText(item), m_items);
        // The item number is kept in UserRole, so accept reads it back without parsing the
        // displayed text.
        entry->setData(Qt::UserRole, item.ItemNo());
        // Entries are enabled and checkable but not selectable: the tick is the only way to choose
        // one.
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
}

void CopyItemsDialog::accept()
{
    const QModelIndexList selected = m_quotations->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        inform(this, kTitle, QStringLiteral("Choose the quotation to copy items from."));
        return;
    }
    std::vector<int32_t> numbers;
    // Ticked entries are gathered in list order, which is the order loadLiveItems returned them
    // in.
    for (int index = 0; index < m_items->count(); ++index) {
        if (m_items->item(index)->checkState() == Qt::Checked) {
            numbers.push_back(m_items->item(index)->data(Qt::UserRole).toInt());
        }
    }
    if (numbers.empty()) {
        inform(this, kTitle, QStringLiteral("Tick the items to copy."));
        return;
    }
    // The results are stored only after both checks pass, so a refused OK leaves the earlier
    // values untouched.
    const store::RegisterRow& row = m_model->row(selected.front().row());
    m_fromKey = row.uniqueKey;
    m_fromNumber = row.quoteNumber;
    m_itemNumbers = std::move(numbers);
    QDialog::accept();
}

} // namespace vexa::app
