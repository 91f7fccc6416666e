/*
 * Keeps weather sites in the store's Site table. Bins, hourly dry-bulb temperatures and month hour
 * counts are stored as texts of blank-separated numbers. storeSite vets the name with checkedName
 * and writes these texts with binsText and numbersText. readSite parses them back with floatsOf
 * and refuses rows whose counts do not fit together. Each refusal is thrown by refuse as a
 * StoreError carrying the operation and the database description. Every entry point trims the
 * name, so " Site A" and "Site A" name the same row.
 */
#include "engine/quotestore/Sites.h"

#include "engine/bindata/Cities.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <type_traits>

namespace vexa::store {

namespace {

// Each bin stores four numbers (dry bulb, wet bulb, relative humidity, hours), so a stored Bins
// text holds 40 numbers on 10 lines.
constexpr size_t kBins = 10;

// The default kind is Refused; readSite and removeSite pass NotFound or Failure instead.
[[noreturn]] void refuse(const ConnectionDefinition& definition, const QString& operation,
                         const QString& reason, StoreError::Kind kind = StoreError::Kind::Refused)
{
    throw StoreError(operation.toStdString(), definition.describe().toStdString(), reason.toStdString(),
                     kind);
}

template <typename Numbers>
QString numbersText(const Numbers& numbers)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(numbers.size()));
    for (const auto value : numbers) {
        if constexpr (std::is_floating_point_v<decltype(value)>) {
            texts << QString::fromStdString(num::shortestText(value));
        } else {
            texts << QString::number(value);
        }
    }
    return texts.join(QLatin1Char(' '));
}

// Writes one line per bin in the order dry bulb, wet bulb, humidity, hours; readSite depends on
// that order when it takes bins[4*bin] to bins[4*bin+3].
QString binsText(const BinData::BinTable& bins)
{
    QStringList lines;
    for (size_t bin = 0; bin < kBins; ++bin) {
        lines << numbersText(std::array<float, 4>{bins.dryBulb_C[bin], bins.wetBulb_C[bin],
                                                  bins.relativeHumidity_pct[bin], bins.hours[bin]});
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads the numbers of a stored text; false when one is not a number.
bool floatsOf(const QString& text, std::vector<float>& numbers)
{
    // Splitting on any run of whitespace reads binsText's newlines and numbersText's spaces alike.
    // An empty text yields no numbers and returns true.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    numbers.clear();
    numbers.reserve(static_cast<size_t>(parts.size()));
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.toFloat(&ok));
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The weather list shows the built-in cities and the sites under their names: a
// site named like a city could not be told from it.
bool namesBuiltInCity(const QString& name)
{
    // Walks Country values upward from 0 until cityOf returns nothing. The search therefore covers
    // exactly the cities numbered without a gap from 0.
    for (int city = 0;; ++city) {
        const std::optional<BinData::City> builtIn = BinData::cityOf(static_cast<Country>(city));
        if (!builtIn) {
            return false;
        }
        // The comparison ignores case, so "site a" clashes with a city spelled "Site A".
        if (name.compare(QLatin1String(builtIn->name), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
}

// All checks run on the trimmed name, and the trimmed name is the one returned and stored.
QString checkedName(const ConnectionDefinition& definition, const QString& operation, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        refuse(definition, operation, QStringLiteral("a site needs a name"));
    }
    // The length is counted in QString units. A 101-character name is refused with "the site name
    // has 101 characters; at most 100 are kept".
    if (trimmed.size() > kSiteNameLength) {
        refuse(definition, operation,
               QStringLiteral("the site name has %1 characters; at most %2 are kept")
                   .arg(trimmed.size())
                   .arg(kSiteNameLength));
    }
    if (namesBuiltInCity(trimmed)) {
        refuse(
            definition, operation,
            QStringLiteral("\"%1\" is the name of a built-in city; give the site another name").arg(trimmed));
    }
    return trimmed;
}

} // namespace

void storeSite(const ConnectionDefinition& definition, const BinData::SiteWeather& site)
{
    const QString operation = QStringLiteral("Storing the site");
    // The name is checked before a connection is opened, so a bad name fails without reaching the
    // database.
    const QString name = checkedName(definition, operation, QString::fromStdString(site.name));
    StoreConnection connection(definition, operation);
    // The existence check and the insert share one transaction. commit is only reached after the
    // insert, so a refusal leaves it uncommitted.
    Transaction transaction(connection);
    QSqlQuery existing = connection.run(QStringLiteral("SELECT 1 FROM Site WHERE Name = ?"), {name});
    if (existing.next()) {
        refuse(definition, operation, QStringLiteral("a site named \"%1\" is stored already").arg(name));
    }
    // Releases the SELECT's result before the INSERT runs on the same connection.
    existing.finish();
    // Country is cut to kSiteNameLength characters rather than refused. ImportedAt is the current
    // UTC time as ISO text, and ImportedBy comes from historyUser.
    connection.run(QStringLiteral("INSERT INTO Site (Name, Country, Latitude, Longitude, Elevation, Bins, "
                                  "HourlyDryBulb, MonthHours, ImportedAt, ImportedBy) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {name, QString::fromStdString(site.country).left(kSiteNameLength), site.latitude_deg,
                    site.longitude_deg, site.elevation_m, binsText(site.bins),
                    numbersText(site.hourlyDryBulb_C), numbersText(site.monthHours),
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODate), historyUser()});
    transaction.commit();
}

BinData::SiteWeather importWeatherFile(const ConnectionDefinition& definition,
                                       const std::filesystem::path& file, const QString& name)
{
    // A blank name is passed on as empty, which leaves the choice of name to siteFromWeather.
    BinData::SiteWeather site =
        BinData::siteFromWeather(BinData::readWeatherFile(file), name.trimmed().toStdString());
    // A file of a place that is also a built-in city keeps the place's name, told
    // apart from the city's tables.
    if (name.trimmed().isEmpty() && namesBuiltInCity(QString::fromStdString(site.name))) {
        site.name += " (weather file)";
    }
    // storeSite throws on refusal, so a site is only returned once it is stored.
    storeSite(definition, site);
    return site;
}

std::vector<SiteListEntry> listSites(const ConnectionDefinition& definition)
{
    StoreConnection connection(definition, QStringLiteral("Reading the sites"));
    QSqlQuery query = connection.run(QStringLiteral("SELECT Name, Country, Latitude, Longitude, Elevation, "
                                                    "ImportedAt, ImportedBy FROM Site ORDER BY Name"));
    std::vector<SiteListEntry> sites;
    // Rows come in the order of Name under the database's collation.
    while (query.next()) {
        sites.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toDouble(),
                         query.value(3).toDouble(), query.value(4).toDouble(), query.value(5).toString(),
                         query.value(6).toString()});
    }
    return sites;
}

BinData::SiteWeather readSite(const ConnectionDefinition& definition, const QString& name)
{
    const QString operation = QStringLiteral("Reading the site \"%1\"").arg(name.trimmed());
    StoreConnection connection(definition, operation);
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT Name, Country, Latitude, Longitude, Elevation, Bins, "
                                      "HourlyDryBulb, MonthHours FROM Site WHERE Name = ?"),
                       {name.trimmed()});
    if (!query.next()) {
        refuse(definition, operation, QStringLiteral("there is no such site"), StoreError::Kind::NotFound);
    }
    BinData::SiteWeather site;
    site.name = query.value(0).toString().toStdString();
    site.country = query.value(1).toString().toStdString();
    site.latitude_deg = query.value(2).toDouble();
    site.longitude_deg = query.value(3).toDouble();
    site.elevation_m = query.value(4).toDouble();
    std::vector<float> bins;
    std::vector<float> monthHours;
    // The && stops at the first text that does not parse.
    const bool read = floatsOf(query.value(5).toString(), bins) &&
                      floatsOf(query.value(6).toString(), site.hourlyDryBulb_C) &&
                      floatsOf(query.value(7).toString(), monthHours);
    // Bins must hold exactly 40 numbers, and month hours exactly as many as the site's monthHours
    // array; 39 or 41 bin numbers count as damage.
    if (!read || bins.size() != 4 * kBins || monthHours.size() != site.monthHours.size()) {
        refuse(definition, operation, QStringLiteral("the stored weather of the site is damaged"),
               StoreError::Kind::Failure);
    }
    for (size_t bin = 0; bin < kBins; ++bin) {
        site.bins.dryBulb_C[bin] = bins[4 * bin];
        site.bins.wetBulb_C[bin] = bins[4 * bin + 1];
        site.bins.relativeHumidity_pct[bin] = bins[4 * bin + 2];
        site.bins.hours[bin] = bins[4 * bin + 3];
    }
    size_t hours = 0;
    for (size_t month = 0; month < monthHours.size(); ++month) {
        // Each value is converted to int16_t, so a stored 744 becomes 744 hours.
        site.monthHours[month] = static_cast<int16_t>(monthHours[month]);
        hours += static_cast<size_t>(site.monthHours[month]);
    }
    // The month hours must add up to the number of hourly values: months summing to 8760 need 8760
    // hourly temperatures.
    if (hours != site.hourlyDryBulb_C.size()) {
        refuse(definition, operation, QStringLiteral("the stored weather of the site is damaged"),
               StoreError::Kind::Failure);
    }
    return site;
}

void removeSite(const ConnectionDefinition& definition, const QString& name)
{
    const QString operation = QStringLiteral("Removing the site \"%1\"").arg(name.trimmed());
    StoreConnection connection(definition, operation);
    QSqlQuery removed = connection.run(QStringLiteral("DELETE FROM Site WHERE Name = ?"), {name.trimmed()});
    // No affected row means no site had that trimmed name.
    if (removed.numRowsAffected() < 1) {
        refuse(definition, operation, QStringLiteral("there is no such site"), StoreError::Kind::NotFound);
    }
}

} // namespace vexa::store
