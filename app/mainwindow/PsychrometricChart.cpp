/*
 * Plots the four air states of the main window's schematic on the engine's psychrometric chart.
 * The texts are read from the window's boxes by object name and checked to be numbers that fit the
 * chart. Only then is the output folder set and checked, and the values handed to the chart
 * object. Each refusal is told to the user in a message box and returns false. True means the
 * engine's chart call finished; the saved workbook's path is told when the workbook was not shown.
 */
#include "app/mainwindow/PsychrometricChart.h"

#include "app/common/MessageBoxes.h"
#include "app/common/NumberInput.h"
#include "app/common/OutputFolder.h"
#include "engine/common/NumberText.h"
#include "engine/common/OutputFiles.h"
#include "engine/design/ChartLines.h"
#include "engine/design/PsychrometricChart.h"

#include <QDir>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <optional>
#include <stdexcept>

namespace vexa::app {

namespace {

// The five texts of one schematic state, kept as text so that they can be checked before any is
// read as a number.
struct StateTexts {
    QString dryBulb, wetBulb, relativeHumidity, humidityRatio, enthalpy;
};

// A box that the window does not have reads as empty text rather than failing.
QString boxText(QWidget* window, const QString& name)
{
    auto* box = window->findChild<QLineEdit*>(name);
    return box == nullptr ? QString() : box->text();
}

// Index i reads the boxes with suffix i + 1, so i = 0 reads "txtDB1", "txtWB1", "txtRH1", "txtW1"
// and "txtE1", and i = 3 reads state 4.
std::array<StateTexts, 4> readStates(QWidget* window)
{
    std::array<StateTexts, 4> states;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        states.at(static_cast<size_t>(i)) = {boxText(window, "txtDB" + n), boxText(window, "txtWB" + n),
                                             boxText(window, "txtRH" + n), boxText(window, "txtW" + n),
                                             boxText(window, "txtE" + n)};
    }
    return states;
}

// The states fit the chart: every box of a completed calculation holds a number,
// no dry bulb is above 50 degC and no humidity ratio above 0.03 kg/kg.
bool fitTheChart(const std::array<StateTexts, 4>& states)
{
    // All four states are checked, including states 2 and 3, which only a calculation fills; one
    // non-numeric box anywhere refuses the whole chart.
    for (const StateTexts& state : states) {
        for (const QString* text : {&state.dryBulb, &state.wetBulb, &state.relativeHumidity,
                                    &state.humidityRatio, &state.enthalpy}) {
            if (!isNumeric(*text)) {
                return false;
            }
        }
        // The numeric check above comes first, so both readNumber results hold a value when they
        // are dereferenced here.
        if (!ChartLines::fitsTheChart(*readNumber(state.dryBulb), *readNumber(state.humidityRatio))) {
            return false;
        }
    }
    return true;
}

// Dry and wet bulbs go over through their leading number; the other values go through readNumber,
// falling back to 0, which fitTheChart has already ruled out needing.
void handOver(Psychrometric& chart, const std::array<StateTexts, 4>& s)
{
    // The order of the setters does not matter to this code: every value is set before the chart
    // call that uses them.
    const auto leading = [](const QString& text) { return num::leadingNumber(text.toStdString()); };
    const auto value = [](const QString& text) { return readNumber(text).value_or(0); };
    chart.setDB1(leading(s[0].dryBulb));
    chart.setDB2(leading(s[1].dryBulb));
    chart.setDB3(leading(s[2].dryBulb));
    chart.setDB4(leading(s[3].dryBulb));
    chart.setWB1(leading(s[0].wetBulb));
    chart.setWB2(leading(s[1].wetBulb));
    chart.setWB3(leading(s[2].wetBulb));
    chart.setWB4(leading(s[3].wetBulb));
    chart.setRH1(value(s[0].relativeHumidity));
    chart.setRH2(value(s[1].relativeHumidity));
    chart.setRH3(value(s[2].relativeHumidity));
    chart.setRH4(value(s[3].relativeHumidity));
    chart.setE1(value(s[0].enthalpy));
    chart.setE2(value(s[1].enthalpy));
    chart.setE3(value(s[2].enthalpy));
    chart.setE4(value(s[3].enthalpy));
    chart.setW1(value(s[0].humidityRatio));
    chart.setW2(value(s[1].humidityRatio));
    chart.setW3(value(s[2].humidityRatio));
    chart.setW4(value(s[3].humidityRatio));
}

} // namespace

// The checks run cheapest first, so a refusal never touches the chart object or the output folder.
bool plotPsychrometricChart(QWidget* mainWindow, Psychrometric& chart)
{
    const std::array<StateTexts, 4> states = readStates(mainWindow);
    if (!fitTheChart(states)) {
        inform(mainWindow, QStringLiteral("Psychrometric Plot Not Possible"),
               QStringLiteral("Conditions not suitable for psychrometric chart."));
        return false;
    }

    // The workbook goes where the program's other documents go.
    output::setConfiguredFolder(outputFolder().toStdString());
    // The engine is told the folder before it is checked, so the check and the later workbook both
    // use the folder shown in the program's settings.
    if (const std::string problem = output::checkWritable(); !problem.empty()) {
        inform(mainWindow, QStringLiteral("Psychrometric Chart Not Saved"),
               QStringLiteral("The psychrometric chart cannot be saved. %1 Choose another output folder and "
                              "press \"Psych\" again.")
                   .arg(QString::fromStdString(problem)));
        return false;
    }

    // The values reach the chart only after both checks pass, so a refused plot leaves the chart's
    // previous values in place.
    handOver(chart, states);
    try {
        // This is the one engine call that can fail here; its error text goes into the message and
        // the plot returns false.
        chart.HumidityRatio();
    } catch (const EngineError& error) {
        inform(mainWindow, QStringLiteral("Psychrometric Chart Not Saved"),
               QStringLiteral("The psychrometric chart cannot be saved: %1")
                   .arg(QString::fromUtf8(error.what())));
        return false;
    }
    // When the engine has shown the workbook itself, no path message is given; otherwise the user
    // is told where the file lies, with native separators.
    if (!chart.WorkbookShown()) {
        inform(mainWindow, QStringLiteral("Psychrometric Chart"),
               QStringLiteral("The psychrometric chart has been saved as:\n%1\n\nOpen it with a spreadsheet "
                              "program to see the chart.")
                   .arg(QDir::toNativeSeparators(QString::fromStdString(chart.WorkbookPath().string()))));
    }
    return true;
}

} // namespace vexa::app
