#include "engine/quotestore/ItemRow.h"

#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/state/EnumerationText.h"

#include <QHash>
#include <QStringList>

namespace vexa::store {

namespace {

QVariant text(const std::string& value)
{
    return QString::fromStdString(value);
}

// An item saved without a program version or inputs keeps NULL there, as the
// rows saved before they were kept have.
QVariant optionalText(const std::string& value)
{
    return value.empty() ? QVariant(QMetaType::fromType<QString>()) : text(value);
}

// A value outside its enumeration is written as `otherwise`, as rows always were.
template <typename Enum>
QString enumText(Enum value, Enum otherwise)
{
    const std::string_view text = textOf(value).value_or(toText(otherwise));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row is read by column name, so the order of the select list is free.
const QStringList& readColumns()
{
    static const QStringList columns = {QStringLiteral("Item"),
                                        QStringLiteral("RowVersion"),
                                        QStringLiteral("Qty"),
                                        QStringLiteral("PaybackPeriod"),
                                        QStringLiteral("Mark"),
                                        QStringLiteral("FinMaterial"),
                                        QStringLiteral("FinType_HP"),
                                        QStringLiteral("FinType_CC"),
                                        QStringLiteral("ConnectionSize"),
                                        QStringLiteral("TubeDiameter"),
                                        QStringLiteral("Country"),
                                        QStringLiteral("Size"),
                                        QStringLiteral("HPCoilCode"),
                                        QStringLiteral("FinTypeInfo"),
                                        QStringLiteral("CoilFinsInfo"),
                                        QStringLiteral("Description"),
                                        QStringLiteral("InletConnection"),
                                        QStringLiteral("OutletConnection"),
                                        QStringLiteral("DryBulb_1"),
                                        QStringLiteral("DryBulb_2"),
                                        QStringLiteral("DryBulb_3"),
                                        QStringLiteral("DryBulb_4"),
                                        QStringLiteral("WetBulb_1"),
                                        QStringLiteral("WetBulb_2"),
                                        QStringLiteral("WetBulb_3"),
                                        QStringLiteral("WetBulb_4"),
                                        QStringLiteral("Enthalpy_1"),
                                        QStringLiteral("Enthalpy_2"),
                                        QStringLiteral("Enthalpy_3"),
                                        QStringLiteral("Enthalpy_4"),
                                        QStringLiteral("RelativeHumidity_1"),
                                        QStringLiteral("RelativeHumidity_2"),
                                        QStringLiteral("RelativeHumidity_3"),
                                        QStringLiteral("RelativeHumidity_4"),
                                        QStringLiteral("HumidityRatio_1"),
                                        QStringLiteral("HumidityRatio_2"),
                                        QStringLiteral("HumidityRatio_3"),
                                        QStringLiteral("HumidityRatio_4"),
                                        QStringLiteral("CoilHeight"),
                                        QStringLiteral("CoilWidth"),
                                        QStringLiteral("FPI_HP"),
                                        QStringLiteral("FPI_CC"),
                                        QStringLiteral("NoOfRows_HP"),
                                        QStringLiteral("NoOfRows_CC"),
                                        QStringLiteral("Weight"),
                                        QStringLiteral("AirVolume"),
                                        QStringLiteral("AirVelocity"),
                                        QStringLiteral("BarometricPressure"),
                                        QStringLiteral("Effectiveness"),
                                        QStringLiteral("PressureDrop"),
                                        QStringLiteral("ExchangeRate"),
                                        QStringLiteral("AnnualRunningHours"),
                                        QStringLiteral("EnergyCost"),
                                        QStringLiteral("AnnualPrecoolSaving"),
                                        QStringLiteral("AnnualReheatSaving"),
                                        QStringLiteral("AnnualCostSaving"),
                                        QStringLiteral("AddionalCosts"),
                                        QStringLiteral("ExWorksPrice"),
                                        QStringLiteral("ReducedMargin"),
                                        QStringLiteral("PreCoolSaving"),
                                        QStringLiteral("CoolingCoilDuty"),
                                        QStringLiteral("ReHeatSaving"),
                                        QStringLiteral("InletWaterTemp"),
                                        QStringLiteral("OutletWaterTemp"),
                                        QStringLiteral("AirPressureDrop"),
                                        QStringLiteral("FluidPressureDrop"),
                                        QStringLiteral("EvaporatingTemp"),
                                        QStringLiteral("OptHeatpipeOnly"),
                                        QStringLiteral("OptChilledWater"),
                                        QStringLiteral("CasingMaterial"),
                                        QStringLiteral("Heatpipe"),
                                        QStringLiteral("HorOrVer"),
                                        QStringLiteral("OptSelect"),
                                        QStringLiteral("OptWetBulb"),
                                        QStringLiteral("BinData"),
                                        QStringLiteral("Handing"),
                                        QStringLiteral("Refrigerant"),
                                        QStringLiteral("Drainpan"),
                                        QStringLiteral("SSDrainpan"),
                                        QStringLiteral("Eliminators"),
                                        QStringLiteral("ProgramVersion"),
                                        QStringLiteral("EngineInputs")};
    return columns;
}

// The position of a column in the select list: a query's own look-up by name
// builds a record on every call, too slow for a quotation of a few hundred items.
int positionOf(const char* column)
{
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> byName;
        for (int index = 0; index < readColumns().size(); ++index) {
            byName.insert(readColumns().at(index), index);
        }
        return byName;
    }();
    return positions.value(QLatin1String(column), -1);
}

// Reads one column of the current row by name; nulls read as empty or 0.
class RowReader {
public:
    explicit RowReader(const QSqlQuery& query) : m_query(query) {}

    QVariant value(const char* column) const { return m_query.value(positionOf(column)); }
    std::string text(const char* column) const { return value(column).toString().trimmed().toStdString(); }
    double number(const char* column) const
    {
        const QVariant stored = value(column);
        return stored.isNull() ? 0.0 : num::leadingNumber(stored.toString().toStdString());
    }
    // One of an enumeration's texts; an empty column reads as `whenEmpty`, as rows
    // saved without it always have, and any other text is refused by name.
    template <typename Enum>
    Enum choice(const char* column, Enum whenEmpty) const
    {
        const std::string stored = text(column);
        if (stored.empty()) {
            return whenEmpty;
        }
        if (const std::optional<Enum> value = findText<Enum>(stored)) {
            return *value;
        }
        throw StoreError("Reading the quotation's items", "the quotation store",
                         "the column " + std::string(column) + " holds an unknown " +
                             std::string(EnumTable<Enum>::what) + " \"" + stored + "\"");
    }
    int16_t int16(const char* column) const { return num::toInt16(number(column)); }
    int32_t int32(const char* column) const { return num::toInt32(number(column)); }
    double real(const char* column) const
    {
        const QVariant stored = value(column);
        return stored.isNull() ? 0.0 : stored.toDouble();
    }
    // A Boolean column holds true/false (PostgreSQL) or 1/0 (SQLite).
    bool flag(const char* column) const
    {
        const QVariant stored = value(column);
        if (stored.isNull()) {
            return false;
        }
        const QString asText = stored.toString().trimmed().toLower();
        return asText == QLatin1String("true") || asText == QLatin1String("t") ||
               num::leadingNumber(asText.toStdString()) != 0;
    }

private:
    const QSqlQuery& m_query;
};

} // namespace

std::vector<Column> insertOnlyColumns(const Item& item, int32_t uniqueKey, int32_t quoteNumber)
{
    return {
        {QStringLiteral("PrimaryKey"), uniqueKey},
        {QStringLiteral("Item"), item.ItemNo()},
        {QStringLiteral("QuotationNumber"), quoteNumber},
        {QStringLiteral("Mark"), text(item.Mark())},
        {QStringLiteral("Handing"), enumText(item.Handing(), AirFlowDirection::R)},
        {QStringLiteral("Refrigerant"), enumText(item.Refrigerant(), Ref::R134a)},
        {QStringLiteral("SpecialFeatures"), QString(QLatin1String(""))},
    };
}

std::vector<Column> alwaysColumns(const Item& item)
{
    std::vector<Column> columns = {
        {QStringLiteral("DryBulb_1"), item.DB1()},
        {QStringLiteral("DryBulb_2"), item.DB2()},
        {QStringLiteral("DryBulb_3"), item.DB3()},
        {QStringLiteral("DryBulb_4"), item.DB4()},
        {QStringLiteral("WetBulb_1"), item.WB1()},
        {QStringLiteral("WetBulb_2"), item.WB2()},
        {QStringLiteral("WetBulb_3"), item.WB3()},
        {QStringLiteral("WetBulb_4"), item.WB4()},
        {QStringLiteral("Enthalpy_1"), item.E1()},
        {QStringLiteral("Enthalpy_2"), item.E2()},
        {QStringLiteral("Enthalpy_3"), item.E3()},
        {QStringLiteral("Enthalpy_4"), item.E4()},
        {QStringLiteral("RelativeHumidity_1"), item.RH1()},
        {QStringLiteral("RelativeHumidity_2"), item.RH2()},
        {QStringLiteral("RelativeHumidity_3"), item.RH3()},
        {QStringLiteral("RelativeHumidity_4"), item.RH4()},
        {QStringLiteral("HumidityRatio_1"), item.HR1()},
        {QStringLiteral("HumidityRatio_2"), item.HR2()},
        {QStringLiteral("HumidityRatio_3"), item.HR3()},
        {QStringLiteral("HumidityRatio_4"), item.HR4()},
        {QStringLiteral("CoilHeight"), item.Height()},
        {QStringLiteral("CoilWidth"), item.Width()},
        {QStringLiteral("AirVolume"), item.AirFlowRate()},
        {QStringLiteral("AirVelocity"), item.AirVelocity()},
        {QStringLiteral("BarometricPressure"), item.BarometricPressure()},
        {QStringLiteral("FinMaterial"), text(item.FinMaterial())},
        {QStringLiteral("TubeDiameter"), text(item.TubeDiameter_HP())},
        {QStringLiteral("FinType_HP"), text(item.FinType_HP())},
        {QStringLiteral("FPI_HP"), item.FPI_HP()},
        {QStringLiteral("NoOfRows_HP"), item.Rows_HP()},
        {QStringLiteral("Effectiveness"), item.Effectivness()},
        {QStringLiteral("PressureDrop"), item.PressureDrop()},
    };
    switch (item.OptHeatpipeType()) {
    case Heatpipe::Heat_Pipe_Only:
    case Heatpipe::Chilled_Water:
    case Heatpipe::Refrigerant:
        columns.emplace_back(QStringLiteral("OptHeatpipeOnly"),
                             item.OptHeatpipeType() == Heatpipe::Heat_Pipe_Only);
        columns.emplace_back(QStringLiteral("OptChilledWater"),
                             item.OptHeatpipeType() == Heatpipe::Chilled_Water);
        columns.emplace_back(QStringLiteral("OptRefrigerant"),
                             item.OptHeatpipeType() == Heatpipe::Refrigerant);
        break;
    }
    const bool straight = item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe;
    const std::vector<Column> rest = {
        {QStringLiteral("CasingMaterial"), enumText(item.CasingMaterial(), CasingMat::Stainless)},
        {QStringLiteral("Heatpipe"), enumText(item.HeatpipeStyle(), HeatpipeStyling::Horseshoe_Heatpipe)},
        {QStringLiteral("Country"), text(item.Country_City())},
        {QStringLiteral("ExchangeRate"), item.ExchangeRate()},
        {QStringLiteral("AnnualRunningHours"), item.AnnualRunningHours()},
        {QStringLiteral("EnergyCost"), item.EnergyCost()},
        {QStringLiteral("AnnualPrecoolSaving"), item.AnnualPrecoolSaving()},
        {QStringLiteral("AnnualReheatSaving"), item.AnnualReheatSaving()},
        {QStringLiteral("AnnualCostSaving"), item.AnnualEnergySaving()},
        {QStringLiteral("PaybackPeriod"), item.PaybackPeriod()},
        {QStringLiteral("Size"), text(item.Sizes())},
        {QStringLiteral("Weight"), item.Weight()},
        {QStringLiteral("AddionalCosts"), item.AdditionalCosting()},
        {QStringLiteral("ExWorksPrice"), item.ExWorksPrice_UK()},
        {QStringLiteral("Price"), 0},
        {QStringLiteral("OptWetBulb"), item.OptWetBulb() == WBorRH::Wet_Bulb},
        {QStringLiteral("OptSelect"), item.OptMode() == SELECTorRATE::Selection_Mode},
        {QStringLiteral("OptHorseshoe"), !straight},
        {QStringLiteral("OptStraight"), straight},
        {QStringLiteral("Qty"), item.Qty()},
        {QStringLiteral("HPCoilCode"), text(item.HeatpipeCode())},
        {QStringLiteral("Description"), text(item.CoilCode())},
        {QStringLiteral("FinTypeInfo"), text(item.FinTypeInfo_HP())},
        // Unrounded: the price each times the quantity.
        {QStringLiteral("TotalPrice"), item.ExWorksPrice_UK() * item.Qty()},
        {QStringLiteral("BinData"), item.OptUseBinData()},
        {QStringLiteral("City"), text(item.Country_City())},
        {QStringLiteral("ReducedMargin"), item.Margin()},
        {QStringLiteral("PreCoolSaving"), item.PreCoolSaving()},
        {QStringLiteral("CoolingCoilDuty"), item.Duty()},
        {QStringLiteral("ReHeatSaving"), item.ReHeatSaving()},
        {QStringLiteral("TubeWeight_HP"), 0},
        {QStringLiteral("LabourCost"), 0},
        {QStringLiteral("BlockCost"), 0},
        {QStringLiteral("SMCosting"), 0},
        {QStringLiteral("FinWeight"), 0},
        {QStringLiteral("PrimeCost_HP"), 0},
        {QStringLiteral("Deleted"), item.Deleted()},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    if (item.Orientation() == Orient::Hor || item.Orientation() == Orient::Ver) {
        columns.emplace_back(QStringLiteral("HorOrVer"), enumText(item.Orientation(), Orient::Ver));
    }
    const std::vector<Column> coolingCoil = {
        {QStringLiteral("ExportPackingPrice"), 0},
        {QStringLiteral("ExPackingRequired"), 0},
        {QStringLiteral("EvaporatingTemp"), item.EvaporatingTemp()},
        {QStringLiteral("CoilFinsInfo"), text(item.FinTypeInfo_CC())},
        {QStringLiteral("ConnectionSize"), text(item.ConnectionSize())},
        {QStringLiteral("InletConnection"), text(item.InletConnectionSize())},
        {QStringLiteral("OutletConnection"), text(item.OutletConnectionSize())},
        {QStringLiteral("TubeWeight_CC"), 0},
        {QStringLiteral("PrimeCost_CC"), 0},
        {QStringLiteral("InletWaterTemp"), item.InletWaterTemp()},
        {QStringLiteral("OutletWaterTemp"), item.OutletWaterTemp()},
        {QStringLiteral("AirPressureDrop"), item.AirPressureDrop()},
        {QStringLiteral("FluidPressureDrop"), item.FluidPressureDrop()},
        {QStringLiteral("FinType_CC"), text(item.FinType_CC())},
        {QStringLiteral("FPI_CC"), item.FPI_CC()},
        {QStringLiteral("NoOfRows_CC"), item.Rows_CC()},
        {QStringLiteral("Eliminators"), item.Eliminators()},
        {QStringLiteral("Drainpan"), enumText(item.DrainpanType(), Drainpan::None)},
        {QStringLiteral("SSDrainpan"), item.StainlessSteelDrainpan()},
        {QStringLiteral("TubeWeight"), 0},
    };
    columns.insert(columns.end(), coolingCoil.begin(), coolingCoil.end());
    columns.emplace_back(QStringLiteral("ProgramVersion"), optionalText(item.ProgramVersion()));
    columns.emplace_back(QStringLiteral("EngineInputs"), optionalText(item.EngineInputs()));
    return columns;
}

QString itemSelectList()
{
    return readColumns().join(QStringLiteral(", "));
}

Item itemFromRow(const QSqlQuery& query)
{
    const RowReader row(query);
    Item item;
    item.setItemNo(row.int32("Item"));
    item.setRowVersion(row.int32("RowVersion"));
    item.setQty(row.int32("Qty"));
    item.setPaybackPeriod(row.int32("PaybackPeriod"));
    item.setMark(row.text("Mark"));
    item.setFinMaterial(row.text("FinMaterial"));
    item.setFinType_HP(row.text("FinType_HP"));
    item.setFinType_CC(row.text("FinType_CC"));
    item.setConnectionSize(row.text("ConnectionSize"));
    item.setTubeDiameter_HP(row.text("TubeDiameter"));
    item.setCountry_City(row.text("Country"));
    item.setSizes(row.text("Size"));
    item.setHeatpipeCode(row.text("HPCoilCode"));
    item.setFinTypeInfo_HP(row.text("FinTypeInfo"));
    item.setFinTypeInfo_CC(row.text("CoilFinsInfo"));
    item.setCoilCode(row.text("Description"));
    item.setInletConnectionSize(row.text("InletConnection"));
    item.setOutletConnectionSize(row.text("OutletConnection"));
    item.setDB1(row.real("DryBulb_1"));
    item.setDB2(row.real("DryBulb_2"));
    item.setDB3(row.real("DryBulb_3"));
    item.setDB4(row.real("DryBulb_4"));
    item.setWB1(row.real("WetBulb_1"));
    item.setWB2(row.real("WetBulb_2"));
    item.setWB3(row.real("WetBulb_3"));
    item.setWB4(row.real("WetBulb_4"));
    item.setE1(row.real("Enthalpy_1"));
    item.setE2(row.real("Enthalpy_2"));
    item.setE3(row.real("Enthalpy_3"));
    item.setE4(row.real("Enthalpy_4"));
    item.setRH1(row.real("RelativeHumidity_1"));
    item.setRH2(row.real("RelativeHumidity_2"));
    item.setRH3(row.real("RelativeHumidity_3"));
    item.setRH4(row.real("RelativeHumidity_4"));
    item.setHR1(row.real("HumidityRatio_1"));
    item.setHR2(row.real("HumidityRatio_2"));
    item.setHR3(row.real("HumidityRatio_3"));
    item.setHR4(row.real("HumidityRatio_4"));
    item.setHeight(row.int16("CoilHeight"));
    item.setWidth(row.int16("CoilWidth"));
    item.setFPI_HP(row.int16("FPI_HP"));
    item.setFPI_CC(row.int16("FPI_CC"));
    item.setRows_HP(row.int16("NoOfRows_HP"));
    item.setRows_CC(row.int16("NoOfRows_CC"));
    item.setWeight(row.int16("Weight"));
    item.setAirFlowRate(row.real("AirVolume"));
    item.setAirVelocity(row.real("AirVelocity"));
    item.setBarometricPressure(row.real("BarometricPressure"));
    item.setEffectivness(row.real("Effectiveness"));
    item.setPressureDrop(row.real("PressureDrop"));
    item.setExchangeRate(row.real("ExchangeRate"));
    item.setAnnualRunningHours(row.real("AnnualRunningHours"));
    item.setEnergyCost(row.real("EnergyCost"));
    item.setAnnualPrecoolSaving(row.real("AnnualPrecoolSaving"));
    item.setAnnualReheatSaving(row.real("AnnualReheatSaving"));
    item.setAnnualEnergySaving(row.real("AnnualCostSaving"));
    item.setAdditionalCosting(row.real("AddionalCosts"));
    item.setExWorksPrice_UK(row.real("ExWorksPrice"));
    item.setMargin(row.real("ReducedMargin"));
    item.setPreCoolSaving(row.real("PreCoolSaving"));
    item.setDuty(row.real("CoolingCoilDuty"));
    item.setReHeatSaving(row.real("ReHeatSaving"));
    item.setInletWaterTemp(row.real("InletWaterTemp"));
    item.setOutletWaterTemp(row.real("OutletWaterTemp"));
    item.setAirPressureDrop(row.real("AirPressureDrop"));
    item.setFluidPressureDrop(row.real("FluidPressureDrop"));
    item.setEvaporatingTemp(row.real("EvaporatingTemp"));

    item.setOptHeatpipeType(row.flag("OptHeatpipeOnly")   ? Heatpipe::Heat_Pipe_Only
                            : row.flag("OptChilledWater") ? Heatpipe::Chilled_Water
                                                          : Heatpipe::Refrigerant);
    item.setCasingMaterial(row.choice("CasingMaterial", CasingMat::Stainless));
    item.setHeatpipeStyle(row.choice("Heatpipe", HeatpipeStyling::Combination_Heatpipe));
    if (item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe) {
        item.setOrientation(row.choice("HorOrVer", Orient::Hor));
    }
    item.setOptMode(row.flag("OptSelect") ? SELECTorRATE::Selection_Mode : SELECTorRATE::Rating_Mode);
    item.setOptWetBulb(row.flag("OptWetBulb") ? WBorRH::Wet_Bulb : WBorRH::Relative_Humidity);
    item.setOptUseBinData(row.flag("BinData"));
    item.setHanding(row.choice("Handing", AirFlowDirection::R));
    item.setRefrigerant(row.choice("Refrigerant", Ref::R134a));
    item.setDrainpanType(row.choice("Drainpan", Drainpan::None));
    item.setStainlessSteelDrainpan(row.flag("SSDrainpan"));
    item.setEliminators(row.flag("Eliminators"));
    item.setProgramVersion(row.text("ProgramVersion"));
    // Not trimmed: the inputs are read back exactly as they were written.
    item.setEngineInputs(row.value("EngineInputs").toString().toStdString());
    return item;
}

} // namespace vexa::store
