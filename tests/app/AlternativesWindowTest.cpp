/*
 * Qt Test cases for the alternatives table window. They check which commands enable the window,
 * how its rows mark the current construction and grey those that miss the target, and that opening
 * it leaves the design records as they were apart from a new costing's defaults. They also check
 * that "use this one" carries a row back into the main window as a rating. Each case starts from
 * reset engine records, presses Command1 on a StartedMain to calculate, and then opens the table
 * with frmAlternatives::open. The table follows the main window's results whenever it receives a
 * WindowActivate event.
 */
#include "app/alternatives/frmAlternatives.h"
#include "app/chart/frmChart.h"
#include "app/designsession/DesignSession.h"
#include "app/shell/StartUp.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/BinState.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/app/AppTestSupport.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>

using namespace vexa::app;
using vexa::Alternatives::Alternative;

namespace {

// Both overloads give the engine's shortest text of a number, the form the main window's boxes are
// compared against after a row is used.
QString shortest(float value)
{
    return QString::fromStdString(vexa::num::shortestText(value));
}
QString shortest(double value)
{
    return QString::fromStdString(vexa::num::shortestText(value));
}

// The table row that shows a construction.
int rowOf(const frmAlternatives& window, int rows, int finsPerInch, vexa::FinType finType)
{
    // Walks the displayed rows through alternativeAt, so the lookup also works after a sort. It
    // returns -1 when no row matches, and callers pass that on unchecked, so each construction
    // they ask for must be in the table.
    for (int r = 0; r < window.grid()->rowCount(); ++r) {
        const Alternative* a = window.alternativeAt(r);
        if (a->candidate.rows == rows && a->candidate.finsPerInch == finsPerInch &&
            a->candidate.finType == finType) {
            return r;
        }
    }
    return -1;
}

} // namespace

class AlternativesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each case begins with the engine's records as they are when it is loaded, so no case sees
    // what a case before it left behind.
    void init() { vexa::resetEngineState(); }

    void commandsFollowTheEnablingOfPsych()
    {
        StartedMain m;
        // The table and chart commands, in both the menu and the toolbar, stay disabled until a
        // calculation enables cmdpsych. They are disabled again once a new mode empties the
        // results.
        const QStringList names{"mnuAlternatives", "mnuChart", "tbrAlternatives", "tbrChart"};
        for (const QString& name : names) {
            QVERIFY2(!m.window.findChild<QAction*>(name)->isEnabled(), qPrintable(name));
        }
        // Calculating with the startup inputs enables cmdpsych, the sign that results exist.
        m.press("Command1");
        QVERIFY(m.find<QPushButton>("cmdpsych")->isEnabled());
        for (const QString& name : names) {
            QVERIFY2(m.window.findChild<QAction*>(name)->isEnabled(), qPrintable(name));
        }
        m.window.toolbarButton(2)->trigger(); // a new mode empties the results
        QVERIFY(!m.find<QPushButton>("cmdpsych")->isEnabled());
        for (const QString& name : names) {
            QVERIFY2(!m.window.findChild<QAction*>(name)->isEnabled(), qPrintable(name));
        }
    }

    void tableMarksTheSelectionAndGreysTheMisses()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        // These snapshots of the session's three records are taken after the calculation and
        // before the table opens, so the test can tell what opening the table changed.
        vexa::CalculationContext& design = m.window.designSession().context();
        const vexa::DesignState before = design.design;
        const vexa::CostingState costingBefore = design.costing;
        const vexa::BinState binsBefore = design.bins;
        frmAlternatives* window = frmAlternatives::open(&m.window); // prices with the usual options
        QVERIFY(window != nullptr);
        // The records are as before, but for the defaults of the unit's new costing.
        QVERIFY(design.design == before);
        const vexa::CostingState costingAfter = design.costing;
        const vexa::BinState binsAfter = design.bins;
        // Puts the costing and bins back, then lets a separate Main on the same context cost the
        // unit. If that gives the same records as opening the table did, then opening changed
        // nothing beyond a new costing's defaults.
        design.costing = costingBefore;
        design.bins = binsBefore;
        vexa::Main another(design);
        another.Cost(); // writes a new costing's defaults
        QVERIFY(design.costing == costingAfter);
        QVERIFY(design.bins == binsAfter);
        QCOMPARE(window->grid()->rowCount(), 24);
        // The construction the calculation chose (2 rows, 10 fpi, Louvre) heads its row with
        // "Current" in bold.
        const int current = rowOf(*window, 2, 10, vexa::FinType::Louvre);
        QCOMPARE(window->grid()->item(current, 0)->text(), QStringLiteral("Current"));
        QVERIFY(window->grid()->item(current, 0)->font().bold());
        // 1 row, 6 fpi, Ripple misses the target. Its text turns grey (0x80 in each channel), and
        // column 17 gives a reason that starts with "No: DB4 ", where the current row says "Yes".
        const int missing = rowOf(*window, 1, 6, vexa::FinType::Ripple);
        QVERIFY(!window->alternativeAt(missing)->meetsTarget);
        QCOMPARE(window->grid()->item(missing, 4)->foreground().color(), QColor(0x80, 0x80, 0x80));
        QVERIFY(window->grid()->item(missing, 17)->text().startsWith(QStringLiteral("No: DB4 ")));
        QCOMPARE(window->grid()->item(current, 17)->text(), QStringLiteral("Yes"));
        // Not yet costed: priced with the usual options all the same.
        QVERIFY(window->alternativeAt(current)->costed);
        QVERIFY(window->findChild<QLabel*>("lblSummary")->text().contains(QStringLiteral("Not costed yet")));

        // "Meets the target" hides the misses; "All" shows them again.
        window->findChild<QComboBox*>("cmbFilter")->setCurrentIndex(1);
        QVERIFY(window->grid()->isRowHidden(missing));
        QVERIFY(!window->grid()->isRowHidden(current));
        window->findChild<QComboBox*>("cmbFilter")->setCurrentIndex(0);
        QVERIFY(!window->grid()->isRowHidden(missing));

        // Sorting by payback keeps every row's figures with its construction.
        window->grid()->sortItems(16, Qt::AscendingOrder); // payback
        // After the sort on column 16, each row r must still agree with alternativeAt(r): column 1
        // must show its rows and column 6 its off-coil dry bulb to one decimal.
        for (int r = 0; r < 24; ++r) {
            const Alternative* a = window->alternativeAt(r);
            QCOMPARE(window->grid()->item(r, 1)->text(), QString::number(a->candidate.rows));
            QCOMPARE(window->grid()->item(r, 6)->text(),
                     QString::fromStdString(vexa::num::format(a->dryBulb4, "0.0")));
        }
        window->close();
    }

    // A new unit's first costing starts from the costing's defaults, London's bins
    // among them, also when the table is opened before any costing; the city of
    // the unit before it must not stay.
    void theTableBeforeAnyCostingLeavesTheNewCostingsDefaults()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        vexa::CalculationContext& design = m.window.designSession().context();
        // With Doha and table 2 set, opening the table must bring back London and table 0.
        design.bins.cityName = "Qatar - Doha"; // chosen for the unit before this one
        design.bins.tableIndex = 2;
        frmAlternatives* window = frmAlternatives::open(&m.window);
        QVERIFY(window != nullptr);
        QCOMPARE(design.bins.cityName, std::string("United Kingdom - London"));
        QCOMPARE(design.bins.tableIndex, int16_t{0});
        window->close();
    }

    void aCostedUnitIsPricedWithTheLastCostingsOptions()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        vexa::CalculationContext& design = m.window.designSession().context();
        // The engine Main's Cost goes through a full costing with the straight style, a 30 %
        // margin and an energy cost of 0.12. The table must reuse that costing and leave it
        // unchanged.
        vexa::Cost& cost = m.window.engineMain()->Cost();
        cost.setHeatpipeStyle(vexa::HeatpipeStyling::Straight_Heatpipe);
        cost.setMargin(30);
        cost.setEnergyCost(0.12);
        cost.InitiateCostingCalculations();
        const vexa::CostingState costed = design.costing;
        frmAlternatives* window = frmAlternatives::open(&m.window);
        QVERIFY(window->findChild<QLabel*>("lblSummary")
                    ->text()
                    .contains(QStringLiteral("last costing: margin 30 %")));
        // The current row takes its price, payback and sizes from that last costing, not from the
        // usual options.
        const Alternative* current = window->alternativeAt(rowOf(*window, 2, 10, vexa::FinType::Louvre));
        QCOMPARE(current->exWorksPriceSterling, costed.exWorksPriceSterling);
        QCOMPARE(current->paybackPeriod_months, costed.paybackPeriod_months);
        QCOMPARE(current->sizes, costed.sizes);
        QVERIFY(design.costing == costed);
        window->close();
    }

    // The program's design windows, as the shell builds them, open the table and the
    // chart from the Results menu and from the toolbar.
    void theProgramsCommandsOpenTheTableAndTheChart()
    {
        RecordedBoxes boxes;
        // Builds the windows the way the shell builds them, with a fresh DesignSession. The
        // QPointer holds the main window so it can be deleted at the end.
        const QPointer<frmMain> main =
            qobject_cast<frmMain*>(openDesignWindows(false, std::make_shared<DesignSession>(), {}).main);
        main->setProgramEnd([] {});
        main->startUpAction();
        main->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // These count the table and chart windows that are children of the main window; each
        // command must add exactly one.
        const auto tables = [&main] { return main->findChildren<frmAlternatives*>().size(); };
        const auto charts = [&main] { return main->findChildren<frmChart*>().size(); };
        for (const char* name : {"mnuAlternatives", "tbrAlternatives"}) {
            const qsizetype before = tables();
            main->findChild<QAction*>(QLatin1String(name))->trigger();
            QVERIFY2(tables() == before + 1, name);
        }
        for (const char* name : {"mnuChart", "tbrChart"}) {
            const qsizetype before = charts();
            main->findChild<QAction*>(QLatin1String(name))->trigger();
            QVERIFY2(charts() == before + 1, name);
        }
        // Deleting the main window also deletes the table and chart windows, because they are its
        // children.
        delete main.data();
    }

    void comingBackToTheFrontFollowsTheMainWindow()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        frmAlternatives* window = frmAlternatives::open(&m.window);
        // The startup design gives an off-coil dry bulb of 12.1, the value the "use this one" case
        // also expects in txtDB3.
        QCOMPARE(window->table().offCoilDryBulb, 12.1F);

        // Calculated again with other inputs: the table follows.
        m.enter("txtDB4=20;txtWB4=15");
        m.press("Command1");
        // The table refreshes from the main window only on activation, so the event is sent before
        // the new target of 20 is checked.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activate);
        QCOMPARE(window->table().targetDryBulb4, 20.0F);

        // A new mode empties the main window's results: no rows are left to mislead.
        m.window.toolbarButton(2)->trigger();
        QApplication::sendEvent(window, &activate);
        QCOMPARE(window->grid()->rowCount(), 0);
        QVERIFY(window->findChild<QLabel*>("lblSummary")->text().contains(QStringLiteral("out of date")));
        QVERIFY(!window->findChild<QPushButton*>("cmdUseThisOne")->isEnabled());
        window->close();
    }

    // A finType of 0 is Louvre and 1 is Ripple (cast to vexa::FinType). optHponly chooses heat
    // pipe only and optWater chooses chilled water before the calculation.
    void useThisOneReproducesTheRowInTheMainWindow_data()
    {
        QTest::addColumn<QString>("coil");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("finsPerInch");
        QTest::addColumn<int>("finType");
        // clang-format off
        QTest::newRow("heat pipe only, 1 row 6 fpi Louvre")  << "optHponly" << 1 <<  6 << 0;
        QTest::newRow("heat pipe only, 3 rows 12 fpi Ripple") << "optHponly" << 3 << 12 << 1;
        QTest::newRow("chilled water, 2 rows 8 fpi Ripple")  << "optWater"  << 2 <<  8 << 1;
        QTest::newRow("chilled water, 3 rows 10 fpi Louvre") << "optWater"  << 3 << 10 << 0;
        // clang-format on
    }

    void useThisOneReproducesTheRowInTheMainWindow()
    {
        QFETCH(QString, coil);
        QFETCH(int, rows);
        QFETCH(int, finsPerInch);
        QFETCH(int, finType);
        RecordedBoxes boxes;
        StartedMain m;
        m.choose(qPrintable(coil));
        m.press("Command1");
        // The chosen coil type must calculate without raising any message box.
        QVERIFY(boxes.shown.empty());
        frmAlternatives* window = frmAlternatives::open(&m.window);
        const int r = rowOf(*window, rows, finsPerInch, static_cast<vexa::FinType>(finType));
        // This copy is taken before useSelected runs, so the row's figures can be compared with
        // what the main window then shows.
        const Alternative row = *window->alternativeAt(r);
        window->grid()->selectRow(r);
        // When useSelected returns true, the main window is in rating mode with the row's rows,
        // fins per inch and fin type, and its boxes hold the row's results.
        QVERIFY(window->useSelected());

        QVERIFY(m.find<QRadioButton>("optRate")->isChecked());
        QCOMPARE(m.box("txtDB3")->text(), QStringLiteral("12.1"));
        QCOMPARE(m.combo("cmbRows")->currentText(), QString::number(rows));
        QCOMPARE(m.combo("cmbFPI")->currentText(), QString::number(finsPerInch));
        QCOMPARE(m.combo("cmbFinType")->currentText(),
                 finType == 0 ? QStringLiteral("Louvre") : QStringLiteral("Ripple"));
        QCOMPARE(m.box("txtEff")->text(), shortest(row.effectiveness_pct));
        QCOMPARE(m.box("txtDB2")->text(), shortest(row.dryBulb2));
        QCOMPARE(m.box("txtDB4")->text(), shortest(row.dryBulb4));
        QCOMPARE(m.box("txtPD")->text(), shortest(row.heatpipePressureDrop_Pa));
        QCOMPARE(m.box("txtPreCoolSave")->text(), shortest(row.preCoolSaving_kW));
        QCOMPARE(m.box("txtReHeatSave")->text(), shortest(row.reHeatSaving_kW));
        // Coil figures exist only with a chilled-water coil; the heat-pipe-only rows check the
        // heat pipe fields alone.
        if (coil == QLatin1String("optWater")) {
            QCOMPARE(m.box("txtPDTotal")->text(), shortest(row.totalPressureDrop_Pa));
            QCOMPARE(m.box("txtCCRows")->text(), QString::number(row.coilRows));
            QCOMPARE(m.box("txtQt")->text(), shortest(row.duty_kW));
        }
        // The table now belongs to the rating: the chosen heat pipe is the current one.
        QVERIFY(!window->table().selectionMode);
        QVERIFY(window->alternativeAt(rowOf(*window, rows, finsPerInch, static_cast<vexa::FinType>(finType)))
                    ->current);
        window->close();
    }

    void looksWhole()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.choose("optWater");
        m.press("Command1");
        frmAlternatives* window = frmAlternatives::open(&m.window);
        QApplication::processEvents();
        // When VEXA_WINDOW_PICTURES names a folder, a picture of the window is saved there as
        // alternatives.png; when it is unset, nothing is saved.
        const QString picture = qEnvironmentVariable("VEXA_WINDOW_PICTURES");
        if (!picture.isEmpty()) {
            window->grab().save(picture + QStringLiteral("/alternatives.png"));
        }
        // Every column shows its heading and its longest value whole.
        QTableWidget* grid = window->grid();
        // Adds up the widths of the shown columns, checking each one against its heading's size
        // hint.
        int width = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) {
                continue;
            }
            const int heading = grid->horizontalHeader()->sectionSizeHint(c);
            QVERIFY2(grid->columnWidth(c) >= heading, qPrintable(QString::number(c)));
            width += grid->columnWidth(c);
        }
        // Every column fits without scrolling sideways, on a screen wide enough.
        const int screenWidth = window->screen()->availableGeometry().width();
        // Passes when all the columns fit the viewport, or when the window already comes within 48
        // pixels of the screen's width, where a narrow screen may need sideways scrolling.
        QVERIFY2(width <= grid->viewport()->width() || window->width() >= screenWidth - 48,
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(grid->viewport()->width())));
        QVERIFY(window->width() <= screenWidth);
        QVERIFY(window->height() <= window->screen()->availableGeometry().height());
        // The buttons sit below the table, not over it.
        const QWidget* use = window->findChild<QPushButton*>("cmdUseThisOne");
        QVERIFY(use->geometry().top() >= grid->geometry().bottom());
        window->close();
    }
};

VEXA_QTEST_MAIN(AlternativesWindowTest)
#include "AlternativesWindowTest.moc"
