/*
 * Keeps the handing and refrigerant as their enumerations' integer text and reads them back; the
 * ID can be set once.
 */
#include "engine/quotestore/Item.h"

#include "engine/common/EngineError.h"

#include <string>

namespace vexa {

namespace {

int32_t storedValue(const std::string& text)
{
    // Empty text is reported as an EngineError. Other unreadable text is left to std::stoi, which
    // throws its own exceptions.
    if (text.empty()) {
        throw EngineError("Type mismatch");
    }
    return std::stoi(text);
}

} // namespace

void Item::setID(const std::string& value)
{
    // Later calls are ignored, even with another value.
    if (!m_idSet) {
        m_ID = value;
        m_idSet = true;
    }
}

AirFlowDirection Item::Handing() const
{
    return static_cast<AirFlowDirection>(storedValue(m_Handing));
}

void Item::setHanding(AirFlowDirection value)
{
    m_Handing = std::to_string(static_cast<int32_t>(value));
}

Ref Item::Refrigerant() const
{
    return static_cast<Ref>(storedValue(m_Refrigerant));
}

void Item::setRefrigerant(Ref value)
{
    m_Refrigerant = std::to_string(static_cast<int32_t>(value));
}

} // namespace vexa
