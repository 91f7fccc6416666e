/*
 * Checks the moist-air chart window against the engine. Each test resets the engine state, presses
 * Command1 on a started main window to calculate, and opens frmChart on that window. It then finds
 * the chart's series by name with seriesNamed and compares them point by point with the design's
 * air states and the ChartLines functions. Export tests compare the first bytes of each written
 * file, read with head. The activation test shows that a WindowActivate event brings the chart up
 * to date with the main window's current results.
 */
#include "app/chart/frmChart.h"
#include "app/designsession/DesignSession.h"
#include "engine/design/ChartLines.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/app/AppTestSupport.h"

#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>

using namespace vexa::app;
namespace lines = vexa::ChartLines;

namespace {

// Returns the first series with the given name, cast to QXYSeries. The result is null when no
// series has that name, or when the first match is not an XY series and qobject_cast fails.
QXYSeries* seriesNamed(QChart* chart, const QString& name)
{
    for (QAbstractSeries* series : chart->series()) {
        if (series->name() == name) {
            return qobject_cast<QXYSeries*>(series);
        }
    }
    return nullptr;
}

// Reads at most bytes from the start of the file. A file that cannot be opened gives an empty
// array, so comparing it with a non-empty signature fails the test instead of crashing it.
QByteArray head(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so a design calculated by one test cannot carry over into
    // the next.
    void init() { vexa::resetEngineState(); }

    void pointsAndCurvesFollowTheMoistAirFunctions()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.choose("optWater");
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        QVERIFY(window != nullptr);
        QChart* chart = window->chart();

        // The states are the engine's, in process order.
        QXYSeries* states = seriesNamed(chart, QStringLiteral("Air states"));
        QVERIFY(states != nullptr);
        // The design's air array is read from index 1, so series point i is compared with air[i +
        // 1]. Four points means states 1 to 4, and their order in the series must be the process
        // order.
        QCOMPARE(states->count(), 4);
        for (int i = 0; i < 4; ++i) {
            const vexa::AirState& s =
                m.window.designSession().context().design.air[static_cast<size_t>(i + 1)];
            QCOMPARE(states->at(i), QPointF(s.dryBulb, s.humidityRatio));
        }

        // The saturation curve and every relative humidity line lie on the functions.
        QXYSeries* saturation = seriesNamed(chart, QStringLiteral("Saturation"));
        // More than 50 points proves the curve is sampled along its length, not just at its ends.
        // Each point's y must equal the humidity ratio at its own x, at 100 % relative humidity
        // and the chart pressure.
        QVERIFY(saturation->count() > 50);
        for (const QPointF& p : saturation->points()) {
            QCOMPARE(p.y(), lines::humidityRatioAt(p.x(), 100, lines::kChartPressure_kPa));
        }
        int relativeHumidityLines = 0;
        for (QAbstractSeries* series : chart->series()) {
            if (series->name() == QLatin1String("Relative humidity")) {
                ++relativeHumidityLines;
                const QPointF last = qobject_cast<QXYSeries*>(series)->points().back();
                // A line may end at the chart's highest humidity ratio but not above it. The 1e-12
                // allows for rounding where a line is cut off at the top.
                QVERIFY(last.y() <= lines::kHighestHumidityRatio + 1e-12);
            }
        }
        // Counts every series named "Relative humidity", since each line is a separate series with
        // the same name.
        QCOMPARE(relativeHumidityLines, 9);

        // The process joins the states and the coil's part stays at or below saturation.
        QXYSeries* process = seriesNamed(chart, QStringLiteral("Process"));
        QCOMPARE(process->points().front(), states->at(0));
        QCOMPARE(process->points().back(), states->at(3));
        // Every process point, the coil's stretch included, must lie at or below saturation at its
        // own dry bulb. On failure the offending x is printed.
        for (const QPointF& p : process->points()) {
            QVERIFY2(p.y() <= lines::humidityRatioAt(p.x(), 100, lines::kChartPressure_kPa),
                     qPrintable(QString::number(p.x())));
        }
        // Building the chart must raise no message box.
        QVERIFY(boxes.shown.empty());
        window->close();
    }

    void aStatesToolTipGivesItsFiveValues()
    {
        StartedMain m;
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        // State 2's tooltip lists dry bulb, wet bulb, relative humidity, humidity ratio and
        // enthalpy, each with its unit and the number of decimals shown here.
        QCOMPARE(window->stateToolTip(2),
                 QStringLiteral("State 2\nDry bulb 27.1 °C\nWet bulb 26.2 °C\n"
                                "Relative humidity 92 %\nHumidity ratio 0.0211 kg/kg\n"
                                "Enthalpy 81.19 kJ/kg"));
        window->close();
    }

    void exportsPngSvgAndPdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // clang-format off
        QTest::newRow("PNG") << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "chart.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << "chart.pdf" << QByteArray("%PDF");
        // clang-format on
    }

    void exportsPngSvgAndPdf()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Beyond the signature, more than 1000 bytes shows the file holds a chart and not just a
        // header.
        QVERIFY(window->exportTo(path));
        QCOMPARE(head(path, start.size()), start);
        QVERIFY(QFile(path).size() > 1000);
        QVERIFY(boxes.shown.empty());
        window->close();
    }

    void aFileThatCannotBeWrittenIsSaidSo()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        // The folder does not exist for any of the three formats, so every write must fail.
        for (const char* name :
             {"/no/such/folder/chart.svg", "/no/such/folder/chart.pdf", "/no/such/folder/c.png"}) {
            // Clearing before each path means every failure must raise exactly one box, titled
            // "Chart Not Saved".
            boxes.shown.clear();
            QVERIFY(!window->exportTo(QString::fromLatin1(name)));
            QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Chart Not Saved")});
        }
        window->close();
    }

    void comingBackToTheFrontFollowsTheMainWindow()
    {
        RecordedBoxes boxes;
        StartedMain m;
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        // One activate event is reused for both checks. Sending it is what makes the chart take up
        // the main window's current results.
        QEvent activate(QEvent::WindowActivate);

        // State 4 is changed to 20 °C dry bulb and the design recalculated. The chart's fourth
        // point is checked only after the activation event.
        m.enter("txtDB4=20;txtWB4=15");
        m.press("Command1");
        QApplication::sendEvent(window, &activate);
        QXYSeries* states = seriesNamed(window->chart(), QStringLiteral("Air states"));
        QCOMPARE(states->at(3).x(), 20.0);

        // With the results emptied, activation must leave the chart with no series and the PNG
        // export button disabled.
        m.window.toolbarButton(2)->trigger(); // the results are emptied
        QApplication::sendEvent(window, &activate);
        QVERIFY(window->chart()->series().isEmpty());
        QVERIFY(!window->findChild<QPushButton*>("cmdPng")->isEnabled());
        window->close();
    }

    void looksWhole()
    {
        StartedMain m;
        m.press("Command1");
        frmChart* window = frmChart::open(&m.window);
        QApplication::processEvents();
        // When the environment variable names a folder, a picture of the window is saved there to
        // be looked at by eye. The test itself checks only the plot width.
        const QString picture = qEnvironmentVariable("VEXA_WINDOW_PICTURES");
        if (!picture.isEmpty()) {
            window->grab().save(picture + QStringLiteral("/chart.png"));
        }
        // processEvents above lets the layout run first. A plot area wider than 600 pixels shows
        // the chart received its space.
        QVERIFY(window->chart()->plotArea().width() > 600);
        window->close();
    }
};

VEXA_QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
