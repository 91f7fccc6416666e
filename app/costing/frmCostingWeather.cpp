// The costing window's weather list for the bin payback: the built-in cities,
// then the sites imported from hourly weather files into the quotation store.
#include "app/costing/Countries.h"
#include "app/costing/frmCosting.h"

#include "app/common/MessageBoxes.h"
#include "app/mainwindow/frmMain.h"
#include "engine/bindata/Cities.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Sites.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace vexa::app {

namespace {

constexpr int kCityCount = 16;
// The altitudes the main window's "Site altitude (m)" takes.
constexpr double kLowestSiteAltitude_m = -690;
constexpr double kHighestSiteAltitude_m = 4200;

QString cityName(int city)
{
    return QString::fromUtf8(BinData::cityOf(static_cast<Country>(city))->name);
}

// A list that brings itself up to date just before it opens.
class WeatherList : public QComboBox {
public:
    explicit WeatherList(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}

    void showPopup() override
    {
        m_refresh();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_refresh;
};

} // namespace

QComboBox* frmCosting::newWeatherList()
{
    auto* list = new WeatherList([this] { fillWeatherList(true); });
    list->setObjectName(QStringLiteral("cmbBinSite"));
    // Room for a name such as "Saudi Arabia - Riyadh (weather file)"; a longer one
    // shows whole in the open list and in the tooltip.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(36);
    connect(list, &QComboBox::currentTextChanged, list, &QComboBox::setToolTip);
    return list;
}

void frmCosting::fillWeatherList(bool withSites)
{
    const QString chosen = cmbBinSite->currentText();
    const QSignalBlocker quiet(cmbBinSite);
    cmbBinSite->clear();
    for (int city = 0; city < kCityCount; ++city) {
        cmbBinSite->addItem(cityName(city));
    }
    // A store that cannot be read leaves the cities; importing says why.
    try {
        if (withSites) {
            for (const store::SiteListEntry& site : store::listSites(store::connectionFromSettings())) {
                cmbBinSite->addItem(site.name);
            }
        }
    } catch (const EngineError&) {
    }
    cmbBinSite->setCurrentIndex(std::max(0, cmbBinSite->findText(chosen)));
}

void frmCosting::showWeatherList(bool shown)
{
    cmbBinSite->setVisible(shown);
    m_binSiteLabel->setVisible(shown);
}

void frmCosting::followCountry(int countryIndex)
{
    const Country city = kCostingCountries.at(static_cast<size_t>(countryIndex)).city;
    cmbBinSite->setCurrentIndex(static_cast<int>(city));
}

BinWeather frmCosting::chosenWeather() const
{
    const int entry = cmbBinSite->currentIndex();
    if (entry < kCityCount) {
        return static_cast<Country>(std::max(0, entry));
    }
    return store::readSite(store::connectionFromSettings(), cmbBinSite->currentText());
}

void frmCosting::siteChosen(int entry)
{
    if (entry < kCityCount || m_mainWindow == nullptr) {
        return;
    }
    const QString name = cmbBinSite->itemText(entry);
    double elevation_m = 0;
    try {
        elevation_m = store::readSite(store::connectionFromSettings(), name).elevation_m;
    } catch (const EngineError&) {
        return; // "Cal" reads the site again and says what is wrong
    }
    const QString altitude = QString::fromStdString(num::shortestText(elevation_m));
    if (m_mainWindow->siteAltitude().trimmed() == altitude) {
        return;
    }
    if (elevation_m < kLowestSiteAltitude_m || elevation_m > kHighestSiteAltitude_m) {
        inform(this, QStringLiteral("Site Elevation"),
               QStringLiteral("%1 lies at %2 m, beyond the altitudes a design takes (-690 m to 4200 m): the "
                              "design's barometric pressure stays as it is.")
                   .arg(name, altitude));
        return;
    }
    // The unit stands where its weather comes from: the design is worked out again
    // at the site's pressure before it is costed.
    m_mainWindow->setSiteAltitude(altitude);
    const float pressure_kPa = StandardAtmosphere::pressureAtAltitude_kPa(elevation_m);
    inform(this, QStringLiteral("Site Elevation"),
           QStringLiteral("%1 lies at %2 m: the main window's site altitude is now %2 m (barometric pressure "
                          "%3 kPa). Please calculate the design again before costing it.")
               .arg(name, altitude, QString::fromStdString(num::shortestText(pressure_kPa))));
}

void frmCosting::askForWeatherFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import Weather File"), QString(),
                                                      QStringLiteral("Weather files (*.epw);;All files (*)"));
    if (!path.isEmpty()) {
        importWeatherFile(path);
    }
}

bool frmCosting::importWeatherFile(const QString& path, const QString& name)
{
    BinData::SiteWeather site;
    try {
        site = store::importWeatherFile(store::connectionFromSettings(), path.toStdString(), name);
    } catch (const BinData::WeatherFileError& error) {
        inform(this, QStringLiteral("Weather File Refused"),
               path + QStringLiteral("\n\n") + QString::fromStdString(error.description()) +
                   QStringLiteral("\n\nNothing was imported."));
        return false;
    } catch (const EngineError& error) {
        inform(this, QStringLiteral("Weather File Not Imported"),
               QString::fromStdString(error.description()));
        return false;
    }
    fillWeatherList(true);
    cmbBinSite->setCurrentIndex(cmbBinSite->findText(QString::fromStdString(site.name)));
    return true;
}

} // namespace vexa::app
