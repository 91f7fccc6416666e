/*
 * Adds the site command with its import, show, list and remove subcommands and runs the one given
 * against the quotation store from the settings. Import and show both yield a SiteWeather whose
 * ten bins are printed by printBins, which adds each bin's mean dry bulb computed from the hourly
 * temperatures; show and list also have JSON forms. run tests import, show and list in turn and
 * falls through to remove, which works because the site command requires exactly one subcommand. A
 * weather-file error maps to bad input, and any other engine error goes to reportFailure.
 */
#include "cli/SiteCommands.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValues.h"
#include "engine/bindata/DryBulbBins.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/Sites.h"

#include <CLI/CLI.hpp>

#include <array>
#include <ostream>

namespace vexa::cli {

namespace {

// This text is set as the site command's footer in the constructor, after a leading line break.
constexpr const char* kSiteHelp =
    R"TEXT(vexa site import FILE.epw reads an hourly weather file (EnergyPlus format:
eight header lines, then 8,760 hourly rows; a leap year's 8,784 are read without
29 February, and the summary says so) and keeps its site in the quotation store:
the name "Country - City" from its LOCATION line (or --name), its elevation, and
ten equal-width dry-bulb bins from the coldest to the warmest hour (each from its
low edge up to, not including, its high edge, on the values as the file writes
them; the warmest hour closes the last), each with its hours and the mean wet
bulb and relative humidity of those hours, as the payback "Using Bin Data" lists
them after the built-in cities. Text that is not UTF-8 is read as Windows-1252
(Latin-1). A file that is not a usable weather file is refused with its line
number and the reason, and nothing is stored. vexa site list prints the stored
sites (name, country, latitude, longitude, elevation in m, imported at, by),
--json as JSON; vexa site show NAME [--json] prints one site's place, elevation
and ten bins: DB, the bin's label (the middle of its span), Mean DB, the mean dry
bulb of the hours it holds, then WB, RH and hours; vexa site remove NAME takes
one off the list. A job of vexa calc chooses a stored site with "Bin": {"Site":
"NAME"} and then also gets the savings summed hour by hour; without a
"SiteAltitude" or "BarometricPressure" of its own the unit is designed at the
site's elevation.)TEXT";

// A bin's DB is its label, the middle of its span; beside it the mean dry bulb of
// the hours it holds, so that a bin whose hours sit near an edge (and whose mean
// wet bulb may then exceed the label) does not read as a fault.
void printBins(const BinData::SiteWeather& site, std::ostream& out)
{
    // The means come from the hourly series, not from the stored bins, so they show where each
    // bin's hours actually fall within its span.
    const std::array<double, 10> means = BinData::meanDryBulbs_C(site.hourlyDryBulb_C);
    out << "Bin\tDB (°C)\tMean DB (°C)\tWB (°C)\tRH (%)\tHours\n";
    for (size_t bin = 0; bin < 10; ++bin) {
        out << bin + 1 << '\t' << num::format(site.bins.dryBulb_C[bin], "0.0") << '\t'
            << (site.bins.hours[bin] > 0 ? num::format(means[bin], "0.0") : "-") << '\t'
            << num::format(site.bins.wetBulb_C[bin], "0.0") << '\t'
            << num::format(site.bins.relativeHumidity_pct[bin], "0.0") << '\t'
            << num::shortestText(site.bins.hours[bin]) << "\n";
    }
}

Json siteJson(const BinData::SiteWeather& site)
{
    // These are the same means as in the text table. MeanDryBulb is rounded half away from zero to
    // one decimal and is null for an empty bin.
    const std::array<double, 10> means = BinData::meanDryBulbs_C(site.hourlyDryBulb_C);
    Json bins = Json::array();
    for (size_t bin = 0; bin < 10; ++bin) {
        const bool hasHours = site.bins.hours[bin] > 0;
        bins.push_back(
            Json{{"Bin", bin + 1},
                 {"DryBulb", fromFloat(site.bins.dryBulb_C[bin])},
                 {"MeanDryBulb", hasHours ? fromDouble(num::roundHalfAway(means[bin], 1)) : Json()},
                 {"WetBulb", fromFloat(site.bins.wetBulb_C[bin])},
                 {"RelativeHumidity", fromFloat(site.bins.relativeHumidity_pct[bin])},
                 {"Hours", fromFloat(site.bins.hours[bin])}});
    }
    return Json{{"Name", site.name},
                {"Country", site.country},
                {"Latitude", site.latitude_deg},
                {"Longitude", site.longitude_deg},
                {"Elevation", site.elevation_m},
                {"Bins", bins}};
}

void printSite(const BinData::SiteWeather& site, std::ostream& out)
{
    // The name is printed in quotes so that leading or trailing blanks in it stay visible.
    out << "\"" << site.name << "\"\nCountry\t" << site.country << "\nLatitude\t"
        << num::shortestText(site.latitude_deg) << "\nLongitude\t" << num::shortestText(site.longitude_deg)
        << "\nElevation (m)\t" << num::shortestText(site.elevation_m) << "\n";
    printBins(site, out);
}

} // namespace

SiteCommands::SiteCommands(CLI::App& app)
{
    m_site = app.add_subcommand("site", "Imports, lists or removes weather sites");
    // require_subcommand(1) makes a bare site command a usage error, and it is what lets run fall
    // through to remove.
    m_site->require_subcommand(1);
    m_site->footer(std::string("\n") + kSiteHelp);
    m_import = m_site->add_subcommand("import", "Imports the site of an hourly weather file (.epw)");
    m_import->add_option("FILE", m_file, "the weather file")->required();
    // import's --name, show's NAME and remove's NAME all share m_name. When --name is not given,
    // the empty string is passed on to the import.
    m_import->add_option("--name", m_name, "the site's name (default: \"Country - City\" of the file)");
    m_list = m_site->add_subcommand("list", "Lists the stored sites");
    m_list->add_flag("--json", m_json, "print JSON");
    m_show = m_site->add_subcommand("show", "Shows a stored site: its place, elevation and ten bins");
    m_show->add_option("NAME", m_name, "the site's name as listed")->required();
    m_show->add_flag("--json", m_json, "print JSON");
    m_remove = m_site->add_subcommand("remove", "Removes a stored site");
    m_remove->add_option("NAME", m_name, "the site's name as listed")->required();
}

bool SiteCommands::parsed() const
{
    // True whenever the site command was given, since it cannot be given without one of its four
    // subcommands.
    return m_site->parsed();
}

int SiteCommands::run(std::ostream& out, std::ostream& err) const
{
    // The Qt application object lives until run returns, on every path including the catch blocks.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    try {
        if (m_import->parsed()) {
            const BinData::SiteWeather site =
                store::importWeatherFile(definition, m_file, QString::fromStdString(m_name));
            out << "Imported \"" << site.name << "\" (" << site.country << ", "
                << num::shortestText(site.elevation_m) << " m)\n";
            for (const std::string& note : site.readingNotes) {
                out << note << "\n";
            }
            printBins(site, out);
            return 0;
        }
        if (m_show->parsed()) {
            const BinData::SiteWeather site = store::readSite(definition, QString::fromStdString(m_name));
            if (m_json) {
                out << siteJson(site).dump(2) << "\n";
            } else {
                printSite(site, out);
            }
            return 0;
        }
        if (m_list->parsed()) {
            Json sites = Json::array();
            for (const store::SiteListEntry& entry : store::listSites(definition)) {
                // Rows are built as JSON first, and the text form reads them back, so a key
                // renamed here must also change in the print loop below.
                sites.push_back(Json{{"Name", entry.name.toStdString()},
                                     {"Country", entry.country.toStdString()},
                                     {"Latitude", entry.latitude_deg},
                                     {"Longitude", entry.longitude_deg},
                                     {"Elevation", entry.elevation_m},
                                     {"ImportedAt", entry.importedAt.toStdString()},
                                     {"ImportedBy", entry.importedBy.toStdString()}});
            }
            if (m_json) {
                out << Json{{"Sites", sites}}.dump(2) << "\n";
                return 0;
            }
            for (const Json& site : sites) {
                out << site["Name"].get<std::string>() << '\t' << site["Country"].get<std::string>() << '\t'
                    << num::shortestText(site["Latitude"].get<double>()) << '\t'
                    << num::shortestText(site["Longitude"].get<double>()) << '\t'
                    << num::shortestText(site["Elevation"].get<double>()) << '\t'
                    << site["ImportedAt"].get<std::string>() << '\t' << site["ImportedBy"].get<std::string>()
                    << "\n";
            }
            // The singular form is used only for exactly one site.
            out << sites.size() << (sites.size() == 1 ? " site" : " sites") << "\n";
            return 0;
        }
        // This line is reached only for remove, since the other three subcommands have returned
        // above.
        store::removeSite(definition, QString::fromStdString(m_name));
        out << "Removed \"" << m_name << "\"\n";
        return 0;
    } catch (const BinData::WeatherFileError& error) {
        err << "vexa: " << m_file << ": " << error.description() << "\n";
        return kExitBadInput;
    } catch (const EngineError& error) {
        return reportFailure(error, err);
    }
}

} // namespace vexa::cli
