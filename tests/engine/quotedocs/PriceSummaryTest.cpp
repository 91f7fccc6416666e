// The price summary of a Dubai quotation: its lines, amounts and layout.

#include "engine/quotedocs/PriceSummary.h"
#include "engine/common/EngineError.h"
#include "engine/quotedocs/QuotationTotals.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::quotedocs;

namespace {

// Builds a heat-pipe-only, straight-style Item holding only a mark, an ex-works unit price and a
// quantity; every other field stays as a new Item has it.
Item priced(const std::string& mark, double price, int32_t qty)
{
    Item item;
    item.setOptHeatpipeType(Heatpipe::Heat_Pipe_Only);
    item.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
    item.setMark(mark);
    item.setExWorksPrice_UK(price);
    item.setQty(qty);
    return item;
}

// Rows and columns count from 1 here, so the first text gathered is the heading and the last is
// the bottom row.
std::vector<std::string> column(const ga::WordTable& table, int c)
{
    std::vector<std::string> texts;
    for (int r = 1; r <= table.rows(); ++r) {
        texts.push_back(table.cell(r, c).text);
    }
    return texts;
}

} // namespace

// The cases pin the rule: ex-works times the percent, over 100, goes to a whole pound with a half
// going to the even pound. It then prints with two decimals and at least two digits before the
// point, and zero alone prints as 0.00. So 1234 x 5% = 61.7 gives 62.00, and 40 x 12.5% = 5 gives
// 05.00.
TEST(PriceSummary, DiscountAmountGoesToTheNearestPoundHalvesToEven)
{
    struct Case {
        double exWorks, discount;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {1234.0,  5.0, "62.00"},   // 61.7
        {1250.0,  1.0, "12.00"},   // 12.5: the even neighbour below
        {1350.0,  1.0, "14.00"},   // 13.5: the even neighbour above
        { 250.0,  1.0, "02.00"},   // 2.5, two digits before the point
        {1234.5, 10.0, "123.00"},  // 123.45
        {  40.0, 12.5, "05.00"},   // a part percent
        {  40.0,  1.0, "0.00"},    // 0.4: nothing is 0.00, not 00.00
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(discountAmountText(c.exWorks, c.discount), c.expected)
            << c.exWorks << " x " << c.discount << "%";
    }
}

// The mark is trimmed and the amount is rate times quantity. Both print with two decimals and
// two-digit padding, and the quantities add up: 5 x 2 gives 10.00, 1234.5 x 3 gives 3703.50, and 2
// + 3 gives 5.
TEST(PriceSummary, ItemLinesAndTotalQuantity)
{
    const PriceLines lines = priceLines({priced("  AHU-1 ", 5, 2), priced("AHU-2", 1234.5, 3)});
    ASSERT_EQ(lines.rows.size(), 2u);
    EXPECT_EQ(lines.rows[0].unitReference, "AHU-1");
    EXPECT_EQ(lines.rows[0].unitRate, "05.00");
    EXPECT_EQ(lines.rows[0].quantity, "2");
    EXPECT_EQ(lines.rows[0].amount, "10.00");
    EXPECT_EQ(lines.rows[1].unitRate, "1234.50");
    EXPECT_EQ(lines.rows[1].amount, "3703.50");
    EXPECT_EQ(lines.totalQuantity, 5);
    // The sentence prints the total it is passed, not one summed from the lines. The literal is
    // split after the escape because a hex escape takes every hex digit that follows it, and the 4
    // of 4273 would be one of them.
    EXPECT_EQ(priceSentence(lines.totalQuantity, 4273.5), "Total Supply Price for 5 Heat Pipe(s) is \xC2\xA3"
                                                          "4273.50");
}

// The sum must fit a signed 16-bit integer. 30000 + 2768 = 32768 is one past the largest value and
// throws, while 30000 + 2767 = 32767 is kept.
TEST(PriceSummary, TotalQuantityBeyondSixteenBitsIsRefusedNotWrapped)
{
    EXPECT_THROW(priceLines({priced("A", 1, 30000), priced("B", 1, 2768)}), CalculationError);
    EXPECT_EQ(priceLines({priced("A", 1, 30000), priced("B", 1, 2767)}).totalQuantity, 32767);
}

// Prices go in QuotePrices order: ex-works, discount percent, net, freight, duty, installation and
// total. A 0 discount drops the Special Discount and Net Ex-works rows, and a 0 installation
// prints Your scope. The discount and installation rows are the only ones not bold.
TEST(PriceSummary, LinesBelowTheItemsFollowDiscountAndInstallation)
{
    struct Case {
        const char* name;
        QuotePrices prices;
        std::vector<std::string> labels; // column 1 below the items
        std::vector<std::string> amounts;
        std::vector<bool> bold;
    };
    // clang-format off
    const Case cases[] = {
        {"no discount, no installation", {1234, 0, 1234, 300, 50, 0, 1584},
         {"Total Ex-works", "Estimated Freight", "Customs Duty", "Installation", "Total Price"},
         {"1234.00", "300.00", "50.00", "Your scope", "1584.00"},
         {true, true, true, false, true}},
        {"discount and installation", {1234, 5, 1172, 0, 0, 750.5, 1922.5},
         {"Total Ex-works", "Special Discount (5%)", "Net Ex-works", "Estimated Freight", "Customs Duty",
          "Installation", "Total Price"},
         {"1234.00", "62.00", "1172.00", "0.00", "0.00", "750.50", "1922.50"},
         {true, false, true, true, true, false, true}},
        {"discount of a half pound", {1250, 1, 1237.5, 5, 0, 0, 1242.5},
         {"Total Ex-works", "Special Discount (1%)", "Net Ex-works", "Estimated Freight", "Customs Duty",
          "Installation", "Total Price"},
         {"1250.00", "12.00", "1237.50", "05.00", "0.00", "Your scope", "1242.50"},
         {true, false, true, true, true, false, true}},
    };
    // clang-format on
    const PriceLines lines = priceLines({priced("AHU-1", 617, 2)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ga::WordTable table = summaryTable(lines, c.prices);
        ASSERT_EQ(table.rows(), 2 + static_cast<int>(c.labels.size()));
        for (size_t i = 0; i < c.labels.size(); ++i) {
            const int r = 3 + static_cast<int>(i);
            // Every amount prints the price it is given except the discount, which is worked out
            // from ex-works and the percent: 1250 x 1% = 12.5 prints 12.00, while the net prints
            // the 1237.50 passed in.
            EXPECT_EQ(table.cell(r, 1).text, c.labels[i]);
            EXPECT_EQ(table.cell(r, 4).text, c.amounts[i]);
            EXPECT_EQ(table.cell(r, 1).bold, c.bold[i]) << c.labels[i];
            EXPECT_EQ(table.cell(r, 4).bold, c.bold[i]) << c.labels[i];
        }
        // Column 3 of the first line below the items carries the total quantity, and column 3 of
        // the last line carries the currency.
        EXPECT_EQ(table.cell(3, 3).text, "2") << "total quantity";
        EXPECT_EQ(table.cell(table.rows(), 3).text, "GBP");
    }
}

// The heading repeats on a page the table runs on to and keeps with the first
// item; the last item and every line below it keep with what follows, so that a
// page break never parts the totals from the items or from the price sentence.
TEST(PriceSummary, PageBreaksKeepTheHeadingAndTheTotalsWithTheItems)
{
    // The heading is row 1, so with n items the last item is row n + 1. For 28 items, rows 1 and
    // 29 onwards keep with the next row and rows 2 to 28 don't; with one item, every row does.
    struct Case {
        const char* name;
        int items;
        double discount_percent;
    };
    // clang-format off
    const Case cases[] = {
        {"one item",                1,  0},
        {"many items, no discount", 28, 0},
        {"many items, discount",    28, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Item> items;
        for (int n = 1; n <= c.items; ++n) {
            items.push_back(priced("AHU-" + std::to_string(n), 100, 1));
        }
        // Only ex-works and the discount are set, so a 5% discount adds its two rows and lengthens
        // the block that must keep together.
        const ga::WordTable table =
            summaryTable(priceLines(items), {100.0 * c.items, c.discount_percent, 0, 0, 0, 0, 0});
        EXPECT_EQ(table.headerRows(), 1);
        for (int r = 1; r <= table.rows(); ++r) {
            const bool lastItemOrBelow = r >= c.items + 1;
            EXPECT_EQ(table.keepWithNext(r), r == 1 || lastItemOrBelow) << table.cell(r, 1).text;
        }
    }
}

TEST(PriceSummary, Layout)
{
    const PriceLines lines = priceLines({priced("AHU-1", 617, 2), priced("AHU-2", 100, 1)});
    const ga::WordTable table = summaryTable(lines, {1334, 0, 1334, 0, 0, 0, 1334});
    EXPECT_EQ(column(table, 1).front(), "Unit Reference");
    EXPECT_EQ(column(table, 2).front(), "Unit Rate Ex-works (GBP)");
    EXPECT_EQ(column(table, 3).front(), "Qty");
    EXPECT_EQ(column(table, 4).front(), "Amount (GBP)");
    EXPECT_EQ(table.columnWidthsPercent(), (std::vector<double>{38.7, 26.3, 13.1, 21.8}));
    EXPECT_EQ(table.widthPercent(), 100.0);
    EXPECT_EQ(table.fontSize(), 10.0);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_TRUE(table.cell(1, c).bold);
        EXPECT_EQ(table.cell(1, c).align, ga::HAlign::Centre);
        EXPECT_FALSE(table.cell(2, c).bold);
    }
    for (int r = 2; r <= table.rows(); ++r) {
        EXPECT_EQ(table.cell(r, 1).align, ga::HAlign::Left) << r;
        EXPECT_EQ(table.cell(r, 2).align, ga::HAlign::Centre) << r;
        EXPECT_EQ(table.cell(r, 4).align, ga::HAlign::Right) << r;
    }
    for (int r = 1; r <= table.rows(); ++r) {
        // With two items, the heading and the items are rows 1 to 3. These get a fixed height of
        // 15 and vertically centred rates; the rows below get neither.
        const bool headingOrItem = r <= 3;
        EXPECT_EQ(table.rowHeight(r), headingOrItem ? std::optional<double>(15.0) : std::nullopt) << r;
        for (int c = 1; c <= 4; ++c) {
            EXPECT_FALSE(table.cell(r, c).paragraphBorder) << r << " " << c << ": one line round a cell";
        }
        EXPECT_EQ(table.cell(r, 2).verticalAlign, headingOrItem ? ga::VAlign::Centre : ga::VAlign::Top) << r;
    }
    // Every item line is a full row of the grid, the last one too; under the
    // items the middle columns are open, the row boxed.
    for (int r = 2; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const ga::CellBorders& b = table.cell(r, c).borders;
            EXPECT_TRUE(b.top == ga::Border::Inherit && b.left == ga::Border::Inherit &&
                        b.bottom == ga::Border::Inherit && b.right == ga::Border::Inherit)
                << r << " " << c;
        }
    }
    for (int r = 4; r <= table.rows(); ++r) {
        EXPECT_EQ(table.cell(r, 2).borders.top, ga::Border::None) << r;
        EXPECT_EQ(table.cell(r, 3).borders.right, ga::Border::None) << r;
        EXPECT_EQ(table.cell(r, 1).borders.left, ga::Border::Single) << r;
        EXPECT_EQ(table.cell(r, 4).borders.bottom, ga::Border::Single) << r;
    }
    // The first item row inherits its top border, so the line under the heading is kept.
    EXPECT_EQ(table.cell(2, 2).borders.top, ga::Border::Inherit);
    EXPECT_EQ(table.outsideBorder(), ga::Border::Single);
}

// Ex-works is the line total taken to a whole pound, with halves going to even. Net is ex-works
// less the discount, rounded the same way, and duty is 7% of net plus freight, also rounded. The
// total adds net, freight, duty and installation: 0.07 x 9500 = 665 and 9000 + 500 + 665 = 10165,
// while 0.07 x 1050 = 73.5 goes to 74, giving 1124.
TEST(QuotationTotals, EachToTheNearestPoundHalvesToEven)
{
    struct Case {
        double exWorksEach;
        int32_t qty, discount, freight, installation;
        double exWorks, net, duty, total;
    };
    // clang-format off
    const Case cases[] = {
        {5000.0,  2, 10, 500,   0, 10000, 9000,  665, 10165},  // 0.07 x 9500 = 665
        {5000.0,  2, 10, 500, 250, 10000, 9000,  665, 10415},
        {1234.5,  1,  0,   0,   0,  1234, 1234,   86,  1320},  // 1234.5 goes to 1234; 86.38
        {1235.5,  1,  0,   0,   0,  1236, 1236,   87,  1323},  // 1235.5 goes to 1236; 86.52
        {1250.0,  1,  1,   0,   0,  1250, 1238,   87,  1325},  // net 1237.5 goes to 1238
        {1000.0,  1, -5,  50,   0,  1000, 1000,   74,  1124},  // a negative discount counts as none
    };
    // clang-format on
    for (const Case& c : cases) {
        Item item;
        item.setExWorksPrice_UK(c.exWorksEach);
        item.setQty(c.qty);
        // quotationTotals takes the items, the discount percent, the freight and the installation.
        // Duty and the totals come out as whole pounds, which compare exactly as doubles.
        const QuotePrices p = quotationTotals({item}, c.discount, c.freight, c.installation);
        EXPECT_EQ(p.exWorks, c.exWorks) << c.exWorksEach;
        EXPECT_EQ(p.netExWorks, c.net) << c.exWorksEach;
        EXPECT_EQ(p.customsDuty, c.duty) << c.exWorksEach;
        EXPECT_EQ(p.totalPrice, c.total) << c.exWorksEach;
    }
}
