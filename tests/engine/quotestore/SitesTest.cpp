/*
 * Tests the stored weather sites on both backends: importing a weather file as a named site,
 * listing and reading sites back, removing them, and refusing duplicate or unusable names, broken
 * files and damaged stored data. writeFile puts test weather text in a temporary directory and
 * returns its path for store::importWeatherFile. kindOf turns an expected StoreError into its kind
 * so that refusals, missing sites and failures can be told apart.
 */
#include "engine/quotestore/Sites.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/common/StoreError.h"
#include "tests/engine/quotestore/StoreFixture.h"
#include "tests/support/WeatherFileMaker.h"

#include <QTemporaryDir>

#include <fstream>

namespace vexa::test {

namespace {

namespace weather = vexa::test::weather;

class SitesTest : public StoreTest {
protected:
    std::filesystem::path writeFile(const std::string& fileName, const std::string& text)
    {
        // Files go into m_files, a QTemporaryDir that is removed along with the fixture.
        const std::filesystem::path path = std::filesystem::path(m_files.path().toStdString()) / fileName;
        // Written in binary mode so the text reaches the file without any line-ending conversion.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::vector<std::string> siteNames()
    {
        std::vector<std::string> names;
        // Names keep the order listSites returns them in, and the expectations below depend on
        // that order.
        for (const store::SiteListEntry& entry : store::listSites(m_definition)) {
            names.push_back(entry.name.toStdString());
        }
        return names;
    }

    QTemporaryDir m_files;
};

// Returns the kind of the StoreError the action throws; any other exception passes through. If
// nothing is thrown, ADD_FAILURE fails the test even when the caller expects Failure.
StoreError::Kind kindOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const StoreError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no StoreError";
    return StoreError::Kind::Failure;
}

TEST_P(SitesTest, AnImportedSiteReadsBackAsItWasMade)
{
    const auto file = writeFile("stepped.epw", weather::steppedYearText());
    const BinData::SiteWeather made = store::importWeatherFile(m_definition, file);
    // With no name given, the site is named "country - city" from the file's location line.
    EXPECT_EQ(made.name, "Testland - Testville");

    const std::vector<store::SiteListEntry> sites = store::listSites(m_definition);
    ASSERT_EQ(sites.size(), 1U);
    EXPECT_EQ(sites[0].country, QStringLiteral("Testland"));
    EXPECT_DOUBLE_EQ(sites[0].elevation_m, 600);
    EXPECT_DOUBLE_EQ(sites[0].latitude_deg, 24.7);
    EXPECT_FALSE(sites[0].importedAt.isEmpty());
    // Compares the whole SiteWeather, not just the fields in the list entry.
    EXPECT_TRUE(store::readSite(m_definition, QStringLiteral("Testland - Testville")) == made)
        << "every bin, hour and month exactly";

    // The same place again needs a name of its own; the first stays as it was.
    EXPECT_EQ(kindOf([&] { store::importWeatherFile(m_definition, file); }), StoreError::Kind::Refused);
    // The given name is trimmed, so "  Hill farm " is stored as "Hill farm".
    store::importWeatherFile(m_definition, file, QStringLiteral("  Hill farm "));
    EXPECT_EQ(siteNames(), (std::vector<std::string>{"Hill farm", "Testland - Testville"}));

    store::removeSite(m_definition, QStringLiteral("Testland - Testville"));
    EXPECT_EQ(siteNames(), (std::vector<std::string>{"Hill farm"}));
    EXPECT_EQ(kindOf([&] { store::removeSite(m_definition, QStringLiteral("Testland - Testville")); }),
              StoreError::Kind::NotFound);
    EXPECT_EQ(kindOf([&] { store::readSite(m_definition, QStringLiteral("Nowhere")); }),
              StoreError::Kind::NotFound);
}

TEST_P(SitesTest, ABadFileOrNameStoresNothing)
{
    std::string text = weather::steppedYearText();
    // The truncated file is rejected by the weather-file parser with its own error, not with a
    // StoreError.
    text.resize(text.size() / 2); // cut off in the middle of the year
    EXPECT_THROW(store::importWeatherFile(m_definition, writeFile("half.epw", text)),
                 BinData::WeatherFileError);
    const auto good = writeFile("good.epw", weather::steppedYearText());
    // A name of 101 characters is refused.
    EXPECT_EQ(kindOf([&] { store::importWeatherFile(m_definition, good, QString(101, QLatin1Char('n'))); }),
              StoreError::Kind::Refused);
    // None of the refused imports left a site behind.
    EXPECT_TRUE(store::listSites(m_definition).empty());
    // A damaged stored site is refused as such, not half read.
    store::importWeatherFile(m_definition, good, QStringLiteral("Damaged"));
    // Replaces the stored hourly dry-bulb values with text that cannot be parsed, so readSite must
    // report Failure rather than return partial weather.
    exec(QStringLiteral("UPDATE Site SET HourlyDryBulb = '20 x 21' WHERE Name = 'Damaged'"));
    EXPECT_EQ(kindOf([&] { store::readSite(m_definition, QStringLiteral("Damaged")); }),
              StoreError::Kind::Failure);
}

// The weather list shows cities and sites by name: a file of a built-in city's
// place is told apart from the city, and no site may take a city's name.
TEST_P(SitesTest, ASiteIsNeverNamedLikeABuiltInCity)
{
    const auto riyadh = writeFile(
        "riyadh.epw",
        weather::weatherFileText([](size_t) { return weather::HourValues{}; },
                                 "LOCATION,Riyadh,RI,Saudi Arabia,Test Data,404380,24.70,46.73,3.0,612.0"));
    // The file's place has the same name as a built-in city, so its default name gets " (weather
    // file)" added.
    EXPECT_EQ(store::importWeatherFile(m_definition, riyadh).name, "Saudi Arabia - Riyadh (weather file)");
    EXPECT_EQ(kindOf([&] {
                  // Names are compared with built-in cities regardless of case, so this spelling
                  // is still refused.
                  store::importWeatherFile(m_definition, riyadh, QStringLiteral("saudi arabia - RIYADH"));
              }),
              StoreError::Kind::Refused);
    EXPECT_EQ(siteNames(), (std::vector<std::string>{"Saudi Arabia - Riyadh (weather file)"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, SitesTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
