/*
 * Checks that plotting the psychrometric chart from the main window's four entered air states
 * either writes one workbook into the output folder or is refused with a single information box. A
 * state is refused when it lies past the chart's edges, or when a box is empty or holds no number.
 * Before each test, init points the output-folder environment variable at a fresh temporary
 * folder, and cleanup removes the variable again. RecordedBoxes captures the message boxes, so
 * each test can count them and read their title, text and icon. Further tests check that a second
 * plot adds a file beside the first, and that a folder which cannot be created is named in the
 * error.
 */
#include "app/mainwindow/PsychrometricChart.h"
#include "engine/design/PsychrometricChart.h"
#include "tests/app/AppTestSupport.h"

#include <QDir>
#include <QFile>

using namespace vexa::app;

namespace {

// The four states of a calculated chilled water unit as the main window shows them.
const QString kStates = "txtDB1=33;txtDB2=26.1;txtDB3=14;txtDB4=20.9;"
                        "txtWB1=27.5;txtWB2=25.3;txtWB3=13.6;txtWB4=16.3;"
                        "txtRH1=65;txtRH2=94;txtRH3=96;txtRH4=63;"
                        "txtW1=0.0211;txtW2=0.0211;txtW3=0.0096;txtW4=0.0096;"
                        "txtE1=86.94;txtE2=79.83;txtE3=38.31;txtE4=45.54";

// Lists regular files only, without "." and "..", so the count equals the number of workbooks
// written into the folder.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

} // namespace

class PsychrometricChartTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the unique_ptr destroys the previous test's QTemporaryDir, which removes that
        // folder by default, so each test starts with an empty one.
        m_output = std::make_unique<QTemporaryDir>();
        // The plot writes into the folder named by this variable; it must be set before
        // StartedMain and the plot run.
        qputenv("ARDELVEXA_OUTPUT_DIR", m_output->path().toUtf8());
    }
    // Without this, a folder path set by one test would stay in the environment for the next.
    void cleanup() { qunsetenv("ARDELVEXA_OUTPUT_DIR"); }

    // Each row changes one box of the valid states and says whether the plot must still succeed;
    // the limits are bracketed from both sides: dry bulb 50 and humidity ratio 0.03 plot, while
    // 50.01, 51 and 0.0301 are refused.
    void statesOffTheChartAreRefused_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<bool>("plotted");

        // clang-format off
        QTest::newRow("dry bulb 1 = 51")             << "txtDB1=51"       << false;
        QTest::newRow("dry bulb 4 = 50.01")          << "txtDB4=50.01"    << false;
        QTest::newRow("dry bulb 50 is on the chart") << "txtDB1=50"       << true;
        QTest::newRow("humidity ratio 3 = 0.0301")   << "txtW3=0.0301"    << false;
        QTest::newRow("humidity ratio 0.03 fits")    << "txtW1=0.03"      << true;
        // An empty or non-numeric box is refused in the same way as an off-chart value, with the
        // same box and no file.
        QTest::newRow("an empty box")                << "txtE2="          << false;
        QTest::newRow("a box that is no number")     << "txtRH4=abc"      << false;
        // clang-format on
    }

    void statesOffTheChartAreRefused()
    {
        QFETCH(QString, edits);
        QFETCH(bool, plotted);
        StartedMain main;
        // The row's edit follows the full set of states, so it comes last for its box and changes
        // only that one value.
        main.enter(kStates + ";" + edits);
        RecordedBoxes boxes;
        vexa::Psychrometric chart;

        // The return value reports whether a workbook was made.
        QCOMPARE(plotPsychrometricChart(&main.window, chart), plotted);

        // Exactly one box appears either way: the chart's own box on success or the refusal on
        // failure, never both.
        QCOMPARE(boxes.shown.size(), size_t{1});
        if (plotted) {
            QCOMPARE(filesIn(m_output->path()).size(), 1);
            QCOMPARE(boxes.shown.front().title, QStringLiteral("Psychrometric Chart"));
        } else {
            // A refused plot must leave the output folder untouched.
            QVERIFY(filesIn(m_output->path()).isEmpty());
            QCOMPARE(boxes.shown.front().title, QStringLiteral("Psychrometric Plot Not Possible"));
            QCOMPARE(boxes.shown.front().text,
                     QStringLiteral("Conditions not suitable for psychrometric chart."));
            QCOMPARE(boxes.shown.front().icon, MessageIcon::Information);
        }
    }

    // The workbook is written with the states of the boxes; with no application to
    // show it (none here), the user learns where it is. A second plot never
    // replaces the first.
    void theWorkbookIsSavedAndTheUserToldWhere()
    {
        StartedMain main;
        main.enter(kStates);
        RecordedBoxes boxes;
        vexa::Psychrometric chart;

        // The same chart object plots twice; the path of the first workbook is kept to check that
        // it survives the second.
        QVERIFY(plotPsychrometricChart(&main.window, chart));
        const QString first = QString::fromStdString(chart.WorkbookPath().string());
        QVERIFY(plotPsychrometricChart(&main.window, chart));

        // Two files prove the second plot wrote a new workbook instead of overwriting the first.
        QCOMPARE(filesIn(m_output->path()).size(), 2);
        QVERIFY(QFile::exists(first));
        QVERIFY(first.startsWith(m_output->path()));
        QVERIFY(first.endsWith(".xlsx"));
        QCOMPARE(boxes.shown.size(), size_t{2});
        // The message shows the path with the platform's separators, so the expected text is
        // converted the same way before searching.
        QVERIFY(boxes.shown.front().text.contains(QDir::toNativeSeparators(first)));
        // Recomputed from dry bulb 33 and wet bulb 27.5 at 101.325 kPa: 0.0211 kg/kg.
        QVERIFY(chart.plottedHumidityRatio(1).has_value());
        // Scaling by 10000 and rounding checks four decimals: 0.0211 gives 211, so any value from
        // about 0.02105 to 0.02115 passes.
        QCOMPARE(qRound(*chart.plottedHumidityRatio(1) * 10000), 211);
        // State 3 is expected at 0.0096, which scales to 96.
        QCOMPARE(qRound(*chart.plottedHumidityRatio(3) * 10000), 96);
    }

    void anOutputFolderThatCannotBeWrittenIsNamed()
    {
        // A plain file named blocker is created, so a folder path beneath it cannot be created as
        // a directory.
        QFile blocker(m_output->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = m_output->filePath("blocker/charts");
        // This replaces the folder set by init for this test only; cleanup unsets it afterwards.
        qputenv("ARDELVEXA_OUTPUT_DIR", folder.toUtf8());
        StartedMain main;
        main.enter(kStates);
        RecordedBoxes boxes;
        vexa::Psychrometric chart;

        QVERIFY(!plotPsychrometricChart(&main.window, chart));

        QCOMPARE(boxes.titles(), QStringList{"Psychrometric Chart Not Saved"});
        // On failure, the box text itself is printed, which makes a wrong wording visible in the
        // test log.
        QVERIFY2(boxes.shown.front().text.contains(folder), qPrintable(boxes.shown.front().text));
        // A failed save leaves no workbook path on the chart.
        QVERIFY(chart.WorkbookPath().empty());
    }

private:
    // Held by pointer so init can replace it with a new folder before every test.
    std::unique_ptr<QTemporaryDir> m_output;
};

VEXA_QTEST_MAIN(PsychrometricChartTest)
#include "PsychrometricChartTest.moc"
