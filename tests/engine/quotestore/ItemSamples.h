/*
 * Shared test data for item round trips. It is a table of every Item property, each row holding a
 * setter, a reader that renders the value as text, and the text the property should read after a
 * save and a load. The row macros build the three functions from one property name, so the name,
 * the setter and the getter can never disagree. sampleItem builds a fully set item from the same
 * table. The tests use expected for round trips and read to compare two items with each other.
 */
#pragma once

#include "engine/common/NumberText.h"
#include "engine/quotestore/Item.h"

#include <functional>
#include <string>
#include <vector>

namespace vexa::test {

// One property of Item: how a test sets it, how it reads back as text, and the
// text expected after a save and a load. Properties without a column read back
// as 0, texts come back trimmed, and a loaded item is keyed by its number.
struct PropertyCase {
    // The stringized property name; tests match on it to skip ID, ItemNo and Mark.
    const char* name;
    // Writes this row's own value into an item.
    std::function<void(Item&)> set;
    // Renders the property as text, so every kind of property compares as a string.
    std::function<std::string(const Item&)> read;
    // Text that read should give for an item that has been through the store.
    std::string expected;
};

// clang-format off
#define NUMBER_ROW(P, V, E) {#P, [](Item& i) { i.set##P(V); }, [](const Item& i) { return num::shortestText(static_cast<double>(i.P())); }, num::shortestText(static_cast<double>(E))}
// NUMBER_ROW reads and expects through num::shortestText of a double, so an integer property and
// its literal render alike. TEXT_ROW takes E verbatim, which lets a row expect other text than it
// sets; Mark is set with surrounding spaces and expected trimmed.
#define TEXT_ROW(P, V, E)   {#P, [](Item& i) { i.set##P(V); }, [](const Item& i) { return std::string(i.P()); }, E}
// #V stringizes the literal true or false, giving exactly the text read produces.
#define FLAG_ROW(P, V)      {#P, [](Item& i) { i.set##P(V); }, [](const Item& i) { return std::string(i.P() ? "true" : "false"); }, #V}
// The expected text is built from V itself, so an enumeration row always expects the value it
// sets.
#define ENUM_ROW(P, V)      {#P, [](Item& i) { i.set##P(V); }, [](const Item& i) { return std::to_string(static_cast<int>(i.P())); }, std::to_string(static_cast<int>(V))}

// All 85 properties, each with a value of its own.
inline const std::vector<PropertyCase>& itemProperties()
{
    // Built once, on the first call, and shared by every test that calls it. The rows whose
    // expected text differs from the value set are ID (keyed "1" from the number), ItemNo (9 is
    // replaced by the first number, 1), Mark (trimmed), and TubesHigh, ExWorksPrice_Foreign and
    // TotalPressureDrop (read back as 0).
    static const std::vector<PropertyCase> cases = {
        TEXT_ROW(ID, "7", "1"),
        NUMBER_ROW(DB1, 27.15, 27.15),
        NUMBER_ROW(DB2, 19.35, 19.35),
        NUMBER_ROW(DB3, 14.05, 14.05),
        NUMBER_ROW(DB4, 22.45, 22.45),
        NUMBER_ROW(WB1, 21.6, 21.6),
        NUMBER_ROW(WB2, 16.05, 16.05),
        NUMBER_ROW(WB3, 13.85, 13.85),
        NUMBER_ROW(WB4, 15.75, 15.75),
        NUMBER_ROW(RH1, 55.5, 55.5),
        NUMBER_ROW(RH2, 61.0, 61.0),
        NUMBER_ROW(RH3, 95.0, 95.0),
        NUMBER_ROW(RH4, 58.0, 58.0),
        NUMBER_ROW(E1, 61.37, 61.37),
        NUMBER_ROW(E2, 45.2, 45.2),
        NUMBER_ROW(E3, 39.11, 39.11),
        NUMBER_ROW(E4, 44.02, 44.02),
        NUMBER_ROW(HR1, 0.0159, 0.0159),
        NUMBER_ROW(HR2, 0.0116, 0.0116),
        NUMBER_ROW(HR3, 0.0095, 0.0095),
        NUMBER_ROW(HR4, 0.0102, 0.0102),
        NUMBER_ROW(PreCoolSaving, 12.3, 12.3),
        NUMBER_ROW(Duty, 48.9, 48.9),
        NUMBER_ROW(ReHeatSaving, 11.7, 11.7),
        NUMBER_ROW(Margin, 35, 35),
        NUMBER_ROW(AirFlowRate, 2.45, 2.45),
        NUMBER_ROW(Height, 1200, 1200),
        NUMBER_ROW(Width, 1850, 1850),
        NUMBER_ROW(BarometricPressure, 101.325, 101.325),
        TEXT_ROW(FinMaterial, "Copper", "Copper"),
        TEXT_ROW(FinType_HP, "Ripple", "Ripple"),
        NUMBER_ROW(Rows_HP, 3, 3),
        NUMBER_ROW(FPI_HP, 10, 10),
        TEXT_ROW(TubeDiameter_HP, "12", "12"),
        NUMBER_ROW(AirVelocity, 2.5, 2.5),
        NUMBER_ROW(Effectivness, 52.4, 52.4),
        NUMBER_ROW(PressureDrop, 118, 118),
        ENUM_ROW(OptHeatpipeType, Heatpipe::Chilled_Water),
        ENUM_ROW(OptMode, SELECTorRATE::Rating_Mode),
        ENUM_ROW(OptWetBulb, WBorRH::Relative_Humidity),
        ENUM_ROW(CasingMaterial, CasingMat::Stainless),
        ENUM_ROW(HeatpipeStyle, HeatpipeStyling::Straight_Heatpipe),
        NUMBER_ROW(TubesHigh, 32, 0),
        TEXT_ROW(Sizes, "2050 W x 1420 H x 480 D", "2050 W x 1420 H x 480 D"),
        NUMBER_ROW(Weight, 742, 742),
        TEXT_ROW(Country_City, "U.A.E.", "U.A.E."),
        NUMBER_ROW(ExchangeRate, 4.6825, 4.6825),
        NUMBER_ROW(EnergyCost, 0.1425, 0.1425),
        NUMBER_ROW(AnnualRunningHours, 4380, 4380),
        NUMBER_ROW(AnnualPrecoolSaving, 2154.6, 2154.6),
        NUMBER_ROW(AnnualReheatSaving, 1987.25, 1987.25),
        FLAG_ROW(OptUseBinData, true),
        NUMBER_ROW(AnnualEnergySaving, 4141.85, 4141.85),
        NUMBER_ROW(PaybackPeriod, 3, 3),
        NUMBER_ROW(AdditionalCosting, 250.5, 250.5),
        NUMBER_ROW(ExWorksPrice_UK, 6874.125, 6874.125),
        NUMBER_ROW(ExWorksPrice_Foreign, 32188.1, 0),
        NUMBER_ROW(Qty, 4, 4),
        TEXT_ROW(HeatpipeCode, "12HP 10. 3- 32Tx 1850", "12HP 10. 3- 32Tx 1850"),
        TEXT_ROW(FinTypeInfo_HP, "0.15 / COPPER / RIPPLE", "0.15 / COPPER / RIPPLE"),
        TEXT_ROW(Mark, "  AHU-3 (roof) ", "AHU-3 (roof)"),
        ENUM_ROW(DrainpanType, Drainpan::Sloping),
        FLAG_ROW(Deleted, false),
        NUMBER_ROW(ItemNo, 9, 1),
        ENUM_ROW(Handing, AirFlowDirection::L),
        ENUM_ROW(Refrigerant, Ref::R22),
        TEXT_ROW(FinType_CC, "Louvre", "Louvre"),
        NUMBER_ROW(FPI_CC, 12, 12),
        NUMBER_ROW(Rows_CC, 6, 6),
        FLAG_ROW(Eliminators, true),
        TEXT_ROW(FinTypeInfo_CC, "0.15 / COPPER / LOUVRE", "0.15 / COPPER / LOUVRE"),
        FLAG_ROW(StainlessSteelDrainpan, true),
        ENUM_ROW(Orientation, Orient::Ver),
        NUMBER_ROW(InletWaterTemp, 6.5, 6.5),
        NUMBER_ROW(OutletWaterTemp, 12, 12),
        NUMBER_ROW(AirPressureDrop, 96, 96),
        NUMBER_ROW(FluidPressureDrop, 38.4, 38.4),
        NUMBER_ROW(TotalPressureDrop, 214, 0),
        NUMBER_ROW(EvaporatingTemp, 4.5, 4.5),
        TEXT_ROW(CoilCode, "12HP 12. 6- 32Tx 1850", "12HP 12. 6- 32Tx 1850"),
        TEXT_ROW(ConnectionSize, "54 mm", "54 mm"),
        TEXT_ROW(InletConnectionSize, "22 mm", "22 mm"),
        TEXT_ROW(OutletConnectionSize, "42 mm", "42 mm"),
        TEXT_ROW(ProgramVersion, "4.3", "4.3"),
        TEXT_ROW(EngineInputs, "VexaEngineInputs=1\nMain.TubeDiameter= 12 \n", "VexaEngineInputs=1\nMain.TubeDiameter= 12 \n"),
    };
    // The reference stays valid for the whole run.
    return cases;
}

#undef NUMBER_ROW
#undef TEXT_ROW
#undef FLAG_ROW
#undef ENUM_ROW
// clang-format on

// An item with every property of the table set but its key, which Items.Add
// gives it from its number.
inline Item sampleItem()
{
    // Each remaining setter runs once, in table order, so the item carries ItemNo 9 and the
    // untrimmed mark until a test or the store changes them.
    Item item;
    for (const PropertyCase& property : itemProperties()) {
        // ID is skipped so that Items.Add keys the item from its number and does not use the "7"
        // from the table.
        if (std::string(property.name) != "ID") {
            property.set(item);
        }
    }
    return item;
}

} // namespace vexa::test
