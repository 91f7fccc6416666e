/*
 * Drives the costing window through the Costing fixture. The fixture starts a main window, links a
 * frmCosting to it, and records every engine call the costing makes, as "Step" or "Step=value", in
 * calls. A typical test calculates the design in the main window, opens the costing with
 * cmdcosting, applies user actions through act, and calls calculate. It then compares the
 * controls, the recorded message boxes and the recorded engine calls. init clears the stored
 * settings before each test, so the country, energy cost, rate and price-and-payback choice always
 * start absent. Tests that store them read them back through stored or through a second Costing.
 */
#include "app/common/HelpWindow.h"
#include "app/costing/Countries.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "app/reports/frmAdditionalInformation.h"
#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/TextFits.h"
#include "tests/support/WeatherFileMaker.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <fstream>

using namespace vexa::app;

namespace {

// A started main window with the costing window linked to it, as the program
// builds them.
struct Costing {
    // Links the costing to the main window before any test step. The empty program end lets
    // exitProgram store its settings without ending the test run.
    Costing()
    {
        m.window.setCostingLink(&window);
        m.window.setProgramEnd([] {});
        // watch is called again whenever the design session is replaced, because the watcher is
        // set on the session, not on the window.
        watch();
    }
    // Watches what the costing sends to the engine, in order ("Margin=35",
    // "InitiateCostingCalculations", "City=4", "UseBinData"); with failCosting the
    // costing step fails as the engine's own steps can.
    void watch()
    {
        // Engine names have the form "Object.Step". A null value means a call that carries no
        // value, such as "Cost.InitiateCostingCalculations".
        m.window.designSession().setEngineWatcher([this](const std::string& name,
                                                         const vexa::properties::Value* value) {
            // rfind at position 0 is a prefix test. Every name that starts with "Main." is left
            // out, so calls holds only the costing's exchange.
            if (name.rfind("Main.", 0) == 0) {
                return; // the main window's calculation
            }
            // section(., 1) keeps everything after the first dot, so "Cost.Margin" is recorded as
            // "Margin".
            const QString step = QString::fromStdString(name).section(QLatin1Char('.'), 1);
            if (value == nullptr) {
                calls.append(step);
                // The call is recorded before the throw, so calls still ends with
                // InitiateCostingCalculations when failCosting makes the step fail.
                if (failCosting && name == "Cost.InitiateCostingCalculations") {
                    throw vexa::CalculationError("Price calculation: a figure does not fit its type");
                }
                return;
            }
            // Every numeric alternative of the value becomes a double, and a string value is
            // recorded as 0. A string property therefore appears as "Name=0".
            const double number = std::visit(
                [](const auto& v) -> double {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        return 0;
                    } else {
                        return static_cast<double>(v);
                    }
                },
                *value);
            // shortestText gives the shortest form of the number. For example, 65 is recorded as
            // "Margin=65" and 0.000001 as "ExchangeRate=1e-06".
            calls.append(step + QLatin1Char('=') + QString::fromStdString(vexa::num::shortestText(number)));
        });
    }
    // qFatal stops the whole run when a control is missing, so a renamed control fails at once
    // instead of returning a null pointer that is later dereferenced.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no costing control %s", name);
        }
        return found;
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }
    QCheckBox* check(const char* name) const { return find<QCheckBox>(name); }
    QRadioButton* option(const char* name) const { return find<QRadioButton>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // The gross margin box belongs to the main window's additional information window, not to the
    // costing window, so it is looked up there.
    QLineEdit* grossMargin() const
    {
        return m.window.additionalInformation()->findChild<QLineEdit*>(QStringLiteral("txtGrossMargin"));
    }

    // Calculates the design in the main window ("H", "C", "E": the cooling coil
    // option; "R" in front: rating mode) and opens the costing window.
    void calculateAndOpen(const QString& unit = QStringLiteral("H"))
    {
        // A leading "R" selects rating mode with 2 rows and 8 FPI. A trailing "C" or "E" picks the
        // chilled water or refrigerant coil. Anything else, "H" and "R H" included, is heat pipe
        // only.
        if (unit.startsWith(QLatin1Char('R'))) {
            m.choose("optRate");
            m.enter(QStringLiteral("cmbRows=2;cmbFPI=8"));
        }
        m.choose(unit.endsWith(QLatin1Char('C'))   ? "optWater"
                 : unit.endsWith(QLatin1Char('E')) ? "optEvap"
                                                   : "optHponly");
        // Every costing test needs a calculated design, so a design that does not calculate aborts
        // the run.
        if (!m.window.calculate()) {
            qFatal("the design did not calculate");
        }
        m.press("cmdcosting");
    }

    // "straight;dp=Flat Drainpan;orient=Vertical;case=Stainless sheet;elims=1;stainless=1;horseshoe"
    void act(const QString& actions) const
    {
        // Empty parts are skipped, so a trailing ';', as in the edits that checks builds, adds no
        // action.
        for (const QString& action : actions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The value is the text after the first '='. Actions without one, such as "straight",
            // get an empty value.
            const QString value = action.section(QLatin1Char('='), 1);
            if (action == QLatin1String("straight")) {
                option("optStraight")->setChecked(true);
            } else if (action == QLatin1String("horseshoe")) {
                option("optHorseshoe")->setChecked(true);
            } else if (action == QLatin1String("bin")) {
                option("optBinPayback")->setChecked(true);
            } else if (action == QLatin1String("design")) {
                option("optPaybackDesign")->setChecked(true);
            } else if (action.startsWith(QLatin1String("dp="))) {
                // For a list the user cannot type into, setCurrentText selects only an entry whose
                // text matches; any other text leaves the selection as it was.
                list("lstdpcost")->setCurrentText(value);
            } else if (action.startsWith(QLatin1String("orient="))) {
                list("cmbVerHor")->setCurrentText(value);
            } else if (action.startsWith(QLatin1String("case="))) {
                list("lstcasematcost")->setCurrentText(value);
            } else if (action.startsWith(QLatin1String("country="))) {
                // "country=" takes the list index, not the entry text. For example, "country=7"
                // selects Kuwait.
                list("cmbCountry")->setCurrentIndex(value.toInt());
            } else if (action.startsWith(QLatin1String("elims="))) {
                check("chkElims")->setChecked(value == QLatin1String("1"));
            } else if (action.startsWith(QLatin1String("stainless="))) {
                check("chkDPCaseMat")->setChecked(value == QLatin1String("1"));
            } else if (action.startsWith(QLatin1String("margin="))) {
                grossMargin()->setText(value);
            } else if (auto* text = window.findChild<QLineEdit*>(action.section(QLatin1Char('='), 0, 0))) {
                text->setText(value);
            } else {
                qFatal("unknown action %s", qPrintable(action));
            }
        }
    }

    // Members are built in declaration order: boxes before the main window, and the costing window
    // after it, because it is given &m.window. They are destroyed in the reverse order, so the
    // costing window goes before the main window.
    RecordedBoxes boxes;
    StartedMain m;
    frmCosting window{&m.window};
    // The recorded exchange, in order. A test joins it with ';' to compare it with an expected
    // string.
    QStringList calls;
    // When true, the watcher throws a CalculationError on InitiateCostingCalculations, as a
    // failing engine step would.
    bool failCosting = false;
};

// Reads a stored costing setting as text. An absent key gives an empty string.
QString stored(const char* key)
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    return settings.value(QStringLiteral("PaybackCalc/") + QLatin1String(key)).toString();
}

// Shared by the three margin rows that fall outside 0.1 to 99.9.
const QString kMarginMessage =
    QStringLiteral("Gross Margin must be between 0.1% and 99.9%. Please enter a valid value.");

} // namespace

class CostingTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Removes every stored setting, so each test starts as on a first run. It also drops any
        // bin windows presenter that an earlier test installed.
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa")).clear();
        vexa::setBinWindowsPresenter({});
    }

    void firstStartShowsLondonDefaultsAndHidesTheCommercialGroups()
    {
        Costing c;
        QCOMPARE(c.window.windowTitle(), QStringLiteral(" Ardel Vexa GA"));
        // There are 14 countries, and with nothing stored the first, London, is selected with its
        // defaults.
        QCOMPARE(c.list("cmbCountry")->count(), 14);
        QCOMPARE(c.list("cmbCountry")->currentText(), QStringLiteral("United Kingdom - London"));
        QCOMPARE(c.box("txtenergycost")->text(), QStringLiteral("0.03"));
        QCOMPARE(c.box("txtExchangeRate")->text(), QStringLiteral("1"));
        QCOMPARE(c.box("txtannualruncost")->text(), QStringLiteral("3000"));
        QCOMPARE(c.box("txtAdditionalCost")->text(), QStringLiteral("0"));
        QVERIFY(c.option("optPaybackDesign")->isChecked());
        // The payback and price groups stay hidden until "Show Price and Payback" is chosen.
        QVERIFY(c.find("fraPayback")->isHidden());
        QVERIFY(c.find("fraPrices")->isHidden());
        // The Add Item command belongs to quotation mode, so in design tool mode it is both hidden
        // and disabled.
        QVERIFY(c.button("CmdAddItem")->isHidden() && !c.button("CmdAddItem")->isEnabled());
        QVERIFY(!c.button("CmdGArrangement")->isEnabled());
        QVERIFY(!c.button("cmdSummary")->isEnabled());
        QVERIFY(!c.check("chkDPCaseMat")->isEnabled());
        QVERIFY(!c.check("chkExPack")->isEnabled());
        QCOMPARE(c.list("lstcasematcost")->currentText(), QStringLiteral("Galvanised sheet"));
        QCOMPARE(c.list("lstdpcost")->currentText(), QStringLiteral("No Drainpan"));
        QCOMPARE(c.list("cmbVerHor")->currentText(), QStringLiteral("Vertical"));
        QVERIFY(c.boxes.shown.empty());
    }

    // Each country sets the labels, the defaults and what is shown, and names the
    // weather bins that the bin payback uses.
    void countryTable_data()
    {
        // For each country: its list entry, the currency in the labels, its default energy cost
        // (empty when it has none), its exchange rate, whether the rate box and foreign price
        // frame show, and its weather bin city.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("energyCost");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("rateShown");
        QTest::addColumn<bool>("foreignShown");
        QTest::addColumn<int>("city");
        // Written as an escape so the pound sign does not depend on the file's encoding.
        const QString pound = QStringLiteral("\u00a3");
        // clang-format off
        QTest::newRow("London")    <<  0 << "United Kingdom - London"   << pound  << "0.03" << "1"       << false << false << 0;
        QTest::newRow("Aberdeen")  <<  1 << "United Kingdom - Aberdeen" << pound  << "0.03" << "1"       << false << false << 1;
        QTest::newRow("Bahrain")   <<  2 << "Bahrain"                   << "BD"   << ""     << "0.625"   << true  << true  << 8;
        QTest::newRow("Hong Kong") <<  3 << "Hong Kong"                 << "HKD"  << ""     << "11.44"   << true  << true  << 12;
        QTest::newRow("Mumbai")    <<  4 << "India - Mumbai"            << "Rs"   << ""     << "72"      << true  << true  << 10;
        QTest::newRow("Calcutta")  <<  5 << "India - Calcutta"          << "Rs"   << ""     << "72"      << true  << true  << 11;
        QTest::newRow("Korea")     <<  6 << "Korea"                     << "WON"  << ""     << "1873.77" << true  << true  << 13;
        QTest::newRow("Kuwait")    <<  7 << "Kuwait"                    << "KD"   << ""     << "0.5"     << true  << true  << 3;
        QTest::newRow("Oman")      <<  8 << "Oman"                      << "OMR"  << ""     << "0.53"    << true  << true  << 9;
        QTest::newRow("Qatar")     <<  9 << "Qatar"                     << "QR"   << ""     << "5.3"     << true  << true  << 7;
        QTest::newRow("Jeddah")    << 10 << "Saudi Arabia - Jeddah"     << "SR"   << ""     << "5.3"     << true  << true  << 6;
        QTest::newRow("Riyadh")    << 11 << "Saudi Arabia - Riyadh"     << "SR"   << ""     << "5.3"     << true  << true  << 5;
        QTest::newRow("U.A.E.")    << 12 << "U.A.E."                    << "DH"   << ""     << "5.3"     << true  << true  << 4;
        QTest::newRow("Frankfurt") << 13 << "Germany - Frankfurt"       << QStringLiteral("\u20ac") << "0.03" << "1.6" << false << true << 2;
        // clang-format on
    }
    void countryTable()
    {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, currency);
        QFETCH(QString, energyCost);
        QFETCH(QString, rate);
        QFETCH(bool, rateShown);
        QFETCH(bool, foreignShown);
        QFETCH(int, city);
        Costing c;
        // The test first moves to a different country, with (index + 1) % 14 wrapping 13 round to
        // 0, and sets the energy cost to 9. Selecting index must then set every value itself
        // instead of leaving the previous ones in place.
        c.list("cmbCountry")->setCurrentIndex((index + 1) % 14);
        c.box("txtenergycost")->setText(QStringLiteral("9"));
        c.list("cmbCountry")->setCurrentIndex(index);
        QCOMPARE(c.list("cmbCountry")->currentText(), entry);
        // An empty expected energy cost means a country with no default clears the box, even
        // though 9 was typed into it.
        QCOMPARE(c.box("txtenergycost")->text(), energyCost);
        QCOMPARE(c.box("txtExchangeRate")->text(), rate);
        QCOMPARE(c.box("txtExchangeRate")->isHidden(), !rateShown);
        const auto* frame = c.find<QGroupBox>("fraForeignPrice");
        QCOMPARE(frame->isHidden(), !foreignShown);
        // The foreign price frame's title names the selected country's currency, for example
        // "Ex-Works Price (KD)" for Kuwait.
        QCOMPARE(frame->title(), "Ex-Works Price (" + currency + ")");
        QStringList labels;
        // Collects the text of every label in the payback group, so each expected label can be
        // looked for whatever its position.
        for (const QLabel* label : c.find("fraPayback")->findChildren<QLabel*>()) {
            labels << label->text();
        }
        for (const QString& expected :
             {"Energy Cost (" + currency + "/kWh)", "Annual Pre-Cool Saving (" + currency + ")",
              "Annual Re-Heat Saving (" + currency + ")", "Annual Energy Saving (" + currency + ")"}) {
            QVERIFY2(labels.contains(expected), qPrintable(expected));
        }
        // The entry is padded with spaces on both sides and must still give the row's city. For
        // example, "  Kuwait " gives city 3.
        QCOMPARE(int(binCityFor("  " + entry + " ")), city);
    }

    // Missing, empty or unreadable settings leave the first country's defaults;
    // a good index brings its stored energy cost and rate, not the country's own.
    void storedSettings_data()
    {
        // A "-" leaves the key unwritten, which is not the same as "", an empty stored string.
        QTest::addColumn<QStringList>("keys"); // Country, EnergyCost, ExchangeRate; "-" for missing
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("energyCost");
        QTest::addColumn<QString>("rate");
        // clang-format off
        QTest::newRow("none stored")       << QStringList{"-", "-", "-"}          << "United Kingdom - London" << "0.03"  << "1";
        QTest::newRow("Kuwait with own")   << QStringList{"7", "0.012", "0.48"}   << "Kuwait"                  << "0.012" << "0.48";
        QTest::newRow("empty index")       << QStringList{"", "0.012", "0.48"}    << "United Kingdom - London" << "0.03"  << "1";
        QTest::newRow("index abc")         << QStringList{"abc", "0.012", "0.48"} << "United Kingdom - London" << "0.03"  << "1";
        QTest::newRow("index 99")          << QStringList{"99", "0.012", "0.48"}  << "United Kingdom - London" << "0.03"  << "1";
        QTest::newRow("index -1")          << QStringList{"-1", "0.012", "0.48"}  << "United Kingdom - London" << "0.03"  << "1";
        // Stored Frankfurt with no energy cost and an empty rate. Each value falls back on the
        // stored country's own default: 0.03 and 1.6.
        QTest::newRow("index without rest")<< QStringList{"13", "-", ""}          << "Germany - Frankfurt"     << "0.03"  << "1.6";
        QTest::newRow("Aberdeen")          << QStringList{"1", "0.2", "1"}        << "United Kingdom - Aberdeen" << "0.2" << "1";
        // Values "Cal" would refuse give way to the country's defaults.
        QTest::newRow("energy cost text")  << QStringList{"13", "cheap", "1.5"}   << "Germany - Frankfurt"     << "0.03"  << "1.5";
        // An energy cost of 0 is out of range and becomes Aberdeen's 0.03, and "x" is not a rate,
        // so Aberdeen's 1 is used.
        QTest::newRow("energy cost 0")     << QStringList{"1", "0", "x"}          << "United Kingdom - Aberdeen" << "0.03" << "1";
        // 1001 is above the energy cost limit of 1000, and 0 is not above the lowest rate, so both
        // take Frankfurt's defaults.
        QTest::newRow("energy cost 1001")  << QStringList{"13", "1001", "0"}      << "Germany - Frankfurt"     << "0.03"  << "1.6";
        QTest::newRow("rate -2")           << QStringList{"7", "0.012", "-2"}     << "Kuwait"                  << "0.012" << "0.5";
        // A comma is not accepted as the decimal sign, so the rate falls back on Kuwait's 0.5.
        QTest::newRow("rate comma")        << QStringList{"7", "0.012", "0,48"}   << "Kuwait"                  << "0.012" << "0.5";
        // Kuwait has no default energy cost: without a usable one, the first country.
        QTest::newRow("Kuwait, no cost")   << QStringList{"7", "", "0.48"}        << "United Kingdom - London" << "0.03"  << "1";
        QTest::newRow("Kuwait, cost text") << QStringList{"7", "abc", "0.48"}     << "United Kingdom - London" << "0.03"  << "1";
        // clang-format on
    }
    void storedSettings()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, country);
        QFETCH(QString, energyCost);
        QFETCH(QString, rate);
        {
            // The writes sit in their own scope, so the settings object is destroyed, and its
            // writes saved, before Costing reads them.
            QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
            const QStringList names{"PaybackCalc/Country", "PaybackCalc/EnergyCost",
                                    "PaybackCalc/ExchangeRate"};
            for (int i = 0; i < 3; ++i) {
                if (keys[i] != QLatin1String("-")) {
                    settings.setValue(names[i], keys[i]);
                }
            }
        }
        Costing c;
        QCOMPARE(c.list("cmbCountry")->currentText(), country);
        QCOMPARE(c.box("txtenergycost")->text(), energyCost);
        QCOMPARE(c.box("txtExchangeRate")->text(), rate);
        // Whatever was stored, "Cal" passes its checks.
        c.calculateAndOpen();
        c.boxes.shown.clear();
        QVERIFY(c.window.calculate());
        QVERIFY(c.boxes.shown.empty());
    }

    // Leaving the program through the main window stores the costing window's
    // country, energy cost and rate; the next start reads them back.
    void settingsRoundTrip()
    {
        {
            Costing c;
            // Index 6 is Korea. The rate is given with a decimal, so the round trip must keep it
            // as text unchanged.
            c.act(QStringLiteral("country=6;txtenergycost=0.07;txtExchangeRate=1900.5"));
            // exitProgram on the main window is what stores the costing's settings. The inner
            // scope then destroys this first fixture.
            c.m.window.exitProgram();
        }
        QCOMPARE(stored("Country"), QStringLiteral("6"));
        QCOMPARE(stored("EnergyCost"), QStringLiteral("0.07"));
        QCOMPARE(stored("ExchangeRate"), QStringLiteral("1900.5"));
        Costing again;
        QCOMPARE(again.list("cmbCountry")->currentText(), QStringLiteral("Korea"));
        QCOMPARE(again.box("txtenergycost")->text(), QStringLiteral("0.07"));
        QCOMPARE(again.box("txtExchangeRate")->text(), QStringLiteral("1900.5"));
    }

    // The build option handlers, each a sequence of user actions on an opened
    // window and the state of the dependent controls afterwards.
    void optionHandlers_data()
    {
        // After each row's actions: the drainpan entry and whether its list is enabled, the
        // eliminators box ticked and shown, the stainless drainpan box ticked and enabled, and the
        // number of "Moisture Carryover Likely" boxes raised.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("drainpan");
        QTest::addColumn<bool>("drainpanEnabled");
        QTest::addColumn<bool>("eliminators");
        QTest::addColumn<bool>("eliminatorsShown");
        QTest::addColumn<bool>("stainless");
        QTest::addColumn<bool>("stainlessEnabled");
        QTest::addColumn<int>("carryoverBoxes");
        // clang-format off
        QTest::newRow("straight shows orientation")       << "H" << "straight"                                                   << "No Drainpan"      << true  << false << true  << false << false << 0;
        // Returning to vertical with a drainpan already chosen ticks the eliminators and raises
        // one carryover box.
        QTest::newRow("vertical with flat drainpan")      << "H" << "straight;orient=Horizontal;dp=Flat Drainpan;orient=Vertical"  << "Flat Drainpan"    << true  << true  << true  << false << true  << 1;
        QTest::newRow("vertical without drainpan")        << "H" << "straight;orient=Horizontal;orient=Vertical"                  << "No Drainpan"      << true  << false << true  << false << false << 0;
        QTest::newRow("drainpan under vertical")          << "H" << "straight;dp=Sloping Drainpan"                               << "Sloping Drainpan" << true  << true  << true  << false << true  << 1;
        QTest::newRow("perforated base under vertical")   << "H" << "straight;dp=Perforated Base"                                << "Perforated Base"  << true  << true  << true  << false << true  << 1;
        // Going horizontal unticks the eliminators that the vertical drainpan ticked. The one box
        // comes from the earlier vertical step.
        QTest::newRow("horizontal clears eliminators")    << "H" << "straight;dp=Flat Drainpan;orient=Horizontal"                << "Flat Drainpan"    << true  << false << true  << false << true  << 1;
        // Eliminators the user ticks while horizontal stay ticked, and no box is raised because
        // the unit is never vertical with a drainpan.
        QTest::newRow("horizontal keeps user's choice")   << "H" << "straight;orient=Horizontal;dp=Flat Drainpan;elims=1"        << "Flat Drainpan"    << true  << true  << true  << false << true  << 0;
        // A stainless casing with a drainpan ticks the stainless drainpan box and disables it.
        QTest::newRow("stainless casing with drainpan")   << "H" << "straight;orient=Horizontal;dp=Sloping Drainpan;case=Stainless sheet" << "Sloping Drainpan" << true << false << true << true << false << 0;
        QTest::newRow("then no drainpan")                 << "H" << "straight;orient=Horizontal;dp=Sloping Drainpan;case=Stainless sheet;dp=No Drainpan" << "No Drainpan" << true << false << true << false << false << 0;
        // Going back to galvanised unticks the stainless drainpan box and enables it again for the
        // user.
        QTest::newRow("galvanised frees stainless")       << "H" << "straight;orient=Horizontal;dp=Flat Drainpan;case=Stainless sheet;case=Galvanised sheet" << "Flat Drainpan" << true << false << true << false << true << 0;
        // Horseshoe resets the drainpan to none and disables it, hides the eliminators and
        // orientation, and unticks and disables stainless. The single box comes from the straight
        // vertical step before it.
        QTest::newRow("horseshoe resets the drainpan")    << "H" << "straight;dp=Flat Drainpan;stainless=1;horseshoe"            << "No Drainpan"      << false << false << false << false << false << 1;
        // A chilled water unit hides the eliminators, and choosing a drainpan raises no carryover
        // box.
        QTest::newRow("chilled water: no carryover rule") << "C" << "dp=Flat Drainpan"                                           << "Flat Drainpan"    << true  << false << false << false << true  << 0;
        // clang-format on
    }
    void optionHandlers()
    {
        QFETCH(QString, unit);
        QFETCH(QString, actions);
        Costing c;
        c.calculateAndOpen(unit);
        // Boxes raised while calculating and opening are cleared, so only those that come from the
        // actions are counted.
        c.boxes.shown.clear();
        c.act(actions);
        QTEST(c.list("lstdpcost")->currentText(), "drainpan");
        QTEST(c.list("lstdpcost")->isEnabled(), "drainpanEnabled");
        QTEST(c.check("chkElims")->isChecked(), "eliminators");
        QTEST(!c.check("chkElims")->isHidden(), "eliminatorsShown");
        // The orientation list and the eliminators box are always shown or hidden together.
        QCOMPARE(c.list("cmbVerHor")->isHidden(), c.check("chkElims")->isHidden());
        QTEST(c.check("chkDPCaseMat")->isChecked(), "stainless");
        QTEST(c.check("chkDPCaseMat")->isEnabled(), "stainlessEnabled");
        QFETCH(int, carryoverBoxes);
        QCOMPARE(c.boxes.shown.size(), size_t(carryoverBoxes));
        for (const auto& box : c.boxes.shown) {
            QCOMPARE(box.title, QStringLiteral("Moisture Carryover Likely"));
            QCOMPARE(box.text,
                     QStringLiteral("Eliminators have been selected for a vertical Heat Pipe with "
                                    "drainpan.  If deselected, then moisture carryover will result."));
            QCOMPARE(box.icon, MessageIcon::Information);
        }
        // Choosing horseshoe also sets the hidden orientation back to Vertical.
        if (actions.endsWith(QLatin1String("horseshoe"))) {
            QCOMPARE(c.list("cmbVerHor")->currentText(), QStringLiteral("Vertical"));
        }
    }

    // Every option and commercial box empties the results of the last costing.
    void everyChangeClearsTheResults_data()
    {
        QTest::addColumn<QString>("actions");
        // Each change comes after a successful costing. Every kind of option, the payback choice,
        // the country and every commercial box is covered, the margin in the main window included.
        const QStringList changes{"horseshoe",
                                  "case=Stainless sheet",
                                  "dp=Flat Drainpan",
                                  "orient=Horizontal",
                                  "elims=1",
                                  "bin",
                                  "country=1",
                                  "txtenergycost=0.04",
                                  "txtannualruncost=2000",
                                  "txtExchangeRate=2",
                                  "txtAdditionalCost=10",
                                  "margin=50"};
        for (const QString& change : changes) {
            QTest::newRow(qPrintable(change)) << change;
        }
    }
    void everyChangeClearsTheResults()
    {
        QFETCH(QString, actions);
        Costing c;
        // Rating mode with heat pipe only, so the straight style, the orientation and bin payback
        // are all open to change.
        c.calculateAndOpen(QStringLiteral("R H"));
        // Straight and vertical, so the horseshoe, casing, drainpan, orientation and eliminator
        // changes each alter a real selection.
        c.act(QStringLiteral("straight;orient=Vertical"));
        QVERIFY(c.window.calculate());
        QVERIFY(!c.box("txtSizes")->text().isEmpty());
        QVERIFY(c.button("cmdSummary")->isEnabled());
        c.act(actions);
        // Every result box must be empty after any one change, and the commands that follow a
        // costing must be disabled.
        for (const char* name :
             {"txtSizes", "txtWeight", "txtannualprecoolcost", "txtannualreheatcost", "txtannualenergycost",
              "txtpaybackcost", "txtPriceCostSterling", "txtPriceCostForeign"}) {
            QVERIFY2(c.box(name)->text().isEmpty(), name);
        }
        QVERIFY(!c.button("cmdSummary")->isEnabled());
        QVERIFY(!c.button("CmdGArrangement")->isEnabled());
    }

    // The checks of "Cal" in their order: each row breaks its own check and a
    // later one, and must be stopped by its own, before the engine is reached.
    void checks_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Names a box and the text it must hold after the refusal. Energy text is emptied, an
        // additional cost that is not a number is reset to 0, and where the check's own box is not
        // one of these, the untouched energy cost of 0.03 is named.
        QTest::addColumn<QString>("box"); // the box afterwards, "name=text"
        const QString energyNumeric = "Energy Cost input is not numeric. Please enter a valid value.";
        const QString additional = "Addional Cost input is not numeric. Please enter a valid value.";
        const QString energyRange =
            "Energy cost must be between 0.000001 and 1000. Please enter a valid value.";
        const QString hoursNumeric = "Annual running hours input is not numeric. Please enter a valid value.";
        const QString hoursRange =
            "Annual running hours must be between 100 and 8760 hours. Please enter a valid value.";
        const QString rateNumeric = "Exchange Rate input is not numeric. Please enter a valid value.";
        const QString rateRange = "Exchange Rate must be greater than 0.000001. Please enter a valid value.";
        const QString marginNumeric = "Gross margin is not numeric. Please enter a valid value.";
        const QString rounded =
            "The gross margin is rounded to a whole percent, and %1% rounds to 100%, which "
            "gives no price. Please enter a margin below 99.5%.";
        const QString casing = "Casing material must be Galvanised sheet or Stainless sheet. Please select "
                               "using the drop down list.";
        const QString drainpan =
            "Drainpan type must be either No Drainpan, Flat Drainpan, Sloping Drainpan or Perforated Base."
            "                             Please select using the drop down list.";
        // clang-format off
        QTest::newRow("1 energy text")       << "txtenergycost=abc;txtAdditionalCost=x"        << "Non-Numeric Value" << energyNumeric << "txtenergycost=";
        QTest::newRow("1 energy empty")      << "txtenergycost=;txtannualruncost=1"            << "Non-Numeric Value" << energyNumeric << "txtenergycost=";
        // Energy 5000 would fail the range check that comes later, so only the additional cost
        // message proves that check 2 runs first.
        QTest::newRow("2 additional text")   << "txtAdditionalCost=12a;txtenergycost=5000"     << "Non-Numeric Value" << additional    << "txtAdditionalCost=0";
        QTest::newRow("3 energy 1000.01")    << "txtenergycost=1000.01;txtannualruncost=x"     << "Invalid Value"     << energyRange   << "txtenergycost=";
        QTest::newRow("3 energy 0.0000009")  << "txtenergycost=0.0000009"                      << "Invalid Value"     << energyRange   << "txtenergycost=";
        QTest::newRow("4 hours text")        << "txtannualruncost=3000 h;txtExchangeRate=x"    << "Non-Numeric Value" << hoursNumeric  << "txtannualruncost=";
        QTest::newRow("5 hours 8761")        << "txtannualruncost=8761;txtExchangeRate=x"      << "Invalid Value"     << hoursRange    << "txtannualruncost=";
        QTest::newRow("5 hours 99.9")        << "txtannualruncost=99.9"                        << "Invalid Value"     << hoursRange    << "txtannualruncost=";
        QTest::newRow("6 rate text")         << "txtExchangeRate=1,5;margin=x"                 << "Non-Numeric Value" << rateNumeric   << "txtExchangeRate=";
        QTest::newRow("7 rate 0")            << "txtExchangeRate=0;margin=x"                   << "Invalid Value"     << rateRange     << "txtExchangeRate=";
        // Margin errors leave the energy cost untouched at 0.03, which shows that the refused step
        // changed no other box.
        QTest::newRow("8 margin text")       << "margin=65%;case=Wood"                         << "Non-Numeric Value" << marginNumeric << "txtenergycost=0.03";
        QTest::newRow("9 margin 100")        << "margin=100;case=Wood"                         << "Invalid Value"     << kMarginMessage << "txtenergycost=0.03";
        QTest::newRow("9 margin 0")          << "margin=0"                                     << "Invalid Value"     << kMarginMessage << "txtenergycost=0.03";
        QTest::newRow("9 margin -0.1")       << "margin=-0.1"                                  << "Invalid Value"     << kMarginMessage << "txtenergycost=0.03";
        // Both 99.5 and 99.9 round to 100 and so give no price. The message names the margin as it
        // was typed.
        QTest::newRow("9 margin 99.5 -> 100")<< "margin=99.5"                                  << "Invalid Value"     << rounded.arg("99.5") << "txtenergycost=0.03";
        QTest::newRow("9 margin 99.9 -> 100")<< "margin=99.9"                                  << "Invalid Value"     << rounded.arg("99.9") << "txtenergycost=0.03";
        // "Tray" would fail the drainpan check too, so only the casing message shows that casing
        // is checked before drainpan.
        QTest::newRow("10 casing")           << "case=Wood;dp=Tray"                            << "Illegal Input"     << casing        << "txtenergycost=0.03";
        QTest::newRow("11 drainpan")         << "dp=Tray"                                      << "Illegal Input"     << drainpan      << "txtenergycost=0.03";
        // clang-format on
    }
    void checks()
    {
        QFETCH(QString, actions);
        QFETCH(QString, box);
        Costing c;
        c.calculateAndOpen();
        // A list text outside its entries ("case=Wood") is put in place of the
        // selected entry, as a damaged list would show it.
        QString edits;
        // "case=Wood" and "dp=Tray" rename item 0 of their list instead of selecting an entry. All
        // other actions are collected into edits for act.
        for (const QString& action : actions.split(QLatin1Char(';'))) {
            if (action == QLatin1String("case=Wood")) {
                c.list("lstcasematcost")->setItemText(0, QStringLiteral("Wood"));
            } else if (action == QLatin1String("dp=Tray")) {
                c.list("lstdpcost")->setItemText(0, QStringLiteral("Tray"));
            } else {
                edits += action + QLatin1Char(';');
            }
        }
        c.act(edits);
        c.boxes.shown.clear();
        // Refused input must stop calculate before any engine call. Exactly one box is raised,
        // with the information icon, and nothing is costed.
        QVERIFY(!c.window.calculate());
        QCOMPARE(c.boxes.shown.size(), size_t(1));
        QTEST(c.boxes.shown[0].title, "title");
        QTEST(c.boxes.shown[0].text, "message");
        QCOMPARE(c.boxes.shown[0].icon, MessageIcon::Information);
        QCOMPARE(c.box(qPrintable(box.section(QLatin1Char('='), 0, 0)))->text(),
                 box.section(QLatin1Char('='), 1));
        QVERIFY(c.calls.isEmpty());
        QVERIFY(!c.m.window.designSession().costed());
        QVERIFY(!c.button("cmdSummary")->isEnabled());
    }

    // What reaches the engine for each kind of unit, in order.
    void engineExchange_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("expected");
        // The commercial tail that every row ends with: the defaults for margin, rate, energy cost
        // and hours, then the costing step itself.
        const QString commercial =
            ";Margin=65;ExchangeRate=1;EnergyCost=0.03;AnnualRunningHours=3000;AdditionalCost=0;"
            "InitiateCostingCalculations";
        // clang-format off
        QTest::newRow("horseshoe")
            << "H" << ""
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0" + commercial;
        QTest::newRow("straight horizontal with eliminators")
            << "H" << "straight;orient=Horizontal;dp=Flat Drainpan;elims=1;case=Stainless sheet"
            << "HeatpipeStyle=1;CasingMaterial=1;DrainpanType=1;OptStainlessSteelDrainpan=1;OptEliminators=1;Orienitation=0" + commercial;
        // Vertical with a drainpan sends OptEliminators=1 even though the action list never ticks
        // the eliminators.
        QTest::newRow("straight vertical with drainpan")
            << "H" << "straight;dp=Perforated Base;stainless=1"
            << "HeatpipeStyle=1;CasingMaterial=0;DrainpanType=3;OptStainlessSteelDrainpan=1;OptEliminators=1;Orienitation=1" + commercial;
        QTest::newRow("straight, eliminators taken off")
            << "H" << "straight;dp=Sloping Drainpan;elims=0"
            << "HeatpipeStyle=1;CasingMaterial=0;DrainpanType=2;OptStainlessSteelDrainpan=0;OptEliminators=0;Orienitation=1" + commercial;
        QTest::newRow("chilled water is a combination")
            << "C" << "dp=Sloping Drainpan;stainless=1"
            << "HeatpipeStyle=2;CasingMaterial=0;DrainpanType=2;OptStainlessSteelDrainpan=1;OptEliminators=0" + commercial;
        QTest::newRow("refrigerant is a combination")
            << "E" << "case=Stainless sheet"
            << "HeatpipeStyle=2;CasingMaterial=1;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0" + commercial;
        // The margin text " 65.5 " is read after trimming and sent rounded, as 66. An additional
        // cost of -25.5 is passed to the engine as it is.
        QTest::newRow("commercial values as read")
            << "H" << "margin= 65.5 ;txtExchangeRate=0.625;txtenergycost=1000;txtannualruncost=8760;txtAdditionalCost=-25.5"
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0;Margin=66;"
               "ExchangeRate=0.625;EnergyCost=1000;AnnualRunningHours=8760;AdditionalCost=-25.5;InitiateCostingCalculations";
        // The lowest accepted energy cost and rate pass the checks. 64.5 rounds half to even,
        // giving 64.
        QTest::newRow("lowest bounds pass, 64.5 to even")
            << "H" << "margin=64.5;txtExchangeRate=0.000001;txtenergycost=1e-6;txtannualruncost=100"
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0;Margin=64;"
               "ExchangeRate=1e-06;EnergyCost=1e-06;AnnualRunningHours=100;AdditionalCost=0;InitiateCostingCalculations";
        // 0.1 passes the 0.1 % to 99.9 % check but rounds to 0, and 0 is what the engine receives.
        QTest::newRow("margin 0.1 is costed as 0")
            << "H" << "margin=0.1"
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0;Margin=0;"
               "ExchangeRate=1;EnergyCost=0.03;AnnualRunningHours=3000;AdditionalCost=0;InitiateCostingCalculations";
        QTest::newRow("margin 0.5 is costed as 0 (half to even)")
            << "H" << "margin=0.5"
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0;Margin=0;"
               "ExchangeRate=1;EnergyCost=0.03;AnnualRunningHours=3000;AdditionalCost=0;InitiateCostingCalculations";
        // 99.4 rounds down to 99, the highest margin that still gets a price.
        QTest::newRow("margin 99.4 and 0.6 are costed")
            << "H" << "margin=99.4"
            << "HeatpipeStyle=0;CasingMaterial=0;DrainpanType=0;OptStainlessSteelDrainpan=0;OptEliminators=0;Margin=99;"
               "ExchangeRate=1;EnergyCost=0.03;AnnualRunningHours=3000;AdditionalCost=0;InitiateCostingCalculations";
        // clang-format on
    }
    void engineExchange()
    {
        QFETCH(QString, unit);
        QFETCH(QString, actions);
        QFETCH(QString, expected);
        Costing c;
        c.calculateAndOpen(unit);
        c.act(actions);
        c.boxes.shown.clear();
        QVERIFY(c.window.calculate());
        QCOMPARE(c.calls.join(QLatin1Char(';')), expected);
        QVERIFY(c.boxes.shown.empty());
    }

    // The boxes show what the engine worked out, and the commands that follow a
    // costing become available.
    void resultsShownAfterCosting_data()
    {
        QTest::addColumn<bool>("quoteMode");
        QTest::newRow("design tool") << false;
        QTest::newRow("quotation") << true;
    }
    void resultsShownAfterCosting()
    {
        QFETCH(bool, quoteMode);
        Costing c;
        if (quoteMode) {
            // A session made by DesignSession::newItem puts the window in quotation mode. watch
            // must be called again because the old session held the watcher.
            c.m.window.setDesignSession(DesignSession::newItem(100401, 24017));
            c.watch();
        }
        c.calculateAndOpen(QStringLiteral("C"));
        QVERIFY(c.window.calculate());
        const vexa::Cost& cost = c.m.window.designSession().main().Cost();
        const auto text = [](double v) { return QString::fromStdString(vexa::num::shortestText(v)); };
        // Prices are shown as QString::number gives them, and every other figure as shortestText
        // gives it, each taken from the engine's Cost after calculate.
        QCOMPARE(c.box("txtSizes")->text(), QString::fromStdString(cost.Sizes()));
        QCOMPARE(c.box("txtWeight")->text(), text(cost.ApproxiamateWeight()));
        QCOMPARE(c.box("txtPriceCostSterling")->text(), QString::number(cost.ExWorksPriceSterling()));
        QCOMPARE(c.box("txtPriceCostForeign")->text(), QString::number(cost.ExWorksPriceForeign()));
        QCOMPARE(c.box("txtannualprecoolcost")->text(), text(cost.AnnualPrecoolSaving()));
        QCOMPARE(c.box("txtannualreheatcost")->text(), text(cost.AnnualReheatSaving()));
        QCOMPARE(c.box("txtannualenergycost")->text(), text(cost.AnnualCostSaving()));
        QCOMPARE(c.box("txtpaybackcost")->text(), text(cost.PaybackPeriod()));
        QVERIFY(cost.ExWorksPriceSterling() > 0);
        QVERIFY(c.m.window.designSession().costed());
        // Design tool mode offers Summary, and quotation mode offers Add Item in its place. In
        // each mode the other command is hidden.
        QCOMPARE(c.button("cmdSummary")->isEnabled(), !quoteMode);
        QCOMPARE(c.button("cmdSummary")->isHidden(), quoteMode);
        QCOMPARE(c.button("CmdAddItem")->isEnabled(), quoteMode);
        QCOMPARE(c.button("CmdAddItem")->isHidden(), !quoteMode);
        QVERIFY(!c.button("CmdGArrangement")->isEnabled()); // no dimension dialogs yet
    }

    // An error the engine raises during "Cal" is shown and the unit is not costed.
    void engineFailureIsReported()
    {
        Costing c;
        c.calculateAndOpen();
        // The first calculate fills the results, so the failing one must also clear them.
        QVERIFY(c.window.calculate());
        c.failCosting = true;
        c.calls.clear();
        QVERIFY(!c.window.calculate());
        // The engine's error text is shown as it is, under the title "Costing Failed".
        QCOMPARE(c.boxes.titles(), QStringList{"Costing Failed"});
        QCOMPARE(c.boxes.shown[0].text, QStringLiteral("Price calculation: a figure does not fit its type"));
        QVERIFY(c.box("txtSizes")->text().isEmpty());
        QVERIFY(!c.button("cmdSummary")->isEnabled());
    }

    // With "Using Bin Data " the city of the country goes to the engine after the
    // costing, the bin windows are shown while "Cal" waits, and the bin savings
    // are shown.
    void binPath()
    {
        Costing c;
        int presented = 0;
        bool costingVisibleMeanwhile = false;
        // Records how many times the bin windows are shown, and whether at that moment the costing
        // window was visible with its results still empty.
        vexa::setBinWindowsPresenter([&] {
            ++presented;
            costingVisibleMeanwhile = c.window.isVisible() && c.box("txtSizes")->text().isEmpty();
        });
        // Bin payback is offered only in rating mode, hence the "R" prefix.
        c.calculateAndOpen(QStringLiteral("R H"));
        QVERIFY(c.option("optBinPayback")->isEnabled());
        // Kuwait has no default energy cost, so one is typed in before bin payback is chosen.
        c.act(QStringLiteral("country=7;txtenergycost=0.01;bin"));
        QVERIFY(c.window.calculate());
        QCOMPARE(presented, 1);
        QVERIFY(costingVisibleMeanwhile);
        // The city is sent after the costing step. Kuwait's city is 3, as in the country table.
        QVERIFY(c.calls.join(QLatin1Char(';'))
                    .endsWith(QLatin1String("InitiateCostingCalculations;City=3;UseBinData")));
        const vexa::Bin& bin = c.m.window.designSession().main().Cost().Bin();
        const auto text = [](double v) { return QString::fromStdString(vexa::num::shortestText(v)); };
        QCOMPARE(c.box("txtannualprecoolcost")->text(), text(bin.BinAnnualPreCoolSaving()));
        QCOMPARE(c.box("txtannualreheatcost")->text(), text(bin.BinAnnualReHeatSaving()));
        QCOMPARE(c.box("txtannualenergycost")->text(), text(bin.BinAnnualCostSaving()));
        QCOMPARE(c.box("txtpaybackcost")->text(), text(bin.BinPaybackPeriod()));
        QVERIFY(bin.BinAnnualCostSaving() > 0);

        // Switching back to design payback must show no further bin windows and send no
        // UseBinData.
        c.calls.clear();
        c.act(QStringLiteral("design"));
        QVERIFY(c.window.calculate());
        QCOMPARE(presented, 1);
        QVERIFY(!c.calls.contains(QStringLiteral("UseBinData")));
    }

    // An imported weather file adds a site after the 16 cities of the weather
    // list; the bin payback then runs on the site, a bad file is refused whole.
    void importedSiteInTheWeatherList()
    {
        QTemporaryDir folder;
        // The data folder is pointed at an empty temporary folder, so the site store starts empty.
        // The old value is put back at the end.
        const QByteArray dataBefore = qgetenv("ARDELVEXA_DATA_DIR");
        qputenv("ARDELVEXA_DATA_DIR", folder.filePath(QStringLiteral("data")).toUtf8());
        const auto writeFile = [&folder](const QString& name, const std::string& text) {
            const QString path = folder.filePath(name);
            std::ofstream(path.toStdString(), std::ios::binary) << text;
            return path;
        };
        Costing c;
        c.calculateAndOpen(QStringLiteral("R H"));
        QComboBox* weather = c.list("cmbBinSite");
        QVERIFY(weather->isHidden());
        c.act(QStringLiteral("country=9;txtenergycost=0.01;bin"));
        QVERIFY(!weather->isHidden());
        // 16 cities before any import, with the selected country's city chosen.
        QCOMPARE(weather->count(), 16);
        QCOMPARE(weather->currentText(), QStringLiteral("Qatar - Doha")); // the country's city

        std::string text = vexa::test::weather::steppedYearText();
        QVERIFY(!c.window.importWeatherFile(
            writeFile(QStringLiteral("half.epw"), text.substr(0, text.rfind('\n', text.size() / 2) + 1))));
        QCOMPARE(c.boxes.shown.size(), size_t{1});
        QCOMPARE(c.boxes.shown.front().title, QStringLiteral("Weather File Refused"));
        QVERIFY(c.boxes.shown.front().text.contains(QStringLiteral("hourly rows; a weather file has 8,760")));
        QCOMPARE(weather->count(), 16);

        QVERIFY(c.window.importWeatherFile(writeFile(QStringLiteral("stepped.epw"), text)));
        // A good file adds one entry after the cities and selects it.
        QCOMPARE(weather->count(), 17);
        QCOMPARE(weather->currentText(), QStringLiteral("Testland - Testville"));
        c.calls.clear();
        QVERIFY(c.window.calculate());
        // The imported site, not a city, gives the bins.
        QVERIFY(c.calls.join(QLatin1Char(';'))
                    .endsWith(QLatin1String("InitiateCostingCalculations;Site;UseBinData")));
        const vexa::Bin& bin = c.m.window.designSession().main().Cost().Bin();
        QVERIFY(bin.HourlyAnnualCostSaving() > 0);
        QCOMPARE(c.box("txtannualenergycost")->text(),
                 QString::fromStdString(vexa::num::shortestText(bin.BinAnnualCostSaving())));

        // Chosen by the user, the site puts the unit at its elevation (600 m) in the
        // main window, which then wants a new calculation.
        emit weather->activated(weather->currentIndex());
        QCOMPARE(c.m.box("txtSiteAltitude")->text(), QStringLiteral("600"));
        QCOMPARE(c.m.box("txtPressure")->text(), QStringLiteral("94.322"));
        QCOMPARE(c.boxes.shown.back().title, QStringLiteral("Site Elevation"));
        QVERIFY(c.boxes.shown.back().text.contains(QStringLiteral("Please calculate the design again")));
        QVERIFY(!c.m.window.resultsCurrent());
        QVERIFY(c.m.window.calculate());
        // The pressure the main window now shows reaches the engine after the new calculation.
        QCOMPARE(c.m.window.designSession().main().BarometricPressure(), 94.322F);

        // The same name again is refused by the store, and the list stays as it was.
        QVERIFY(!c.window.importWeatherFile(writeFile(QStringLiteral("again.epw"), text)));
        QCOMPARE(c.boxes.shown.back().title, QStringLiteral("Weather File Not Imported"));
        QCOMPARE(weather->count(), 17);
        // Choosing a country moves the weather list back to that country's city.
        c.act(QStringLiteral("country=1"));
        QCOMPARE(weather->currentText(), QStringLiteral("United Kingdom - Aberdeen"));
        qputenv("ARDELVEXA_DATA_DIR", dataBefore);
    }

    // The main window's modes decide the payback options.
    void modesDecideThePaybackOptions()
    {
        Costing c;
        // Rating mode enables both payback options, and bin payback is chosen before the mode
        // changes.
        c.m.choose("optRate");
        QVERIFY(c.option("optBinPayback")->isEnabled() && c.option("optPaybackDesign")->isEnabled());
        c.option("optBinPayback")->setChecked(true);
        // Selection mode disables both payback options and puts the choice back on design payback.
        c.m.choose("optSelect");
        QVERIFY(c.option("optPaybackDesign")->isChecked());
        QVERIFY(!c.option("optBinPayback")->isEnabled() && !c.option("optPaybackDesign")->isEnabled());
    }

    // Opening hides the main window; the style options are there only for a
    // heat-pipe-only unit.
    void opening_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("stylesShown");
        QTest::newRow("heat pipe only") << "H" << true;
        QTest::newRow("chilled water") << "C" << false;
        QTest::newRow("refrigerant") << "E" << false;
    }
    void opening()
    {
        QFETCH(QString, unit);
        QFETCH(bool, stylesShown);
        Costing c;
        c.calculateAndOpen(unit);
        QVERIFY(c.window.isVisible());
        // The costing window takes the place of the main window, which is hidden.
        QVERIFY(!c.m.window.isVisible());
        QCOMPARE(!c.option("optHorseshoe")->isHidden(), stylesShown);
        QCOMPARE(!c.option("optStraight")->isHidden(), stylesShown);
        if (stylesShown) {
            QVERIFY(c.option("optStraight")->isEnabled() && c.option("optHorseshoe")->isEnabled());
        }
        QVERIFY(c.list("cmbVerHor")->isHidden());
        // For a heat pipe only unit the coil FPI box reads "n/a".
        QCOMPARE(c.box("txtfpicccost")->text() == QLatin1String("n/a"), stylesShown);
        QVERIFY(!c.box("txtthcost")->text().isEmpty());
        // The face length shown in the costing equals the width typed in the main window.
        QCOMPARE(c.box("txtflcost")->text(), c.m.box("txtWidth")->text());
    }

    // "Close" and the menu entry reset the window and return to the main window,
    // which must calculate again; only the button forgets the costing.
    void closing_data()
    {
        // button gives the expected outcome: true means the costing is forgotten. The row tag,
        // read below, picks how the window is closed.
        QTest::addColumn<bool>("button");
        QTest::newRow("Close button") << true;
        QTest::newRow("menu entry") << false;
        QTest::newRow("title bar") << true;
    }
    void closing()
    {
        QFETCH(bool, button);
        Costing c;
        c.calculateAndOpen(QStringLiteral("R H"));
        c.act(QStringLiteral(
            "straight;txtannualruncost=2000;txtAdditionalCost=5;bin;country=7;txtenergycost=0.02"));
        QVERIFY(c.window.calculate());
        // The title bar row is closed with close(), and like the Close button it expects the
        // costing to be forgotten.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row == QLatin1String("Close button")) {
            c.button("cmdclosecost")->click();
        } else if (row == QLatin1String("menu entry")) {
            c.window.findChild<QAction*>(QStringLiteral("mnuCloseCosting"))->trigger();
        } else {
            c.window.close();
        }
        QVERIFY(!c.window.isVisible());
        QVERIFY(c.m.window.isVisible());
        // The main window's costing, summary and chart commands are disabled until the design is
        // calculated again.
        QVERIFY(!c.m.find<QPushButton>("cmdcosting")->isEnabled());
        QVERIFY(!c.m.find<QPushButton>("cmdSummary")->isEnabled());
        QVERIFY(!c.m.find<QPushButton>("cmdpsych")->isEnabled());
        for (const char* name : {"txtfpihpcost", "txtthcost", "txtflcost", "txtSizes", "txtpaybackcost"}) {
            QVERIFY2(c.box(name)->text().isEmpty(), name);
        }
        // The hours, additional cost and payback choice go back to their defaults, while the
        // country and energy cost stay as the user left them.
        QCOMPARE(c.box("txtannualruncost")->text(), QStringLiteral("3000"));
        QCOMPARE(c.box("txtAdditionalCost")->text(), QStringLiteral("0"));
        QVERIFY(c.option("optPaybackDesign")->isChecked());
        QVERIFY(c.option("optStraight")->isHidden() && !c.option("optStraight")->isEnabled());
        QVERIFY(c.option("optHorseshoe")->isHidden() && c.list("cmbVerHor")->isHidden());
        QCOMPARE(c.list("cmbCountry")->currentText(), QStringLiteral("Kuwait"));
        QCOMPARE(c.box("txtenergycost")->text(), QStringLiteral("0.02"));
        QCOMPARE(c.m.window.designSession().costed(), !button);
        c.m.window.exitProgram();
        // The kept country is the one stored on exit.
        QCOMPARE(stored("Country"), QStringLiteral("7"));
    }

    // "GA" costs the unit, hides the window and hands over the design.
    void gaHandsOverToTheDimensionDialog()
    {
        Costing c;
        QWidget* openedFrom = nullptr;
        const DesignSession* handed = nullptr;
        bool hiddenMeanwhile = false;
        // Records the window the dialog is opened from, the session it is handed, and whether that
        // window was already hidden.
        c.window.setDimensionDialogOpener([&](QWidget* window, DesignSession& design) {
            openedFrom = window;
            handed = &design;
            hiddenMeanwhile = !window->isVisible();
        });
        c.calculateAndOpen();
        QVERIFY(c.window.calculate());
        QVERIFY(c.button("CmdGArrangement")->isEnabled());
        // Calls are cleared so the click itself must run the costing again.
        c.calls.clear();
        c.button("CmdGArrangement")->click();
        QCOMPARE(openedFrom, &c.window);
        QCOMPARE(handed, &c.m.window.designSession());
        QVERIFY(hiddenMeanwhile);
        QVERIFY(c.calls.contains(QStringLiteral("InitiateCostingCalculations")));
    }

    void printOpensTheSummary()
    {
        Costing c;
        int opened = 0;
        // Counts how many times the summary opener runs, so the click must open it exactly once.
        c.window.setSummaryOpener([&] { ++opened; });
        c.calculateAndOpen();
        QVERIFY(c.window.calculate());
        c.button("cmdSummary")->click();
        QCOMPARE(opened, 1);
    }

    // In the three commercial boxes Enter never reaches the box (a box that
    // receives it reports returnPressed, as the additional cost box does).
    void enterKeyEntersNothing()
    {
        Costing c;
        c.calculateAndOpen();
        for (const char* name : {"txtenergycost", "txtannualruncost", "txtExchangeRate"}) {
            QLineEdit* box = c.box(name);
            const QString before = box->text();
            // The spy counts returnPressed. Both Return and Enter must leave the count at zero and
            // the text unchanged.
            QSignalSpy entered(box, &QLineEdit::returnPressed);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            QCOMPARE(entered.count(), 0);
            QCOMPARE(box->text(), before);
        }
        // The additional cost box is the control case. Here Return does arrive, and the window
        // stays open.
        QSignalSpy control(c.box("txtAdditionalCost"), &QLineEdit::returnPressed);
        QTest::keyClick(c.box("txtAdditionalCost"), Qt::Key_Return);
        QCOMPARE(control.count(), 1);
        QVERIFY(c.window.isVisible());
    }

    // A design changed in the main window after costing leaves no price of the old design.
    void designChangeClearsTheCosting()
    {
        Costing c;
        c.calculateAndOpen();
        QVERIFY(c.window.calculate());
        QVERIFY(c.m.window.designSession().costed());
        // The costing window is closed first, so the main window's edit is made as a user
        // returning to it would make it.
        c.window.closeCostingWindow(false);
        // Editing state 1's dry bulb invalidates the main results, and with them the price that
        // was worked out for the old design.
        c.m.enter(QStringLiteral("txtDB1=40"));
        QVERIFY(c.box("txtSizes")->text().isEmpty());
        QVERIFY(c.box("txtPriceCostSterling")->text().isEmpty());
        QVERIFY(!c.button("cmdSummary")->isEnabled());
        QVERIFY(!c.m.window.designSession().costed());
        // Nor is the old design costed again.
        c.boxes.shown.clear();
        c.calls.clear();
        QVERIFY(!c.window.calculate());
        // With no calculated design, calculate refuses with a box and sends nothing to the engine.
        QCOMPARE(c.boxes.titles(), QStringList{"No Calculated Design"});
        QVERIFY(c.calls.isEmpty());
    }

    // The gross margin is the costing's input, not the design's: changing it
    // leaves the main window's results as they are.
    void marginChangeKeepsTheDesign()
    {
        Costing c;
        c.calculateAndOpen();
        QVERIFY(c.window.calculate());
        // The margin box sits in the main window's additional information, yet changing it does
        // not make the main results out of date.
        c.act(QStringLiteral("margin=40"));
        QVERIFY(c.m.window.resultsCurrent());
        QVERIFY(!c.m.box("txtDB2")->text().isEmpty());
        QVERIFY(c.box("txtSizes")->text().isEmpty()); // the costing is out of date
        QVERIFY(c.window.calculate());
    }

    // The configuration, size and weight of the largest chilled water unit show whole.
    void resultsShowWhole()
    {
        Costing c;
        // The largest chilled water unit gives the longest texts in the costing boxes.
        c.m.enter(QStringLiteral("txtHeight=3800;txtWidth=3000;txtAirVol=25"));
        c.calculateAndOpen(QStringLiteral("C"));
        QVERIFY(c.window.calculate());
        QVERIFY(!c.box("txtcoilcodecost")->text().isEmpty());
        for (QLineEdit* box : c.window.findChildren<QLineEdit*>()) {
            if (box->isVisible() && !box->text().isEmpty()) {
                // Every visible box that holds text must show it without cutting it off, and a
                // failure names the box and its text.
                QVERIFY2(showsWhole(box, box->text()), qPrintable(box->objectName() + ": " + box->text()));
            }
        }
        // These two texts are checked directly, so the boxes must be wide enough for them even if
        // the calculated text is shorter.
        QVERIFY(showsWhole(c.box("txtcoilcodecost"), QStringLiteral("12DED 14. 10- 105Tx 3000")));
        QVERIFY(showsWhole(c.box("txtSizes"), QStringLiteral("4135x3180x1010")));
    }

    // The costing window opens over the main window it replaces, on the screen.
    void opensOverTheMainWindow()
    {
        Costing c;
        // The main window is moved near the screen corner, so the costing window must be placed
        // relative to it.
        c.m.window.move(40, 30);
        c.calculateAndOpen();
        QVERIFY(c.window.isVisible());
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(room.contains(c.window.frameGeometry().topLeft()));
        QVERIFY(c.m.window.frameGeometry().intersects(c.window.frameGeometry()));
        const QRect fitting(QPoint(), c.window.frameGeometry().size());
        // Centring is required only when the window fits the available area. Otherwise only the
        // on-screen top-left corner and the overlap are checked.
        if (room.width() >= fitting.width() && room.height() >= fitting.height()) {
            QCOMPARE(c.window.frameGeometry().center(), c.m.window.frameGeometry().center());
        }
    }

    // "Show Price and Payback" shows the payback group and the prices the costing
    // worked out; the choice is kept for the next start.
    void showPriceAndPayback()
    {
        {
            Costing c;
            auto* entry = c.window.findChild<QAction*>(QStringLiteral("mnuShowPriceAndPayback"));
            QVERIFY(entry != nullptr);
            QCOMPARE(entry->text(), QStringLiteral("Show Price and Payback"));
            // The menu entry is a toggle that starts unchecked on a first run.
            QVERIFY(entry->isCheckable() && !entry->isChecked());
            c.calculateAndOpen();
            entry->trigger();
            QVERIFY(c.find("fraPayback")->isVisible());
            QVERIFY(c.find("fraPrices")->isVisible());
            // These controls stay hidden even with the groups shown.
            for (const char* unused : {"chkExPack", "txtExPackPrice", "txtPrice"}) {
                QVERIFY2(c.find(unused)->isHidden(), unused); // nothing fills them
            }
            QVERIFY(c.window.calculate());
            for (const char* shown : {"txtPriceCostSterling", "txtannualprecoolcost", "txtannualenergycost",
                                      "txtpaybackcost", "cmbCountry", "txtenergycost"}) {
                QVERIFY2(c.find(shown)->isVisible(), shown);
            }
            // The shown price is a whole positive number, and the payback period a positive
            // number.
            QVERIFY(c.box("txtPriceCostSterling")->text().toInt() > 0);
            QVERIFY(c.box("txtpaybackcost")->text().toDouble() > 0);
            // Triggering the entry stores the choice at once, as "true".
            QCOMPARE(stored("ShowPriceAndPayback"), QStringLiteral("true"));
        }
        {
            // A second fixture reads the stored choice back. Triggering again hides both groups
            // and stores "false".
            Costing again;
            again.calculateAndOpen();
            QVERIFY(again.window.findChild<QAction*>(QStringLiteral("mnuShowPriceAndPayback"))->isChecked());
            QVERIFY(again.find("fraPayback")->isVisible());
            again.window.findChild<QAction*>(QStringLiteral("mnuShowPriceAndPayback"))->trigger();
            QVERIFY(again.find("fraPayback")->isHidden());
            QVERIFY(again.find("fraPrices")->isHidden());
            QCOMPARE(stored("ShowPriceAndPayback"), QStringLiteral("false"));
        }
    }

    // The costing window's help opens at its own page, which leads to the payback,
    // bin and drawing pages.
    void helpOpensAtTheCostingPage()
    {
        Costing c;
        c.calculateAndOpen();
        c.window.findChild<QAction*>(QStringLiteral("mnuVexaHelp"))->trigger();
        HelpWindow* help = nullptr;
        // QTRY_VERIFY keeps processing events until the help window appears as a child of the
        // costing window, or times out.
        QTRY_VERIFY((help = c.window.findChild<HelpWindow*>()) != nullptr);
        QCOMPARE(help->browser()->source().toString(), QStringLiteral("qrc:/help/costing-window.html"));
        QCOMPARE(help->browser()->documentTitle(), QStringLiteral("The costing window"));
        const QString page = help->browser()->toHtml();
        // The costing page must link to the payback and bin page and to the drawings page.
        for (const char* link : {"payback-and-bins.html", "ga-drawings.html"}) {
            QVERIFY2(page.contains(QLatin1String(link)), link);
        }
        help->close();
    }
};

VEXA_QTEST_MAIN(CostingTest)
#include "CostingTest.moc"
