#pragma once

#include "engine/bindata/SiteWeather.h"
#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>

#include <filesystem>
#include <vector>

// Sites imported from hourly weather files, kept in the quotation store so that
// every program on one database offers the same sites.
namespace vexa::store {

// The longest site name the store keeps (the Name column).
constexpr int kSiteNameLength = 100;

// What the sites list shows of a site.
struct SiteListEntry {
    QString name;
    QString country;
    double latitude_deg = 0;
    double longitude_deg = 0;
    double elevation_m = 0;
    QString importedAt; // ISO date and time, UTC
    QString importedBy;
};

// Stores a site. StoreError (Refused) for an empty or too long name, a name that
// is already stored or a built-in city's; nothing is stored then.
void storeSite(const ConnectionDefinition& definition, const BinData::SiteWeather& site);

// Reads a weather file, makes its site (named name, or "Country - City" when
// name is empty, with " (weather file)" after it when a built-in city has that
// name) and stores it: all or nothing. Throws WeatherFileError for a
// file that is not a usable weather file, StoreError as storeSite does.
BinData::SiteWeather importWeatherFile(const ConnectionDefinition& definition,
                                       const std::filesystem::path& file, const QString& name = {});

// Every stored site, by name.
std::vector<SiteListEntry> listSites(const ConnectionDefinition& definition);

// The stored site of that name: bins, hours and place. StoreError (NotFound)
// when there is none, (Failure) when its stored values are damaged.
BinData::SiteWeather readSite(const ConnectionDefinition& definition, const QString& name);

// Removes the stored site of that name; StoreError (NotFound) when there is none.
// Quotation items priced with it keep their figures and inputs.
void removeSite(const ConnectionDefinition& definition, const QString& name);

} // namespace vexa::store
