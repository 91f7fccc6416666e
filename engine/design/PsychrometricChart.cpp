/*
 * Works out, at the pressure ChartLines gives for the design record, a plotted humidity ratio for
 * each of the four states from its dry and wet bulb, then puts it beside the states as the client
 * gave them, writes them into a new workbook in the output folder and opens it.
 */
#include "engine/design/PsychrometricChart.h"

#include "engine/common/NumberText.h"
#include "engine/common/OutputFiles.h"
#include "engine/design/ChartLines.h"
#include "engine/design/ChartWorkbook.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/state/CalculationContext.h"

namespace vexa {

// Keeps only a pointer, so the design record must outlive this object.
Psychrometric::Psychrometric(const DesignState& design) : m_design(&design)
{
}

// Uses the design record of the calling thread's current context.
Psychrometric::Psychrometric() : Psychrometric(currentContext().design)
{
}

void Psychrometric::HumidityRatio()
{
    const double pressure_kPa = ChartLines::chartPressure_kPa(*m_design);
    for (size_t i = 0; i < m_states.size(); ++i) {
        const State& state = m_states[i];
        const double pws = Psycrometric::SaturationPressure(state.wetBulb);
        const double wsStar = Psycrometric::SaturationHumidityRatio(pws, pressure_kPa, state.dryBulb);
        // Rounded half away from zero to 11 decimal places before the sign test.
        const float w = static_cast<float>(num::roundHalfAway(
            Psycrometric::HumidityRatioFromWetBulb(state.dryBulb, state.wetBulb, wsStar), 11));
        // A wet bulb below the dry-air limit: this and the later states keep what
        // an earlier plot gave them.
        if (w < 0) {
            break;
        }
        // Set only for the states before the first negative result; the others keep an earlier
        // value or stay empty.
        m_plotted[i] = w;
    }

    ChartContent content;
    content.pressure_kPa = pressure_kPa;
    for (size_t i = 0; i < m_states.size(); ++i) {
        // The plotted value may be empty, for a state no call has plotted yet.
        content.states[i] = {m_states[i].dryBulb,       m_states[i].wetBulb,  m_states[i].relativeHumidity,
                             m_states[i].humidityRatio, m_states[i].enthalpy, m_plotted[i]};
    }
    // If writing throws, the path and the shown flag keep their earlier values, but the plotted
    // ratios are already updated.
    m_workbookPath = output::writeNew("Psychrometric chart", "xlsx", [&](const std::filesystem::path& path) {
        writeChartWorkbook(path, content);
    });
    m_workbookShown = output::openWithDesktop(m_workbookPath);
}

} // namespace vexa
