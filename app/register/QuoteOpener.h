#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace vexa::app {

// How the register opens a quotation: shows the quote manager on the order, as if
// the program had been started with "/QUOTEID=" and the order's key.
//
// The opener is a function the program sets. Until the quote manager window is
// part of the program, the one in force starts a second Ardel Vexa with that
// switch (which opens the order's quotation the way an order system does); the
// quote manager replaces it with setQuoteOpener once it lives in this program.
// Tests put in one that records the keys.
using QuoteOpener = std::function<void(int32_t uniqueKey, QWidget* parent)>;

void setQuoteOpener(QuoteOpener opener);
// The opener in force (the default above when none was set).
const QuoteOpener& quoteOpener();

} // namespace vexa::app
