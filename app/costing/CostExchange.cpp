/*
 * Passes each of the costing window's settings and commands to the Cost object of the Main it was
 * made with, and the city, site and bin-data calls to that Cost's Bin. The Cost reference is taken
 * once in the constructor, so every call reaches the same engine object, and that object must
 * outlive the exchange. The default factory makes one such exchange per request, and a test can
 * give its own factory to record the calls instead.
 */
#include "app/costing/CostExchange.h"

#include "engine/bindata/Bin.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"

namespace vexa::app {

CostExchange::CostExchange(Main& main) : m_cost(main.Cost())
{
}

void CostExchange::setHeatpipeStyle(HeatpipeStyling style)
{
    m_cost.setHeatpipeStyle(style);
}

void CostExchange::setCasingMaterial(CasingMat material)
{
    m_cost.setCasingMaterial(material);
}

void CostExchange::setDrainpanType(Drainpan type)
{
    m_cost.setDrainpanType(type);
}

void CostExchange::setOptStainlessSteelDrainpan(bool stainless)
{
    m_cost.setOptStainlessSteelDrainpan(stainless);
}

void CostExchange::setOptEliminators(bool fitted)
{
    m_cost.setOptEliminators(fitted);
}

void CostExchange::setOrienitation(OrientationType orientation)
{
    m_cost.setOrienitation(orientation);
}

void CostExchange::setMargin(int16_t pct)
{
    m_cost.setMargin(pct);
}

void CostExchange::setExchangeRate(double unitsPerPound)
{
    m_cost.setExchangeRate(unitsPerPound);
}

void CostExchange::setEnergyCost(double perKWh)
{
    m_cost.setEnergyCost(perKWh);
}

void CostExchange::setAnnualRunningHours(double hours)
{
    m_cost.setAnnualRunningHours(hours);
}

void CostExchange::setAdditionalCost(double pounds)
{
    m_cost.setAdditionalCost(pounds);
}

void CostExchange::InitiateCostingCalculations()
{
    m_cost.InitiateCostingCalculations();
}

void CostExchange::setCity(Country city)
{
    // City, site and bin-data calls go through the Cost's own Bin, so they change the weather bins
    // that this same Cost uses.
    m_cost.Bin().setCity(city);
}

void CostExchange::setSite(const BinData::SiteWeather& site)
{
    m_cost.Bin().setSite(site);
}

void CostExchange::UseBinData()
{
    m_cost.Bin().UseBinData();
}

const Bin& CostExchange::bin() const
{
    return m_cost.Bin();
}

CostExchangeFactory defaultCostExchangeFactory()
{
    // Each call of the returned function makes a new exchange for the Main it is given.
    return [](Main& main) { return std::make_unique<CostExchange>(main); };
}

} // namespace vexa::app
