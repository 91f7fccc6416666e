/*
 * Tests the bin-data windows reached from costing. A rated worked design is calculated and costed,
 * a city or an imported site is set, and UseBinData then opens the chain of modal windows. A
 * ModalScript answers each window in turn by object name: it reads tables and charts, then asks
 * for a later press or menu trigger to move on. Recording services stand in for printing and
 * message display, so print outcomes and the exact wording and icon of each message can be
 * checked. init clears those recordings and cleanup clears the presenter after every test.
 */
#include "engine/bindata/ui/BinWindows.h"
#include "app/common/BinWindowServices.h"
#include "engine/bindata/Bin.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/CostingState.h"
#include "engine/state/EngineState.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/support/WeatherFileMaker.h"
#include "tests/support/WorkedExamples.h"

#include <QAbstractSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <cmath>
#include <numeric>

using namespace vexa;

namespace {

// One showMessage call, keyed by the object name of the window it was shown over.
struct ShownMessage {
    QString window;
    QString title;
    QString text;
    bool informationIcon = false;
};

// A missing box yields "<no name>" as text, so a comparison fails with a readable value instead of
// crashing.
QString boxText(QWidget* window, const QString& name)
{
    auto* box = window->findChild<QLineEdit*>(name);
    return box == nullptr ? QStringLiteral("<no %1>").arg(name) : box->text();
}

// Box names are the column prefix plus the bin number; for example, "txtBinDB" and bin 1 give
// "txtBinDB1".
QStringList row(QWidget* window, int bin, const QStringList& columns)
{
    QStringList texts;
    for (const QString& column : columns) {
        texts << boxText(window, column + QString::number(bin));
    }
    return texts;
}

// Returns null when the view is missing; the callers below dereference the result without
// checking.
QChart* chartOf(QWidget* window, const char* name)
{
    auto* view = window->findChild<QChartView*>(QLatin1String(name));
    return view == nullptr ? nullptr : view->chart();
}

// Collects the y values of every line series with that name, appended in series order; no match
// gives an empty list.
QList<double> lineValues(QChart* chart, const QString& seriesName)
{
    QList<double> values;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line != nullptr && line->name() == seriesName) {
            for (const QPointF& point : line->points()) {
                values << point.y();
            }
        }
    }
    return values;
}

// Collects every value of every bar set with that label, across all bar series of the chart.
QList<double> barValues(QChart* chart, const QString& setName)
{
    QList<double> values;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (set->label() == setName) {
                    for (int i = 0; i < set->count(); ++i) {
                        values << set->at(i);
                    }
                }
            }
        }
    }
    return values;
}

} // namespace

// The bin windows over the rating example (1200 x 1800 mm, 5 m3/s, 2 rows at 8
// fins per inch, DB3 14) priced as a horseshoe, answered as a user would.
class BinWindowsTest : public QObject {
    Q_OBJECT

private:
    // Engine state is reset first, so each data row and each loop pass starts from the same
    // globals. The rated worked example is calculated before costing, and the horseshoe style and
    // a 35 margin are set before costing runs. The city is set last, on the bin data of the costed
    // design.
    void calculateAndCost(Country city)
    {
        resetEngineState();
        m_main = std::make_unique<Main>();
        m_main->setOptMode(SELECTorRATE::Rating_Mode);
        vexa::test::worked::setCoil(*m_main);
        m_main->setVexaApplicationType(VexaType::UK);
        vexa::test::worked::setOnCoilAir(*m_main);
        vexa::test::worked::setRatedHeatpipe(*m_main);
        m_main->InitiateMainCalculations();
        m_main->Cost().setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
        m_main->Cost().setMargin(35);
        m_main->Cost().InitiateCostingCalculations();
        m_main->Cost().Bin().setCity(city);
    }

    // Services whose printer succeeds or fails as the test says and whose
    // message boxes are recorded.
    void installRecordingServices(bool printingWorks)
    {
        // A fresh services object is built on each call and installed by move, replacing whatever
        // was installed before.
        binwindows::Services services;
        // The printer records which window asked to be printed and reports success or failure as
        // the test chose.
        services.printImage = [this, printingWorks](QWidget* window) {
            m_printed << window->objectName();
            return printingWorks;
        };
        services.showMessage = [this](QWidget* parent, const QString& title, const QString& text, bool icon) {
            m_messages.push_back({parent->objectName(), title, text, icon});
        };
        binwindows::install(std::move(services));
    }

    // Held as a member so the engine outlives the modal windows that read it.
    std::unique_ptr<Main> m_main;
    QStringList m_printed;
    std::vector<ShownMessage> m_messages;

private slots:
    void init()
    {
        m_printed.clear();
        m_messages.clear();
    }
    // Clears the presenter so a later test does not open windows through one left installed here.
    void cleanup() { setBinWindowsPresenter({}); }

    // One row per city. The coldest bin always saves nothing, so only the warmest bin's savings
    // and the totals differ. London pays back in "3" while Bahrain shows "0", and the Bahrain row
    // expects Doha's figures with a BHD caption.
    void tablesAndChartsOfACity_data()
    {
        QTest::addColumn<int>("city");
        QTest::addColumn<QString>("cityName");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("warmestBinSavings");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("payback");
        QTest::addColumn<QString>("moneyCaption");
        QTest::addColumn<QString>("firstSummaryLine");
        QTest::addColumn<QString>("lastSummaryLine");

        // clang-format off
        QTest::newRow("London: only bins warmer than DB3 save")
            << int(Country::United_Kingdom_London) << "United Kingdom - London"
            << QStringList{"-8.0", "-8.7", "79.0", "1"} << QStringList{"381", "114"}
            << QStringList{"18575", "5572"} << "3" << "Cost Saving (\u00a3)"
            << "Bin1, DB -8\u00b0C, WB -8.7\u00b0C, RH 79%, Hours 1"
            << "Bin10, DB 28\u00b0C, WB 20.3\u00b0C, RH 49.6%, Hours 14";
        QTest::newRow("Bahrain shows Doha's table with its own caption")
            << int(Country::Bahrain_Manama) << "Bahrain - Manama"
            << QStringList{"11.0", "10.1", "90.0", "7"} << QStringList{"342", "103"}
            << QStringList{"188808", "56643"} << "0" << "Cost Saving (BHD)"
            << "Bin1, DB 11\u00b0C, WB 10.1\u00b0C, RH 90%, Hours 7"
            << "Bin10, DB 39.2\u00b0C, WB 24.5\u00b0C, RH 30%, Hours 7";
        // clang-format on
    }

    // The script visits, in order, select, data chart, select again, payback, results chart and
    // payback again, capturing every text and series along the way. Each step ends by scheduling
    // the press that opens or closes the next window.
    void tablesAndChartsOfACity()
    {
        QFETCH(int, city);
        calculateAndCost(static_cast<Country>(city));
        installRecordingServices(true);

        const QStringList binColumns{"txtBinDB", "txtBinWB", "txtBinRH", "txtBinHours"};
        const QStringList savingColumns{"txtBinEnergy", "txtBinMoney"};
        QString shownCity, selectTitle, dataChartTitle, paybackTitle, heatpipeCost, paybackBox, resultsTitle;
        QString moneySeries, label1, label10;
        QStringList selectRow1, paybackRow1, coldestBinSavings, warmestSavings, totals;
        QList<double> hours, dryBulbs, energy, money;

        ModalScript script;
        script
            .then("frmSelectBinData",
                  [&](QWidget* w) {
                      selectTitle = w->windowTitle();
                      // The city label shows the "Country - City" text that the chart titles
                      // repeat.
                      shownCity = w->findChild<QLabel*>("lblCity")->text();
                      selectRow1 = row(w, 1, binColumns);
                      pressLater(w, "cmdGraphically");
                  })
            .then("frmBinDataGraph",
                  [&](QWidget* w) {
                      QChart* chart = chartOf(w, "chartBinData");
                      dataChartTitle = chart->title();
                      hours = barValues(chart, "Hours");
                      dryBulbs = lineValues(chart, "DB (\u00b0C)");
                      // Closing the data chart goes through its menu action rather than a button.
                      triggerLater(w, "mnuClose");
                  })
            .then("frmSelectBinData", [&](QWidget* w) { pressLater(w, "cmdUseBinData"); })
            .then("frmBinPayback",
                  [&](QWidget* w) {
                      paybackTitle = w->windowTitle();
                      paybackRow1 = row(w, 1, binColumns);
                      coldestBinSavings = row(w, 1, savingColumns);
                      warmestSavings = row(w, 10, savingColumns);
                      totals = QStringList{boxText(w, "txtTotalEnergy"), boxText(w, "txtTotalMoney")};
                      heatpipeCost = boxText(w, "txtHeatpipeCost");
                      paybackBox = boxText(w, "txtPayback");
                      pressLater(w, "cmdGraphically");
                  })
            .then("frmBinResultsGraph",
                  [&](QWidget* w) {
                      QChart* chart = chartOf(w, "chartBinResults");
                      resultsTitle = chart->title();
                      // The money line's name is the currency caption, so it is discovered from
                      // the chart's only line series before its values are read.
                      energy = barValues(chart, "Energy Saving (kWh)");
                      for (QAbstractSeries* series : chart->series()) {
                          if (qobject_cast<QLineSeries*>(series) != nullptr) {
                              moneySeries = series->name();
                          }
                      }
                      money = lineValues(chart, moneySeries);
                      label1 = w->findChild<QLabel*>("lblBin1")->text();
                      label10 = w->findChild<QLabel*>("lblBin10")->text();
                      pressLater(w, "cmdClose");
                  })
            .then("frmBinPayback", [&](QWidget* w) { pressLater(w, "cmdClose"); });

        // The script has to be fully built before this call, which runs the whole modal chain; the
        // checks below only look at what the steps captured.
        m_main->Cost().Bin().UseBinData();

        QVERIFY(script.finished());
        // No modal window may be left open once the chain returns.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(selectTitle, QStringLiteral("Select Bin Data"));
        QTEST(shownCity, "cityName");
        QTEST(selectRow1, "firstRow");
        QCOMPARE(dataChartTitle, "Bin Data - " + shownCity);
        QCOMPARE(hours.size(), 10);
        QCOMPARE(dryBulbs.size(), 10);
        // The chart's first dry-bulb point must equal bin 1's DB text read as a number, e.g.
        // "-8.0" gives -8.
        QCOMPARE(dryBulbs.front(), selectRow1.front().toDouble());
        QCOMPARE(paybackTitle, QStringLiteral("Estimated Payback Based on Bin Data"));
        QTEST(paybackRow1, "firstRow");
        QCOMPARE(coldestBinSavings, (QStringList{"0", "0"}));
        QTEST(warmestSavings, "warmestBinSavings");
        QTEST(totals, "totals");
        // The heat pipe cost box shows the costing state's base payback price rounded to the
        // nearest whole number.
        QCOMPARE(heatpipeCost, QString::number(std::lround(costingState().paybackPriceBase)));
        QTEST(paybackBox, "payback");
        QCOMPARE(resultsTitle, "Energy and Cost Savings by Bin - " + shownCity);
        QTEST(moneySeries, "moneyCaption");
        QCOMPARE(energy.size(), 10);
        // The chart's last bar and last money point are formatted with QString::number's default
        // and must match the payback table's warmest-bin texts, e.g. 381 gives "381".
        QCOMPARE(QString::number(energy.back()), warmestSavings.front());
        QCOMPARE(QString::number(money.back()), warmestSavings.back());
        QTEST(label1, "firstSummaryLine");
        QTEST(label10, "lastSummaryLine");
        QVERIFY(m_messages.empty());
    }

    // Each route step is "window:control"; controls starting with "mnu" are menu actions and the
    // rest are buttons. The wording differs by window: only the bin data chart uses the title
    // "Error" with the information icon, and the two table windows say "window" where the charts
    // say "form".
    void printFailureIsReportedInTheWindowsOwnWords_data()
    {
        QTest::addColumn<QStringList>("route"); // window:control, the last one prints
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("informationIcon");

        // clang-format off
        QTest::newRow("Select Bin Data, Print")
            << QStringList{"frmSelectBinData:cmdPrint"} << "" << "The window can't be printed." << false;
        QTest::newRow("payback, Print")
            << QStringList{"frmSelectBinData:cmdUseBinData", "frmBinPayback:cmdPrint"}
            << "" << "The window can't be printed." << false;
        QTest::newRow("bin data chart, Print")
            << QStringList{"frmSelectBinData:cmdGraphically", "frmBinDataGraph:cmdPrint"}
            << "Error" << "The form can't be printed." << true;
        QTest::newRow("bin data chart, File > Print Window")
            << QStringList{"frmSelectBinData:cmdGraphically", "frmBinDataGraph:mnuPrintWindow"}
            << "Error" << "The form can't be printed." << true;
        QTest::newRow("savings chart, Print")
            << QStringList{"frmSelectBinData:cmdUseBinData", "frmBinPayback:cmdGraphically", "frmBinResultsGraph:cmdPrint"}
            << "" << "The form can't be printed." << false;
        QTest::newRow("savings chart, File > Print Window")
            << QStringList{"frmSelectBinData:cmdUseBinData", "frmBinPayback:cmdGraphically", "frmBinResultsGraph:mnuPrintWindow"}
            << "" << "The form can't be printed." << false;
        // clang-format on
    }

    // The printer is set to fail, so each route ends in exactly one message. The script first
    // follows the route, then closes what is still open.
    void printFailureIsReportedInTheWindowsOwnWords()
    {
        QFETCH(QStringList, route);
        calculateAndCost(Country::United_Kingdom_London);
        installRecordingServices(false);

        ModalScript script;
        QStringList opened;
        for (const QString& stop : route) {
            // The window is the text before the first ':' and the control is everything after it.
            const QString window = stop.section(':', 0, 0);
            const QByteArray control = stop.section(':', 1).toLatin1();
            opened << window;
            // The control bytes are captured by value because the step runs later, after this
            // loop's locals are gone.
            script.then(window, [control](QWidget* w) {
                if (control.startsWith("mnu")) {
                    triggerLater(w, control.constData());
                } else {
                    pressLater(w, control.constData());
                }
            });
        }
        // Then close every window still open, innermost first, as the keyboard would;
        // "Select Bin Data" goes by itself once the payback window has closed.
        for (qsizetype i = opened.size() - 1; i >= 0; --i) {
            if (i == 0 && opened.contains("frmBinPayback")) {
                break;
            }
            // The reject is queued so it runs after the step returns, inside the window's own
            // modal loop.
            script.then(opened.at(i),
                        [](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
        }

        m_main->Cost().Bin().UseBinData();

        QVERIFY(script.finished());
        // Only the last window of the route asked to print, and the single message was shown over
        // it.
        QCOMPARE(m_printed, QStringList{opened.back()});
        QCOMPARE(m_messages.size(), size_t{1});
        QCOMPARE(m_messages.front().window, opened.back());
        QTEST(m_messages.front().title, "title");
        QTEST(m_messages.front().text, "text");
        QTEST(m_messages.front().informationIcon, "informationIcon");
    }

    // An imported site: the payback window shows the year summed hour by hour
    // beside the bins, and the savings chart can show the months; a city shows
    // neither.
    void hourByHourBesideTheBinsOfASite()
    {
        // One site parsed from a generated stepped year of weather text, with an empty second
        // argument; it is reused by the on-site pass.
        const BinData::SiteWeather site =
            BinData::siteFromWeather(BinData::readWeatherText(vexa::test::weather::steppedYearText()), "");
        // The first pass uses Doha alone, the second the same city with the imported site set on
        // top.
        for (const bool onSite : {false, true}) {
            calculateAndCost(Country::Qatar_Doha);
            if (onSite) {
                m_main->Cost().Bin().setSite(site);
            }
            installRecordingServices(true);
            // The flags start opposite to what the pass expects, so a window step that never ran
            // makes the comparisons below fail.
            bool hourlyShown = !onSite;
            bool byMonthOffered = !onSite;
            QStringList hourly;
            QList<double> months;
            QString monthTitle;
            ModalScript script;
            script.then("frmSelectBinData", [&](QWidget* w) { pressLater(w, "cmdUseBinData"); })
                .then("frmBinPayback",
                      [&](QWidget* w) {
                          hourlyShown = !w->findChild<QLineEdit*>("txtHourlyEnergy")->isHidden();
                          // Reads the four hourly boxes in the order checked below; the bin
                          // table's total money follows at index 4.
                          for (const char* name : {"txtHourlyEnergy", "txtHourlyMoney", "txtHourlyDifference",
                                                   "txtHourlyPayback"}) {
                              hourly << boxText(w, QLatin1String(name));
                          }
                          hourly << boxText(w, "txtTotalMoney");
                          pressLater(w, "cmdGraphically");
                      })
                .then("frmBinResultsGraph",
                      [&](QWidget* w) {
                          auto* byMonth = w->findChild<QCheckBox*>("chkByMonth");
                          byMonthOffered = !byMonth->isHidden();
                          if (byMonthOffered) {
                              // Checking the box switches the same chart to months, so its title
                              // and bars are read afterwards.
                              byMonth->setChecked(true);
                              QChart* chart = chartOf(w, "chartBinResults");
                              monthTitle = chart->title();
                              months = barValues(chart, "Energy Saving (kWh)");
                          }
                          pressLater(w, "cmdClose");
                      })
                .then("frmBinPayback", [&](QWidget* w) { pressLater(w, "cmdClose"); });
            m_main->Cost().Bin().UseBinData();
            QVERIFY(script.finished());
            QCOMPARE(hourlyShown, onSite);
            QCOMPARE(byMonthOffered, onSite);
            // A city-only pass checks only that the hourly boxes and the month option stay hidden.
            if (!onSite) {
                continue;
            }
            const Bin& bin = m_main->Cost().Bin();
            QCOMPARE(hourly.at(0), QString::number(bin.HourlyAnnualEnergySaving()));
            QCOMPARE(hourly.at(1), QString::number(bin.HourlyAnnualCostSaving()));
            // The difference box is the hourly annual cost saving minus the bin table's total
            // money saving.
            QCOMPARE(hourly.at(2), QString::number(bin.HourlyAnnualCostSaving() - hourly.at(4).toDouble()));
            QCOMPARE(hourly.at(3), QString::number(bin.HourlyPaybackPeriod()));
            QCOMPARE(monthTitle,
                     QStringLiteral("Energy Savings by Month, Hour by Hour - Testland - Testville"));
            QCOMPARE(months.size(), 12);
            // The twelve monthly bars must sum to within 6 of the hourly annual energy saving.
            QVERIFY(std::abs(std::accumulate(months.begin(), months.end(), 0.0) -
                             bin.HourlyAnnualEnergySaving()) <= 6);
        }
    }

    // The program's own services: a failure box goes through the program's
    // message boxes, which a test (or the user) answers.
    void programServicesShowBoxesThroughTheProgram()
    {
        // The recorder must exist before the program's own services are installed, so the box they
        // show reaches it.
        RecordedBoxes boxes;
        vexa::app::installBinWindows();
        // The icon flag true is expected to come out as the information icon of the program's
        // message boxes.
        binwindows::services().showMessage(nullptr, "Error", "The form can't be printed.", true);
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown.front().title, QStringLiteral("Error"));
        QCOMPARE(boxes.shown.front().icon, vexa::app::MessageIcon::Information);
        // Installing the program's services also installs a bin windows presenter; cleanup clears
        // it again.
        QVERIFY(bool(binWindowsPresenter()));
    }
};

VEXA_QTEST_MAIN(BinWindowsTest)
#include "BinWindowsTest.moc"
