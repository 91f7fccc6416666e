/*
 * Works out a quotation's prices from its items and the given discount, freight and installation.
 * Each stage is rounded to whole pounds through pounds(), and that rounded figure is what the next
 * stage uses.
 */
#include "engine/quotedocs/QuotationTotals.h"

#include "engine/common/NumberText.h"

namespace vexa::quotedocs {

namespace {

// Customs duty on goods landed in the Emirates: 7 % of their net price and freight.
constexpr double kCustomsDutyRate = 0.07;

double pounds(double value)
{
    // Rounds through num::toInt32 but returns a double, so the later sums stay in double.
    return num::toInt32(value);
}

} // namespace

QuotePrices quotationTotals(const std::vector<Item>& items, int32_t discount_percent, int32_t freight,
                            int32_t installation)
{
    double sum = 0;
    for (const Item& item : items) {
        sum += item.Qty() * item.ExWorksPrice_UK();
    }
    QuotePrices prices;
    prices.exWorks = pounds(sum);
    // A zero or negative discount is stored as 0, and the net price then equals ex works.
    prices.discount_percent = discount_percent > 0 ? discount_percent : 0;
    prices.netExWorks = discount_percent > 0
                            ? pounds(prices.exWorks - prices.exWorks * discount_percent / 100.0)
                            : prices.exWorks;
    prices.freight = freight;
    prices.installation = installation;
    // With net 1000 and freight 200, the duty is 1200 × 0.07 = 84, so the total is 1284 plus
    // installation.
    prices.customsDuty = pounds((prices.netExWorks + freight) * kCustomsDutyRate);
    prices.totalPrice = pounds(prices.netExWorks + prices.customsDuty + freight + installation);
    return prices;
}

} // namespace vexa::quotedocs
