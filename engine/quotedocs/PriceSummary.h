#pragma once

#include "engine/ga/WordTable.h"
#include "engine/quotedocs/QuoteDocumentData.h"

#include <cstdint>
#include <string>
#include <vector>

// The price summary of a Dubai quotation: one line per item, the totals and
// charges below, and the sentence that gives the total supply price.
namespace vexa::quotedocs {

// One item's line, texts as printed.
struct PriceRow {
    std::string unitReference; // the item's mark, trimmed
    std::string unitRate;      // ex-works price each, "00.00"
    std::string quantity;
    std::string amount; // price each x quantity, "00.00"
};

struct PriceLines {
    std::vector<PriceRow> rows;
    int16_t totalQuantity = 0;
};

// The item lines and the total quantity. Throws CalculationError("Overflow") when
// the quantities add up to more than a 16-bit whole number holds.
PriceLines priceLines(const std::vector<Item>& items);

// Amounts are written "00.00" (5 gives 05.00), except that an amount that rounds
// to nothing is 0.00 (no freight is "0.00", not "00.00").

// Ex works x discount / 100 to the nearest pound, halves to the even neighbour
// (1 % of 1250 is 12), in "00.00".
std::string discountAmountText(double exWorks, double discount_percent);

// The summary table: heading, item lines, then Total Ex-works, the discount and
// net lines when there is a discount, freight, customs duty, installation ("Your
// scope" when there is none) and Total Price. Its heading row repeats on a page
// the table runs on to; the heading, the last item and the lines below it keep
// with the row or paragraph after them.
ga::WordTable summaryTable(const PriceLines& lines, const QuotePrices& prices);

// "Total Supply Price for 5 Heat Pipe(s) is £1234.00".
std::string priceSentence(int16_t totalQuantity, double totalPrice);

} // namespace vexa::quotedocs
