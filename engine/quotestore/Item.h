#pragma once

#include "engine/state/Enumerations.h"

#include <cstdint>
#include <string>

namespace vexa {

// One quotation item: the design conditions, results, costing, codes and quantity
// of one priced heat pipe unit, carried between the windows, the item table and
// the quotation documents. A plain record: each property reads and writes one
// stored value, except ID (written once) and Handing/Refrigerant (kept as text).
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

    // dry bulb, degC
    double DB1() const { return m_DB1; }
    void setDB1(double value) { m_DB1 = value; }
    double DB2() const { return m_DB2; }
    void setDB2(double value) { m_DB2 = value; }
    double DB3() const { return m_DB3; }
    void setDB3(double value) { m_DB3 = value; }
    double DB4() const { return m_DB4; }
    void setDB4(double value) { m_DB4 = value; }
    // wet bulb, degC
    double WB1() const { return m_WB1; }
    void setWB1(double value) { m_WB1 = value; }
    double WB2() const { return m_WB2; }
    void setWB2(double value) { m_WB2 = value; }
    double WB3() const { return m_WB3; }
    void setWB3(double value) { m_WB3 = value; }
    double WB4() const { return m_WB4; }
    void setWB4(double value) { m_WB4 = value; }
    // relative humidity, %
    double RH1() const { return m_RH1; }
    void setRH1(double value) { m_RH1 = value; }
    double RH2() const { return m_RH2; }
    void setRH2(double value) { m_RH2 = value; }
    double RH3() const { return m_RH3; }
    void setRH3(double value) { m_RH3 = value; }
    double RH4() const { return m_RH4; }
    void setRH4(double value) { m_RH4 = value; }
    // enthalpy
    double E1() const { return m_E1; }
    void setE1(double value) { m_E1 = value; }
    double E2() const { return m_E2; }
    void setE2(double value) { m_E2 = value; }
    double E3() const { return m_E3; }
    void setE3(double value) { m_E3 = value; }
    double E4() const { return m_E4; }
    void setE4(double value) { m_E4 = value; }
    // humidity ratio
    double HR1() const { return m_HR1; }
    void setHR1(double value) { m_HR1 = value; }
    double HR2() const { return m_HR2; }
    void setHR2(double value) { m_HR2 = value; }
    double HR3() const { return m_HR3; }
    void setHR3(double value) { m_HR3 = value; }
    double HR4() const { return m_HR4; }
    void setHR4(double value) { m_HR4 = value; }
    // kW
    double PreCoolSaving() const { return m_PreCoolSaving; }
    void setPreCoolSaving(double value) { m_PreCoolSaving = value; }
    // cooling coil duty, kW
    double Duty() const { return m_Duty; }
    void setDuty(double value) { m_Duty = value; }
    // kW
    double ReHeatSaving() const { return m_ReHeatSaving; }
    void setReHeatSaving(double value) { m_ReHeatSaving = value; }
    // gross margin, %
    double Margin() const { return m_Margin; }
    void setMargin(double value) { m_Margin = value; }
    // m3/s
    double AirFlowRate() const { return m_AirFlowRate; }
    void setAirFlowRate(double value) { m_AirFlowRate = value; }
    // finned height, mm
    int16_t Height() const { return m_Height; }
    void setHeight(int16_t value) { m_Height = value; }
    // finned width, mm
    int16_t Width() const { return m_Width; }
    void setWidth(int16_t value) { m_Width = value; }
    double BarometricPressure() const { return m_BarometricPressure; }
    void setBarometricPressure(double value) { m_BarometricPressure = value; }
    std::string FinMaterial() const { return m_FinMaterial; }
    void setFinMaterial(const std::string& value) { m_FinMaterial = value; }
    std::string FinType_HP() const { return m_FinType_HP; }
    void setFinType_HP(const std::string& value) { m_FinType_HP = value; }
    int16_t Rows_HP() const { return m_Rows_HP; }
    void setRows_HP(int16_t value) { m_Rows_HP = value; }
    int16_t FPI_HP() const { return m_FPI_HP; }
    void setFPI_HP(int16_t value) { m_FPI_HP = value; }
    std::string TubeDiameter_HP() const { return m_TubeDiameter_HP; }
    void setTubeDiameter_HP(const std::string& value) { m_TubeDiameter_HP = value; }
    // face velocity
    double AirVelocity() const { return m_AirVelocity; }
    void setAirVelocity(double value) { m_AirVelocity = value; }
    // heat pipe effectiveness, %
    double Effectivness() const { return m_Effectivness; }
    void setEffectivness(double value) { m_Effectivness = value; }
    // heat pipe air pressure drop, Pa
    double PressureDrop() const { return m_PressureDrop; }
    void setPressureDrop(double value) { m_PressureDrop = value; }
    Heatpipe OptHeatpipeType() const { return m_OptHeatpipeType; }
    void setOptHeatpipeType(Heatpipe value) { m_OptHeatpipeType = value; }
    SELECTorRATE OptMode() const { return m_OptMode; }
    void setOptMode(SELECTorRATE value) { m_OptMode = value; }
    WBorRH OptWetBulb() const { return m_OptWetBulb; }
    void setOptWetBulb(WBorRH value) { m_OptWetBulb = value; }
    CasingMat CasingMaterial() const { return m_CasingMaterial; }
    void setCasingMaterial(CasingMat value) { m_CasingMaterial = value; }
    HeatpipeStyling HeatpipeStyle() const { return m_HeatpipeStyle; }
    void setHeatpipeStyle(HeatpipeStyling value) { m_HeatpipeStyle = value; }
    int16_t TubesHigh() const { return m_TubesHigh; }
    void setTubesHigh(int16_t value) { m_TubesHigh = value; }
    // overall size text
    std::string Sizes() const { return m_Sizes; }
    void setSizes(const std::string& value) { m_Sizes = value; }
    int16_t Weight() const { return m_Weight; }
    void setWeight(int16_t value) { m_Weight = value; }
    std::string Country_City() const { return m_Country_City; }
    void setCountry_City(const std::string& value) { m_Country_City = value; }
    double ExchangeRate() const { return m_ExchangeRate; }
    void setExchangeRate(double value) { m_ExchangeRate = value; }
    double EnergyCost() const { return m_EnergyCost; }
    void setEnergyCost(double value) { m_EnergyCost = value; }
    double AnnualRunningHours() const { return m_AnnualRunningHours; }
    void setAnnualRunningHours(double value) { m_AnnualRunningHours = value; }
    double AnnualPrecoolSaving() const { return m_AnnualPrecoolSaving; }
    void setAnnualPrecoolSaving(double value) { m_AnnualPrecoolSaving = value; }
    double AnnualReheatSaving() const { return m_AnnualReheatSaving; }
    void setAnnualReheatSaving(double value) { m_AnnualReheatSaving = value; }
    bool OptUseBinData() const { return m_OptUseBinData; }
    void setOptUseBinData(bool value) { m_OptUseBinData = value; }
    double AnnualEnergySaving() const { return m_AnnualEnergySaving; }
    void setAnnualEnergySaving(double value) { m_AnnualEnergySaving = value; }
    int32_t PaybackPeriod() const { return m_PaybackPeriod; }
    void setPaybackPeriod(int32_t value) { m_PaybackPeriod = value; }
    double AdditionalCosting() const { return m_AdditionalCosting; }
    void setAdditionalCosting(double value) { m_AdditionalCosting = value; }
    // pounds each
    double ExWorksPrice_UK() const { return m_ExWorksPrice_UK; }
    void setExWorksPrice_UK(double value) { m_ExWorksPrice_UK = value; }
    // local currency each
    double ExWorksPrice_Foreign() const { return m_ExWorksPrice_Foreign; }
    void setExWorksPrice_Foreign(double value) { m_ExWorksPrice_Foreign = value; }
    int32_t Qty() const { return m_Qty; }
    void setQty(int32_t value) { m_Qty = value; }
    std::string HeatpipeCode() const { return m_HeatpipeCode; }
    void setHeatpipeCode(const std::string& value) { m_HeatpipeCode = value; }
    std::string FinTypeInfo_HP() const { return m_FinTypeInfo_HP; }
    void setFinTypeInfo_HP(const std::string& value) { m_FinTypeInfo_HP = value; }
    // the customer's mark
    std::string Mark() const { return m_Mark; }
    void setMark(const std::string& value) { m_Mark = value; }
    Drainpan DrainpanType() const { return m_DrainpanType; }
    void setDrainpanType(Drainpan value) { m_DrainpanType = value; }
    bool Deleted() const { return m_Deleted; }
    void setDeleted(bool value) { m_Deleted = value; }
    // number within the quotation, from 1
    int32_t ItemNo() const { return m_ItemNo; }
    void setItemNo(int32_t value) { m_ItemNo = value; }
    std::string FinType_CC() const { return m_FinType_CC; }
    void setFinType_CC(const std::string& value) { m_FinType_CC = value; }
    int16_t FPI_CC() const { return m_FPI_CC; }
    void setFPI_CC(int16_t value) { m_FPI_CC = value; }
    int16_t Rows_CC() const { return m_Rows_CC; }
    void setRows_CC(int16_t value) { m_Rows_CC = value; }
    bool Eliminators() const { return m_Eliminators; }
    void setEliminators(bool value) { m_Eliminators = value; }
    std::string FinTypeInfo_CC() const { return m_FinTypeInfo_CC; }
    void setFinTypeInfo_CC(const std::string& value) { m_FinTypeInfo_CC = value; }
    bool StainlessSteelDrainpan() const { return m_StainlessSteelDrainpan; }
    void setStainlessSteelDrainpan(bool value) { m_StainlessSteelDrainpan = value; }
    Orient Orientation() const { return m_Orientation; }
    void setOrientation(Orient value) { m_Orientation = value; }
    // degC
    double InletWaterTemp() const { return m_InletWaterTemp; }
    void setInletWaterTemp(double value) { m_InletWaterTemp = value; }
    // degC
    double OutletWaterTemp() const { return m_OutletWaterTemp; }
    void setOutletWaterTemp(double value) { m_OutletWaterTemp = value; }
    // Pa
    double AirPressureDrop() const { return m_AirPressureDrop; }
    void setAirPressureDrop(double value) { m_AirPressureDrop = value; }
    // kPa
    double FluidPressureDrop() const { return m_FluidPressureDrop; }
    void setFluidPressureDrop(double value) { m_FluidPressureDrop = value; }
    double TotalPressureDrop() const { return m_TotalPressureDrop; }
    void setTotalPressureDrop(double value) { m_TotalPressureDrop = value; }
    // degC
    double EvaporatingTemp() const { return m_EvaporatingTemp; }
    void setEvaporatingTemp(double value) { m_EvaporatingTemp = value; }
    std::string CoilCode() const { return m_CoilCode; }
    void setCoilCode(const std::string& value) { m_CoilCode = value; }
    std::string ConnectionSize() const { return m_ConnectionSize; }
    void setConnectionSize(const std::string& value) { m_ConnectionSize = value; }
    std::string InletConnectionSize() const { return m_InletConnectionSize; }
    void setInletConnectionSize(const std::string& value) { m_InletConnectionSize = value; }
    std::string OutletConnectionSize() const { return m_OutletConnectionSize; }
    void setOutletConnectionSize(const std::string& value) { m_OutletConnectionSize = value; }
    // The version of the item's row when it was loaded or last saved: a save over
    // a row whose version has moved on since is refused.
    int32_t RowVersion() const { return m_RowVersion; }
    void setRowVersion(int32_t value) { m_RowVersion = value; }
    // The program version that calculated the item ("" for items saved before
    // versions were kept).
    std::string ProgramVersion() const { return m_ProgramVersion; }
    void setProgramVersion(const std::string& value) { m_ProgramVersion = value; }
    // The engine inputs the item was calculated from, as engineInputsText writes
    // them ("" for items saved before inputs were kept).
    std::string EngineInputs() const { return m_EngineInputs; }
    void setEngineInputs(const std::string& value) { m_EngineInputs = value; }

private:
    std::string m_ID;
    bool m_idSet = false;
    std::string m_Handing;
    std::string m_Refrigerant;
    double m_DB1 = 0;
    double m_DB2 = 0;
    double m_DB3 = 0;
    double m_DB4 = 0;
    double m_WB1 = 0;
    double m_WB2 = 0;
    double m_WB3 = 0;
    double m_WB4 = 0;
    double m_RH1 = 0;
    double m_RH2 = 0;
    double m_RH3 = 0;
    double m_RH4 = 0;
    double m_E1 = 0;
    double m_E2 = 0;
    double m_E3 = 0;
    double m_E4 = 0;
    double m_HR1 = 0;
    double m_HR2 = 0;
    double m_HR3 = 0;
    double m_HR4 = 0;
    double m_PreCoolSaving = 0;
    double m_Duty = 0;
    double m_ReHeatSaving = 0;
    double m_Margin = 0;
    double m_AirFlowRate = 0;
    int16_t m_Height = 0;
    int16_t m_Width = 0;
    double m_BarometricPressure = 0;
    std::string m_FinMaterial;
    std::string m_FinType_HP;
    int16_t m_Rows_HP = 0;
    int16_t m_FPI_HP = 0;
    std::string m_TubeDiameter_HP;
    double m_AirVelocity = 0;
    double m_Effectivness = 0;
    double m_PressureDrop = 0;
    Heatpipe m_OptHeatpipeType = Heatpipe{};
    SELECTorRATE m_OptMode = SELECTorRATE{};
    WBorRH m_OptWetBulb = WBorRH{};
    CasingMat m_CasingMaterial = CasingMat{};
    HeatpipeStyling m_HeatpipeStyle = HeatpipeStyling{};
    int16_t m_TubesHigh = 0;
    std::string m_Sizes;
    int16_t m_Weight = 0;
    std::string m_Country_City;
    double m_ExchangeRate = 0;
    double m_EnergyCost = 0;
    double m_AnnualRunningHours = 0;
    double m_AnnualPrecoolSaving = 0;
    double m_AnnualReheatSaving = 0;
    bool m_OptUseBinData = false;
    double m_AnnualEnergySaving = 0;
    int32_t m_PaybackPeriod = 0;
    double m_AdditionalCosting = 0;
    double m_ExWorksPrice_UK = 0;
    double m_ExWorksPrice_Foreign = 0;
    int32_t m_Qty = 0;
    std::string m_HeatpipeCode;
    std::string m_FinTypeInfo_HP;
    std::string m_Mark;
    Drainpan m_DrainpanType = Drainpan{};
    bool m_Deleted = false;
    int32_t m_ItemNo = 0;
    std::string m_FinType_CC;
    int16_t m_FPI_CC = 0;
    int16_t m_Rows_CC = 0;
    bool m_Eliminators = false;
    std::string m_FinTypeInfo_CC;
    bool m_StainlessSteelDrainpan = false;
    Orient m_Orientation = Orient{};
    double m_InletWaterTemp = 0;
    double m_OutletWaterTemp = 0;
    double m_AirPressureDrop = 0;
    double m_FluidPressureDrop = 0;
    double m_TotalPressureDrop = 0;
    double m_EvaporatingTemp = 0;
    std::string m_CoilCode;
    std::string m_ConnectionSize;
    std::string m_InletConnectionSize;
    std::string m_OutletConnectionSize;
    int32_t m_RowVersion = 0;
    std::string m_ProgramVersion;
    std::string m_EngineInputs;
};

} // namespace vexa
