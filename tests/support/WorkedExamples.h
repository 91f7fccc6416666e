#pragma once

#include "engine/costing/Cost.h"
#include "engine/design/Main.h"

#include <string>

// The worked examples every test and benchmark starts from, written out once: a
// coil 1200 mm high and 1800 mm wide with tube "12", air entering at 33 degC dry
// bulb and 27.5 degC wet bulb. The selection example asks for 18/14 degC off the
// coil at 5 m3/s; the rating example rates 2 rows at 8 fins per inch with 14 degC
// dry bulb leaving the heat pipe.
namespace vexa::test::worked {

inline constexpr int32_t kFinnedHeight_mm = 1200;
inline constexpr int32_t kFinnedWidth_mm = 1800;
inline constexpr float kAirFlowRate_m3s = 5;
inline const std::string kTubeDiameter = "12";
inline constexpr float kDryBulb1_C = 33;
inline constexpr float kWetBulb1_C = 27.5F;
inline constexpr float kDryBulb4_C = 18;
inline constexpr float kWetBulb4_C = 14;
inline constexpr float kDryBulb3_C = 14;
inline constexpr int32_t kHeatpipeRows = 2;
inline constexpr int32_t kHeatpipeFinsPerInch = 8;

// The coil: height, width and tube.
inline void setCoil(Main& main)
{
    main.setFinned_Height(kFinnedHeight_mm);
    main.setFinned_Width(kFinnedWidth_mm);
    main.setTubeDiameter(kTubeDiameter);
}

// The air entering: dry bulb and wet bulb of state 1.
inline void setOnCoilAir(Main& main)
{
    main.setDryBulb_1(kDryBulb1_C);
    main.setWetBulb_1(kWetBulb1_C);
}

// The air wanted off the cooling coil: dry bulb and wet bulb of state 4.
inline void setOffCoilAir(Main& main)
{
    main.setDryBulb_4(kDryBulb4_C);
    main.setWetBulb_4(kWetBulb4_C);
}

// The heat pipe rated: dry bulb of state 3, rows and fins per inch.
inline void setRatedHeatpipe(Main& main)
{
    main.setDryBulb_3(kDryBulb3_C);
    main.setNoOfRowsHeatpipe(kHeatpipeRows);
    main.setFPI_Heatpipe(kHeatpipeFinsPerInch);
}

// The selection example, in selection mode with wet bulb input.
inline void setSelectionExample(Main& main)
{
    main.setOptMode(SELECTorRATE::Selection_Mode);
    main.setOptWetBulb(WBorRH::Wet_Bulb);
    main.setFinned_Height(kFinnedHeight_mm);
    main.setFinned_Width(kFinnedWidth_mm);
    main.setAirFlowRate(kAirFlowRate_m3s);
    main.setTubeDiameter(kTubeDiameter);
    setOnCoilAir(main);
    setOffCoilAir(main);
}

// The rating example: the selection example's unit, rated.
inline void setRatingExample(Main& main)
{
    setSelectionExample(main);
    main.setOptMode(SELECTorRATE::Rating_Mode);
    setRatedHeatpipe(main);
}

// The same as "Main" properties of a vexa job (JSON members without braces).
// The selection example's unit and air:
// Commercial values other than the defaults: a 25 % margin, 150.5 added, an exchange
// rate of 4.65, energy at 0.12 a kWh over 6000 hours a year.
inline void commercial(Cost& cost)
{
    cost.setMargin(25);
    cost.setAdditionalCost(150.5);
    cost.setExchangeRate(4.65);
    cost.setEnergyCost(0.12);
    cost.setAnnualRunningHours(6000);
}

inline const std::string kSelectionJson = R"("OptMode": 0, "Finned_Height": 1200, "TubeDiameter": "12",
    "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18, "WetBulb_4": 14)";
// The rating example in a UK application:
inline const std::string kRatingJson = R"("OptMode": 1, "Finned_Height": 1200, "TubeDiameter": "12",
    "VexaApplicationType": 0, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2,
    "FPI_Heatpipe": 8)";

} // namespace vexa::test::worked
