/*
 * Picks the unit's dimension dialog from its sources and shows it in place of the costing window.
 */
#include "app/gadialogs/DimensionDialogs.h"

#include "app/common/WindowPlacement.h"

#include "app/gadialogs/DimensionSources.h"
#include "app/gadialogs/Form1.h"
#include "app/gadialogs/Form2.h"
#include "app/gadialogs/HeatpipeDimensions.h"

namespace vexa::app {

void openDimensionDialog(QWidget* costingWindow, DesignSession& design)
{
    const DimensionSources sources = dimensionSourcesOf(design, costingWindow);
    DimensionDialog* dialog = nullptr;
    // A unit with a cooling coil always gets Form2; the horseshoe style only chooses between the
    // two heat-pipe-only dialogs.
    if (!sources.heatPipeOnly) {
        dialog = new Form2(sources);
    } else if (sources.horseshoe) {
        dialog = new HeatpipeDimensions(sources);
    } else {
        dialog = new Form1(sources);
    }
    centreOn(dialog, costingWindow);
    if (costingWindow != nullptr) {
        costingWindow->hide();
    }
    dialog->show();
}

} // namespace vexa::app
