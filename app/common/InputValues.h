#pragma once

#include "engine/quotestore/EngineInputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <optional>

// A design's kept inputs as the windows show them: the value of one input by its
// engine name ("Main.DryBulb_1"), or none when the inputs do not hold it, and the
// steps that put it into a box, a list or an option.
namespace vexa::app {

inline std::optional<QString> inputText(const store::EngineInputs& inputs, const char* name)
{
    const std::string* value = store::findInput(inputs, name);
    return value != nullptr ? std::optional<QString>(QString::fromStdString(*value)) : std::nullopt;
}

inline std::optional<int> inputWhole(const store::EngineInputs& inputs, const char* name)
{
    const std::optional<QString> text = inputText(inputs, name);
    bool whole = false;
    const int value = text ? text->toInt(&whole) : 0;
    return whole ? std::optional<int>(value) : std::nullopt;
}

template <typename Enum>
std::optional<Enum> inputEnum(const store::EngineInputs& inputs, const char* name)
{
    const std::optional<int> value = inputWhole(inputs, name);
    return value ? std::optional<Enum>(static_cast<Enum>(*value)) : std::nullopt;
}

inline bool inputFlag(const store::EngineInputs& inputs, const char* name)
{
    return inputText(inputs, name) == QStringLiteral("1");
}

// Shows an input in its box or list, when the inputs hold it.
inline void showText(QLineEdit* box, const std::optional<QString>& text)
{
    if (text) {
        box->setText(*text);
    }
}

inline void showIndex(QComboBox* list, std::optional<int> index)
{
    if (index && *index >= 0 && *index < list->count()) {
        list->setCurrentIndex(*index);
    }
}

// Chooses the other option of a pair first, then the wanted one: the wanted
// option's handler runs even when it was chosen already, as a user's choice would
// run it.
inline void chooseOption(QRadioButton* other, QRadioButton* wanted)
{
    other->setEnabled(true);
    wanted->setEnabled(true);
    other->click();
    wanted->click();
}

} // namespace vexa::app
