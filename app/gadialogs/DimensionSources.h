#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace vexa {
class Main;
}

namespace vexa::app {

class DesignSession;

// What a dimension dialog starts from and what its drawing describes: the unit as
// its design was last calculated and costed.
struct DimensionSources {
    QPointer<QWidget> costingWindow; // the window the dialog came from, shown again when it closes
    vexa::Main* engine = nullptr;    // the design's engine object (the connection size)
    int32_t finnedWidth = 0;         // mm, the coil width
    int32_t finnedHeight = 0;        // mm, the coil height
    int32_t tubesHigh = 0;
    int32_t finnedLength = 0; // mm
    int32_t heatpipeRows = 0;
    int32_t heatpipeFinsPerInch = 0;
    int32_t coolingCoilRows = 0;
    int32_t coolingCoilFinsPerInch = 0;
    bool horizontal = false; // a straight heat pipe laid horizontally
    bool eliminators = false;
    QString drainpanType; // the drain pan's text ("No Drainpan", ...)
    bool refrigerant = false;
    bool heatPipeOnly = true;
    bool horseshoe = false;

    // Supplied in two sections: the coil's finned height exceeds 1910 mm.
    bool twoSections() const;
};

// The unit of a design session's last calculation and costing.
DimensionSources dimensionSourcesOf(DesignSession& session, QWidget* costingWindow);

} // namespace vexa::app
