/*
 * Shows a quotation's change history in a read-only table of seven columns and shares the spare
 * width between the two value columns. load clears the table, reads the entries and fills one row
 * per entry, in the reverse of the order loadHistory returns. It then records each column's
 * content width, capped at 320 px. fitColumns applies those recorded widths after every load and
 * every resize. A resize before any successful load therefore leaves the widths as they are.
 */
#include "app/quotemanager/HistoryTab.h"

#include "app/quotemanager/FieldCaptions.h"
#include "app/quotemanager/StoreMessages.h"
#include "engine/quotestore/QuoteHistory.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace vexa::app {

namespace {

const QStringList kHeadings = {
    QStringLiteral("When"),  QStringLiteral("Who"),       QStringLiteral("Version"),  QStringLiteral("Item"),
    QStringLiteral("Field"), QStringLiteral("Old Value"), QStringLiteral("New Value")};

// The stored UTC time in the engineer's local time, to the second.
QString localTime(const std::string& utc)
{
    // A text that does not parse as an ISO date is shown as stored instead of being dropped.
    QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
    if (!time.isValid()) {
        return QString::fromStdString(utc);
    }
    // The time is marked as UTC before the conversion; without this the parsed value would be
    // taken as local time and not shifted.
    time.setTimeZone(QTimeZone::utc());
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// An absent value (an item that was not there yet) reads differently from an
// empty text.
QString valueText(const std::optional<std::string>& value)
{
    return value ? QString::fromStdString(*value) : QStringLiteral("(none)");
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Cells are selectable but not editable; the tool tip carries the full text that a narrow cell
    // cuts off.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(text);
    return item;
}

} // namespace

HistoryTab::HistoryTab(QWidget* parent) : QWidget(parent)
{
    m_table = new QTableWidget(0, static_cast<int>(kHeadings.size()), this);
    m_table->setObjectName(QStringLiteral("tblHistory"));
    m_table->setHorizontalHeaderLabels(kHeadings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
}

bool HistoryTab::load(const store::ConnectionDefinition& definition, int32_t uniqueKey)
{
    m_table->setRowCount(0);
    std::vector<store::HistoryEntry> entries;
    try {
        entries = store::loadHistory(definition, uniqueKey);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The history of the quotation could not be read."), error);
        return false;
    }
    m_table->setRowCount(static_cast<int>(entries.size()));
    int row = 0;
    // Walking backwards puts the last entry that loadHistory returned in the top row.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, ++row) {
        m_table->setItem(row, 0, cell(localTime(entry->changedAt)));
        m_table->setItem(row, 1, cell(QString::fromStdString(entry->changedBy)));
        m_table->setItem(row, 2, cell(QString::fromStdString(entry->programVersion)));
        m_table->setItem(
            row, 3, cell(entry->itemNo == 0 ? QStringLiteral("Header") : QString::number(entry->itemNo)));
        m_table->setItem(row, 4, cell(fieldCaption(QString::fromStdString(entry->field))));
        m_table->setItem(row, 5, cell(valueText(entry->oldValue)));
        m_table->setItem(row, 6, cell(valueText(entry->newValue)));
    }
    m_table->resizeColumnsToContents();
    // A long note must not push the other columns out of sight: its cell shows
    // the start and the tool tip the whole text.
    constexpr int kWidestColumn = 320;
    m_contentWidths.clear();
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // A column whose text needs 500 px is recorded as 320, so fitColumns never gives it more
        // than that.
        m_contentWidths.push_back(std::min(m_table->columnWidth(column), kWidestColumn));
    }
    fitColumns();
    return true;
}

void HistoryTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void HistoryTab::fitColumns()
{
    constexpr int kOldValue = 5;
    constexpr int kNewValue = 6;
    // Until load has recorded a width for every column there is nothing to fit.
    if (m_contentWidths.size() != static_cast<size_t>(m_table->columnCount())) {
        return;
    }
    int used = 0;
    for (int column = 0; column < kOldValue; ++column) {
        m_table->setColumnWidth(column, m_contentWidths[static_cast<size_t>(column)]);
        used += m_contentWidths[static_cast<size_t>(column)];
    }
    const QHeaderView* header = m_table->horizontalHeader();
    const int oldHeading = header->sectionSizeHint(kOldValue);
    const int newHeading = header->sectionSizeHint(kNewValue);
    // left is the viewport's width after the five fixed columns and can be negative in a narrow
    // window; the max with each heading then keeps both value columns at least heading-wide.
    const int left = m_table->viewport()->width() - used;
    // The old value gets half of what is left (no more than it needs, no less than
    // its heading); the new value, the last column, stretches over the rest.
    const int oldWidth = std::max(oldHeading, std::min(m_contentWidths[kOldValue], (left - newHeading) / 2));
    // Example: left 600, headings 70 and 80, contents 400 and 300. Old gets max(70, min(400, 260))
    // = 260, and new gets max(80, min(300, 340)) = 300.
    m_table->setColumnWidth(kOldValue, oldWidth);
    m_table->setColumnWidth(kNewValue,
                            std::max(newHeading, std::min(m_contentWidths[kNewValue], left - oldWidth)));
}

} // namespace vexa::app
