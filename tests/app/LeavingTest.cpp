#include "app/mainwindow/CostingLink.h"
#include "app/mainwindow/ProgramExit.h"
#include "tests/app/AppTestSupport.h"

#include <QAction>
#include <QSettings>

using namespace vexa::app;

namespace {

// Only settings does anything: it returns "7", "0.012" and "0.48", the texts the rows expect to
// find stored after a saving exit.
class CostingWithSettings : public CostingLink {
public:
    void selectionModeChosen() override {}
    void ratingModeChosen() override {}
    void prepareForCalculation(bool) override {}
    bool usingBinData() const override { return false; }
    void showConfiguration(const CostingConfiguration&) override {}
    void showJudgedDesign(const QString&, const QString&, const QString&) override {}
    void open(bool) override {}
    CostingSettings settings() const override
    {
        return {QStringLiteral("7"), QStringLiteral("0.012"), QStringLiteral("0.48")};
    }
};

QString stored(const char* key)
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    // A key that was never written gives an invalid QVariant, whose toString is empty, which is
    // what the rows expect for exits that do not save.
    return settings.value(QStringLiteral("PaybackCalc/") + QLatin1String(key)).toString();
}

} // namespace

class LeavingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa")).clear(); }

    // The toolbar's Exit Program and closing the window both save and end. File > Exit ends
    // without saving. The quit question ends only on Yes and never saves.
    void waysOfLeaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("ended");
        // clang-format off
        QTest::newRow("toolbar Exit Program")   << "toolbar" << true  << true;
        QTest::newRow("closing the window")     << "close"   << true  << true;
        QTest::newRow("File > Exit")            << "menu"    << false << true;
        QTest::newRow("quit confirmed")         << "yes"     << false << true;
        QTest::newRow("quit declined")          << "no"      << false << false;
        // clang-format on
    }
    void waysOfLeaving()
    {
        QFETCH(QString, way);
        QFETCH(bool, saved);
        QFETCH(bool, ended);
        RecordedBoxes boxes;
        StartedMain m;
        CostingWithSettings costing;
        m.window.setCostingLink(&costing);
        if (way == QLatin1String("toolbar")) {
            // Toolbar button 13 is the one labelled "Exit Program".
            m.window.toolbarButton(13)->trigger();
        } else if (way == QLatin1String("close")) {
            m.window.close();
        } else if (way == QLatin1String("menu")) {
            m.find<QAction>("mnuExit")->trigger();
        } else {
            // The answer is queued before confirmQuit runs, so the recorded box can hand it back.
            boxes.answers.push_back(way == QLatin1String("yes") ? MessageAnswer::Yes : MessageAnswer::No);
            // The callback ends the program only when the answer was Yes; on No it is never
            // called, so m.ended stays 0.
            const bool quit = confirmQuit(&m.window, [&m] { m.window.endAtOnce(); });
            QCOMPARE(quit, way == QLatin1String("yes"));
            QCOMPARE(boxes.shown.size(), size_t{1});
            QCOMPARE(boxes.shown[0].title, QString());
            QCOMPARE(boxes.shown[0].text, QStringLiteral("Are You Sure You Want To Quit ?"));
            QCOMPARE(boxes.shown[0].icon, MessageIcon::Question);
            QCOMPARE(boxes.shown[0].buttons, MessageButtons::YesNo);
            // No is the default answer, so pressing Enter on the question keeps the program
            // running.
            QCOMPARE(boxes.shown[0].defaultAnswer, MessageAnswer::No);
        }
        // Each way of leaving must end the program exactly once, or not at all.
        QCOMPARE(m.ended, ended ? 1 : 0);
        QCOMPARE(stored("Country"), saved ? QStringLiteral("7") : QString());
        QCOMPARE(stored("EnergyCost"), saved ? QStringLiteral("0.012") : QString());
        QCOMPARE(stored("ExchangeRate"), saved ? QStringLiteral("0.48") : QString());
    }

    // Without a costing window the settings read at start are written back
    // unchanged: leaving never replaces what the user stored with defaults.
    void withoutCostingWindowStoredSettingsSurvive()
    {
        // Stores non-default values, then loads them the way start-up does and hands them to the
        // window, which has no costing link here.
        saveCostingSettings({QStringLiteral("3"), QStringLiteral("0.05"), QStringLiteral("0.5")});
        StartedMain m;
        m.window.setCostingSettings(loadCostingSettings().value_or(CostingSettings{}));
        m.window.exitProgram();
        QCOMPARE(stored("Country"), QStringLiteral("3"));
        QCOMPARE(stored("EnergyCost"), QStringLiteral("0.05"));
        QCOMPARE(stored("ExchangeRate"), QStringLiteral("0.5"));
    }

    // Exit ends the program without saving. The close that follows must neither save nor end the
    // program a second time.
    void closingAfterExitDoesNotSaveAgain()
    {
        StartedMain m;
        m.find<QAction>("mnuExit")->trigger();
        m.window.close(); // the window closing as the program ends
        QCOMPARE(m.ended, 1);
        QCOMPARE(stored("Country"), QString());
    }
};

VEXA_QTEST_MAIN(LeavingTest)
#include "LeavingTest.moc"
