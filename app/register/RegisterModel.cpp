/*
 * A table model over register rows held in memory. setRows replaces the rows and applies the last
 * sort again. data and headerData render each column, and sort orders the rows in place by the
 * keys from sortKey. The column and order chosen at the header are remembered, so rows loaded
 * later come back in the same order. Until a sort is chosen, rows keep the order they were given.
 */
#include "app/register/RegisterModel.h"

#include "engine/common/NumberText.h"

#include <algorithm>
#include <numeric>

namespace vexa::app {

namespace {

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The value a column sorts by: numbers and dates as themselves, texts without case.
QVariant sortKey(const store::RegisterRow& row, int column)
{
    switch (column) {
    case RegisterModel::QuoteNumber:
        return row.quoteNumber;
    case RegisterModel::Project:
        return row.project.toLower();
    case RegisterModel::Company:
        return row.company.toLower();
    case RegisterModel::Engineer:
        return row.engineer.toLower();
    case RegisterModel::OrderDate:
        // The order date is held as day-first text; parsed to a date, it sorts by year, month and
        // day rather than by the digits of the day.
        return QDate::fromString(row.orderDate, QStringLiteral("dd/MM/yyyy"));
    case RegisterModel::DateRaised:
        return row.raised;
    case RegisterModel::Status:
        // Status sorts by its name's text, not by the enum's values.
        return store::statusName(row.status);
    case RegisterModel::ValidUntil:
        return row.validUntil;
    case RegisterModel::Items:
        return row.liveItems;
    default:
        // Total, and any column number not listed above.
        return row.total;
    }
}

} // namespace

RegisterModel::RegisterModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void RegisterModel::setRows(std::vector<store::RegisterRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    // A reset drops any ordering, so a sort chosen earlier is applied to the new rows. -1 means
    // none was chosen, and the rows stay as given.
    if (m_sortColumn >= 0) {
        sort(m_sortColumn, m_sortOrder);
    }
}

double RegisterModel::sumOfTotals() const
{
    // Sums every row held, that is the filtered result; 0 when there are none.
    return std::accumulate(m_rows.begin(), m_rows.end(), 0.0,
                           [](double sum, const store::RegisterRow& row) { return sum + row.total; });
}

int RegisterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RegisterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const
{
    // Also refuses an index whose row is beyond the rows held now.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const store::RegisterRow& shown = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // Number columns are right-aligned and the rest left-aligned, all centred vertically.
        const bool number =
            index.column() == QuoteNumber || index.column() == Items || index.column() == Total;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case QuoteNumber:
        return QString::number(shown.quoteNumber);
    case Project:
        return shown.project;
    case Company:
        return shown.company;
    case Engineer:
        return shown.engineer;
    case OrderDate:
        return shown.orderDate;
    case DateRaised:
        return dateText(shown.raised);
    case Status:
        // An order whose quotation was never opened has " (not yet opened)" after its status name.
        return shown.opened ? store::statusName(shown.status)
                            : store::statusName(shown.status) + QStringLiteral(" (not yet opened)");
    case ValidUntil:
        return dateText(shown.validUntil);
    case Items:
        return QString::number(shown.liveItems);
    case Total:
        return QString::fromStdString(num::format(shown.total, "0.00"));
    default:
        return {};
    }
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Two dates, each named: the order's own (the quote manager's "Date.") and the day
    // the quotation was first opened in this program.
    static const char* const kTitles[] = {"Quote No.", "Project", "Company",     "Engineer", "Order Date",
                                          "Opened",    "Status",  "Valid Until", "Items",    "Total"};
    // kTitles holds one title per Column value, in the enum's order; a section outside them gets
    // no title.
    return section >= 0 && section < ColumnCount ? QVariant(QLatin1String(kTitles[section])) : QVariant();
}

void RegisterModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    // The layout signals around the sort tell views that the rows were reordered rather than
    // replaced.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // stable_sort keeps rows with equal keys in their previous order. Descending tests Greater
    // instead of reversing, so equal rows stay in order both ways, and an unordered comparison
    // counts as equal.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, order](const auto& left, const auto& right) {
        const QVariant a = sortKey(left, column);
        const QVariant b = sortKey(right, column);
        const auto compared = QVariant::compare(a, b);
        return order == Qt::AscendingOrder ? compared == QPartialOrdering::Less
                                           : compared == QPartialOrdering::Greater;
    });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vexa::app
