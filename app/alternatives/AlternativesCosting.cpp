#include "app/alternatives/AlternativesCosting.h"

#include "app/common/CostingSettings.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <QLineEdit>

namespace vexa::app {

namespace {

// The margin the costing window would use when the additional information holds none.
constexpr int16_t kUsualMargin_pct = 35;
// The running hours of a new costing, and the range the engine accepts.
constexpr double kUsualRunningHours = 3000;
constexpr double kFewestRunningHours = 100;
constexpr double kMostRunningHours = 8760;

bool costed(const CostingState& cs)
{
    return cs.margin_pct > 0 && cs.margin_pct < 100;
}

int16_t grossMargin(frmMain& main)
{
    const int16_t margin =
        main.additionalInformation() == nullptr
            ? 0
            : num::toInt16(num::leadingNumber(main.additionalInformation()->grossMargin().toStdString()));
    return margin > 0 && margin < 100 ? margin : kUsualMargin_pct;
}

QString describe(const CostingState& cs, const QString& lead)
{
    return lead.arg(cs.margin_pct)
        .arg(QString::fromStdString(num::shortestText(cs.energyCost)),
             QString::fromStdString(num::shortestText(cs.annualRunningHours)),
             QString::fromStdString(num::shortestText(cs.exchangeRate)));
}

} // namespace

Alternatives::AlternativesTable rateAlternativesPriced(frmMain& main, QString& costingNote)
{
    // The costing, the records and the candidates of the main window's own design.
    const ContextScope design(main.designSession().context());
    if (costed(costingState())) {
        costingNote =
            describe(costingState(), QStringLiteral("Priced with the options of the last costing: margin %1 "
                                                    "%, energy cost %2 per kWh, %3 hours a year, exchange "
                                                    "rate %4."));
        return Alternatives::rateAlternatives();
    }
    Main* engine = main.engineMain();
    if (engine == nullptr) {
        costingNote.clear();
        return Alternatives::rateAlternatives();
    }
    // The main window's costing is made (if it is the first) before the copy is
    // taken: its defaults are the unit's for good, as when the costing window makes
    // it. The usual options go only into a copy of the records, for the table.
    engine->Cost();
    CalculationContext priced = currentContext();
    Main pricing = Main::over(priced);
    Cost& cost = pricing.Cost();
    // As the costing window prices a unit with a cooling coil: a combination.
    const bool heatPipeOnly = priced.design.heatPipeOnly;
    cost.setHeatpipeStyle(heatPipeOnly ? HeatpipeStyling::Horseshoe_Heatpipe
                                       : HeatpipeStyling::Combination_Heatpipe);
    cost.setMargin(grossMargin(main));
    const double hours = priced.costing.annualRunningHours;
    if (hours < kFewestRunningHours || hours > kMostRunningHours) {
        cost.setAnnualRunningHours(kUsualRunningHours);
    }
    const CostingSettings settings = loadCostingSettings().value_or(CostingSettings{});
    try {
        cost.setEnergyCost(num::leadingNumber(settings.energyCost.toStdString()));
        cost.setExchangeRate(num::leadingNumber(settings.exchangeRate.toStdString()));
    } catch (const EngineError&) {
        // A kept value the engine refuses: the costing's own default stays.
    }
    const QString style =
        heatPipeOnly ? QStringLiteral("a horseshoe heat pipe") : QStringLiteral("a combination unit");
    costingNote =
        describe(priced.costing, QStringLiteral("Not costed yet: priced as ") + style +
                                     QStringLiteral(", galvanised casing, no drain pan, margin %1 %, energy "
                                                    "cost %2 per kWh, %3 hours a year, exchange rate %4. "
                                                    "\"GA\" costs the unit with other options."));
    return Alternatives::rateAlternatives(priced);
}

} // namespace vexa::app
