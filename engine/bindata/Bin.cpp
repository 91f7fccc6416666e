/*
 * Keeps the savings of a calculation context's bin record. setCity or setSite picks the weather.
 * UseBinData passes the context's design, costing and bin records to CalculateBinSavings, caches
 * the four bin results in the Bin and may then call the presenter. The hourly getters read the
 * hourly record straight from the context rather than from a cache. That record exists only after
 * UseBinData has run for an imported site that has hourly dry bulbs.
 */
#include "engine/bindata/Bin.h"

#include "engine/bindata/BinTables.h"
#include "engine/bindata/CalculateBinSavings.h"
#include "engine/bindata/Cities.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/state/BinState.h"
#include "engine/state/CalculationContext.h"

#include <optional>
#include <utility>

namespace vexa {

namespace {
// One presenter for the whole process, shared by every Bin and every context. It is replaced only
// through setBinWindowsPresenter.
BinWindowsPresenter g_presenter;
}

void setBinWindowsPresenter(BinWindowsPresenter presenter)
{
    g_presenter = std::move(presenter);
}

const BinWindowsPresenter& binWindowsPresenter()
{
    return g_presenter;
}

void Bin::setCity(Country city)
{
    BinState& bins = m_context->bins;
    // Clearing the site makes CalculateBinSavings load this city's table instead of the imported
    // bins. Clearing hourly drops the results worked out for the earlier weather.
    bins.site.reset();
    bins.hourly.reset();
    if (const std::optional<BinData::City> known = BinData::cityOf(city)) {
        bins.cityName = known->name;
        bins.savingCaption = known->savingCaption;
        bins.tableIndex = known->table;
    } else {
        bins.cityName = "n/a";
        bins.savingCaption = "Cost Saving (£)";
    }
    BinData::LoadBinTable(bins, bins.tableIndex);
}

void Bin::setSite(const BinData::SiteWeather& site)
{
    BinState& bins = m_context->bins;
    SiteBins chosen;
    // The site's arrays start at 0 and the record's bins are numbered 1 to 10, so slot 0 of the
    // record is left alone.
    for (size_t bin = 1; bin <= 10; ++bin) {
        chosen.dryBulb_C[bin] = site.bins.dryBulb_C[bin - 1];
        chosen.wetBulb_C[bin] = site.bins.wetBulb_C[bin - 1];
        chosen.hours[bin] = site.bins.hours[bin - 1];
        chosen.relativeHumidity_pct[bin] = site.bins.relativeHumidity_pct[bin - 1];
    }
    chosen.hourlyDryBulb_C = site.hourlyDryBulb_C;
    chosen.monthHours = site.monthHours;
    bins.cityName = site.name;
    bins.savingCaption = "Cost Saving";
    bins.dryBulb_C = chosen.dryBulb_C;
    bins.wetBulb_C = chosen.wetBulb_C;
    bins.hours = chosen.hours;
    bins.relativeHumidity_pct = chosen.relativeHumidity_pct;
    // Storing the site makes later UseBinData calls copy these bins back in, because
    // CalculateBinSavings loads them rather than a city table.
    bins.site = std::move(chosen);
    bins.hourly.reset();
}

void Bin::UseBinData()
{
    const BinData::BinSavings savings =
        BinData::CalculateBinSavings(m_context->design, m_context->costing, m_context->bins);
    // The cached results stay until the next UseBinData, even if setCity or setSite changes the
    // weather in between.
    m_annualPreCoolSaving = savings.annualPreCoolSaving;
    m_annualReHeatSaving = savings.annualReHeatSaving;
    m_paybackPeriod_months = savings.paybackPeriod_months;
    m_annualCostSaving = savings.annualCostSaving;
    // A context that shows no windows (a worker's) does not even read the presenter.
    if (m_context->binWindowsShown && g_presenter) {
        g_presenter();
    }
}

double Bin::BinAnnualPreCoolSaving() const
{
    return m_annualPreCoolSaving;
}
double Bin::BinAnnualReHeatSaving() const
{
    return m_annualReHeatSaving;
}
double Bin::BinPaybackPeriod() const
{
    return m_paybackPeriod_months;
}
double Bin::BinAnnualCostSaving() const
{
    return m_annualCostSaving;
}

double Bin::HourlyAnnualEnergySaving() const
{
    const auto& hourly = m_context->bins.hourly;
    // Only CalculateBinSavings fills hourly, and only for a site with hourly data. setCity and
    // setSite clear it, so a city gives 0.
    return hourly ? hourly->energySaving_kWh : 0;
}
double Bin::HourlyAnnualCostSaving() const
{
    const auto& hourly = m_context->bins.hourly;
    return hourly ? hourly->moneySaving : 0;
}
double Bin::HourlyPaybackPeriod() const
{
    const auto& hourly = m_context->bins.hourly;
    return hourly ? hourly->paybackPeriod_months : 0;
}

} // namespace vexa
