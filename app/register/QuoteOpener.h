#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace vexa::app {

// How the register opens a quotation: shows the quote manager on the order, as if
// the program had been started with "/QUOTEID=" and the order's key.
//
// The opener is a function the program sets: at start-up the program puts in one
// that shows its own quote manager on the order (openQuotationInThisProgram).
// Until then the one in force starts a second Ardel Vexa with that switch. Tests
// put in one that records the keys.
using QuoteOpener = std::function<void(int32_t uniqueKey, QWidget* parent)>;

void setQuoteOpener(QuoteOpener opener);
// The opener in force (the default above when none was set).
const QuoteOpener& quoteOpener();

} // namespace vexa::app
