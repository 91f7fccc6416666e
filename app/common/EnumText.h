#pragma once

#include "engine/state/EnumerationText.h"

#include <QString>
#include <QStringList>

// The engine's enumeration texts as the windows show them in lists and boxes.
namespace vexa::app {

template <typename Enum>
QString qText(Enum value)
{
    const std::string_view text = toText(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every value's text in the enumeration's order: a list box's entries.
template <typename Enum>
QStringList allTexts()
{
    QStringList texts;
    for (const EnumText<Enum>& entry : EnumTable<Enum>::entries) {
        texts.append(QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    }
    return texts;
}

// The value a box's text names, spaces around it ignored; unknown text is refused
// with the engine's message naming it.
template <typename Enum>
Enum fromBoxText(const QString& text)
{
    return fromText<Enum>(text.trimmed().toStdString());
}

} // namespace vexa::app
