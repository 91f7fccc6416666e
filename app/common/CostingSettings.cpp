/*
 * Loads and saves the costing window's kept inputs and its price-and-payback choice in the
 * per-user settings of application ArdelVexa, under group PaybackCalc. Each call opens a fresh
 * QSettings, so nothing is cached between calls.
 */
#include "app/common/CostingSettings.h"

#include <QSettings>

namespace vexa::app {

namespace {
constexpr const char* kGroup = "PaybackCalc";
} // namespace

std::optional<CostingSettings> loadCostingSettings()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.beginGroup(QLatin1String(kGroup));
    // Only the country key decides whether anything was stored; if the other two keys are missing,
    // they read as empty texts rather than the struct's defaults.
    if (!settings.contains(QStringLiteral("Country"))) {
        return std::nullopt;
    }
    CostingSettings stored;
    stored.country = settings.value(QStringLiteral("Country")).toString();
    stored.energyCost = settings.value(QStringLiteral("EnergyCost")).toString();
    stored.exchangeRate = settings.value(QStringLiteral("ExchangeRate")).toString();
    return stored;
}

void saveCostingSettings(const CostingSettings& stored)
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("Country"), stored.country);
    settings.setValue(QStringLiteral("EnergyCost"), stored.energyCost);
    settings.setValue(QStringLiteral("ExchangeRate"), stored.exchangeRate);
    settings.endGroup();
    // Writes the values out now instead of waiting for the settings object to be destroyed.
    settings.sync();
}

bool priceAndPaybackShownSetting()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    // Any stored text other than "true", or no stored value, means hidden.
    return settings.value(QLatin1String(kGroup) + QStringLiteral("/ShowPriceAndPayback")).toString() ==
           QLatin1String("true");
}

void keepPriceAndPaybackShown(bool shown)
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.setValue(QLatin1String(kGroup) + QStringLiteral("/ShowPriceAndPayback"),
                      shown ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace vexa::app
