#include "app/quotemanager/ViewItemRows.h"

#include "app/common/EnumText.h"

#include "app/quotemanager/QuoteText.h"
#include "engine/quotestore/Item.h"

namespace vexa::app {

namespace {

const QString kNotApplicable = QStringLiteral("n/a");

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString drainpanName(Drainpan drainpan)
{
    return textOf(drainpan) ? qText(drainpan) : QStringLiteral("N/A");
}

} // namespace

QString viewCaption(const Item& item)
{
    return QStringLiteral("Item Number: %1 Reference: %2").arg(item.ItemNo()).arg(text(item.Mark()));
}

std::vector<ViewRow> viewRows(const Item& item)
{
    const QString general = QStringLiteral("Schematic / General");
    const QString coil = QStringLiteral("Heatpipe / Cooling Coil");
    const QString options = QStringLiteral("Options");
    std::vector<ViewRow> rows = {
        {general, "GENERAL", QStringLiteral("Air Flow Rate (m³/s):"), plainText(item.AirFlowRate())},
        {general, "GENERAL", "Coil Height (mm):", QString::number(item.Height())},
        {general, "GENERAL", "Coil Width (mm):", QString::number(item.Width())},
        {general, "GENERAL", "Barometric Pressure:", plainText(item.BarometricPressure())},
        {general, "GENERAL", "Fin Material:", text(item.FinMaterial())},
        {general, "CAPACITY", "Precool Saving (kW):", plainText(item.PreCoolSaving())},
        {general, "CAPACITY", "Cooling Coil Duty (kW):", plainText(item.Duty())},
        {general, "CAPACITY", "Reheat Saving (kW):", plainText(item.ReHeatSaving())},
        {general, "CONDITIONS", QStringLiteral("Air On Precool DB (ºC):"), plainText(item.DB1())},
        {general, "CONDITIONS", QStringLiteral("Air On Precool WB (ºC):"), plainText(item.WB1())},
        {general, "CONDITIONS", QStringLiteral("Air Off Precool DB (ºC):"), plainText(item.DB2())},
        {general, "CONDITIONS", QStringLiteral("Air Off Precool WB (ºC):"), plainText(item.WB2())},
        {general, "CONDITIONS", QStringLiteral("Air On Reheat DB (ºC):"), plainText(item.DB3())},
        {general, "CONDITIONS", QStringLiteral("Air On Reheat WB (ºC):"), plainText(item.WB3())},
        {general, "CONDITIONS", QStringLiteral("Air Off Reheat DB (ºC):"), plainText(item.DB4())},
        {general, "CONDITIONS", QStringLiteral("Air Off Reheat WB (ºC):"), plainText(item.WB4())},
        {coil, "HEATPIPE", "Fin Type:", text(item.FinType_HP())},
        {coil, "HEATPIPE", "Rows:", QString::number(item.Rows_HP())},
        {coil, "HEATPIPE", "FPI:", QString::number(item.FPI_HP())},
        {coil, "HEATPIPE", "Pressure Drop (Pa):", plainText(item.PressureDrop())},
        {coil, "COOLING COIL", "Fin Type:", text(item.FinType_CC())},
        {coil, "COOLING COIL", "FPI:", QString::number(item.FPI_CC())},
        {coil, "COOLING COIL", "Rows:", QString::number(item.Rows_CC())},
    };
    const Heatpipe unit = item.OptHeatpipeType();
    const bool water = unit == Heatpipe::Chilled_Water;
    const bool refrigerant = unit == Heatpipe::Refrigerant;
    const auto coilValue = [&](bool shown, const QString& value) { return shown ? value : kNotApplicable; };
    rows.push_back({coil, "COOLING COIL", QStringLiteral("Inlet Water Temp (ºC):"),
                    coilValue(water, plainText(item.InletWaterTemp()))});
    rows.push_back({coil, "COOLING COIL", QStringLiteral("Outlet Water Temp (ºC):"),
                    coilValue(water, plainText(item.OutletWaterTemp()))});
    rows.push_back({coil, "COOLING COIL", "Air Pressure Drop (Pa):",
                    coilValue(water || refrigerant, plainText(item.AirPressureDrop()))});
    rows.push_back({coil, "COOLING COIL",
                    "Fluid Pressure Drop (kPa):", coilValue(water, plainText(item.FluidPressureDrop()))});
    rows.push_back({coil, "COOLING COIL", "Connection Size:", coilValue(water, text(item.ConnectionSize()))});
    rows.push_back({coil, "COOLING COIL", QStringLiteral("Evaporating Temp (ºC):"),
                    coilValue(refrigerant, plainText(item.EvaporatingTemp()))});
    rows.push_back({coil, "COOLING COIL",
                    "Inlet Connection Size:", coilValue(refrigerant, text(item.InletConnectionSize()))});
    rows.push_back({coil, "COOLING COIL",
                    "Outlet Connection Size:", coilValue(refrigerant, text(item.OutletConnectionSize()))});

    const bool straight = item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe;
    const bool withDrainpan = item.DrainpanType() != Drainpan::None;
    QString style = qText(HeatpipeStyling::Combination_Heatpipe);
    if (unit == Heatpipe::Heat_Pipe_Only) {
        style = qText(item.HeatpipeStyle() == HeatpipeStyling::Horseshoe_Heatpipe
                          ? HeatpipeStyling::Horseshoe_Heatpipe
                          : HeatpipeStyling::Straight_Heatpipe);
    }
    rows.push_back({options, "OPTIONS", "Casing Material:",
                    qText(item.CasingMaterial() == CasingMat::Stainless ? CasingMat::Stainless
                                                                        : CasingMat::Galvanised)});
    rows.push_back({options, "OPTIONS", "Heatpipe:", style});
    rows.push_back({options, "OPTIONS", "Drain Pan:", drainpanName(item.DrainpanType())});
    rows.push_back({options, "OPTIONS", "Drain Pan Material:",
                    !withDrainpan                   ? kNotApplicable
                    : item.StainlessSteelDrainpan() ? QStringLiteral("Stainless Steel")
                                                    : QStringLiteral("Galvanised Sheet")});
    rows.push_back(
        {options, "OPTIONS", "Orientation:",
         !straight ? kNotApplicable : qText(item.Orientation() == Orient::Ver ? Orient::Ver : Orient::Hor)});
    rows.push_back({options, "OPTIONS", "Eliminators:",
                    !straight            ? kNotApplicable
                    : item.Eliminators() ? QStringLiteral("Yes")
                                         : QStringLiteral("No")});
    rows.push_back({options, "OPTIONS", "Size:", text(item.Sizes())});
    rows.push_back({options, "OPTIONS", "Weight:", QString::number(item.Weight())});
    rows.push_back(
        {options, "OPTIONS", QStringLiteral("Ex-works Price Each (£):"), plainText(item.ExWorksPrice_UK())});
    rows.push_back({options, "OPTIONS", "Qty:", QString::number(item.Qty())});
    rows.push_back({options, "OPTIONS", QStringLiteral("Total Ex-works Price (£):"),
                    plainText(static_cast<double>(item.Qty()) * item.ExWorksPrice_UK())});
    return rows;
}

} // namespace vexa::app
