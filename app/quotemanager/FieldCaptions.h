#pragma once

#include <QString>

namespace vexa::app {

// The name the quote manager gives a stored field, from its label: "Freight" for
// the column Carriage, "Delivery Address" for DeliveryAddress. The history and the
// conflict boxes use it, so that a field is called what its box is called; a
// column the window does not label keeps its own name.
QString fieldCaption(const QString& column);

} // namespace vexa::app
