/*
 * Holds the cells as a grid of rows, with two per-row vectors for height and keep-with-next that
 * always match the grid's length. Each accessor that takes a row number goes through the const
 * cell() for its bounds check, then turns the 1-based number into an index.
 */
#include "engine/ga/WordTable.h"

#include <stdexcept>
#include <string>

namespace vexa::ga {

WordTable::WordTable(int rows, int columns) : m_columns(columns)
{
    if (rows < 1 || columns < 1) {
        throw std::invalid_argument("A table needs at least one row and one column.");
    }
    // The column count is fixed here. Rows grow only through addRow, which extends all three
    // per-row vectors together.
    m_cells.assign(static_cast<size_t>(rows), std::vector<TableCell>(static_cast<size_t>(columns)));
    m_rowHeights.assign(static_cast<size_t>(rows), std::nullopt);
    m_keepWithNext.assign(static_cast<size_t>(rows), false);
}

TableCell& WordTable::cell(int row, int column)
{
    // Delegates to the const overload, so the bounds check and the 1-based indexing live in one
    // place.
    return const_cast<TableCell&>(static_cast<const WordTable&>(*this).cell(row, column));
}

const TableCell& WordTable::cell(int row, int column) const
{
    if (row < 1 || row > rows() || column < 1 || column > m_columns) {
        throw std::out_of_range("Table cell (" + std::to_string(row) + ", " + std::to_string(column) +
                                ") is outside a table of " + std::to_string(rows()) + " rows and " +
                                std::to_string(m_columns) + " columns.");
    }
    // cell(2, 3) reads m_cells[1][2].
    return m_cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

int WordTable::addRow()
{
    m_cells.emplace_back(static_cast<size_t>(m_columns));
    m_rowHeights.emplace_back(std::nullopt);
    m_keepWithNext.push_back(false);
    return rows();
}

void WordTable::setHeaderRows(int count)
{
    // Zero is allowed and means no heading rows; every row may be a heading.
    if (count < 0 || count > rows()) {
        throw std::out_of_range("A table of " + std::to_string(rows()) + " rows cannot have " +
                                std::to_string(count) + " heading rows.");
    }
    m_headerRows = count;
}

void WordTable::setKeepWithNext(int row, bool keep)
{
    cell(row, 1); // checks the row
    m_keepWithNext[static_cast<size_t>(row - 1)] = keep;
}

bool WordTable::keepWithNext(int row) const
{
    // Column 1 always exists, so this call throws only for a row outside 1..rows().
    cell(row, 1);
    return m_keepWithNext[static_cast<size_t>(row - 1)];
}

void WordTable::setRowHeight(int row, double points)
{
    cell(row, 1); // checks the row
    m_rowHeights[static_cast<size_t>(row - 1)] = points;
}

std::optional<double> WordTable::rowHeight(int row) const
{
    cell(row, 1);
    return m_rowHeights[static_cast<size_t>(row - 1)];
}

void WordTable::setColumnWidthsPercent(std::vector<double> percents)
{
    // An empty list is accepted at any column count and restores equal columns. The values are not
    // checked, so they need not add up to 100.
    if (!percents.empty() && static_cast<int>(percents.size()) != m_columns) {
        throw std::invalid_argument("A table of " + std::to_string(m_columns) + " columns needs " +
                                    std::to_string(m_columns) + " column widths.");
    }
    m_columnWidths = std::move(percents);
}

void WordTable::setAlignment(HAlign align)
{
    // Only the cells that exist now change; rows added later by addRow start at Left and Top
    // again.
    for (auto& row : m_cells) {
        for (auto& c : row) {
            c.align = align;
        }
    }
}

void WordTable::setVerticalAlignment(VAlign align)
{
    for (auto& row : m_cells) {
        for (auto& c : row) {
            c.verticalAlign = align;
        }
    }
}

} // namespace vexa::ga
