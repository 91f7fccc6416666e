/*
 * Checks the text of the design entry form before a calculation and reports the first problem as a
 * Refusal naming the box it concerns. checkDesignEntry runs six checks in a fixed order and stops
 * at the first refusal, then checks the coil height, then size, air flow, fin material and site
 * altitude. The order matters: checkWetAboveDry and checkWetTooLow dereference readNumber results
 * without testing them, relying on checkStateOne and checkLeavingSide having already proved those
 * boxes numeric. The outcome can also carry a two-section notice for tall coils, alongside or
 * without a refusal.
 */
#include "app/mainwindow/CalculationChecks.h"

#include "app/common/EnumText.h"

#include "app/common/NumberInput.h"

#include <QStringList>

namespace vexa::app {

namespace {

// clang-format off
constexpr double kLeastHeight_mm      = 100;  // the engine's least finned height
constexpr double kMostHeight_mm       = 4000; // the engine's greatest finned height
// Example: a height of 2400 sets the two-section notice, while 1900 does not.
constexpr double kOneSectionHeight_mm = 1910; // taller coils come in two sections
// clang-format on

const QString kDegrees = QStringLiteral("\u00b0C");

// The box is stored as the widget's object name; the last flag defaults to true and only the
// drop-down refusals pass false.
Refusal refuse(const QString& title, const QString& message, const char* box, bool empty = true)
{
    return Refusal{title, message, QString::fromLatin1(box), empty};
}

// A temperature box with the usual pair of checks: numeric, then strictly inside
// (low, high). The titles and messages name the box.
std::optional<Refusal> checkTemperature(const QString& text, double low, double high, const char* box,
                                        const QString& nonNumericTitle, const QString& nonNumericMessage,
                                        const QString& rangeTitle, const QString& rangeMessage)
{
    // readNumber returns an empty optional for text that is not a number, which produces the
    // non-numeric refusal.
    const auto value = readNumber(text);
    if (!value) {
        return refuse(nonNumericTitle, nonNumericMessage, box);
    }
    // Both bounds are excluded: with (-20, 60), -20 and 60 are refused while -19.9 and 59.9 pass.
    if (*value <= low || *value >= high) {
        return refuse(rangeTitle, rangeMessage, box);
    }
    return std::nullopt;
}

// Relative humidity: numeric, then above 20 and at most 100.
std::optional<Refusal> checkHumidity(const QString& text, const char* box, const QString& which)
{
    const auto value = readNumber(text);
    if (!value) {
        return refuse(QStringLiteral("Air %1 RH Non-Numeric").arg(which),
                      QStringLiteral("The air %1 RH must be numeric.").arg(which.toLower()), box);
    }
    // 20 is refused and 100 is accepted; the message's wording matches this.
    if (*value <= 20 || *value > 100) {
        return refuse(QStringLiteral("Air %1 RH Out of Range").arg(which),
                      QStringLiteral("The air %1 RH must be greater than 20% and less than or equal to 100%.")
                          .arg(which.toLower()),
                      box);
    }
    return std::nullopt;
}

// The arguments fill %1 to %4 in order, so ("air on dry bulb temperature", -20, 60) reads "greater
// than -20°C and less than 60°C".
QString rangeMessage(const QString& what, int low, int high)
{
    return QStringLiteral("The %1 must be greater than %2%4 and less than %3%4.")
        .arg(what)
        .arg(low)
        .arg(high)
        .arg(kDegrees);
}

// The dry bulb is always checked, followed by either the wet bulb or the RH depending on
// wetBulbInput, never both.
std::optional<Refusal> checkStateOne(const DesignEntry& e)
{
    if (auto r = checkTemperature(e.db1, -20, 60, "txtDB1",
                                  QStringLiteral("Air On Dry Bulb Temperature Non-Numeric"),
                                  QStringLiteral("The air on dry bulb temperature must be numeric."),
                                  QStringLiteral("Air On Dry Bulb Temperature Out of Range"),
                                  rangeMessage(QStringLiteral("air on dry bulb temperature"), -20, 60))) {
        return r;
    }
    if (e.wetBulbInput) {
        return checkTemperature(e.wb1, -20, 60, "txtWB1",
                                QStringLiteral("Air On Wet Bulb Temperature Non-Numeric"),
                                QStringLiteral("The air on wet bulb temperature must be numeric."),
                                QStringLiteral("Air On Wet Bulb Temperature Out of Range"),
                                rangeMessage(QStringLiteral("air on wet bulb temperature"), -20, 60));
    }
    return checkHumidity(e.rh1, "txtRH1", QStringLiteral("On"));
}

std::optional<Refusal> checkLeavingSide(const DesignEntry& e)
{
    // Outside selection mode only the dry bulb at 3 is checked; with RH input the limits narrow to
    // (-10, 50), so 50 is refused and 49.9 passes.
    if (!e.selectMode) {
        // The air off the cooling coil; with RH input the engine's saturation curve
        // is only fitted from -10 to 50 degC.
        const int low = e.wetBulbInput ? -20 : -10;
        const int high = e.wetBulbInput ? 60 : 50;
        return checkTemperature(e.db3, low, high, "txtDB3",
                                QStringLiteral("Dry Bulb 3 Temperature Non-Numeric"),
                                QStringLiteral("The dry bulb temperature at 3 must be numeric."),
                                QStringLiteral("Dry Bulb 3 Temperature Out of Range"),
                                rangeMessage(QStringLiteral("dry bulb temperature at 3"), low, high));
    }
    // In selection mode the air off is checked like the air on: the dry bulb at 4, then the wet
    // bulb or RH at 4.
    if (auto r =
            checkTemperature(e.db4, -20, 60, "txtDB4", QStringLiteral("Dry Bulb 4 Temperature Non-Numeric"),
                             QStringLiteral("The dry bulb temperature at 4 must be numeric."),
                             QStringLiteral("Dry Bulb 4 Temperature Out of Range"),
                             rangeMessage(QStringLiteral("dry bulb temperature at 4"), -20, 60))) {
        return r;
    }
    if (e.wetBulbInput) {
        return checkTemperature(e.wb4, -20, 60, "txtWB4",
                                QStringLiteral("Air Off Wet Bulb Temperature Non-Numeric"),
                                QStringLiteral("The air off wet bulb temperature must be numeric."),
                                QStringLiteral("Air Off Wet Bulb Temperature Out of Range"),
                                rangeMessage(QStringLiteral("air off wet bulb temperature"), -20, 60));
    }
    return checkHumidity(e.rh4, "txtRH4", QStringLiteral("Off"));
}

Refusal wetAboveDry(int state, const char* box)
{
    return refuse(
        QStringLiteral("WB > DB"),
        QStringLiteral("Wet Bulb temperature at %1 cannot be greater than Dry Bulb temperature at %1. "
                       "Please enter another value.")
            .arg(state),
        box);
}

Refusal wetTooLow(int state, const char* box)
{
    return refuse(QStringLiteral("WB Too Low"),
                  QStringLiteral("Wet bulb temperature at %1 is too low. Please enter a higher wet bulb "
                                 "temperature.")
                      .arg(state),
                  box);
}

// With wet-bulb input the air on (both modes) and, in selection, the air off must
// have a wet bulb at or below their dry bulb. The air on is checked in selection
// too: the engine would otherwise work on air wetter than saturated.
std::optional<Refusal> checkWetAboveDry(const DesignEntry& e)
{
    if (!e.wetBulbInput) {
        return std::nullopt;
    }
    // With wet-bulb input, the earlier steps have already proved wb1 and db1 numeric, and in
    // selection mode wb4 and db4 too; outside selection the second test stops at selectMode before
    // reading wb4.
    if (*readNumber(e.wb1) > *readNumber(e.db1)) {
        return wetAboveDry(1, "txtWB1");
    }
    // Only a wet bulb strictly above the dry bulb is refused, so equal readings pass.
    if (e.selectMode && *readNumber(e.wb4) > *readNumber(e.db4)) {
        return wetAboveDry(4, "txtWB4");
    }
    return std::nullopt;
}

std::optional<Refusal> checkWetTooLow(const DesignEntry& e)
{
    if (!e.wetBulbInput) {
        return std::nullopt;
    }
    // Compared in float, the type lowestWetBulb works in.
    const auto below = [](const QString& wet, const QString& dry) {
        return static_cast<float>(*readNumber(wet)) < lowestWetBulb(static_cast<float>(*readNumber(dry)));
    };
    if (below(e.wb1, e.db1)) {
        return wetTooLow(1, "txtWB1");
    }
    if (e.selectMode && below(e.wb4, e.db4)) {
        return wetTooLow(4, "txtWB4");
    }
    return std::nullopt;
}

bool isFinType(const QString& text)
{
    // A fin type is valid only when its text is found among FinType's named values.
    return findText<FinType>(text.toStdString()).has_value();
}

std::optional<Refusal> checkConstruction(const DesignEntry& e)
{
    if (!isFinType(e.finType)) {
        return refuse(
            QStringLiteral("Illegal Heat Pipe Fin Type"),
            QStringLiteral("Heat pipe fin type must be Louvre or Ripple. Please select using the drop "
                           "down list."),
            "cmbFinType", false);
    }
    // The rows and fins per inch are checked only outside selection mode.
    if (!e.selectMode) {
        // QStringList::contains compares whole strings case-sensitively, so an entry such as " 2"
        // with a leading space is refused.
        if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(e.rows)) {
            return refuse(
                QStringLiteral("Illegal Heat Pipe Number of Rows"),
                QStringLiteral("Heat pipe number of rows must be 1, 2 or 3. Please select using the "
                               "drop down list."),
                "cmbRows", false);
        }
        // A rating needs the fin spacing as much as the rows: without it the engine
        // would rate a heat pipe with no fins.
        if (!QStringList{QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")}
                 .contains(e.fpi)) {
            return refuse(
                QStringLiteral("Illegal Heat Pipe Fins Per Inch"),
                QStringLiteral("Heat pipe fins per inch must be 6, 8, 10 or 12. Please select using "
                               "the drop down list."),
                "cmbFPI", false);
        }
    }
    // The cooling coil's fin type matters only when a coil other than the heat pipe alone is
    // chosen.
    if (e.coil != CoilOption::HeatPipeOnly && !isFinType(e.finTypeCC)) {
        return refuse(
            QStringLiteral("Illegal Cooling Coil Fin Type"),
            QStringLiteral("Cooling coil fin type must be Louvre or Ripple. Please select using the "
                           "drop down list."),
            "cmbFinTypeCC", false);
    }
    return std::nullopt;
}

std::optional<Refusal> checkFluidTemperatures(const DesignEntry& e)
{
    if (e.coil == CoilOption::ChilledWater) {
        const auto inlet = readNumber(e.winTemp);
        if (!inlet) {
            return refuse(QStringLiteral("Water Inlet Temperature Non-Numeric"),
                          QStringLiteral("The water inlet temperature must be numeric."), "txtWinTemp");
        }
        // The range is 0 inclusive to 30 exclusive: 0 passes and 30 is refused, as the message
        // says.
        if (*inlet < 0 || *inlet >= 30) {
            return refuse(QStringLiteral("Water Inlet Temp Not Valid"),
                          QStringLiteral("Chilled water inlet temperature out of range. Please enter a value "
                                         "greater than or equal to 0%1 and less than 30%1.")
                              .arg(kDegrees),
                          "txtWinTemp");
        }
        const auto outlet = readNumber(e.woutTemp);
        if (!outlet) {
            return refuse(QStringLiteral("Water Outlet Temperature Non-Numeric"),
                          QStringLiteral("The water outlet temperature must be numeric."), "txtWoutTemp");
        }
        if (*outlet < 0 || *outlet >= 30) {
            return refuse(
                QStringLiteral("Outlet Water Temp Invalid"),
                QStringLiteral("Chilled water outlet temperature out of range. Please enter a value "
                               "greater than or equal to 0%1 and less than 30%1.")
                    .arg(kDegrees),
                "txtWoutTemp");
        }
    }
    if (e.coil == CoilOption::Refrigerant) {
        const auto evaporating = readNumber(e.evapTemp);
        if (!evaporating) {
            return refuse(QStringLiteral("Evaporation Temperature Non-Numeric"),
                          QStringLiteral("The evaporating temperature must be numeric."), "txtEvapTemp");
        }
        // The evaporating temperature passes from 0 up to, but not including, 15.
        if (*evaporating < 0 || *evaporating >= 15) {
            return refuse(
                QStringLiteral("Evaporating Temp Invalid"),
                QStringLiteral("Evaporating temperature out of range. Please enter a value greater than "
                               "or equal to 0%1 and less than 15%1.")
                    .arg(kDegrees),
                "txtEvapTemp");
        }
    }
    // Both dereferences rely on the chilled-water branch above having proved both temperatures
    // numeric; equal inlet and outlet temperatures are refused.
    if (e.coil == CoilOption::ChilledWater && *readNumber(e.winTemp) >= *readNumber(e.woutTemp)) {
        return refuse(
            QStringLiteral("Water Inlet Temp > Water Outlet Temp"),
            QStringLiteral("For a chilled water cooling coil, the inlet water temperature must be less "
                           "than the outlet water temperature."),
            "txtWinTemp");
    }
    return std::nullopt;
}

// An empty box is a unit at sea level; otherwise an altitude whose standard
// pressure the engine takes.
std::optional<Refusal> checkSiteAltitude(const QString& text)
{
    // A box holding only spaces counts as empty.
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const auto altitude = readNumber(text);
    if (!altitude) {
        return refuse(QStringLiteral("Site Altitude Non-Numeric"),
                      QStringLiteral("Site altitude must be numeric. Please enter a numeric value, or leave "
                                     "the box empty for a unit at sea level."),
                      "txtSiteAltitude");
    }
    // Both ends are included, so -690 and 4200 pass.
    if (*altitude < -690 || *altitude > 4200) {
        return refuse(QStringLiteral("Site Altitude Out of Range"),
                      QStringLiteral("Site altitude out of range. Please enter a value between -690m and "
                                     "4200m, or leave the box empty for a unit at sea level."),
                      "txtSiteAltitude");
    }
    return std::nullopt;
}

std::optional<Refusal> checkSizeAndFlow(const DesignEntry& e)
{
    const auto width = readNumber(e.width);
    if (!width) {
        return refuse(QStringLiteral("Coil Width Non-Numeric"),
                      QStringLiteral("Coil width must be numeric. Please enter a numeric value."),
                      "txtWidth");
    }
    // 100 and 3000 are both accepted.
    if (*width < 100 || *width > 3000) {
        return refuse(
            QStringLiteral("Coil Width Out of Range"),
            QStringLiteral("Coil width out of range. Please enter a value between 100mm and 3000mm. "
                           "Please contact Ardel for coil sizes outside this range."),
            "txtWidth");
    }
    const auto airFlow = readNumber(e.airFlow);
    if (!airFlow) {
        return refuse(QStringLiteral("Air Volume Non-Numeric"),
                      QStringLiteral("Air volume must be numeric. Please enter a numeric value."),
                      "txtAirVol");
    }
    // The bounds 0.1 and 25 are inclusive.
    if (*airFlow < 0.1 || *airFlow > 25) {
        return refuse(
            QStringLiteral("Air Volume Out of Range"),
            QStringLiteral("Air volume out of range. Please enter a value between 0.1 m\u00b3/s and 25 "
                           "m\u00b3/s. "),
            "txtAirVol");
    }
    // The text must match one of FinMat's texts exactly.
    if (!allTexts<FinMat>().contains(e.finMaterial)) {
        return refuse(
            QStringLiteral("Illegal Fin Material"),
            QStringLiteral("Fin material must be Aluminium, Copper, Vinyl or Blygold. Please select "
                           "using the drop down list."),
            "cmbFinMatCC", false);
    }
    // Blygold is allowed only on a heat pipe without a cooling coil.
    if (e.coil != CoilOption::HeatPipeOnly && e.finMaterial == qText(FinMat::Blygold)) {
        return refuse(QStringLiteral("Illegal Fin Material"),
                      QStringLiteral("Blygold not available on combined cooling coil/heatpipe."),
                      "cmbFinMatCC", false);
    }
    return checkSiteAltitude(e.siteAltitude);
}

} // namespace

// Example: a dry bulb of 20 gives -1.36 + 13.208 - 5.8976 = 5.9504, so a wet bulb of 5.9 is
// refused as too low while 6 passes.
float lowestWetBulb(float dryBulb)
{
    const double t = dryBulb;
    return static_cast<float>(-0.0034 * t * t + 0.6604 * t - 5.8976);
}

CheckOutcome checkDesignEntry(const DesignEntry& e)
{
    CheckOutcome outcome;
    // All six functions share one signature; the first non-empty result is returned, and later
    // checks never see input an earlier one refused.
    for (const auto& step : {checkStateOne, checkLeavingSide, checkWetAboveDry, checkConstruction,
                             checkFluidTemperatures, checkWetTooLow}) {
        outcome.refusal = step(e);
        if (outcome.refusal) {
            return outcome;
        }
    }
    const auto height = readNumber(e.height);
    if (!height) {
        outcome.refusal =
            refuse(QStringLiteral("Coil Height Non-Numeric"),
                   QStringLiteral("Coil height must be numeric. Please enter a numeric value."), "txtHeight");
        return outcome;
    }
    // The engine holds whole millimetres from 100 to 4000 (the box's number is rounded
    // half to even); anything else is refused here with the range, before the
    // two-section notice, which is for tall coils only.
    if (!(*height >= kLeastHeight_mm - 0.5 && *height <= kMostHeight_mm + 0.5)) {
        outcome.refusal = refuse(
            QStringLiteral("Coil Height Out of Range"),
            QStringLiteral("Coil height out of range. Please enter a value between 100mm and 4000mm "
                           "(above 1910mm the coil is supplied in two sections). Please contact Ardel for "
                           "coil sizes outside this range."),
            "txtHeight");
        return outcome;
    }
    // The height is compared unrounded; a bin-data entry never gets the notice, whatever its
    // height.
    outcome.twoSectionNotice = *height > kOneSectionHeight_mm && !e.usingBinData;
    // This replaces the refusal with checkSizeAndFlow's result, which is empty when everything
    // passes, so the notice can come with or without a refusal.
    outcome.refusal = checkSizeAndFlow(e);
    return outcome;
}

} // namespace vexa::app
