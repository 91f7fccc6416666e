#pragma once

#include "engine/quotestore/QuotationRegister.h"

#include <QAbstractTableModel>

#include <vector>

namespace vexa::app {

// The register's rows for a QTableView: one query's result held in memory and
// sorted here, so that scrolling and sorting 10,000 quotations never goes back
// to the database.
class RegisterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        QuoteNumber,
        Project,
        Company,
        Engineer,
        OrderDate,
        DateRaised,
        Status,
        ValidUntil,
        Items,
        Total,
        ColumnCount
    };

    explicit RegisterModel(QObject* parent = nullptr);

    void setRows(std::vector<store::RegisterRow> rows);
    const store::RegisterRow& row(int index) const { return m_rows[static_cast<size_t>(index)]; }
    double sumOfTotals() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<store::RegisterRow> m_rows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace vexa::app
