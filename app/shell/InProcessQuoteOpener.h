#pragma once

#include <cstdint>

class QWidget;

namespace vexa::app {

// The register's way of opening a quotation inside this program: the program's
// one quote manager shows the order, as if the program had been started with its
// key. An open quote manager switches to it, unless an item is being designed
// (then a message says so and nothing changes); the window comes to the front.
void openQuotationInThisProgram(int32_t uniqueKey, QWidget* parent);

} // namespace vexa::app
