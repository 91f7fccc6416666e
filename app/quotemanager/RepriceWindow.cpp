/*
 * Runs the "Re-price All Items" dialog. start launches a worker thread that calls
 * store::repriceQuotation. Its progress callback emits progressed, which is queued to
 * showProgress, and the callback's return value tells it whether to go on. The worker stores its
 * Outcome under m_outcomeMutex and queues finish on the window's thread. finish joins the thread,
 * then either reports the error or fills the table and totals from the RepriceReport, and emits
 * loaded. acceptChanges saves that report, then runs the after-accept callback for an issued
 * quotation.
 */
#include "app/quotemanager/RepriceWindow.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/quotemanager/StoreMessages.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/RowVersions.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/state/CalculationContext.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace vexa::app {

namespace {

// One compared figure: its heading and how it reads from an item (nullopt: not kept).
struct Figure {
    const char* heading;
    // after chooses between the stored item (false) and the recalculated one (true); only the
    // foreign price reads its old value from the RepricedItem instead of the Item.
    std::function<std::optional<double>(const store::RepricedItem&, const Item&, bool after)> value;
};

const std::vector<Figure>& figures()
{
    // clang-format off
    static const std::vector<Figure> list = {
        {"Price (£)",            [](const auto&, const Item& i, bool) { return std::optional<double>(i.ExWorksPrice_UK()); }},
        {"Price (foreign)",      [](const store::RepricedItem& r, const Item& i, bool after) {
                                     // The old foreign price comes from beforePriceForeign, which
                                     // may be nullopt; it then shows "-" and its cells are never
                                     // marked as changed.
                                     return after ? std::optional<double>(i.ExWorksPrice_Foreign()) : r.beforePriceForeign; }},
        {"Weight (kg)",          [](const auto&, const Item& i, bool) { return std::optional<double>(i.Weight()); }},
        {"Annual Saving",        [](const auto&, const Item& i, bool) { return std::optional<double>(i.AnnualEnergySaving()); }},
        {"Pre-cool (kW)",        [](const auto&, const Item& i, bool) { return std::optional<double>(i.PreCoolSaving()); }},
        {"Re-heat (kW)",         [](const auto&, const Item& i, bool) { return std::optional<double>(i.ReHeatSaving()); }},
    };
    // clang-format on
    return list;
}

// The figure columns follow these, old then new for each figure, so figure f sits at columns 3+2f
// and 4+2f; with six figures, Changes is column 15 of 16.
constexpr int kLeadingColumns = 3; // item, mark, qty

QString numberText(const std::optional<double>& value)
{
    return value ? QString::fromStdString(num::shortestText(*value)) : QStringLiteral("-");
}

// The flags leave out Qt::ItemIsEditable, so no cell of the table can be edited.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void markChanged(QTableWidgetItem* item)
{
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setBackground(QColor(255, 236, 179));
}

// The cases are checked in order. An item with no recalculated version gives the store's problem
// text, and one without differences gives "No change". Otherwise the changed store columns are
// joined, so two columns A and B give "Changed: A, B".
QString changesText(const store::RepricedItem& item)
{
    if (!item.after) {
        return QStringLiteral("Cannot be recalculated: ") + QString::fromStdString(item.problem);
    }
    if (!item.differs()) {
        return QStringLiteral("No change");
    }
    QStringList columns;
    for (const store::ChangedValue& value : item.changed) {
        columns << QString::fromStdString(value.column);
    }
    return QStringLiteral("Changed: ") + columns.join(QStringLiteral(", "));
}

} // namespace

RepriceWindow::RepriceWindow(store::ConnectionDefinition definition, int32_t uniqueKey, int32_t quoteNumber,
                             QWidget* parent)
    : QDialog(parent), m_definition(std::move(definition)), m_uniqueKey(uniqueKey), m_quoteNumber(quoteNumber)
{
    setObjectName(QStringLiteral("frmReprice"));
    setWindowTitle(QStringLiteral("Re-price All Items"));
    auto* layout = new QVBoxLayout(this);
    lblSummary = new QLabel;
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    layout->addWidget(lblSummary);

    QStringList headings = {QStringLiteral("Item"), QStringLiteral("Mark"), QStringLiteral("Qty")};
    for (const Figure& figure : figures()) {
        headings << QStringLiteral("Old ") + QString::fromUtf8(figure.heading)
                 << QStringLiteral("New ") + QString::fromUtf8(figure.heading);
    }
    headings << QStringLiteral("Changes");
    // Three leading columns, two per figure and one for Changes make 16 columns with the six
    // figures.
    tblItems = new QTableWidget(0, static_cast<int>(headings.size()));
    tblItems->setObjectName(QStringLiteral("tblItems"));
    tblItems->setHorizontalHeaderLabels(headings);
    tblItems->verticalHeader()->setVisible(false);
    tblItems->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tblItems);

    prgItems = new QProgressBar;
    prgItems->setObjectName(QStringLiteral("prgItems"));
    prgItems->setTextVisible(true);
    prgItems->setAlignment(Qt::AlignCenter);
    prgItems->hide();
    layout->addWidget(prgItems);

    lblTotalUK = new QLabel;
    lblTotalUK->setObjectName(QStringLiteral("lblTotalUK"));
    lblTotalForeign = new QLabel;
    lblTotalForeign->setObjectName(QStringLiteral("lblTotalForeign"));
    layout->addWidget(lblTotalUK);
    layout->addWidget(lblTotalForeign);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdAccept = new QPushButton(QStringLiteral("Accept"));
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdAccept, &QPushButton::clicked, this, &RepriceWindow::acceptChanges);
    connect(cmdCancel, &QPushButton::clicked, this, &RepriceWindow::reject);
    // Queued because progressed is emitted on the worker thread, while showProgress changes
    // widgets and so must run on the window's thread.
    connect(this, &RepriceWindow::progressed, this, &RepriceWindow::showProgress, Qt::QueuedConnection);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("reprice-all-items.html")); });
    resize(1100, 420);
}

RepriceWindow::~RepriceWindow()
{
    stopWorker();
}

void RepriceWindow::start()
{
    // While a worker runs, a second start does nothing, so two re-prices never overlap.
    if (m_worker) {
        return;
    }
    m_filled = false;
    cmdAccept->setEnabled(false);
    lblSummary->setText(
        QStringLiteral("Re-pricing the items with this program's engine and price tables..."));
    // A range of 0 to 0 shows a busy bar until the first progressed call sets the real range.
    prgItems->setRange(0, 0);
    prgItems->setFormat(QStringLiteral("Reading the items"));
    prgItems->show();
    tblItems->resizeColumnsToContents();
    fitTableWidth();
    // Each item is worked out on a context of its own (repriceItem); the worker's
    // own empty context only makes sure nothing on it ever reaches the program's.
    m_worker.reset(QThread::create(
        [this, definition = m_definition, uniqueKey = m_uniqueKey, quoteNumber = m_quoteNumber]() {
            CalculationContext none;
            none.binWindowsShown = false;
            const ContextScope scope(none);
            Outcome outcome;
            try {
                outcome.report = store::repriceQuotation(
                    definition, uniqueKey, quoteNumber, [this](int32_t done, int32_t total) {
                        emit progressed(done, total);
                        return !QThread::currentThread()->isInterruptionRequested();
                    });
            } catch (...) {
                // The exception is carried to finish on the window's thread, to be rethrown there,
                // and does not leave the thread function.
                outcome.error = std::current_exception();
            }
            // Qt SQL connections are closed on the thread that opened them.
            store::closeThreadConnections();
            {
                const std::lock_guard lock(m_outcomeMutex);
                m_outcome = std::move(outcome);
            }
            QMetaObject::invokeMethod(this, &RepriceWindow::finish, Qt::QueuedConnection);
        }));
    m_worker->setObjectName(QStringLiteral("Re-price All Items"));
    m_worker->start();
}

bool RepriceWindow::load()
{
    QEventLoop waiting;
    // Connected before start, so a loaded emitted by finish cannot be missed; the loop runs this
    // thread's events, including the queued showProgress and finish calls.
    connect(this, &RepriceWindow::loaded, &waiting, &QEventLoop::quit);
    start();
    waiting.exec();
    return m_filled;
}

void RepriceWindow::reject()
{
    if (m_worker) {
        // This only asks the worker to stop and does not wait for it; its queued finish still
        // arrives later and joins the thread.
        m_worker->requestInterruption();
    }
    QDialog::reject();
}

void RepriceWindow::stopWorker()
{
    if (m_worker) {
        m_worker->requestInterruption();
        // wait blocks until the thread function has returned, so reset never destroys a running
        // QThread.
        m_worker->wait();
        m_worker.reset();
    }
}

void RepriceWindow::showProgress(int done, int total)
{
    prgItems->setRange(0, total);
    prgItems->setValue(done);
    // done counts finished items, so with total 10 and done 3 the bar reads "Re-pricing item 4 of
    // 10"; with done equal to total it reads "10 items re-priced".
    prgItems->setFormat(done < total ? QStringLiteral("Re-pricing item %1 of %2").arg(done + 1).arg(total)
                                     : QStringLiteral("%1 items re-priced").arg(total));
}

void RepriceWindow::finish()
{
    // The worker stored m_outcome before queueing this call, so wait returns as soon as its lambda
    // ends.
    stopWorker();
    Outcome outcome;
    {
        const std::lock_guard lock(m_outcomeMutex);
        outcome = std::move(m_outcome.value());
        m_outcome.reset();
    }
    prgItems->hide();
    // The window closes first, and the message then goes to the parent; loaded(false) lets a
    // waiting load return.
    if (outcome.error) {
        reject();
        try {
            std::rethrow_exception(outcome.error);
        } catch (const std::exception& e) {
            reportStoreError(parentWidget(), QStringLiteral("The items could not be re-priced."), e);
        }
        emit loaded(false);
        return;
    }
    // No report and no error means the re-price was stopped, and nothing is shown.
    if (!outcome.report) {
        emit loaded(false);
        return;
    }
    m_report = std::move(*outcome.report);
    fillTable();
    fillTotals();
    const int32_t changed = m_report.changedCount();
    // With 3 of 12 items changing, the summary reads "3 of 12 items change ..." and Accept is
    // enabled; with none changing, Accept stays disabled.
    QString summary = changed == 0 ? QStringLiteral("Every item prices as it is stored: nothing to save.")
                                   : QStringLiteral("%1 of %2 items change with this program's engine and "
                                                    "price tables. Accept saves them.")
                                         .arg(changed)
                                         .arg(m_report.items.size());
    if (m_report.anyRefused()) {
        summary += QStringLiteral(" Items that cannot be recalculated keep their stored values.");
    }
    lblSummary->setText(summary);
    cmdAccept->setEnabled(changed > 0);
    fitTableWidth();
    m_filled = true;
    emit loaded(true);
}

// As wide as every column needs, so that old and new values sit side by side
// without scrolling, within the screen.
void RepriceWindow::fitTableWidth()
{
    int columns = 0;
    for (int column = 0; column < tblItems->columnCount(); ++column) {
        columns += tblItems->columnWidth(column);
    }
    // Room is added for the vertical header, both frame sides and a vertical scroll bar, so every
    // column fits even when the rows scroll. The window never shrinks below its current width and
    // stays 40 pixels inside the screen's available width.
    const int table = columns + tblItems->verticalHeader()->width() + 2 * tblItems->frameWidth() +
                      tblItems->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    int wanted = std::max(width(), table + margins.left() + margins.right());
    if (const QScreen* screen = this->screen()) {
        wanted = std::min(wanted, screen->availableGeometry().width() - 40);
    }
    resize(wanted, height());
}

void RepriceWindow::fillTable()
{
    tblItems->setRowCount(static_cast<int>(m_report.items.size()));
    int row = 0;
    for (const store::RepricedItem& item : m_report.items) {
        tblItems->setItem(row, 0, cell(QString::number(item.before.ItemNo())));
        tblItems->setItem(row, 1, cell(QString::fromStdString(item.before.Mark())));
        tblItems->setItem(row, 2, cell(QString::number(item.before.Qty())));
        int column = kLeadingColumns;
        for (const Figure& figure : figures()) {
            // The old value always comes from the stored item; the new one only when the item
            // could be recalculated, otherwise the new cell stays blank.
            const std::optional<double> old = figure.value(item, item.before, false);
            const std::optional<double> now =
                item.after ? figure.value(item, *item.after, true) : std::optional<double>();
            QTableWidgetItem* oldCell = cell(numberText(old));
            QTableWidgetItem* newCell = cell(item.after ? numberText(now) : QString());
            // A figure is marked only when both sides hold a value and they differ exactly, with
            // no tolerance.
            if (old && now && *old != *now) {
                markChanged(oldCell);
                markChanged(newCell);
            }
            tblItems->setItem(row, column++, oldCell);
            tblItems->setItem(row, column++, newCell);
        }
        QTableWidgetItem* changes = cell(changesText(item));
        // Items that differ and items that cannot be recalculated both get a marked Changes cell,
        // so either stands out.
        if (item.differs() || !item.after) {
            markChanged(changes);
        }
        tblItems->setItem(row, column, changes);
        ++row;
    }
    tblItems->resizeColumnsToContents();
}

void RepriceWindow::fillTotals()
{
    const auto total = [](double value) { return QString::fromStdString(num::format(value, "0")); };
    lblTotalUK->setText(QStringLiteral("Total ex-works price (£): old %1, new %2")
                            .arg(total(m_report.before.priceUK), total(m_report.after.priceUK)));
    lblTotalForeign->setText(
        QStringLiteral("Total ex-works price (foreign): old %1, new %2")
            .arg(total(m_report.before.priceForeign), total(m_report.after.priceForeign)));
}

void RepriceWindow::acceptChanges()
{
    try {
        // The status is read before the save, and m_afterAccept runs only when acceptReprice
        // returned without throwing and the quotation was Issued.
        const bool issued =
            store::readStatus(m_definition, m_uniqueKey, m_quoteNumber).stored == store::QuoteStatus::Issued;
        store::acceptReprice(m_definition, m_uniqueKey, m_quoteNumber, m_report);
        if (issued && m_afterAccept) {
            m_afterAccept();
        }
    } catch (const store::StaleRowError& e) {
        reportStoreError(
            this,
            QStringLiteral("Nothing was saved: an item was changed by %1 since it was re-priced. "
                           "Re-price again to see their values.")
                .arg(e.changedBy().empty() ? QStringLiteral("another program")
                                           : QString::fromStdString(e.changedBy())),
            e);
        reject();
        return;
    } catch (const EngineError& e) {
        reportStoreError(this, QStringLiteral("The re-priced items were not saved."), e);
        reject();
        return;
    }
    accept();
}

} // namespace vexa::app
