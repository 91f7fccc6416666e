#pragma once

#include "engine/common/NumberText.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace vexa::app {

// A stored number as the quote manager writes it into a box: plain decimal text.
inline QString plainText(double value)
{
    return QString::fromStdString(num::shortestText(value));
}

// The leading number of a box's text as a whole number (halves to even); 0 when
// there is none or it does not fit.
inline int32_t leadingInt32(const QString& text)
{
    const double value = num::leadingNumber(text.trimmed().toStdString());
    if (!(value > std::numeric_limits<int32_t>::min() - 0.5 &&
          value < std::numeric_limits<int32_t>::max() + 0.5)) {
        return 0;
    }
    return num::toInt32(value);
}

inline int16_t leadingInt16(const QString& text)
{
    const double value = num::leadingNumber(text.trimmed().toStdString());
    if (!(value > -32768.5 && value < 32767.5)) {
        return 0;
    }
    return num::toInt16(value);
}

} // namespace vexa::app
