/*
 * Picks the tube pitch from the tube diameter text, rounds the finned height down to whole tubes
 * and adds 4 mm, then stores the face height, tube count, face area and face velocity in the
 * design record.
 */
#include "engine/engineering/FaceGeometry.h"

#include "engine/common/NumberText.h"
#include "engine/state/DesignState.h"

#include <cmath>
#include <cstring>

namespace vexa {

// The match is exact and case-sensitive, so text such as "3/8 " with a space gets 38.1.
float tubePitchFor(const char* tubeDiameter)
{
    if (std::strcmp(tubeDiameter, "3/8") == 0) {
        return 25.4F;
    }
    if (std::strcmp(tubeDiameter, "1/2") == 0) {
        return 31.75F;
    }
    return 38.1F; // 5/8 inch tubes, and every other text
}

void CalculateFaceGeometry(DesignState& ds)
{
    const float pitch = tubePitchFor(ds.tubeDiameter.c_str());
    ds.TubePitch = pitch;

    // For example, 1150 mm at 38.1 gives 30.18, so 30 tubes.
    const int32_t tubesThatFit = num::floorToInt32(ds.finnedHeight_mm / static_cast<double>(pitch));
    // The pitch is single precision: 38.1 is 38.0999985, so 30 tubes give
    // floor(1146.99995) = 1146 mm.
    const double faceHeight_mm = std::floor(tubesThatFit * static_cast<double>(pitch) + 4);
    ds.actualFaceHeight_mm = static_cast<float>(faceHeight_mm);
    // Gives back the same count, because the added 4 mm is less than every pitch.
    ds.tubesHigh = num::floorToInt32(faceHeight_mm / pitch);
    ds.finnedLength_mm = ds.finnedWidth_mm;

    const float area_m2 = static_cast<float>((faceHeight_mm / 1000) * (ds.finnedWidth_mm / 1000.0));
    // The velocity is taken from the unrounded area: 1.146 m2 and 3 m3/s give 2.6178, stored as
    // 2.62, with the area stored as 1.15.
    const float velocity_mps = static_cast<float>(ds.airFlowRate_m3s / static_cast<double>(area_m2));
    ds.faceArea_m2 = static_cast<float>(num::roundHalfAway(area_m2, 2));
    ds.faceVelocity_mps = static_cast<float>(num::roundHalfAway(velocity_mps, 2));
}

} // namespace vexa
