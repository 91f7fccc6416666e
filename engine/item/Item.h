#pragma once

#include "engine/state/Enumerations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace vexa {

class Item;

// How a row of the item's column table reaches the item table (NewItem).
enum class ItemWrite {
    InsertOnly,  // written when the row is inserted, never again
    Always,      // written on every save, a change kept in the history
    Bookkeeping, // written on every save, left out of the history
    ReadOnly,    // read, but written by the store itself (RowVersion)
    Unstored,    // a property without a column
};

// The key of the row an item is written into: the values of the columns that are
// not the item's own.
struct ItemKey {
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
};

// The flag column of one kind of unit: true for the item's kind, false for the
// others, and no value (the column is left as it is) for a kind outside the three.
std::optional<bool> unitFlag(const Item& item, Heatpipe kind);

// clang-format off
// The quotation item's column table: one row per property and per column of the
// item table, in the order of NewItem's columns (the properties without a column
// last). It declares the item's fields and their accessors and drives the select
// list, the insert and update lists, the reading of a row, the history, the copy
// of an issued revision, `vexa quote show` and the View window's rows.
//
//   F(Name, Type, "Column", Codec, Written, Json, View)   a field: the member m_Name,
//                                                        Name() and setName(value)
//   P(Name, Type, "Column", Codec, Written, Json, View)   a property whose accessors
//                                                        are written by hand below
//   S("Column", value, Codec, Written, View)             a column computed from the
//                                                        item (or its key) when written
//
// Codec: how the value is written to and read from its column (the store's
//   `store::codec`): Value (a number or flag as it is), Text (trimmed when read),
//   OptionalText (NULL when empty), ExactText (NULL when empty, read untrimmed),
//   or an enumeration's own codec. Unstored for a property without a column.
// Json: the property's place in `vexa quote show`'s object (1 first; 0 = left out).
// View: ITEM_VIEW(place, "tab", "SECTION", "Caption", Format, ShownWhen) for a row of
//   the View window (in the order of the places; the app's `viewformat` and
//   `viewshown` name the formats and conditions), or NO_VIEW.
#define NO_VIEW (0, "", "", "", Text, Always)
#define ITEM_VIEW(place, tab, section, caption, format, shown) (place, tab, section, caption, format, shown)
#define VEXA_ITEM_GENERAL "Schematic / General"
#define VEXA_ITEM_COIL "Heatpipe / Cooling Coil"
#define VEXA_ITEM_OPTIONS "Options"

#define VEXA_ITEM_COLUMNS(F, P, S) \
    S("PrimaryKey",                key.uniqueKey,  Value, InsertOnly, NO_VIEW) \
    /* number within the quotation, from 1 */ \
    F(ItemNo,     int32_t,     "Item",             Value, InsertOnly, 64, NO_VIEW) \
    S("QuotationNumber",           key.quoteNumber, Value, InsertOnly, NO_VIEW) \
    /* the customer's mark */ \
    F(Mark,       std::string, "Mark",             Text,  InsertOnly, 61, NO_VIEW) \
    P(Handing,    AirFlowDirection, "Handing",     HandingChoice, InsertOnly, 65, NO_VIEW) \
    P(Refrigerant, Ref,        "Refrigerant",      RefrigerantChoice, InsertOnly, 66, NO_VIEW) \
    S("SpecialFeatures",           std::string(),  Text,  InsertOnly, NO_VIEW) \
    /* dry bulb, wet bulb, degC */ \
    F(DB1,        double,      "DryBulb_1",        Value, Always, 2,  ITEM_VIEW(90,  VEXA_ITEM_GENERAL, "CONDITIONS", "Air On Precool DB (ºC):", Plain, Always)) \
    F(DB2,        double,      "DryBulb_2",        Value, Always, 3,  ITEM_VIEW(110, VEXA_ITEM_GENERAL, "CONDITIONS", "Air Off Precool DB (ºC):", Plain, Always)) \
    F(DB3,        double,      "DryBulb_3",        Value, Always, 4,  ITEM_VIEW(130, VEXA_ITEM_GENERAL, "CONDITIONS", "Air On Reheat DB (ºC):", Plain, Always)) \
    F(DB4,        double,      "DryBulb_4",        Value, Always, 5,  ITEM_VIEW(150, VEXA_ITEM_GENERAL, "CONDITIONS", "Air Off Reheat DB (ºC):", Plain, Always)) \
    F(WB1,        double,      "WetBulb_1",        Value, Always, 6,  ITEM_VIEW(100, VEXA_ITEM_GENERAL, "CONDITIONS", "Air On Precool WB (ºC):", Plain, Always)) \
    F(WB2,        double,      "WetBulb_2",        Value, Always, 7,  ITEM_VIEW(120, VEXA_ITEM_GENERAL, "CONDITIONS", "Air Off Precool WB (ºC):", Plain, Always)) \
    F(WB3,        double,      "WetBulb_3",        Value, Always, 8,  ITEM_VIEW(140, VEXA_ITEM_GENERAL, "CONDITIONS", "Air On Reheat WB (ºC):", Plain, Always)) \
    F(WB4,        double,      "WetBulb_4",        Value, Always, 9,  ITEM_VIEW(160, VEXA_ITEM_GENERAL, "CONDITIONS", "Air Off Reheat WB (ºC):", Plain, Always)) \
    /* enthalpy */ \
    F(E1,         double,      "Enthalpy_1",       Value, Always, 14, NO_VIEW) \
    F(E2,         double,      "Enthalpy_2",       Value, Always, 15, NO_VIEW) \
    F(E3,         double,      "Enthalpy_3",       Value, Always, 16, NO_VIEW) \
    F(E4,         double,      "Enthalpy_4",       Value, Always, 17, NO_VIEW) \
    /* relative humidity, % */ \
    F(RH1,        double,      "RelativeHumidity_1", Value, Always, 10, NO_VIEW) \
    F(RH2,        double,      "RelativeHumidity_2", Value, Always, 11, NO_VIEW) \
    F(RH3,        double,      "RelativeHumidity_3", Value, Always, 12, NO_VIEW) \
    F(RH4,        double,      "RelativeHumidity_4", Value, Always, 13, NO_VIEW) \
    /* humidity ratio */ \
    F(HR1,        double,      "HumidityRatio_1",  Value, Always, 18, NO_VIEW) \
    F(HR2,        double,      "HumidityRatio_2",  Value, Always, 19, NO_VIEW) \
    F(HR3,        double,      "HumidityRatio_3",  Value, Always, 20, NO_VIEW) \
    F(HR4,        double,      "HumidityRatio_4",  Value, Always, 21, NO_VIEW) \
    /* finned height and width, mm */ \
    F(Height,     int16_t,     "CoilHeight",       Value, Always, 27, ITEM_VIEW(20, VEXA_ITEM_GENERAL, "GENERAL", "Coil Height (mm):", Whole, Always)) \
    F(Width,      int16_t,     "CoilWidth",        Value, Always, 28, ITEM_VIEW(30, VEXA_ITEM_GENERAL, "GENERAL", "Coil Width (mm):", Whole, Always)) \
    /* m3/s */ \
    F(AirFlowRate, double,     "AirVolume",        Value, Always, 26, ITEM_VIEW(10, VEXA_ITEM_GENERAL, "GENERAL", "Air Flow Rate (m³/s):", Plain, Always)) \
    /* face velocity */ \
    F(AirVelocity, double,     "AirVelocity",      Value, Always, 35, NO_VIEW) \
    F(BarometricPressure, double, "BarometricPressure", Value, Always, 29, ITEM_VIEW(40, VEXA_ITEM_GENERAL, "GENERAL", "Barometric Pressure:", Plain, Always)) \
    F(FinMaterial, std::string, "FinMaterial",     Text,  Always, 30, ITEM_VIEW(50, VEXA_ITEM_GENERAL, "GENERAL", "Fin Material:", Text, Always)) \
    F(TubeDiameter_HP, std::string, "TubeDiameter", Text, Always, 34, NO_VIEW) \
    F(FinType_HP, std::string, "FinType_HP",       Text,  Always, 31, ITEM_VIEW(170, VEXA_ITEM_COIL, "HEATPIPE", "Fin Type:", Text, Always)) \
    F(FPI_HP,     int16_t,     "FPI_HP",           Value, Always, 33, ITEM_VIEW(190, VEXA_ITEM_COIL, "HEATPIPE", "FPI:", Whole, Always)) \
    F(Rows_HP,    int16_t,     "NoOfRows_HP",      Value, Always, 32, ITEM_VIEW(180, VEXA_ITEM_COIL, "HEATPIPE", "Rows:", Whole, Always)) \
    /* heat pipe effectiveness, % */ \
    F(Effectivness, double,    "Effectiveness",    Value, Always, 36, NO_VIEW) \
    /* heat pipe air pressure drop, Pa */ \
    F(PressureDrop, double,    "PressureDrop",     Value, Always, 37, ITEM_VIEW(200, VEXA_ITEM_COIL, "HEATPIPE", "Pressure Drop (Pa):", Plain, Always)) \
    /* the kind of unit: one flag column each (read from the first two) */ \
    F(OptHeatpipeType, Heatpipe, "OptHeatpipeOnly", HeatpipeUnit, Always, 38, NO_VIEW) \
    S("OptChilledWater",           unitFlag(item, Heatpipe::Chilled_Water), Value, Always, NO_VIEW) \
    S("OptRefrigerant",            unitFlag(item, Heatpipe::Refrigerant), Value, Always, NO_VIEW) \
    F(CasingMaterial, CasingMat, "CasingMaterial", CasingChoice, Always, 41, ITEM_VIEW(320, VEXA_ITEM_OPTIONS, "OPTIONS", "Casing Material:", Casing, Always)) \
    F(HeatpipeStyle, HeatpipeStyling, "Heatpipe",  StyleChoice, Always, 42, ITEM_VIEW(330, VEXA_ITEM_OPTIONS, "OPTIONS", "Heatpipe:", UnitStyle, Always)) \
    F(Country_City, std::string, "Country",        Text,  Always, 46, NO_VIEW) \
    F(ExchangeRate, double,    "ExchangeRate",     Value, Always, 47, NO_VIEW) \
    F(AnnualRunningHours, double, "AnnualRunningHours", Value, Always, 49, NO_VIEW) \
    F(EnergyCost, double,      "EnergyCost",       Value, Always, 48, NO_VIEW) \
    F(AnnualPrecoolSaving, double, "AnnualPrecoolSaving", Value, Always, 50, NO_VIEW) \
    F(AnnualReheatSaving, double, "AnnualReheatSaving", Value, Always, 51, NO_VIEW) \
    F(AnnualEnergySaving, double, "AnnualCostSaving", Value, Always, 53, NO_VIEW) \
    F(PaybackPeriod, int32_t,  "PaybackPeriod",    Value, Always, 54, NO_VIEW) \
    /* overall size text */ \
    F(Sizes,      std::string, "Size",             Text,  Always, 44, ITEM_VIEW(380, VEXA_ITEM_OPTIONS, "OPTIONS", "Size:", Text, Always)) \
    F(Weight,     int16_t,     "Weight",           Value, Always, 45, ITEM_VIEW(390, VEXA_ITEM_OPTIONS, "OPTIONS", "Weight:", Whole, Always)) \
    F(AdditionalCosting, double, "AddionalCosts",  Value, Always, 55, NO_VIEW) \
    /* pounds each */ \
    F(ExWorksPrice_UK, double, "ExWorksPrice",     Value, Always, 56, ITEM_VIEW(400, VEXA_ITEM_OPTIONS, "OPTIONS", "Ex-works Price Each (£):", Plain, Always)) \
    S("Price",                     0,              Value, Always, NO_VIEW) \
    F(OptWetBulb, WBorRH,      "OptWetBulb",       WetBulbFlag, Always, 40, NO_VIEW) \
    F(OptMode,    SELECTorRATE, "OptSelect",       SelectFlag, Always, 39, NO_VIEW) \
    S("OptHorseshoe",              item.HeatpipeStyle() != HeatpipeStyling::Straight_Heatpipe, Value, Always, NO_VIEW) \
    S("OptStraight",               item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe, Value, Always, NO_VIEW) \
    F(Qty,        int32_t,     "Qty",              Value, Always, 58, ITEM_VIEW(410, VEXA_ITEM_OPTIONS, "OPTIONS", "Qty:", Whole, Always)) \
    F(HeatpipeCode, std::string, "HPCoilCode",     Text,  Always, 59, NO_VIEW) \
    F(CoilCode,   std::string, "Description",      Text,  Always, 80, NO_VIEW) \
    F(FinTypeInfo_HP, std::string, "FinTypeInfo",  Text,  Always, 60, NO_VIEW) \
    /* unrounded: the price each times the quantity */ \
    S("TotalPrice",                item.ExWorksPrice_UK() * item.Qty(), Value, Always, ITEM_VIEW(420, VEXA_ITEM_OPTIONS, "OPTIONS", "Total Ex-works Price (£):", Plain, Always)) \
    F(OptUseBinData, bool,     "BinData",          Value, Always, 52, NO_VIEW) \
    S("City",                      item.Country_City(), Text, Always, NO_VIEW) \
    /* gross margin, % */ \
    F(Margin,     double,      "ReducedMargin",    Value, Always, 25, NO_VIEW) \
    /* kW */ \
    F(PreCoolSaving, double,   "PreCoolSaving",    Value, Always, 22, ITEM_VIEW(60, VEXA_ITEM_GENERAL, "CAPACITY", "Precool Saving (kW):", Plain, Always)) \
    /* cooling coil duty, kW */ \
    F(Duty,       double,      "CoolingCoilDuty",  Value, Always, 23, ITEM_VIEW(70, VEXA_ITEM_GENERAL, "CAPACITY", "Cooling Coil Duty (kW):", Plain, Always)) \
    F(ReHeatSaving, double,    "ReHeatSaving",     Value, Always, 24, ITEM_VIEW(80, VEXA_ITEM_GENERAL, "CAPACITY", "Reheat Saving (kW):", Plain, Always)) \
    S("TubeWeight_HP",             0,              Value, Always, NO_VIEW) \
    S("LabourCost",                0,              Value, Always, NO_VIEW) \
    S("BlockCost",                 0,              Value, Always, NO_VIEW) \
    S("SMCosting",                 0,              Value, Always, NO_VIEW) \
    S("FinWeight",                 0,              Value, Always, NO_VIEW) \
    S("PrimeCost_HP",              0,              Value, Always, NO_VIEW) \
    F(Deleted,    bool,        "Deleted",          ValueNotRead, Always, 63, NO_VIEW) \
    /* read only for a straight unit */ \
    F(Orientation, Orient,     "HorOrVer",         OrientationChoice, Always, 73, ITEM_VIEW(360, VEXA_ITEM_OPTIONS, "OPTIONS", "Orientation:", OrientationName, Straight)) \
    S("ExportPackingPrice",        0,              Value, Always, NO_VIEW) \
    S("ExPackingRequired",         0,              Value, Always, NO_VIEW) \
    /* degC */ \
    F(EvaporatingTemp, double, "EvaporatingTemp",  Value, Always, 79, ITEM_VIEW(290, VEXA_ITEM_COIL, "COOLING COIL", "Evaporating Temp (ºC):", Plain, Refrigerant)) \
    F(FinTypeInfo_CC, std::string, "CoilFinsInfo", Text, Always, 71, NO_VIEW) \
    F(ConnectionSize, std::string, "ConnectionSize", Text, Always, 81, ITEM_VIEW(280, VEXA_ITEM_COIL, "COOLING COIL", "Connection Size:", Text, Water)) \
    F(InletConnectionSize, std::string, "InletConnection", Text, Always, 82, ITEM_VIEW(300, VEXA_ITEM_COIL, "COOLING COIL", "Inlet Connection Size:", Text, Refrigerant)) \
    F(OutletConnectionSize, std::string, "OutletConnection", Text, Always, 83, ITEM_VIEW(310, VEXA_ITEM_COIL, "COOLING COIL", "Outlet Connection Size:", Text, Refrigerant)) \
    S("TubeWeight_CC",             0,              Value, Always, NO_VIEW) \
    S("PrimeCost_CC",              0,              Value, Always, NO_VIEW) \
    /* degC */ \
    F(InletWaterTemp, double,  "InletWaterTemp",   Value, Always, 74, ITEM_VIEW(240, VEXA_ITEM_COIL, "COOLING COIL", "Inlet Water Temp (ºC):", Plain, Water)) \
    F(OutletWaterTemp, double, "OutletWaterTemp",  Value, Always, 75, ITEM_VIEW(250, VEXA_ITEM_COIL, "COOLING COIL", "Outlet Water Temp (ºC):", Plain, Water)) \
    /* Pa */ \
    F(AirPressureDrop, double, "AirPressureDrop",  Value, Always, 76, ITEM_VIEW(260, VEXA_ITEM_COIL, "COOLING COIL", "Air Pressure Drop (Pa):", Plain, WaterOrRefrigerant)) \
    /* kPa */ \
    F(FluidPressureDrop, double, "FluidPressureDrop", Value, Always, 77, ITEM_VIEW(270, VEXA_ITEM_COIL, "COOLING COIL", "Fluid Pressure Drop (kPa):", Plain, Water)) \
    F(FinType_CC, std::string, "FinType_CC",       Text,  Always, 67, ITEM_VIEW(210, VEXA_ITEM_COIL, "COOLING COIL", "Fin Type:", Text, Always)) \
    F(FPI_CC,     int16_t,     "FPI_CC",           Value, Always, 68, ITEM_VIEW(220, VEXA_ITEM_COIL, "COOLING COIL", "FPI:", Whole, Always)) \
    F(Rows_CC,    int16_t,     "NoOfRows_CC",      Value, Always, 69, ITEM_VIEW(230, VEXA_ITEM_COIL, "COOLING COIL", "Rows:", Whole, Always)) \
    F(Eliminators, bool,       "Eliminators",      Value, Always, 70, ITEM_VIEW(370, VEXA_ITEM_OPTIONS, "OPTIONS", "Eliminators:", YesNo, Straight)) \
    F(DrainpanType, Drainpan,  "Drainpan",         DrainpanChoice, Always, 62, ITEM_VIEW(340, VEXA_ITEM_OPTIONS, "OPTIONS", "Drain Pan:", DrainpanName, Always)) \
    F(StainlessSteelDrainpan, bool, "SSDrainpan",  Value, Always, 72, ITEM_VIEW(350, VEXA_ITEM_OPTIONS, "OPTIONS", "Drain Pan Material:", DrainpanMaterial, WithDrainpan)) \
    S("TubeWeight",                0,              Value, Always, NO_VIEW) \
    /* The version of the item's row when it was loaded or last saved: a save over \
       a row whose version has moved on since is refused. */ \
    F(RowVersion, int32_t,     "RowVersion",       Value, ReadOnly, 0, NO_VIEW) \
    /* The program version that calculated the item ("" for items saved before \
       versions were kept). */ \
    F(ProgramVersion, std::string, "ProgramVersion", OptionalText, Bookkeeping, 0, NO_VIEW) \
    /* The engine inputs the item was calculated from, as engineInputsText writes \
       them ("" for items saved before inputs were kept), read back exactly. */ \
    F(EngineInputs, std::string, "EngineInputs",   ExactText, Bookkeeping, 0, NO_VIEW) \
    /* without a column: read back as 0 */ \
    P(ID,         std::string, "",                 Unstored, Unstored, 1,  NO_VIEW) \
    F(TubesHigh,  int16_t,     "",                 Unstored, Unstored, 43, NO_VIEW) \
    /* local currency each */ \
    F(ExWorksPrice_Foreign, double, "",            Unstored, Unstored, 57, NO_VIEW) \
    F(TotalPressureDrop, double, "",               Unstored, Unstored, 78, NO_VIEW)
// clang-format on

// The type a setter takes: texts by reference, the rest by value.
template <typename T>
using ItemParameter = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;

// One quotation item: the design conditions, results, costing, codes and quantity
// of one priced heat pipe unit, carried between the windows, the item table and
// the quotation documents. A plain record: each property reads and writes one
// stored value, except ID (written once) and Handing/Refrigerant (kept as text).
// Its fields and accessors come from the column table above.
class Item {
public:
    // The key in its Items collection. The first let takes effect, later ones are
    // ignored, so an item keeps the key it was added under.
    const std::string& ID() const { return m_ID; }
    void setID(const std::string& value);

    // Throw EngineError 13 (type mismatch) when never set: the stored text is empty.
    AirFlowDirection Handing() const;
    void setHanding(AirFlowDirection value);
    Ref Refrigerant() const;
    void setRefrigerant(Ref value);

#define VEXA_ITEM_ACCESSORS(Name, Type, Column, Codec, Written, Json, View)                                  \
    Type Name() const                                                                                        \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(ItemParameter<Type> value)                                                                \
    {                                                                                                        \
        m_##Name = value;                                                                                    \
    }
#define VEXA_ITEM_NOTHING(...)
    VEXA_ITEM_COLUMNS(VEXA_ITEM_ACCESSORS, VEXA_ITEM_NOTHING, VEXA_ITEM_NOTHING)
#undef VEXA_ITEM_ACCESSORS

private:
    std::string m_ID;
    bool m_idSet = false;
    std::string m_Handing;
    std::string m_Refrigerant;
#define VEXA_ITEM_FIELD(Name, Type, Column, Codec, Written, Json, View) Type m_##Name{};
    VEXA_ITEM_COLUMNS(VEXA_ITEM_FIELD, VEXA_ITEM_NOTHING, VEXA_ITEM_NOTHING)
#undef VEXA_ITEM_FIELD
#undef VEXA_ITEM_NOTHING
};

} // namespace vexa
