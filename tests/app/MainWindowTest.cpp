/*
 * Drives the main window through StartedMain and checks its starting state, the twelve mode, input
 * and coil combinations, the toolbar, captions, tooltips and menus, key handling in boxes, the
 * notes it shows, printing to PDF without a printer, and whether result texts fit their boxes. In
 * most slots a RecordedBoxes is created before StartedMain so that every message box the window
 * would show is recorded; slots then check how many appeared and what they said. stateBoxes and
 * kCoilControls name the boxes and controls that modes compares one by one.
 */
#include "app/common/BoxLook.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/TextFits.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>

using namespace vexa::app;

namespace {

// Five prefixes times states 1 to 4 give 20 names, from "txtDB1" to "txtE4".
QStringList stateBoxes()
{
    QStringList names;
    for (const char* prefix : {"txtDB", "txtWB", "txtRH", "txtW", "txtE"}) {
        for (int state = 1; state <= 4; ++state) {
            names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(state);
        }
    }
    return names;
}

// There are ten cooling coil controls. A chilled water coil shows all of them except txtEvapTemp;
// a refrigerant coil shows txtEvapTemp but hides the water temperatures and txtPDCCWater.
const QStringList kCoilControls{"txtWinTemp", "txtWoutTemp", "txtEvapTemp", "cmbFinTypeCC", "txtCCRows",
                                "txtCCFPI",   "txtCoilCode", "txtPDCCAir",  "txtPDTotal",   "txtPDCCWater"};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsInSelectionWithWetBulbInput()
    {
        RecordedBoxes boxes;
        StartedMain m;
        QVERIFY(m.find<QRadioButton>("optSelect")->isChecked());
        QVERIFY(m.find<QRadioButton>("optWB")->isChecked());
        QVERIFY(m.find<QRadioButton>("optHponly")->isChecked());
        // These are the starting texts that modes later expects back in the selection input boxes.
        QCOMPARE(m.box("txtDB1")->text(), QStringLiteral("33"));
        QCOMPARE(m.box("txtWB1")->text(), QStringLiteral("27.5"));
        QCOMPARE(m.box("txtDB4")->text(), QStringLiteral("18"));
        QCOMPARE(m.box("txtWB4")->text(), QStringLiteral("14"));
        QCOMPARE(m.box("txtHeight")->text(), QStringLiteral("1200"));
        QCOMPARE(m.box("txtAirVol")->text(), QStringLiteral("5.0"));
        QCOMPARE(m.box("txtPressure")->text(), QStringLiteral("101.325"));
        // The pressure box holds a value but must not have the input look.
        QVERIFY(!looksLikeInput(m.box("txtPressure")));
        QCOMPARE(m.window.windowTitle(), QStringLiteral(" Ardel Vexa Version 4.3"));
        QVERIFY(m.find<QPushButton>("Command1")->isEnabled());
        for (const char* name : {"cmdcosting", "cmdSummary", "cmdpsych"}) {
            QVERIFY2(!m.find<QPushButton>(name)->isEnabled(), name);
        }
        // Toolbar buttons 9 and 11 stay off until a calculation succeeds; toolbarRunsTheHandlers
        // shows button 9 on after one.
        QVERIFY(!m.window.toolbarButton(9)->isEnabled());
        QVERIFY(!m.window.toolbarButton(11)->isEnabled());
        QVERIFY(m.find<QPushButton>("cmdAdditionalInformation")->isVisible());
        QVERIFY(boxes.shown.empty());
    }

    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("coil");
        // Pairs such as "txtDB1=33" separated by spaces. Selection takes states 1 and 4; rating
        // takes state 1 and only the dry bulb at state 3.
        QTest::addColumn<QString>("inputs"); // the state boxes that are inputs, with their texts
        // Empty for heat pipe only, where every cooling coil control is hidden.
        QTest::addColumn<QString>("shown");  // the cooling coil controls shown
        // The mode panel's text, then "|", then the coil panel's text, each with its trailing
        // blank.
        QTest::addColumn<QString>("status");
        const QString water = "txtWinTemp txtWoutTemp cmbFinTypeCC txtCCRows txtCCFPI txtCoilCode txtPDCCAir "
                              "txtPDTotal txtPDCCWater";
        const QString refrigerant =
            "txtEvapTemp cmbFinTypeCC txtCCRows txtCCFPI txtCoilCode txtPDCCAir txtPDTotal";
        const QString selectWB = "txtDB1=33 txtWB1=27.5 txtDB4=18 txtWB4=14";
        const QString selectRH = "txtDB1=33 txtRH1=65 txtDB4=18 txtRH4=63";
        const QString rateWB = "txtDB1=33 txtWB1=27.5 txtDB3=14";
        const QString rateRH = "txtDB1=33 txtRH1=65 txtDB3=14";
        // clang-format off
        QTest::newRow("select wb heat pipe")    << "optSelect" << "optWB" << "optHponly" << selectWB << ""          << "Selection |Heat Pipe ";
        QTest::newRow("select wb water")        << "optSelect" << "optWB" << "optWater"  << selectWB << water       << "Selection |Heat Pipe and Chilled Water Coil ";
        QTest::newRow("select wb refrigerant")  << "optSelect" << "optWB" << "optEvap"   << selectWB << refrigerant << "Selection |Heat Pipe and Refrigerant Coil ";
        QTest::newRow("select rh heat pipe")    << "optSelect" << "OptRH" << "optHponly" << selectRH << ""          << "Selection |Heat Pipe ";
        QTest::newRow("select rh water")        << "optSelect" << "OptRH" << "optWater"  << selectRH << water       << "Selection |Heat Pipe and Chilled Water Coil ";
        QTest::newRow("select rh refrigerant")  << "optSelect" << "OptRH" << "optEvap"   << selectRH << refrigerant << "Selection |Heat Pipe and Refrigerant Coil ";
        QTest::newRow("rate wb heat pipe")      << "optRate"   << "optWB" << "optHponly" << rateWB   << ""          << "Rating |Heat Pipe ";
        QTest::newRow("rate wb water")          << "optRate"   << "optWB" << "optWater"  << rateWB   << water       << "Rating |Heat Pipe and Chilled Water Coil ";
        QTest::newRow("rate wb refrigerant")    << "optRate"   << "optWB" << "optEvap"   << rateWB   << refrigerant << "Rating |Heat Pipe and Refrigerant Coil ";
        QTest::newRow("rate rh heat pipe")      << "optRate"   << "OptRH" << "optHponly" << rateRH   << ""          << "Rating |Heat Pipe ";
        QTest::newRow("rate rh water")          << "optRate"   << "OptRH" << "optWater"  << rateRH   << water       << "Rating |Heat Pipe and Chilled Water Coil ";
        QTest::newRow("rate rh refrigerant")    << "optRate"   << "OptRH" << "optEvap"   << rateRH   << refrigerant << "Rating |Heat Pipe and Refrigerant Coil ";
        // clang-format on
    }

    // After a calculation, each combination of options leaves exactly its inputs
    // in the input look with their starting texts, every other state box an empty
    // result, the cooling coil controls of its option and the result commands off.
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, input);
        QFETCH(QString, coil);
        QFETCH(QString, inputs);
        QFETCH(QString, shown);
        QFETCH(QString, status);
        RecordedBoxes boxes;
        StartedMain m;
        // Calculating first fills the result boxes, so the test can show that the option handlers
        // clear them.
        QVERIFY(m.window.calculate());
        // Away from the row's options first, so that choosing each runs its handler.
        m.choose(mode == QLatin1String("optSelect") ? "optRate" : "optSelect");
        m.choose(input == QLatin1String("optWB") ? "OptRH" : "optWB");
        m.choose(coil == QLatin1String("optWater") ? "optEvap" : "optWater");
        m.choose(mode.toLatin1().constData());
        m.choose(input.toLatin1().constData());
        m.choose(coil.toLatin1().constData());

        QMap<QString, QString> expected;
        // Each pair splits at its first '=' into a box name and the text that box must hold.
        for (const QString& pair : inputs.split(QLatin1Char(' '))) {
            expected.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }
        // Each of the 20 state boxes is either an input, with the input look and its starting
        // text, or a result, without that look and empty.
        for (const QString& name : stateBoxes()) {
            QLineEdit* box = m.box(name.toLatin1().constData());
            if (expected.contains(name)) {
                QVERIFY2(looksLikeInput(box), qPrintable(name));
                QCOMPARE(box->text(), expected.value(name));
            } else {
                QVERIFY2(!looksLikeInput(box), qPrintable(name));
                QVERIFY2(box->text().isEmpty(), qPrintable(name + " holds " + box->text()));
            }
        }
        // Area, velocity, efficiency, pressure drop, savings and duty must also be emptied by the
        // option change.
        for (const char* name :
             {"txtArea", "txtAirVel", "txtEff", "txtPD", "txtPreCoolSave", "txtQt", "txtReHeatSave"}) {
            QVERIFY2(m.box(name)->text().isEmpty(), name);
        }
        const QStringList visible = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& name : kCoilControls) {
            QCOMPARE(m.find(name.toLatin1().constData())->isVisible(), visible.contains(name));
        }
        // Rows and fins per inch can be chosen only when rating; in selection the calculation
        // picks them.
        QCOMPARE(m.combo("cmbRows")->isEnabled(), mode == QLatin1String("optRate"));
        QCOMPARE(m.combo("cmbFPI")->isEnabled(), mode == QLatin1String("optRate"));
        QCOMPARE(m.find<QLabel>("panelModeText")->text() + "|" + m.find<QLabel>("panelCoilText")->text(),
                 status);
        for (const char* name : {"cmdcosting", "cmdSummary", "cmdpsych"}) {
            QVERIFY2(!m.find<QPushButton>(name)->isEnabled(), name);
        }
        QVERIFY(!m.window.toolbarButton(9)->isEnabled());
        QVERIFY(!m.window.toolbarButton(11)->isEnabled());
    }

    void selectToRateAndBack()
    {
        RecordedBoxes boxes;
        StartedMain m;
        QVERIFY(m.window.calculate());
        // After a selection calculation the rows combo shows "2". Going to rating empties txtDB4,
        // puts "14" into txtDB3 and focuses it. Coming back restores "18", empties both combos and
        // focuses txtDB4.
        QCOMPARE(m.combo("cmbRows")->currentText(), QStringLiteral("2"));
        m.choose("optRate");
        QCOMPARE(m.box("txtDB4")->text(), QString());
        QCOMPARE(m.box("txtDB3")->text(), QStringLiteral("14"));
        QVERIFY(m.box("txtDB3")->hasFocus());
        m.choose("optSelect");
        QCOMPARE(m.box("txtDB4")->text(), QStringLiteral("18"));
        QCOMPARE(m.combo("cmbRows")->currentText(), QString());
        QCOMPARE(m.combo("cmbFPI")->currentText(), QString());
        QVERIFY(m.box("txtDB4")->hasFocus());
    }

    void wetBulbLabelIsBoldWhenChosen()
    {
        StartedMain m;
        QVERIFY(m.find<QRadioButton>("optWB")->font().bold());
        QVERIFY(!m.find<QRadioButton>("OptRH")->font().bold());
        m.choose("OptRH");
        QVERIFY(!m.find<QRadioButton>("optWB")->font().bold());
        QVERIFY(m.find<QRadioButton>("OptRH")->font().bold());
        // Choosing relative humidity also moves focus to the first relative humidity box.
        QVERIFY(m.box("txtRH1")->hasFocus());
    }

    // The toolbar runs a mode's handler even when its option is chosen already.
    void toolbarRunsTheHandlers()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.box("txtDB4")->setText(QStringLiteral("17"));
        QVERIFY(m.window.calculate());
        // Button 1 is selection. With selection already chosen it still resets txtDB4 from "17" to
        // "18" and clears the results.
        m.window.toolbarButton(1)->trigger();
        QCOMPARE(m.box("txtDB4")->text(), QStringLiteral("18"));
        QVERIFY(m.box("txtDB2")->text().isEmpty());
        // Buttons 2, 5, 6 and 4 choose rating, chilled water, refrigerant and heat pipe only.
        m.window.toolbarButton(2)->trigger();
        QVERIFY(m.find<QRadioButton>("optRate")->isChecked());
        m.window.toolbarButton(5)->trigger();
        QVERIFY(m.find<QRadioButton>("optWater")->isChecked());
        m.window.toolbarButton(6)->trigger();
        QVERIFY(m.find<QRadioButton>("optEvap")->isChecked());
        m.window.toolbarButton(4)->trigger();
        QVERIFY(m.find<QRadioButton>("optHponly")->isChecked());
        m.window.toolbarButton(1)->trigger();
        m.window.toolbarButton(8)->trigger(); // Calculate presses "Cal"
        QVERIFY(!m.box("txtDB2")->text().isEmpty());
        QVERIFY(m.window.toolbarButton(9)->isEnabled());
        // Buttons 3, 7, 10 and 12 are separators; button 13 is the exit.
        for (int separator : {3, 7, 10, 12}) {
            QVERIFY(m.window.toolbarButton(separator)->isSeparator());
        }
        QCOMPARE(m.window.toolbarButton(13)->text(), QStringLiteral("Exit Program"));
    }

    void controlsCarryTheirCaptionsAndTooltips()
    {
        StartedMain m;
        // clang-format off
        const QList<QPair<const char*, QString>> tips{
            {"Command1",                 "Click here to calculate the current selection/rating"},
            {"cmdcosting",               "Click here to view the costing screen"},
            {"cmdSummary",               "Click here to see a printable summary"},
            {"cmdpsych",                 "Click here to view the psychrometric chart"},
            {"cmdAdditionalInformation", "Click here to view the additional information"},
        };
        // clang-format on
        for (const auto& [name, tip] : tips) {
            QCOMPARE(m.find<QPushButton>(name)->toolTip(), tip);
        }
        QCOMPARE(m.combo("cmbFinMatCC")->count(), 3);
        // Entry 3 of the fins-per-inch list is "12". The tube diameter combo is hidden but still
        // holds "12".
        QCOMPARE(m.combo("cmbFPI")->itemText(3), QStringLiteral("12"));
        QVERIFY(!m.combo("TubeDiameter")->isVisible());
        QCOMPARE(m.combo("TubeDiameter")->currentText(), QStringLiteral("12"));
        QStringList menus;
        for (QAction* menu : m.window.menuBar()->actions()) {
            menus << menu->text();
        }
        QCOMPARE(menus, (QStringList{"File", "Design Conditions", "Results", "Help"}));
        // Ctrl+A is About's shortcut; controlASelectsTextInABoxAndOpensAboutElsewhere checks how
        // it shares the key with text boxes.
        QCOMPARE(m.find<QAction>("mnuAbout")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    }

    void enterIsSwallowed_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* name : {"txtDB1", "txtHeight", "txtWB4"}) {
            QTest::newRow(name) << name;
        }
    }
    void enterIsSwallowed()
    {
        QFETCH(QString, box);
        RecordedBoxes boxes;
        StartedMain m;
        QLineEdit* edit = m.box(box.toLatin1().constData());
        const QString before = edit->text();
        bool returned = false;
        connect(edit, &QLineEdit::returnPressed, this, [&returned] { returned = true; });
        edit->setFocus();
        // Both the main Return key and the keypad Enter key are pressed. Neither may change the
        // text, emit returnPressed, show a box or start a calculation.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(edit->text(), before);
        QVERIFY(!returned);
        QVERIFY(boxes.shown.empty());
        QVERIFY(m.box("txtDB2")->text().isEmpty()); // nothing was calculated
    }

    void dryBulbThreeAndFourSelectTheirText()
    {
        StartedMain m;
        m.box("txtDB1")->setFocus(Qt::TabFocusReason);
        m.box("txtDB4")->setFocus(Qt::TabFocusReason);
        // Tab focus into dry bulb 4 in selection, or dry bulb 3 in rating, selects its whole text.
        // QTRY waits because the selection may appear after focus handling finishes.
        QTRY_COMPARE(m.box("txtDB4")->selectedText(), QStringLiteral("18"));
        m.choose("optRate");
        m.box("txtDB1")->setFocus(Qt::TabFocusReason);
        m.box("txtDB3")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(m.box("txtDB3")->selectedText(), QStringLiteral("14"));
    }

    void moistureNoteWhenEnteringRelativeHumidityThree()
    {
        RecordedBoxes boxes;
        StartedMain m;
        // Mouse focus into relative humidity 3 shows the note; QTRY waits for it to appear.
        m.box("txtRH3")->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Moisture Condition Fixed"));
        QVERIFY(boxes.shown[0].text.startsWith("Please Note: Ardel Vexa is intended to be used as an aid"));
        QVERIFY(boxes.shown[0].text.endsWith(
            "particularly when calculating performance for mid season operation."));
        QCOMPARE(boxes.shown[0].icon, MessageIcon::Information);
        // The focus coming back when the note closes does not show it again.
        m.box("txtDB1")->setFocus(Qt::OtherFocusReason);
        // Focus returning this way, as when a closed dialog hands focus back, must not show the
        // note again. The short wait gives any deferred handling a chance to show it before the
        // count is checked.
        m.box("txtRH3")->setFocus(Qt::ActiveWindowFocusReason);
        QTest::qWait(20);
        QCOMPARE(boxes.shown.size(), size_t{1});
    }

    void printCurrentWindowWithoutPrinterWritesPdf()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            // With a printer set up, printing goes to that printer instead of a file, so this
            // check cannot run.
            QSKIP("a printer is set up on this machine");
        }
        QTemporaryDir output;
        // The environment variable sends the PDF into the temporary folder, which is removed when
        // output goes out of scope.
        qputenv("ARDELVEXA_OUTPUT_DIR", output.path().toUtf8());
        RecordedBoxes boxes;
        StartedMain m;
        m.find<QAction>("mnuPrint")->trigger();
        const QStringList files = QDir(output.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile pdf(QDir(output.path()).filePath(files.first()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A real PDF starts with "%PDF-". One box is shown, and it names the file that was
        // written.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(boxes.shown.size(), size_t{1});
        QVERIFY(boxes.shown[0].text.contains(files.first()));
        // A second print never overwrites the first.
        m.find<QAction>("mnuPrint")->trigger();
        // A second print adds a second file instead of replacing the first.
        QCOMPARE(QDir(output.path()).entryList({"*.pdf"}, QDir::Files).size(), 2);
        // Unset so that later slots do not write into a folder that no longer exists.
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
    }

    void printCurrentWindowFailureIsReported()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP("a printer is set up on this machine");
        }
        QTemporaryDir output;
        // Creates a plain file named "file". The output folder "file/out" would have to be inside
        // it, so it cannot be made.
        QFile blocker(output.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder inside a plain file cannot be made.
        qputenv("ARDELVEXA_OUTPUT_DIR", output.filePath("file/out").toUtf8());
        RecordedBoxes boxes;
        StartedMain m;
        m.find<QAction>("mnuPrint")->trigger();
        QCOMPARE(boxes.shown.size(), size_t{1});
        // The failure is reported in a single box, and the window stays open.
        QCOMPARE(boxes.shown[0].text, QStringLiteral("The form can't be printed."));
        QVERIFY(m.window.isVisible());
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
    }

    // Every result box shows the longest text it can hold whole at the default
    // font, measured as the line edit lays its text out.
    void resultBoxesShowTheirLongestTextWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("coil code seen clipped") << "txtCoilCode" << "12WD 8. 6- 31Tx 1800";
        QTest::newRow("longest coil code")      << "txtCoilCode" << "12DED 14. 10- 105Tx 3000";
        QTest::newRow("humidity ratio")         << "txtW2"       << "0.0211";
        QTest::newRow("enthalpy")               << "txtE1"       << "-115.75";
        QTest::newRow("duty")                   << "txtQt"       << "2887.8";
        QTest::newRow("face area")              << "txtArea"     << "11.99";
        QTest::newRow("fluid pressure drop")    << "txtPDCCWater" << "123.4";
        // clang-format on
    }
    void resultBoxesShowTheirLongestTextWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        StartedMain m;
        // The refrigerant coil is chosen before measuring.
        m.choose("optEvap");
        QVERIFY2(showsWhole(m.box(qPrintable(box)), text),
                 qPrintable(QStringLiteral("%1 px for %2 px")
                                .arg(roomForText(m.box(qPrintable(box))))
                                .arg(QFontMetrics(m.box(qPrintable(box))->font()).horizontalAdvance(text))));
    }

    // What a calculation writes shows whole, for the largest coil the checks allow.
    void calculatedResultsShowWhole_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("chilled water") << "optWater";
        QTest::newRow("refrigerant") << "optEvap";
    }
    void calculatedResultsShowWhole()
    {
        QFETCH(QString, unit);
        RecordedBoxes boxes;
        StartedMain m;
        m.choose(qPrintable(unit));
        // Height 3800, width 3000 and air volume 25 describe the largest coil. The calculation may
        // succeed or show a box, but either way it must fill the coil code.
        m.enter(QStringLiteral("txtHeight=3800;txtWidth=3000;txtAirVol=25"));
        QVERIFY(m.window.calculate() || !boxes.shown.empty());
        QVERIFY(!m.box("txtCoilCode")->text().isEmpty());
        // Every visible line edit that holds text after the calculation is checked, not just the
        // listed result boxes.
        for (QLineEdit* box : m.window.findChildren<QLineEdit*>()) {
            if (box->isVisible() && !box->text().isEmpty()) {
                QVERIFY2(showsWhole(box, box->text()), qPrintable(box->objectName() + ": " + box->text()));
            }
        }
    }

    // Ctrl+A selects a text box's text; elsewhere in the window it opens "About".
    void controlASelectsTextInABoxAndOpensAboutElsewhere()
    {
        StartedMain m;
        QSignalSpy about(m.find<QAction>("mnuAbout"), &QAction::triggered);
        // "About" is modal: close it as soon as it shows.
        QTimer closer;
        // About is modal and would block the test, so a 10 ms timer closes whichever modal widget
        // is active.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        closer.start(10);

        QLineEdit* height = m.box("txtHeight");
        height->setFocus();
        height->deselect();
        // In a text box Ctrl+A selects all of "1200", leaves the text unchanged and does not
        // trigger About.
        QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(height->selectedText(), QStringLiteral("1200"));
        QCOMPARE(height->text(), QStringLiteral("1200"));
        QCOMPARE(about.count(), 0);

        auto* calculate = m.find<QPushButton>("Command1");
        calculate->setFocus();
        // On the calculate button the same key triggers About; QTRY waits because the trigger may
        // arrive after event processing.
        QTest::keyClick(calculate, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(about.count(), 1);
    }
};

VEXA_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
