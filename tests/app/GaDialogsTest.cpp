/*
 * Runs Qt Test checks on the dialogs that collect general-arrangement dimensions. It covers which
 * dialog opens for a calculated and costed unit, the defaults each dialog derives from the source
 * windows, and how each field is checked when the user leaves it. It also covers the
 * section-splitting rule, the project details form and the progress form. Each test fills a
 * StandIns set with enter(), builds a dialog from sources(), and edits fields with typeAndLeave,
 * which reports whether the value was accepted. RecordedBoxes is created before the dialog, so
 * every message box is captured and can be checked by title, text and icon.
 */
#include "app/designsession/DesignSession.h"
#include "app/gadialogs/DimensionDialogs.h"
#include "app/gadialogs/Form1.h"
#include "app/gadialogs/Form2.h"
#include "app/gadialogs/HeatpipeDimensions.h"
#include "app/gadialogs/Progress.h"
#include "app/gadialogs/frmCustomerDetails.h"
#include "engine/design/Main.h"
#include "engine/ga/DimensionRules.h"
#include "tests/app/GaStandIns.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

using namespace vexa::app;

namespace {

// Builds the exact rejection text a row expects for a numeric range. For example,
// rangeMessage(796, 966) puts 796 and 966 into the two placeholders in that order. The recorded
// box text is compared character for character, so the wording here must match the dialogs.
QString rangeMessage(int min, int max)
{
    return QStringLiteral("Invaild Input,  Please enter value between %1 - %2").arg(min).arg(max);
}

// The notice shown when an edit to the external baffle drags the internal baffle along to keep the
// 60 mm gap. The box is recorded with an empty title.
const QString kInternalUpdated = QStringLiteral("Please Note, minimum differance of 60mm required between "
                                                "Internal & External Baffle, Internal Baffle has "
                                                "been updated to reflect this");
// The notice shown when an edit to the internal baffle pushes the external baffle out to keep the
// 60 mm gap. As in horseshoeChecks_data, it is recorded with an empty title.
const QString kExternalUpdated = QStringLiteral("Please Note, minimum differance of 60mm required between "
                                                "Internal & External Baffle, External Baffle has "
                                                "been updated to reflect this");

} // namespace

// Each private slot is one test. A slot with the same name plus _data supplies its rows, and the
// test reads them with QFETCH in the column order declared there.
class GaDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Unit and style are stored as int columns, so the enum values travel through QVariant
    // unchanged. Both coil units open Form2 with the same style but get different captions. Only
    // the heat-pipe-only unit lets the style choose between HeatpipeDimensions and Form1.
    void openingChoosesTheDialogOfTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        using vexa::Heatpipe;
        using vexa::HeatpipeStyling;
        // clang-format off
        QTest::newRow("chilled water")                << int(Heatpipe::Chilled_Water)  << int(HeatpipeStyling::Combination_Heatpipe) << "Form2"              << "Combination Heatpipe";
        QTest::newRow("refrigerant")                  << int(Heatpipe::Refrigerant)    << int(HeatpipeStyling::Combination_Heatpipe) << "Form2"              << "Refrigerant Heatpipe";
        QTest::newRow("heat pipe only, horseshoe")    << int(Heatpipe::Heat_Pipe_Only) << int(HeatpipeStyling::Horseshoe_Heatpipe)   << "HeatpipeDimensions" << "Horseshoe Heatpipe Dimensions";
        QTest::newRow("heat pipe only, straight")     << int(Heatpipe::Heat_Pipe_Only) << int(HeatpipeStyling::Straight_Heatpipe)    << "Form1"              << "Vertical Straight Heatpipe Dimensions";
        // clang-format on
    }
    // The dialog follows the unit the design session calculated and costed.
    void openingChoosesTheDialogOfTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(int, style);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        // The costing window is shown first, so the test can prove the dialog hides it while open
        // and shows it again on close.
        StandIns windows;
        windows.costing.show();
        vexa::app::DesignSession design;
        vexa::app::DesignValues values = {
            {"HeatpipeType", unit}, {"DryBulb_1", 33.0F},  {"TubeDiameter", std::string("12")},
            {"OptMode", 0},         {"OptWetBulb", 0},     {"DryBulb_4", 18.0F},
            {"WetBulb_1", 27.5F},   {"WetBulb_4", 14.0F},  {"Finned_Height", 1200},
            {"Finned_Width", 1800}, {"AirFlowRate", 5.0F},
        };
        // Each coil unit adds the temperatures its calculation uses: water in and out for chilled
        // water, and the evaporating temperature for refrigerant. Heat pipe only adds neither.
        if (unit == int(vexa::Heatpipe::Chilled_Water)) {
            values.push_back({"InletWaterTemp", 6.0F});
            values.push_back({"OutletWaterTemp", 12.0F});
        } else if (unit == int(vexa::Heatpipe::Refrigerant)) {
            values.push_back({"EvaporatingTemperature", 7.0F});
        }
        design.calculate(values);
        // Costing comes after calculate and carries the style. The dialog choice depends on both
        // the calculated unit and this style.
        design.cost({{"HeatpipeStyle", style}}, std::nullopt);
        openDimensionDialog(&windows.costing, design);
        QPointer<DimensionDialog> opened;
        // Scans every top-level widget, because the dialog is not reached through a return value.
        // Exactly one visible DimensionDialog must exist, and it is held in a QPointer so its
        // later deletion can be observed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<DimensionDialog*>(window);
                found != nullptr && found->isVisible()) {
                QVERIFY2(opened == nullptr, "one dialog only");
                opened = found;
            }
        }
        QVERIFY(opened != nullptr);
        QCOMPARE(opened->objectName(), dialog);
        QCOMPARE(opened->windowTitle(), caption);
        QVERIFY(!opened->isModal());
        QVERIFY(!windows.costing.isVisible());

        // The close button must bring the costing window back. The dialog's deletion is deferred,
        // so it is still alive at this point.
        opened->closeButton();
        QVERIFY(windows.costing.isVisible());
        // Flushes pending deferred deletions. Without this the QPointer would still point at the
        // closed dialog, and the check below would fail even though deletion had been scheduled.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(opened == nullptr); // unloaded: its values are gone
    }

    void straightDefaults_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        // Frame captions and field labels swap height and width between the vertical and
        // horizontal layouts.
        QTest::addColumn<QStringList>("frames"); // lengths, overall height, summary
        QTest::addColumn<QStringList>("labels"); // overall width field, overall height field
        // In every row the summary repeats overall height, width and depth. The finned length
        // equals supply air plus extract air plus twice the centre flange (900+900+2×50 = 1900),
        // and the overall width is finned length plus 100.
        QTest::addColumn<QStringList>("shown");  // SA, EA, CFW, FL, OW, OH, depth
        // In every row the height limits sit 70 below and 100 above the overall height. For
        // example, 866 gives "Min  796 Max  966" and 523 gives "Min  453 Max  623". The double
        // spaces are part of the expected text.
        QTest::addColumn<QString>("heightLimits");
        // The width limits run from finned length plus 30 to finned length plus 200. For example,
        // 1900 gives 1930..2100 and 1300 gives 1330..1500.
        QTest::addColumn<QString>("widthLimits");
        QTest::addColumn<int>("flangeWidth");
        const QStringList vertical{"Height", "Width", "Width x Height x Depth"};
        const QStringList horizontal{"Width", "Height", "Height x Width x Depth"};
        const QStringList verticalLabels{"Overall Height :", "Overall Width :"};
        const QStringList horizontalLabels{"Overall Width :", "Overall Height :"};
        // clang-format off
        QTest::newRow("vertical, 20 high")
            << "cmbVerHor=Vertical" << "Vertical Straight Heatpipe Dimensions" << vertical << verticalLabels
            << QStringList{"900", "900", "50", "1900", "2000", "866", "185"} << "Min  796 Max  966" << "Min  1930 Max  2100" << 50;
        // The horizontal unit is 76 mm taller (942 against 866). Checking the eliminators adds 180
        // mm of depth (365 against 185).
        QTest::newRow("horizontal counts two more rows, eliminators deepen")
            << "cmbVerHor=Horizontal;chkElims" << "Horizontal Straight Heatpipe Dimensions" << horizontal << horizontalLabels
            << QStringList{"900", "900", "50", "1900", "2000", "942", "365"} << "Min  872 Max  1042" << "Min  1930 Max  2100" << 50;
        // Only the exact text "Horizontal" selects the horizontal layout. A lower-case word with a
        // trailing space falls back to vertical. A source width of 600.5 is shown as 600 for both
        // air sides.
        QTest::newRow("any other orientation text is vertical")
            << "cmbVerHor=horizontal ;txtWidth=600.5" << "Vertical Straight Heatpipe Dimensions" << vertical << verticalLabels
            << QStringList{"600", "600", "50", "1300", "1400", "866", "185"} << "Min  796 Max  966" << "Min  1330 Max  1500" << 50;
        // A height of 1911 with 21 tubes splits the coil into two sections, so the dialog draws
        // the larger 11-tube section. The next row shows that 1910 still counts as one section.
        QTest::newRow("two sections of 21: the larger, 11 high")
            << "txtHeight=1911;txtthcost=21" << "Vertical Straight Heatpipe Dimensions" << vertical << verticalLabels
            << QStringList{"900", "900", "50", "1900", "2000", "523", "185"} << "Min  453 Max  623" << "Min  1930 Max  2100" << 50;
        QTest::newRow("1910 high is one section")
            << "txtHeight=1910;txtthcost=21" << "Vertical Straight Heatpipe Dimensions" << vertical << verticalLabels
            << QStringList{"900", "900", "50", "1900", "2000", "904", "185"} << "Min  834 Max  1004" << "Min  1930 Max  2100" << 50;
        // clang-format on
    }
    // Each source value is entered before the dialog is constructed, because the dialog takes its
    // defaults from the sources when it is built.
    void straightDefaults()
    {
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QFETCH(QStringList, frames);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, shown);
        QFETCH(QString, heightLimits);
        QFETCH(QString, widthLimits);
        QFETCH(int, flangeWidth);
        StandIns windows;
        windows.enter(unit);
        Form1 dialog(windows.sources());
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE((QStringList{text(dialog, "fraLengths"), text(dialog, "fraOverallHeight"),
                              text(dialog, "fraSummary")}),
                 frames);
        QCOMPARE((QStringList{text(dialog, "lblOverallWidth"), text(dialog, "lblOverallHeight")}), labels);
        QStringList values;
        for (const char* name : {"txtSupplyAir", "txtExtractAir", "txtCentreFlange", "txtFinnedLength",
                                 "txtOverallWidth", "txtOverallHeight", "txtOverallDepth"}) {
            values << text(dialog, name);
        }
        QCOMPARE(values, shown);
        QCOMPARE((QStringList{text(dialog, "txtSummaryHeight"), text(dialog, "txtSummaryWidth"),
                              text(dialog, "txtSummaryDepth")}),
                 (QStringList{shown[5], shown[4], shown[6]}));
        QCOMPARE(text(dialog, "lblHeightLimits"), heightLimits);
        QCOMPARE(text(dialog, "lblWidthLimits"), widthLimits);
        // The centre flange limits are the same for every unit, unlike the height and width
        // limits, which follow the unit.
        QCOMPARE(text(dialog, "lblCentreFlangeLimits"), QStringLiteral("(Min 15 Max 100)"));
        QCOMPARE(dialog.flangeWidth(), flangeWidth);
        QCOMPARE(dialog.flangeDepth(), 50);
        // These fields only show derived values. The centre flange, overall width and overall
        // height stay editable because the check tests edit them.
        for (const char* readOnly : {"txtSupplyAir", "txtExtractAir", "txtFinnedLength", "txtOverallDepth"}) {
            QVERIFY2(child(dialog, readOnly)->isReadOnly(), readOnly);
        }
    }

    // Each row: the edits (field=text, in order), then what the dialog shows and keeps.
    void straightChecks_data()
    {
        // Edits are applied in order. Only the last edit's accept/reject result is compared, but
        // the number of boxes counts every edit.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("title"); // of the last edit's message; empty when accepted
        QTest::addColumn<QString>("message");
        // FL, OW (a rejected text stays for the user to correct), width limits, summary W x H
        QTest::addColumn<QStringList>("after");
        // The flange width follows the overall height by half a millimetre per millimetre, rounded
        // half to even. From 866 (50), a height of 965 gives 99.5, which rounds to 100, and 867
        // gives 50.5, which rounds to 50.
        QTest::addColumn<int>("flangeWidth");
        // The flange depth is half of overall width minus finned length, rounded half to even. For
        // example, (2000−1900)/2 = 50, (2000−1832)/2 = 84, 2001 gives 50.5 and rounds to 50, and
        // 2003 gives 51.5 and rounds to 52.
        QTest::addColumn<int>("flangeDepth");
        const QString flange = QStringLiteral("Invaild Input,  Please enter value between 15 - 100");
        const QStringList unchanged{"1900", "2000", "Min  1930 Max  2100", "2000 x 866"};
        // clang-format off
        QTest::newRow("centre flange 16: width kept")        << QStringList{"txtCentreFlange=16"} << "" << ""
            << QStringList{"1832", "2000", "Min  1862 Max  2032", "2000 x 866"} << 50 << 84;
        // Here the width 2100 falls outside the new 1862..2032, so it is reset to finned length
        // plus 100 (1932), and the depth returns to 50.
        QTest::newRow("centre flange 16: width 2100 reset")  << QStringList{"txtOverallWidth=2100", "txtCentreFlange=16"} << "" << ""
            << QStringList{"1832", "1932", "Min  1862 Max  2032", "1932 x 866"} << 50 << 50;
        // Both bounds are inclusive. After the flange of 100 the finned length is 2000, the old
        // width 2000 is below the new minimum 2030, and it resets to 2100.
        QTest::newRow("centre flange 15 and 100 pass")       << QStringList{"txtCentreFlange=15", "txtCentreFlange=100"} << "" << ""
            << QStringList{"2000", "2100", "Min  2030 Max  2200", "2100 x 866"} << 50 << 50;
        QTest::newRow("centre flange 14")                    << QStringList{"txtCentreFlange=14"} << "Invaild Entry" << flange << unchanged << 50 << 50;
        QTest::newRow("centre flange 101")                   << QStringList{"txtCentreFlange=101"} << "Invaild Entry" << flange << unchanged << 50 << 50;
        // Empty, non-numeric, negative and overflowing texts all fail the flange check with the
        // same range message as out-of-range numbers.
        QTest::newRow("centre flange empty")                 << QStringList{"txtCentreFlange="} << "Invaild Entry" << flange << unchanged << 50 << 50;
        QTest::newRow("centre flange text")                  << QStringList{"txtCentreFlange=fifty"} << "Invaild Entry" << flange << unchanged << 50 << 50;
        QTest::newRow("centre flange negative")              << QStringList{"txtCentreFlange=-50"} << "Invaild Entry" << flange << unchanged << 50 << 50;
        QTest::newRow("centre flange huge")                  << QStringList{"txtCentreFlange=99999999999999999999"} << "Invaild Entry" << flange << unchanged << 50 << 50;
        QTest::newRow("height 965: flange 99.5 to even"  )  << QStringList{"txtOverallHeight=965"} << "" << ""
            << QStringList{"1900", "2000", "Min  1930 Max  2100", "2000 x 965"} << 100 << 50;
        QTest::newRow("height at its limits")                << QStringList{"txtOverallHeight=796", "txtOverallHeight=966"} << "" << ""
            << QStringList{"1900", "2000", "Min  1930 Max  2100", "2000 x 966"} << 100 << 50;
        // Only the leading number of the text is read, so a trailing unit such as " mm" is ignored
        // and 867 is accepted.
        QTest::newRow("height read from its start")          << QStringList{"txtOverallHeight=867 mm"} << "" << ""
            << QStringList{"1900", "2000", "Min  1930 Max  2100", "2000 x 867"} << 50 << 50;
        QTest::newRow("height below")                        << QStringList{"txtOverallHeight=795"} << "Invaild Overall Height" << rangeMessage(796, 966) << unchanged << 50 << 50;
        QTest::newRow("height above")                        << QStringList{"txtOverallHeight=967"} << "Invaild Overall Height" << rangeMessage(796, 966) << unchanged << 50 << 50;
        // A value far beyond the int range is rejected like any other out-of-range height, not
        // wrapped or clamped.
        QTest::newRow("height huge")                         << QStringList{"txtOverallHeight=1e300"} << "Invaild Overall Height" << rangeMessage(796, 966) << unchanged << 50 << 50;
        QTest::newRow("width 2001: depth ties to even")      << QStringList{"txtOverallWidth=2001"} << "" << ""
            << QStringList{"1900", "2001", "Min  1930 Max  2100", "2001 x 866"} << 50 << 50;
        QTest::newRow("width 2003: depth ties to even")      << QStringList{"txtOverallWidth=2003"} << "" << ""
            << QStringList{"1900", "2003", "Min  1930 Max  2100", "2003 x 866"} << 50 << 52;
        // A rejected width leaves its text in the field for correction. The summary keeps the last
        // accepted width, 2000.
        QTest::newRow("width below")                         << QStringList{"txtOverallWidth=1929"} << "Invaild Overall width" << rangeMessage(1930, 2100)
            << QStringList{"1900", "1929", "Min  1930 Max  2100", "2000 x 866"} << 50 << 50;
        // The second check uses the limits recomputed after the flange edit, so 2033 fails against
        // 1862..2032 while the depth of 84 from the accepted flange edit stays.
        QTest::newRow("width above after a narrower flange") << QStringList{"txtCentreFlange=16", "txtOverallWidth=2033"} << "Invaild Overall width" << rangeMessage(1862, 2032)
            << QStringList{"1832", "2033", "Min  1862 Max  2032", "2000 x 866"} << 50 << 84;
        // clang-format on
    }
    void straightChecks()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        QFETCH(int, flangeWidth);
        QFETCH(int, flangeDepth);
        // RecordedBoxes is declared before the dialog, so it is still capturing when the dialog
        // checks fields and still alive when the dialog is destroyed.
        RecordedBoxes boxes;
        StandIns windows;
        Form1 dialog(windows.sources());
        bool accepted = true;
        for (const QString& edit : edits) {
            // Each edit is split at the first '=' into field name and text. An empty text after
            // '=' is typed as an empty field.
            accepted = typeAndLeave(dialog, qPrintable(edit.section(QLatin1Char('='), 0, 0)),
                                    edit.section(QLatin1Char('='), 1));
        }
        QCOMPARE(accepted, title.isEmpty());
        if (title.isEmpty()) {
            // Accepted rows must show no box at all, across every edit in the row, not only the
            // last one.
            QCOMPARE(boxes.shown.size(), size_t{0});
        } else {
            QCOMPARE(boxes.shown.size(), size_t{1});
            QCOMPARE(boxes.shown[0].title, title);
            QCOMPARE(boxes.shown[0].text, message);
            // Rejections in this dialog use the information icon, not a warning.
            QCOMPARE(boxes.shown[0].icon, MessageIcon::Information);
        }
        QCOMPARE((QStringList{text(dialog, "txtFinnedLength"), text(dialog, "txtOverallWidth"),
                              text(dialog, "lblWidthLimits"),
                              text(dialog, "txtSummaryWidth") + " x " + text(dialog, "txtSummaryHeight")}),
                 after);
        QCOMPARE(dialog.flangeWidth(), flangeWidth);
        QCOMPARE(dialog.flangeDepth(), flangeDepth);
    }

    void combinationDefaults_data()
    {
        QTest::addColumn<QString>("unit");
        // The overall width is finned length 900 plus return baffle plus front baffle. For
        // example, 900+100+145 = 1145 and 900+120+145 = 1165. The return baffle default, and its
        // minimum, rise from 100 to 120 with more coil rows.
        QTest::addColumn<QStringList>("shown");  // OH, RB, FB, CL, OW, depth
        // With a drain pan the height is 851 and the limits are 10 below and 50 above. Without one
        // the height is 816 and the limits are 20 below and 100 above.
        QTest::addColumn<QStringList>("limits"); // height, return baffle, front baffle
        QTest::addColumn<int>("flangeDepth");
        // clang-format off
        QTest::newRow("flat drainpan, 2 coil rows") << "optWater;lstdpcost=Flat Drainpan;txtnorowscccost=2"
            << QStringList{"851", "100", "145", "150", "1145", "500"} << QStringList{"(Min  841 Max  901)", "(Min  100 Max  250)", "(Min  145 Max  350)"} << 25;
        QTest::newRow("sloping drainpan, 3 coil rows") << "optWater;lstdpcost=Sloping Drainpan;txtnorowscccost=3"
            << QStringList{"851", "120", "145", "150", "1165", "500"} << QStringList{"(Min  841 Max  901)", "(Min  120 Max  250)", "(Min  145 Max  350)"} << 25;
        QTest::newRow("no drainpan") << "optEvap;lstdpcost=No Drainpan;txtnorowscccost=4"
            << QStringList{"816", "120", "145", "150", "1165", "500"} << QStringList{"(Min  796 Max  916)", "(Min  120 Max  250)", "(Min  145 Max  350)"} << 25;
        QTest::newRow("perforated base has no drainpan") << "optEvap;lstdpcost=Perforated Base;txtnorowscccost=2"
            << QStringList{"816", "100", "145", "150", "1145", "500"} << QStringList{"(Min  796 Max  916)", "(Min  100 Max  250)", "(Min  145 Max  350)"} << 25;
        // 22 tubes over a source height of 2000 are split into two sections of 11. The height and
        // limits follow the smaller section.
        QTest::newRow("two sections of 22: 11 high") << "optWater;txtHeight=2000;txtthcost=22;txtnorowscccost=2"
            << QStringList{"473", "100", "145", "150", "1145", "500"} << QStringList{"(Min  453 Max  573)", "(Min  100 Max  250)", "(Min  145 Max  350)"} << 25;
        // clang-format on
    }
    void combinationDefaults()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, limits);
        QFETCH(int, flangeDepth);
        StandIns windows;
        windows.enter(unit);
        Form2 dialog(windows.sources());
        QStringList values;
        for (const char* name : {"txtOverallHeight", "txtReturnBaffle", "txtFrontBaffle",
                                 "txtConnectionLength", "txtOverallWidth", "txtOverallDepth"}) {
            values << text(dialog, name);
        }
        QCOMPARE(values, shown);
        QCOMPARE((QStringList{text(dialog, "txtSummaryHeight"), text(dialog, "txtSummaryWidth"),
                              text(dialog, "txtSummaryDepth")}),
                 (QStringList{shown[0], shown[4], shown[5]}));
        QCOMPARE((QStringList{text(dialog, "lblHeightLimits"), text(dialog, "lblReturnBaffleLimits"),
                              text(dialog, "lblFrontBaffleLimits")}),
                 limits);
        // The connection length limits do not depend on the unit in these rows.
        QCOMPARE(text(dialog, "lblConnectionLengthLimits"), QStringLiteral("(Min  100 Max  300)"));
        QCOMPARE(text(dialog, "txtFinnedLength"), QStringLiteral("900"));
        QCOMPARE(dialog.flangeDepth(), flangeDepth);
        QVERIFY(child<QRadioButton>(dialog, "optLeft")->isChecked());
        QCOMPARE(text(dialog, "fraConnections"),
                 QStringLiteral("COOLING COIL CONNECTIONS LOOKING IN DIRECTION OF AIRFLOW"));
    }

    void combinationChecks_data()
    {
        // The drain pan is entered before the dialog opens, and then the opposite type is entered
        // before the edit.
        QTest::addColumn<QString>("drainpan");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("title"); // empty when accepted
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("widthAndHeight"); // summary W x H after the edit
        QTest::addColumn<int>("flangeDepth");
        // clang-format off
        QTest::newRow("connection length 100")  << "No Drainpan"   << "txtConnectionLength=100" << "" << "" << "1145 x 816" << 25;
        QTest::newRow("connection length 99")   << "No Drainpan"   << "txtConnectionLength=99"  << "Invaild Connection Length" << rangeMessage(100, 300) << "1145 x 816" << 25;
        QTest::newRow("connection length 301")  << "No Drainpan"   << "txtConnectionLength=301" << "Invaild Connection Length" << rangeMessage(100, 300) << "1145 x 816" << 25;
        // Baffle edits widen the unit by the change. A front baffle of 350 gives 900+100+350 =
        // 1350, and a return baffle of 250 gives 900+250+145 = 1295.
        QTest::newRow("front baffle 350 widens") << "No Drainpan"  << "txtFrontBaffle=350"      << "" << "" << "1350 x 816" << 25;
        QTest::newRow("front baffle 144")       << "No Drainpan"   << "txtFrontBaffle=144"      << "Invaild Front Baffle" << rangeMessage(145, 350) << "1145 x 816" << 25;
        QTest::newRow("front baffle empty")     << "No Drainpan"   << "txtFrontBaffle="         << "Invaild Front Baffle" << rangeMessage(145, 350) << "1145 x 816" << 25;
        QTest::newRow("return baffle 250 widens") << "No Drainpan" << "txtReturnBaffle=250"     << "" << "" << "1295 x 816" << 25;
        QTest::newRow("return baffle 99")       << "No Drainpan"   << "txtReturnBaffle=99"      << "Invaild Return Baffle" << rangeMessage(100, 250) << "1145 x 816" << 25;
        QTest::newRow("return baffle 251")      << "No Drainpan"   << "txtReturnBaffle=251"     << "Invaild Return Baffle" << rangeMessage(100, 250) << "1145 x 816" << 25;
        // The same height of 861 gives a different flange depth with and without a drain pan,
        // because the drain pan type at opening selects the rule.
        QTest::newRow("height 861, no drainpan") << "No Drainpan"  << "txtOverallHeight=861"    << "" << "" << "1145 x 861" << 48;
        QTest::newRow("height 861, drainpan")   << "Flat Drainpan" << "txtOverallHeight=861"    << "" << "" << "1145 x 861" << 35;
        // The rejection uses the drain pan limits from opening, 841..901, even though the sources
        // now say No Drainpan. The summary keeps the 851 default.
        QTest::newRow("height 840, drainpan")   << "Flat Drainpan" << "txtOverallHeight=840"    << "Invaild Overall Height" << rangeMessage(841, 901) << "1145 x 851" << 25;
        QTest::newRow("height -816")            << "No Drainpan"   << "txtOverallHeight=-816"   << "Invaild Overall Height" << rangeMessage(796, 916) << "1145 x 816" << 25;
        // clang-format on
    }
    void combinationChecks()
    {
        QFETCH(QString, drainpan);
        QFETCH(QString, edit);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, widthAndHeight);
        QFETCH(int, flangeDepth);
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter("optWater;txtnorowscccost=2;lstdpcost=" + drainpan);
        Form2 dialog(windows.sources());
        // The drain pan type counts as it stood when the dialog opened.
        windows.enter(drainpan == QLatin1String("No Drainpan") ? QStringLiteral("lstdpcost=Flat Drainpan")
                                                               : QStringLiteral("lstdpcost=No Drainpan"));
        // A single edit per row, split at the first '=' like in straightChecks.
        const bool accepted = typeAndLeave(dialog, qPrintable(edit.section(QLatin1Char('='), 0, 0)),
                                           edit.section(QLatin1Char('='), 1));
        QCOMPARE(accepted, title.isEmpty());
        QCOMPARE(boxes.shown.size(), size_t(title.isEmpty() ? 0 : 1));
        if (!title.isEmpty()) {
            QCOMPARE(boxes.shown[0].title, title);
            QCOMPARE(boxes.shown[0].text, message);
        }
        QCOMPARE(text(dialog, "txtSummaryWidth") + " x " + text(dialog, "txtSummaryHeight"), widthAndHeight);
        // The width field must agree with the summary width. None of these rows rejects a width,
        // so a rejected text never sits in this field.
        QCOMPARE(text(dialog, "txtOverallWidth"), widthAndHeight.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(dialog.flangeDepth(), flangeDepth);
    }

    void horseshoeDefaults_data()
    {
        QTest::addColumn<QString>("unit");
        // In every row the depth is internal depth plus twice the end plate width (360+2×110 =
        // 580, 360+2×75 = 510). The overall width is finned length plus external baffle plus 60
        // (900+120+60 = 1080).
        QTest::addColumn<QStringList>("shown"); // IB, EB, ID, depth, FL, OW, OH
        // Height limits here are 20 below and 100 above the overall height.
        QTest::addColumn<QString>("heightLimits");
        // A double, unlike Form1's int flange width, because this dialog keeps half millimetres.
        QTest::addColumn<double>("flangeWidth");
        QTest::addColumn<int>("endPlateWidth");
        // clang-format off
        QTest::newRow("20 high, 3 rows") << "txtnorowshpcost=3"
            << QStringList{"60", "120", "360", "580", "900", "1080", "816"} << "(Min  796 Max  916)" << 25.0 << 110;
        QTest::newRow("20 high, 2 rows") << "txtnorowshpcost=2"
            << QStringList{"60", "120", "360", "510", "900", "1080", "816"} << "(Min  796 Max  916)" << 25.0 << 75;
        // 24 tubes over 2400 split into two sections of 12 against a 21-tube threshold. The drawn
        // height is for 11 tubes, and the finned length 1200 widens the unit to 1200+120+60 =
        // 1380.
        QTest::newRow("two sections of 21: 11 high") << "txtnorowshpcost=4;txtHeight=2400;txtthcost=21;txtflcost=1200"
            << QStringList{"60", "120", "360", "580", "1200", "1380", "473"} << "(Min  453 Max  573)" << 25.0 << 110;
        // clang-format on
    }
    void horseshoeDefaults()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, shown);
        QFETCH(QString, heightLimits);
        QFETCH(double, flangeWidth);
        QFETCH(int, endPlateWidth);
        StandIns windows;
        windows.enter(unit);
        HeatpipeDimensions dialog(windows.sources());
        QStringList values;
        for (const char* name :
             {"txtInternalBaffle", "txtExternalBaffle", "txtInternalDepth", "txtOverallDepth",
              "txtFinnedLength", "txtOverallWidth", "txtOverallHeight"}) {
            values << text(dialog, name);
        }
        QCOMPARE(values, shown);
        QCOMPARE((QStringList{text(dialog, "txtSummaryHeight"), text(dialog, "txtSummaryWidth"),
                              text(dialog, "txtSummaryDepth")}),
                 (QStringList{shown[6], shown[5], shown[3]}));
        QCOMPARE(text(dialog, "lblHeightLimits"), heightLimits);
        QCOMPARE(dialog.flangeWidth(), flangeWidth);
        QCOMPARE(dialog.endPlateWidth(), endPlateWidth);
        QVERIFY(child<QRadioButton>(dialog, "optLeft")->isChecked());
    }

    void horseshoeChecks_data()
    {
        QTest::addColumn<QStringList>("edits");
        // Every box across all edits is compared in order, so notices with an empty title count as
        // entries too.
        QTest::addColumn<QStringList>("titles"); // every message shown, in order
        QTest::addColumn<QStringList>("messages");
        // IB, EB (a rejected text stays for the user to correct), OW, depth, summary W x H x D
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<double>("flangeWidth");
        // clang-format off
        QTest::newRow("internal 100 pushes the external to 160") << QStringList{"txtInternalBaffle=100"}
            << QStringList{""} << QStringList{kExternalUpdated} << QStringList{"100", "160", "1120", "580", "1120 x 816 x 580"} << 25.0;
        // An external baffle of 150 would leave only 50 mm, so the internal baffle is pulled down
        // to 90 with the second notice.
        QTest::newRow("external 150 pulls the internal to 90") << QStringList{"txtInternalBaffle=100", "txtExternalBaffle=150"}
            << QStringList{"", ""} << QStringList{kExternalUpdated, kInternalUpdated} << QStringList{"90", "150", "1110", "580", "1110 x 816 x 580"} << 25.0;
        // With the external baffle raised first, an internal baffle of 150 still leaves 150 mm, so
        // neither edit shows anything.
        QTest::newRow("60 apart is enough") << QStringList{"txtExternalBaffle=300", "txtInternalBaffle=150"}
            << QStringList{} << QStringList{} << QStringList{"150", "300", "1260", "580", "1260 x 816 x 580"} << 25.0;
        // A rejected baffle text stays in its field, but the width and depth keep their previous
        // values.
        QTest::newRow("external 119") << QStringList{"txtExternalBaffle=119"}
            << QStringList{"Invaild External Baffle"} << QStringList{rangeMessage(120, 300)} << QStringList{"60", "119", "1080", "580", "1080 x 816 x 580"} << 25.0;
        QTest::newRow("external 301") << QStringList{"txtExternalBaffle=301"}
            << QStringList{"Invaild External Baffle"} << QStringList{rangeMessage(120, 300)} << QStringList{"60", "301", "1080", "580", "1080 x 816 x 580"} << 25.0;
        QTest::newRow("internal 59") << QStringList{"txtInternalBaffle=59"}
            << QStringList{"Invaild Internal Baffle"} << QStringList{rangeMessage(60, 150)} << QStringList{"59", "120", "1080", "580", "1080 x 816 x 580"} << 25.0;
        QTest::newRow("internal 151") << QStringList{"txtInternalBaffle=151"}
            << QStringList{"Invaild Internal Baffle"} << QStringList{rangeMessage(60, 150)} << QStringList{"151", "120", "1080", "580", "1080 x 816 x 580"} << 25.0;
        // The depth grows one for one with the internal depth: 2000+220 = 2220.
        QTest::newRow("internal depth 2000") << QStringList{"txtInternalDepth=2000"}
            << QStringList{} << QStringList{} << QStringList{"60", "120", "1080", "2220", "1080 x 816 x 2220"} << 25.0;
        QTest::newRow("internal depth 99") << QStringList{"txtInternalDepth=99"}
            << QStringList{"Invaild Internal Depth"} << QStringList{rangeMessage(100, 2000)} << QStringList{"60", "120", "1080", "580", "1080 x 816 x 580"} << 25.0;
        QTest::newRow("internal depth 2001") << QStringList{"txtInternalDepth=2001"}
            << QStringList{"Invaild Internal Depth"} << QStringList{rangeMessage(100, 2000)} << QStringList{"60", "120", "1080", "580", "1080 x 816 x 580"} << 25.0;
        // From 816 (25.0), one more millimetre adds exactly 0.5 to the flange width, with no
        // rounding.
        QTest::newRow("height 817 keeps the half") << QStringList{"txtOverallHeight=817"}
            << QStringList{} << QStringList{} << QStringList{"60", "120", "1080", "580", "1080 x 817 x 580"} << 25.5;
        QTest::newRow("height 917") << QStringList{"txtOverallHeight=917"}
            << QStringList{"Invaild Overall Height"} << QStringList{rangeMessage(796, 916)} << QStringList{"60", "120", "1080", "580", "1080 x 816 x 580"} << 25.0;
        // clang-format on
    }
    void horseshoeChecks()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        QFETCH(double, flangeWidth);
        RecordedBoxes boxes;
        StandIns windows;
        // Three rows of tubes give the 580 depth and 1080 width defaults that every row starts
        // from.
        windows.enter(QStringLiteral("txtnorowshpcost=3"));
        HeatpipeDimensions dialog(windows.sources());
        for (const QString& edit : edits) {
            // The accept/reject result is ignored here. The recorded boxes and the resulting
            // fields carry the whole outcome.
            typeAndLeave(dialog, qPrintable(edit.section(QLatin1Char('='), 0, 0)),
                         edit.section(QLatin1Char('='), 1));
        }
        QStringList shownTexts;
        for (const auto& box : boxes.shown) {
            shownTexts << box.text;
        }
        QCOMPARE(boxes.titles(), titles);
        QCOMPARE(shownTexts, messages);
        QCOMPARE((QStringList{text(dialog, "txtInternalBaffle"), text(dialog, "txtExternalBaffle"),
                              text(dialog, "txtOverallWidth"), text(dialog, "txtOverallDepth"),
                              text(dialog, "txtSummaryWidth") + " x " + text(dialog, "txtSummaryHeight") +
                                  " x " + text(dialog, "txtSummaryDepth")}),
                 after);
        QCOMPARE(dialog.flangeWidth(), flangeWidth);
    }

    void sections_data()
    {
        QTest::addColumn<int>("tubesHigh");
        QTest::addColumn<bool>("twoSections");
        QTest::addColumn<int>("sectionTubes");
        QTest::addColumn<int>("heightDifference");
        // clang-format off
        QTest::newRow("21 in one section")  << 21 << false << 21 << 0;
        QTest::newRow("21 in two sections") << 21 << true  << 11 << 38;
        QTest::newRow("22 in two sections") << 22 << true  << 11 << 0;
        // clang-format on
    }
    void sections()
    {
        QFETCH(int, tubesHigh);
        QFETCH(bool, twoSections);
        QFETCH(int, sectionTubes);
        QFETCH(int, heightDifference);
        // The rows show that a split draws the larger half (ceil(21/2) = 11). The height
        // difference is 38 only when the halves are unequal, and 0 for an even count or no split.
        const gadims::Section section = gadims::sectionDrawn(tubesHigh, twoSections);
        QCOMPARE(section.tubesHigh, sectionTubes);
        QCOMPARE(section.heightDifference_mm, heightDifference);
    }

    // The user leaves a field with a bad value: the message, and the focus back in
    // the field; "G.A." and "Close" do nothing until it is put right, the File menu
    // still closes.
    void aRejectedValueKeepsTheFocus()
    {
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(QStringLiteral("txtnorowshpcost=3"));
        windows.costing.show();
        // Created on the heap and watched through a QPointer, because closing from the menu
        // deletes the dialog.
        auto* dialog = new HeatpipeDimensions(windows.sources());
        QPointer<HeatpipeDimensions> alive = dialog;
        // Mirrors the normal opening, where the costing window is hidden while the dialog shows,
        // so its visibility can be checked later.
        windows.costing.hide();
        dialog->show();
        dialog->activateWindow();
        // Keyboard focus and Tab handling only behave as in use once the window is really active.
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        QLineEdit* depth = child(*dialog, "txtInternalDepth");
        depth->setFocus();
        depth->setText(QStringLiteral("abc"));
        QTest::keyClick(depth, Qt::Key_Tab);
        // QTRY_COMPARE polls while processing events, because focus may come back to the field
        // only after queued events run.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(depth));
        QCOMPARE(boxes.titles(), QStringList{"Invaild Internal Depth"});
        QCOMPARE(boxes.shown[0].text, rangeMessage(100, 2000));
        QCOMPARE(depth->text(), QStringLiteral("abc")); // kept for the user to correct

        // Both clicks come while the bad text is still there. The dialog must stay open and the
        // costing window hidden.
        QTest::mouseClick(child<QPushButton>(*dialog, "cmdClose"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*dialog, "cmdGA"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(dialog->isVisible());
        QVERIFY(!windows.costing.isVisible());
        QCOMPARE(boxes.titles(), QStringList{"Invaild Internal Depth"}); // not shown again for the same text
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(depth));

        // Corrected: leaving works and updates the depth.
        depth->setText(QStringLiteral("400"));
        QTest::keyClick(depth, Qt::Key_Tab);
        // 400 plus twice the end plate width of 110 gives 620.
        QCOMPARE(text(*dialog, "txtOverallDepth"), QStringLiteral("620"));
        QVERIFY(QApplication::focusWidget() != depth);

        // Wrong again: "Close" checks it first and stays; the menu closes regardless.
        depth->setFocus();
        depth->setText(QStringLiteral("-1"));
        // Changing the text to -1 counts as a new value, so "Close" checks it and shows a second
        // box instead of staying silent.
        dialog->closeButton();
        QVERIFY(dialog->isVisible());
        QCOMPARE(boxes.titles(), (QStringList{"Invaild Internal Depth", "Invaild Internal Depth"}));
        // The menu action closes without checking the field, shows the costing window and
        // schedules the dialog's deletion.
        child<QAction>(*dialog, "mnuClose")->trigger();
        QVERIFY(windows.costing.isVisible());
        // Flushing deferred deletions lets the QPointer drop to null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive == nullptr);
    }

    // The checks run in the order the user leaves the fields, each on its own value,
    // and a rejected one stops nothing that came before it.
    void checksFollowTheOrderOfLeaving()
    {
        RecordedBoxes boxes;
        StandIns windows;
        Form1 dialog(windows.sources());
        // A flange of 60 makes the finned length 1900+2×10 = 1920, so the width limits become
        // 1950..2120 and the width 2000 is kept.
        QVERIFY(typeAndLeave(dialog, "txtCentreFlange", QStringLiteral("60"))); // FL 1920: 1950..2120
        QVERIFY(!typeAndLeave(dialog, "txtOverallWidth", QStringLiteral("2121")));
        QVERIFY(typeAndLeave(dialog, "txtOverallWidth", QStringLiteral("2120")));
        // The rejected flange of 0 leaves the width 2120 and the finned length 1920 as they were.
        QVERIFY(!typeAndLeave(dialog, "txtCentreFlange", QStringLiteral("0")));
        QVERIFY(typeAndLeave(dialog, "txtCentreFlange",
                             QStringLiteral("20"))); // FL 1840: 2120 is out, reset to 1940
        QCOMPARE(boxes.titles(), (QStringList{"Invaild Overall width", "Invaild Entry"}));
        // The first box quotes the limits that held when the width was left, not the limits after
        // later edits.
        QCOMPARE(boxes.shown[0].text, rangeMessage(1950, 2120));
        QCOMPARE(text(dialog, "txtOverallWidth"), QStringLiteral("1940"));
        // After the reset the width is 100 over the finned length again, so the depth is back to
        // (1940−1840)/2 = 50.
        QCOMPARE(dialog.flangeDepth(), 50);
    }

    void projectDetailsForm()
    {
        frmCustomerDetails& form = vexa::app::projectDetailsForm();
        // The accessor must return the same form on every call during the run.
        QCOMPARE(&form, &vexa::app::projectDetailsForm()); // one for the run
        QCOMPARE(form.windowTitle(), QStringLiteral("Project Details Form"));
        QVERIFY(form.isModal());
        QStringList labels;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY(labels.contains(QStringLiteral("Project Name:")));
        QVERIFY(labels.contains(QStringLiteral("Customer Referance No.:")));
        QVERIFY(labels.contains(
            QStringLiteral("Plaese note these details are optional and  will be displayed on the "
                           "general arrrangement drawing. ")));
        QCOMPARE(child<QPushButton>(form, "cmdOK")->text(), QStringLiteral("OK"));
        // Leading and trailing whitespace, tabs included, must be removed by the getters, while
        // inner spaces are kept.
        child(form, "txtProjectName")->setText(QStringLiteral("  Riverside Clinic "));
        child(form, "txtCustomerRef")->setText(QStringLiteral("\tPO-4471  "));
        QCOMPARE(form.projectName(), QStringLiteral("Riverside Clinic"));
        QCOMPARE(form.customerReference(), QStringLiteral("PO-4471"));
    }

    void progressStarts()
    {
        Progress progress;
        progress.start();
        QCOMPARE(progress.windowTitle(), QStringLiteral("Progress Form"));
        QCOMPARE(progress.label()->text(), QStringLiteral("Generating General arrangement"));
        QCOMPARE(progress.bar()->minimum(), 0);
        // The bar runs from 0 to 10. Twelve calls to advance prove the value stops at the maximum
        // instead of passing it.
        QCOMPARE(progress.bar()->maximum(), 10);
        QCOMPARE(progress.value(), 0);
        for (int step = 0; step < 12; ++step) {
            progress.advance();
        }
        QCOMPARE(progress.value(), 10);
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output for this file has to be
// included after it.
VEXA_QTEST_MAIN(GaDialogsTest)
#include "GaDialogsTest.moc"
