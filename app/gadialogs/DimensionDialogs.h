#pragma once

class QWidget;

namespace vexa::app {

class DesignSession;

// The costing window's "GA": opens, not modal, the dimension dialog of the unit -
// Form2 for a unit with a cooling coil, HeatpipeDimensions for a heat-pipe-only unit
// with "Horseshoe Heat Pipe" chosen, otherwise Form1 - with its values from the
// design's last calculation and costing. The costing window comes back when the
// dialog closes; until then it is hidden.
void openDimensionDialog(QWidget* costingWindow, DesignSession& design);

} // namespace vexa::app
