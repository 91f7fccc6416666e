#pragma once

#include "engine/alternatives/Alternatives.h"

#include <QString>

namespace vexa::app {

class frmMain;

// The alternatives of the main window's last calculation, priced with the options
// of the last costing; before the unit has been costed, with the costing window's
// usual options (a horseshoe heat pipe, or a combination unit with a cooling
// coil; galvanised casing, no drain pan), the gross
// margin of the additional information and the kept energy cost and exchange
// rate. The engine's records are as before afterwards. costingNote says which
// options priced the table.
Alternatives::AlternativesTable rateAlternativesPriced(frmMain& main, QString& costingNote);

} // namespace vexa::app
