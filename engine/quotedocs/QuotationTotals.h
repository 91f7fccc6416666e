#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <cstdint>
#include <vector>

namespace vexa::quotedocs {

// The quotation's totals as the quote manager works them out, each to the nearest
// pound with halves to the even pound: ex works = the sum of price each x
// quantity; net = ex works less the discount (none when the discount is not above
// 0); customs duty = 7 % of net and freight; total = net + duty + freight +
// installation.
QuotePrices quotationTotals(const std::vector<Item>& items, int32_t discount_percent, int32_t freight,
                            int32_t installation);

} // namespace vexa::quotedocs
