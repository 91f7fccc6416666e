#include "engine/quotedocs/PriceSummary.h"

#include "engine/common/NumberText.h"
#include "engine/quotedocs/ItemBookmarks.h"

namespace vexa::quotedocs {

namespace {

// Column shares of the page width and the height of the heading and item rows.
constexpr double kColumnWidths_percent[] = {38.7, 26.3, 13.1, 21.8};
constexpr double kFontSize_pt = 10.0;
constexpr double kItemRowHeight_pt = 15.0;

void put(ga::WordTable& table, int row, int column, const std::string& text, bool bold)
{
    ga::TableCell& cell = table.cell(row, column);
    cell.text = text;
    cell.bold = bold;
}

// Amounts in "00.00" (5 is 05.00), but an amount of nothing is 0.00: a letter
// that charges "00.00" freight reads as a misprint.
std::string money(double pounds)
{
    std::string text = num::format(pounds, "00.00");
    return text == "00.00" ? "0.00" : text;
}

} // namespace

PriceLines priceLines(const std::vector<Item>& items)
{
    PriceLines lines;
    int64_t total = 0;
    for (const Item& item : items) {
        lines.rows.push_back({trimmed(item.Mark()), money(item.ExWorksPrice_UK()), std::to_string(item.Qty()),
                              money(item.ExWorksPrice_UK() * item.Qty())});
        total += item.Qty();
    }
    lines.totalQuantity = num::toInt16(static_cast<double>(total));
    return lines;
}

std::string discountAmountText(double exWorks, double discount_percent)
{
    return money(num::toInt32(exWorks * discount_percent / 100.0));
}

ga::WordTable summaryTable(const PriceLines& lines, const QuotePrices& prices)
{
    const int itemRows = static_cast<int>(lines.rows.size());
    ga::WordTable table(itemRows + 1, 4);
    table.setWidthPercent(100.0);
    table.setColumnWidthsPercent({std::begin(kColumnWidths_percent), std::end(kColumnWidths_percent)});
    table.setFontSize(kFontSize_pt);
    table.setOutsideBorder(ga::Border::Single);
    table.setInsideBorder(ga::Border::Single);

    const char* heading[] = {"Unit Reference", "Unit Rate Ex-works (GBP)", "Qty", "Amount (GBP)"};
    for (int c = 1; c <= 4; ++c) {
        put(table, 1, c, heading[c - 1], true);
    }
    for (int r = 0; r < itemRows; ++r) {
        const PriceRow& row = lines.rows[static_cast<size_t>(r)];
        table.cell(r + 2, 1).text = row.unitReference;
        table.cell(r + 2, 2).text = row.unitRate;
        table.cell(r + 2, 3).text = row.quantity;
        table.cell(r + 2, 4).text = row.amount;
    }

    auto addLine = [&table](const std::string& label, const std::string& middle, const std::string& amount,
                            bool bold) {
        const int r = table.addRow();
        put(table, r, 1, label, bold);
        put(table, r, 3, middle, bold);
        put(table, r, 4, amount, bold);
    };
    addLine("Total Ex-works", std::to_string(lines.totalQuantity), money(prices.exWorks), true);
    if (prices.discount_percent > 0) {
        addLine("Special Discount (" + num::shortestText(prices.discount_percent) + "%)", "",
                discountAmountText(prices.exWorks, prices.discount_percent), false);
        addLine("Net Ex-works", "", money(prices.netExWorks), true);
    }
    addLine("Estimated Freight", "", money(prices.freight), true);
    addLine("Customs Duty", "", money(prices.customsDuty), true);
    addLine("Installation", "", prices.installation > 0 ? money(prices.installation) : "Your scope", false);
    addLine("Total Price", "GBP", money(prices.totalPrice), true);

    table.setAlignment(ga::HAlign::Centre);
    for (int r = 2; r <= table.rows(); ++r) {
        table.cell(r, 1).align = ga::HAlign::Left;
        table.cell(r, 4).align = ga::HAlign::Right;
    }
    // The heading and item cells form one grid of the table's own lines: a line
    // round each cell's paragraph as well would draw a second, offset box inside
    // every cell (a double line where the text is empty) and cut into the last
    // digit of a right-aligned amount.
    for (int r = 1; r <= itemRows + 1; ++r) {
        table.setRowHeight(r, kItemRowHeight_pt);
        for (int c = 1; c <= 4; ++c) {
            table.cell(r, c).verticalAlign = ga::VAlign::Centre;
        }
    }
    // The lines under the items read as boxed label and amount, the middle open;
    // the last item keeps its grid like every other item.
    for (int r = itemRows + 2; r <= table.rows(); ++r) {
        for (int c = 1; c <= 4; ++c) {
            ga::CellBorders& b = table.cell(r, c).borders;
            if (c == 2 || c == 3) {
                b = {ga::Border::None, ga::Border::None, ga::Border::None, ga::Border::None};
            } else {
                b = {ga::Border::Single, c == 1 ? ga::Border::Single : ga::Border::Inherit,
                     ga::Border::Single, c == 4 ? ga::Border::Single : ga::Border::Inherit};
            }
        }
    }
    table.setOutsideBorder(ga::Border::Single);

    // Across a page break the heading comes again above the continued rows; it
    // never stands alone under its first item, and the totals stay with the last
    // item and with the price sentence below the table.
    table.setHeaderRows(1);
    table.setKeepWithNext(1);
    for (int r = itemRows + 1; r <= table.rows(); ++r) {
        table.setKeepWithNext(r);
    }
    return table;
}

std::string priceSentence(int16_t totalQuantity, double totalPrice)
{
    return "Total Supply Price for " + std::to_string(totalQuantity) + " Heat Pipe(s) is \xC2\xA3" +
           money(totalPrice);
}

} // namespace vexa::quotedocs
