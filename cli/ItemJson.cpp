#include "cli/ItemJson.h"

namespace vexa::cli {

Json itemJson(const Item& item)
{
    Json json = Json::object();
    json["ID"] = item.ID();
    json["DB1"] = item.DB1();
    json["DB2"] = item.DB2();
    json["DB3"] = item.DB3();
    json["DB4"] = item.DB4();
    json["WB1"] = item.WB1();
    json["WB2"] = item.WB2();
    json["WB3"] = item.WB3();
    json["WB4"] = item.WB4();
    json["RH1"] = item.RH1();
    json["RH2"] = item.RH2();
    json["RH3"] = item.RH3();
    json["RH4"] = item.RH4();
    json["E1"] = item.E1();
    json["E2"] = item.E2();
    json["E3"] = item.E3();
    json["E4"] = item.E4();
    json["HR1"] = item.HR1();
    json["HR2"] = item.HR2();
    json["HR3"] = item.HR3();
    json["HR4"] = item.HR4();
    json["PreCoolSaving"] = item.PreCoolSaving();
    json["Duty"] = item.Duty();
    json["ReHeatSaving"] = item.ReHeatSaving();
    json["Margin"] = item.Margin();
    json["AirFlowRate"] = item.AirFlowRate();
    json["Height"] = item.Height();
    json["Width"] = item.Width();
    json["BarometricPressure"] = item.BarometricPressure();
    json["FinMaterial"] = item.FinMaterial();
    json["FinType_HP"] = item.FinType_HP();
    json["Rows_HP"] = item.Rows_HP();
    json["FPI_HP"] = item.FPI_HP();
    json["TubeDiameter_HP"] = item.TubeDiameter_HP();
    json["AirVelocity"] = item.AirVelocity();
    json["Effectivness"] = item.Effectivness();
    json["PressureDrop"] = item.PressureDrop();
    json["OptHeatpipeType"] = static_cast<int32_t>(item.OptHeatpipeType());
    json["OptMode"] = static_cast<int32_t>(item.OptMode());
    json["OptWetBulb"] = static_cast<int32_t>(item.OptWetBulb());
    json["CasingMaterial"] = static_cast<int32_t>(item.CasingMaterial());
    json["HeatpipeStyle"] = static_cast<int32_t>(item.HeatpipeStyle());
    json["TubesHigh"] = item.TubesHigh();
    json["Sizes"] = item.Sizes();
    json["Weight"] = item.Weight();
    json["Country_City"] = item.Country_City();
    json["ExchangeRate"] = item.ExchangeRate();
    json["EnergyCost"] = item.EnergyCost();
    json["AnnualRunningHours"] = item.AnnualRunningHours();
    json["AnnualPrecoolSaving"] = item.AnnualPrecoolSaving();
    json["AnnualReheatSaving"] = item.AnnualReheatSaving();
    json["OptUseBinData"] = item.OptUseBinData();
    json["AnnualEnergySaving"] = item.AnnualEnergySaving();
    json["PaybackPeriod"] = item.PaybackPeriod();
    json["AdditionalCosting"] = item.AdditionalCosting();
    json["ExWorksPrice_UK"] = item.ExWorksPrice_UK();
    json["ExWorksPrice_Foreign"] = item.ExWorksPrice_Foreign();
    json["Qty"] = item.Qty();
    json["HeatpipeCode"] = item.HeatpipeCode();
    json["FinTypeInfo_HP"] = item.FinTypeInfo_HP();
    json["Mark"] = item.Mark();
    json["DrainpanType"] = static_cast<int32_t>(item.DrainpanType());
    json["Deleted"] = item.Deleted();
    json["ItemNo"] = item.ItemNo();
    json["Handing"] = static_cast<int32_t>(item.Handing());
    json["Refrigerant"] = static_cast<int32_t>(item.Refrigerant());
    json["FinType_CC"] = item.FinType_CC();
    json["FPI_CC"] = item.FPI_CC();
    json["Rows_CC"] = item.Rows_CC();
    json["Eliminators"] = item.Eliminators();
    json["FinTypeInfo_CC"] = item.FinTypeInfo_CC();
    json["StainlessSteelDrainpan"] = item.StainlessSteelDrainpan();
    json["Orientation"] = static_cast<int32_t>(item.Orientation());
    json["InletWaterTemp"] = item.InletWaterTemp();
    json["OutletWaterTemp"] = item.OutletWaterTemp();
    json["AirPressureDrop"] = item.AirPressureDrop();
    json["FluidPressureDrop"] = item.FluidPressureDrop();
    json["TotalPressureDrop"] = item.TotalPressureDrop();
    json["EvaporatingTemp"] = item.EvaporatingTemp();
    json["CoilCode"] = item.CoilCode();
    json["ConnectionSize"] = item.ConnectionSize();
    json["InletConnectionSize"] = item.InletConnectionSize();
    json["OutletConnectionSize"] = item.OutletConnectionSize();
    return json;
}

} // namespace vexa::cli
