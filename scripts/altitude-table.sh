#!/usr/bin/env bash
# Three designs at 0, 600 and 1,800 m through vexa calc: pressure, W1, h1, DB2,
# DB3, precool saving, duty and the cooling coil selected, as a Markdown table.
# V=path/to/vexa to use another build.
V=${V:-"$(dirname "$0")/../build/dev/cli/vexa"}
base_sel='"OptMode": 0, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12", "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18, "WetBulb_4": 14'
base_rate='"OptMode": 1, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12", "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2, "FPI_Heatpipe": 8'
declare -A designs=(
  [A_selection_chilled_water]="$base_sel, \"HeatpipeType\": 0, \"InletWaterTemp\": 6, \"OutletWaterTemp\": 12"
  [B_selection_refrigerant]="$base_sel, \"HeatpipeType\": 2, \"EvaporatingTemperature\": 7"
  [C_rating_chilled_water]="$base_rate, \"HeatpipeType\": 0, \"InletWaterTemp\": 6, \"OutletWaterTemp\": 12"
)
printf '| Design | Altitude (m) | P (kPa) | W1 | h1 (kJ/kg) | DB2 (°C) | DB3 (°C) | Precool (kW) | Duty (kW) | Coil selected |\n|---|---|---|---|---|---|---|---|---|---|\n'
for name in A_selection_chilled_water B_selection_refrigerant C_rating_chilled_water; do
  for z in 0 600 1800; do
    alt=""; [ "$z" != 0 ] && alt=", \"SiteAltitude\": $z"
    echo "{\"Main\": {${designs[$name]}$alt}}" | $V calc --compact | python3 -c "
import json,sys
m=json.load(sys.stdin)['Main']
print('| $name | $z | %s | %s | %s | %s | %s | %s | %s | %s (%s rows, %s FPI) |' % (m.get('BarometricPressure',101.325), m['HumidityRatio_1'], m['Enthaply_1'], m['DryBulb_2'], m['DryBulb_3'], m['PreCoolSaving'], m['Duty'], m['CoilCode'], m['NoOfRowsCoolingCoil'], m['FPI_CoolingCoil']))"
  done
done
