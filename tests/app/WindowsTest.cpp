/*
 * Drives the program's secondary windows through their widgets and checks what they leave in the
 * main window: the access-code dialog, the additional-information window, the design-conditions
 * picker, the about box and its system-information launcher, the splash screen, the help browser
 * and the rule that centres a new window on the one it came from. Most tests build a StartedMain
 * and reach its widgets by object name through press, choose, enter, find and box. A RecordedBoxes
 * records each message box shown in shown and takes its replies from the answers pushed into
 * answers. Data-driven tests pair an X_data slot that adds columns and rows with an X slot that
 * reads the current row through QFETCH.
 */
#include "app/common/HelpWindow.h"
#include "app/common/WindowPlacement.h"
#include "app/designconditions/frmDesign.h"
#include "app/mainwindow/frmSplash.h"
#include "app/reports/frmAbout.h"
#include "app/reports/frmAdditionalInformation.h"
#include "app/reports/frmpassword.h"
#include "app/shell/StartUp.h"
#include "tests/app/AppTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>

using namespace vexa::app;

// QtTest runs each private slot as one test and feeds the rows of a slot named X_data to the slot
// X, once per row.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void accessCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("answer"); // to the wrong-code box
        QTest::addColumn<bool>("infoShown");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("costingEnabled");
        // The answer column holds MessageAnswer as an int, and the test turns it back with
        // MessageAnswer(answer) before queueing it.
        const int ok = int(MessageAnswer::Ok);
        const int cancel = int(MessageAnswer::Cancel);
        // clang-format off
        QTest::newRow("reveal code")        << "KOVU5829"  << ok     << true  << false << true;
        // Same outcome as the row above, so the code is compared without regard to letter case.
        QTest::newRow("reveal lower case")  << "kovu5829"  << ok     << true  << false << true;
        // An accepted code that still leaves the "Info" button hidden while enabling costing.
        QTest::newRow("quiet code")         << "MOLTAVE46" << ok     << false << false << true;
        // Wrong code answered with Ok: the dialog stays open for another try and costing stays
        // disabled.
        QTest::newRow("wrong, try again")   << "KOVU582"   << ok     << false << true  << false;
        // Wrong code answered with Cancel: the dialog goes away and costing stays disabled.
        QTest::newRow("wrong, cancel")      << "letmein"   << cancel << false << false << false;
        // clang-format on
    }
    void accessCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, answer);
        QFETCH(bool, infoShown);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, costingEnabled);
        RecordedBoxes boxes;
        boxes.answers.push_back(MessageAnswer(answer));
        // A bare frmMain rather than a StartedMain, so the startup action can be run by hand and
        // the hidden "Info" button checked.
        vexa::app::frmMain main;
        main.setProgramEnd([] {});
        main.startUpAction(); // started with an order: "Info" stays hidden
        // Calculating first means a disabled costing button afterwards comes from the code and not
        // from missing results.
        QVERIFY(main.calculate());
        QVERIFY(!main.findChild<QPushButton*>("cmdAdditionalInformation")->isVisible());

        main.findChild<QAction*>("mnuAdditionalInformation")->trigger();
        // QPointer, because the dialog may be deleted once it closes; the check below treats a
        // null pointer as closed.
        QPointer<frmpassword> dialog = main.findChild<frmpassword*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Password"));
        auto* text = dialog->findChild<QLineEdit*>("txtPassword");
        QCOMPARE(text->echoMode(), QLineEdit::Password);
        QTest::keyClicks(text, code);
        dialog->findChild<QPushButton*>("cmdOK")->click();
        // Lets work queued by the OK click run before the window state is checked.
        QApplication::processEvents();

        QCOMPARE(main.findChild<QPushButton*>("cmdAdditionalInformation")->isVisible(), infoShown);
        QCOMPARE(!dialog.isNull() && dialog->isVisible(), dialogOpen);
        QCOMPARE(main.findChild<QPushButton*>("cmdcosting")->isEnabled(), costingEnabled);
        // Every wrong code gives exactly one box, with OK and Cancel buttons, whatever answer it
        // then gets.
        if (!costingEnabled) {
            QCOMPARE(boxes.shown.size(), size_t{1});
            QCOMPARE(boxes.shown[0].title, QStringLiteral("Wrong Passowrd"));
            QCOMPARE(boxes.shown[0].text,
                     QStringLiteral("Wrong Password. Press OK to enter password or Cancel to abort."));
            QCOMPARE(boxes.shown[0].buttons, MessageButtons::OkCancel);
        }
        // The dialog is closed here so it does not outlast this row.
        if (dialogOpen) {
            QCOMPARE(dialog->findChild<QLineEdit*>("txtPassword")->text(),
                     code); // the wrong text stays for another try
            dialog->close();
        }
    }

    // The window has no close button, so its hide button is the way out, and hiding keeps the
    // typed values for the next opening.
    void additionalInformationWindow()
    {
        StartedMain m;
        m.press("cmdAdditionalInformation");
        auto* info = m.window.additionalInformation();
        QVERIFY(info->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral(" Additional Information"));
        QVERIFY(!(info->windowFlags() & Qt::WindowCloseButtonHint));
        auto* margin = info->findChild<QLineEdit*>("txtGrossMargin");
        margin->setText(QStringLiteral("40"));
        info->findChild<QPushButton*>("cmdHideAdditionalInformation")->click();
        QVERIFY(!info->isVisible());
        m.press("cmdAdditionalInformation");
        QCOMPARE(margin->text(), QStringLiteral("40")); // hidden, not lost
    }

    void designConditions_data()
    {
        // Each row names a location label and the exact text the three condition boxes must hold
        // after clicking it.
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("humidityInput");
        QTest::addColumn<QString>("db1");
        QTest::addColumn<QString>("wb1");
        QTest::addColumn<QString>("rh1");
        // The boxes start with "w" and "r" to show which one a click leaves alone.
        // clang-format off
        QTest::newRow("London wet bulb")      << "London  29\u00b0C / 50% RH"    << false << "29" << "21.2" << "r";
        QTest::newRow("London humidity")      << "London  29\u00b0C / 50% RH"    << true  << "29" << "w"    << "50";
        // Here the wet-bulb box ends empty rather than keeping its "w", so the rows record what a
        // click writes case by case.
        QTest::newRow("Belfast humidity")     << "Belfast     23\u00b0C / 53% RH" << true  << "23" << ""     << "53";
        QTest::newRow("Belfast wet bulb")     << "Belfast     23\u00b0C / 53% RH" << false << "23" << "16.7" << "";
        QTest::newRow("Dubai wet bulb")       << "Dubai 46\u00b0C / 30% RH"      << false << "46" << "30"   << "r";
        QTest::newRow("Kuwait humidity")      << "Kuwait 48\u00b0C / 30% RH"     << true  << "48" << "w"    << "30";
        // clang-format on
    }
    void designConditions()
    {
        QFETCH(QString, location);
        QFETCH(bool, humidityInput);
        QFETCH(QString, db1);
        QFETCH(QString, wb1);
        QFETCH(QString, rh1);
        StartedMain m;
        // Selecting OptRH makes relative humidity the input, which decides whether the wet-bulb or
        // the humidity box is filled.
        if (humidityInput) {
            m.choose("OptRH");
        }
        // Seeds the wet-bulb and humidity boxes with marker text so a box the click leaves alone
        // still shows "w" or "r".
        m.enter("txtWB1=w;txtRH1=r");
        m.find<QAction>("mnuAmbient")->trigger();
        auto* window = m.window.findChild<frmDesign*>();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Design Ambient Weather Conditions"));
        QLabel* label = nullptr;
        // The label text must match the location exactly, spaces included; if several match, the
        // last one found is used.
        for (QLabel* candidate : window->findChildren<QLabel*>()) {
            if (candidate->text() == location) {
                label = candidate;
            }
        }
        QVERIFY(label != nullptr);
        auto* tabs = window->findChild<QTabWidget*>();
        // Labels sit on different tabs, so the tab holding this one is brought forward before the
        // click.
        tabs->setCurrentWidget(label->parentWidget());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m.box("txtDB1")->text(), db1);
        QCOMPARE(m.box("txtWB1")->text(), wb1);
        QCOMPARE(m.box("txtRH1")->text(), rh1);
        // The window closes after a pick, possibly only once events run, so this waits for it to
        // go.
        QTRY_VERIFY(m.window.findChild<frmDesign*>() == nullptr);
    }

    // Conditions filled in by this window are an input change like any other: the
    // results of the last "Cal" are out of date.
    void designConditionsMakeTheResultsOutOfDate()
    {
        // A calculation first, so the summary button starts enabled and its disabling can only
        // come from the picked conditions.
        RecordedBoxes boxes;
        StartedMain m;
        QVERIFY(m.window.calculate());
        QVERIFY(m.find<QPushButton>("cmdSummary")->isEnabled());
        m.find<QAction>("mnuAmbient")->trigger();
        auto* window = m.window.findChild<frmDesign*>();
        QVERIFY(window != nullptr);
        QLabel* label = nullptr;
        for (QLabel* candidate : window->findChildren<QLabel*>()) {
            if (candidate->text() == QStringLiteral("Dubai 46\u00b0C / 30% RH")) {
                label = candidate;
            }
        }
        QVERIFY(label != nullptr);
        window->findChild<QTabWidget*>()->setCurrentWidget(label->parentWidget());
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m.box("txtDB1")->text(), QStringLiteral("46"));
        QVERIFY(!m.window.resultsCurrent());
        // The second condition boxes are emptied together with the out-of-date results.
        QVERIFY(m.box("txtDB2")->text().isEmpty());
        for (const char* name : {"cmdSummary", "cmdcosting", "cmdpsych"}) {
            QVERIFY2(!m.find<QPushButton>(name)->isEnabled(), name);
        }
        // The toolbar button at index 11 goes disabled along with the three result buttons.
        QVERIFY(!m.window.toolbarButton(11)->isEnabled());
    }

    void designConditionsCancelWritesNothing()
    {
        // Cancel must keep the start values 33 and 27.5 that StartedMain begins with.
        StartedMain m;
        m.find<QAction>("mnuAmbient")->trigger();
        auto* window = m.window.findChild<frmDesign*>();
        window->findChild<QPushButton*>("cmdCancel")->click();
        QCOMPARE(m.box("txtDB1")->text(), QStringLiteral("33"));
        QCOMPARE(m.box("txtWB1")->text(), QStringLiteral("27.5"));
    }

    void designConditionsHoverBolds()
    {
        StartedMain m;
        // Built directly and shown, so the test holds the window and can switch to its second tab,
        // which holds the Dubai and Kuwait labels.
        frmDesign window(&m.window, {});
        window.show();
        window.findChild<QTabWidget*>()->setCurrentIndex(1);
        const auto label = [&window](const char* start) {
            for (QLabel* candidate : window.findChildren<QLabel*>()) {
                if (candidate->text().startsWith(QLatin1String(start))) {
                    return candidate;
                }
            }
            return static_cast<QLabel*>(nullptr);
        };
        // A synthetic move at (2, 2) sent straight to the widget, so no real cursor position is
        // needed.
        const auto hover = [](QWidget* over) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(over, &move);
        };
        hover(label("Dubai"));
        QVERIFY(label("Dubai")->font().bold());
        hover(label("Kuwait"));
        QVERIFY(label("Kuwait")->font().bold());
        QVERIFY(!label("Dubai")->font().bold());
        // Moving over the tab itself, outside every label, clears the bold from the last label
        // hovered.
        hover(label("Kuwait")->parentWidget()); // the tab outside the labels
        QVERIFY(!label("Kuwait")->font().bold());
    }

    void aboutBox()
    {
        StartedMain m;
        frmAbout about(&m.window);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Ardel Vexa"));
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version: 4.3"));
        QVERIFY(about.findChild<QPushButton*>("cmdOK")->isDefault());
        QCOMPARE(about.findChild<QPushButton*>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    }

    // The about box names the company the letters and the summary name: the
    // letter's own, or the one of the settings.
    void aboutBoxNamesTheCompanyOfTheLetters()
    {
        {
            // Built in its own block before any Company settings are written, so it shows the
            // default text and is gone before the second box.
            frmAbout about;
            const QString address = about.findChild<QLabel*>("lblAddress")->text();
            QVERIFY2(
                address.startsWith(QStringLiteral("Ardel Vexa Ltd\nUnit 4, Riverside Works\nHebden Road\n"
                                                  "Halifax HX1 4QT\n")),
                qPrintable(address));
            QVERIFY(address.contains(QStringLiteral("Tel: +44 (0)1422 300 400")));
            QVERIFY(about.findChild<QLabel*>("lblDisclaimer")
                        ->text()
                        .contains(QStringLiteral("Ardel Vexa Ltd accepts")));
        }
        // The second box builds its address as name, then each address line, then "Web: " and the
        // site, joined by newlines, as compared below.
        QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
        settings.setValue(QStringLiteral("Company/Name"), QStringLiteral("Northern Coil Sales Ltd"));
        settings.setValue(QStringLiteral("Company/Address"), QStringList{"2 Dock Street", "Hull HU1 3AA"});
        settings.setValue(QStringLiteral("Company/Web"), QStringLiteral("www.northerncoil.co.uk"));
        settings.sync();
        frmAbout about;
        // The keys are removed right after the box is built, so the box keeps the text it read at
        // construction and later tests see no Company settings.
        settings.remove(QStringLiteral("Company"));
        QCOMPARE(about.findChild<QLabel*>("lblAddress")->text(),
                 QStringLiteral(
                     "Northern Coil Sales Ltd\n2 Dock Street\nHull HU1 3AA\nWeb: www.northerncoil.co.uk"));
        QVERIFY(about.findChild<QLabel*>("lblDisclaimer")
                    ->text()
                    .contains(QStringLiteral("Northern Coil Sales Ltd accepts")));
    }

    void systemInfoUnavailable()
    {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        // PATH points at an empty directory, so no system-information program can be found and the
        // box must appear.
        qputenv("PATH", empty.path().toUtf8());
        RecordedBoxes boxes;
        frmAbout about;
        about.startSystemInfo();
        // PATH is restored before any check, because a failing QCOMPARE returns early and would
        // leave it changed.
        qputenv("PATH", path);
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("System Information Unavailable"));
        QCOMPARE(boxes.shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    }

    void systemInfoRunsTheProgramOnPath()
    {
        QTemporaryDir bin;
        const QString marker = bin.filePath("ran");
        QFile tool(bin.filePath("hardinfo"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // A shell script that only creates the marker file, so running it can be seen without a
        // real tool.
        tool.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        tool.close();
        tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // The temporary directory comes first; /usr/bin and /bin stay so the script's sh and touch
        // are still found.
        qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");
        RecordedBoxes boxes;
        frmAbout about;
        about.startSystemInfo();
        qputenv("PATH", path);
        // The program starts asynchronously, so this waits for the marker to appear.
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(boxes.shown.empty());
    }

    void splashClickSkipsToTheMainWindow()
    {
        int actions = 0;
        // Made with new and no parent, because the splash deletes itself; the QPointer turns null
        // when it does.
        auto* splash = new frmSplash([&actions] { ++actions; });
        QPointer<frmSplash> alive(splash);
        splash->show();
        QTest::mouseClick(splash->findChild<QLabel*>("lblProductName"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(actions, 1);
        QTRY_VERIFY(alive.isNull());
    }

    void splashRunsTheActionOnceWhenFull()
    {
        int actions = 0;
        auto* splash = new frmSplash([&actions] { ++actions; });
        QPointer<frmSplash> alive(splash);
        splash->show();
        auto* loading = splash->findChild<QLabel*>("lblLoading");
        // The "Loading" label blinks, so it must go hidden at least once within 1.5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!loading->isVisible(), 1500); // it blinks
        // Without a click the splash finishes by itself within 6 seconds and still runs the action
        // only once.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 6000);
        QCOMPARE(actions, 1);
    }

    void startWithoutOrder()
    {
        RecordedBoxes boxes;
        // Only the program name is passed, with no order argument, so the splash is shown and no
        // message box appears.
        frmMain* main = startProgram({"ArdelVexa"});
        frmSplash* splash = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmSplash*>(top); found != nullptr && found->isVisible()) {
                splash = found;
            }
        }
        QVERIFY(splash != nullptr);
        QVERIFY(boxes.shown.empty());
        QTest::mouseClick(splash, Qt::LeftButton);
        QVERIFY(main->isVisible());
        // Started without an order, the "Info" button is visible, unlike the start with an order
        // in accessCodes.
        QVERIFY(main->findChild<QPushButton*>("cmdAdditionalInformation")->isVisible());
        QCOMPARE(main->findChild<QLineEdit*>("txtWB1")->text(), QStringLiteral("27.5"));
        main->setProgramEnd([] {});
        main->endAtOnce();
        // startProgram hands back a main window that the test deletes itself after ending it.
        delete main;
    }

    void helpOpensAtTopicsAndEveryLinkResolves()
    {
        StartedMain m;
        m.find<QAction>("mnuHelpContents")->trigger();
        HelpWindow* help = nullptr;
        QTRY_VERIFY((help = m.window.findChild<HelpWindow*>()) != nullptr);
        QCOMPARE(help->browser()->source().toString(), QStringLiteral("qrc:/help/index.html"));
        QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Help Topics"));
        const QStringList pages = QDir(":/help").entryList({"*.html"});
        // The resources must hold at least 12 help pages, so a missing resource file fails here.
        QVERIFY(pages.size() >= 12);
        const QString topics = help->browser()->toHtml();
        for (const char* page : {"costing-window.html", "payback-and-bins.html", "ga-drawings.html",
                                 "psychrometric-chart.html"}) {
            QVERIFY2(topics.contains(QLatin1String(page)), page);
        }
        const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
        for (const QString& page : pages) {
            QFile file(":/help/" + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains("<title>"), qPrintable(page));
            for (const auto& match : link.globalMatch(html)) {
                // Each relative link must name a file present under :/help, reported as page ->
                // target on failure.
                QVERIFY2(QFile::exists(":/help/" + match.captured(1)),
                         qPrintable(page + " -> " + match.captured(1)));
            }
        }
        help->close();
    }

    // A window opens centred on the window it comes from, kept on the screen.
    void windowsOpenCentredOnTheirOrigin_data()
    {
        // An empty rectangle stands for no origin window, and centreOn then gets a null pointer
        // and centres on the screen.
        QTest::addColumn<QRect>("origin"); // empty: no origin
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // clang-format off
        QTest::newRow("centred")             << QRect(100, 80, 400, 300) << QSize(200, 100) << QPoint(200, 180);
        // Centre (250, 250) less half of 300 by 200 gives (100, 150), so the window may overhang
        // an origin smaller than itself.
        QTest::newRow("larger than origin")  << QRect(200, 200, 100, 100) << QSize(300, 200) << QPoint(100, 150);
        // Centring would push the right edge off the screen, so the window is moved left until its
        // right edge meets the screen's.
        QTest::newRow("kept off the right")  << QRect(room.right() - 99, 100, 100, 100) << QSize(300, 100)
                                             << QPoint(room.left() + room.width() - 300, 100);
        // Centring gives a top 80 pixels above the screen, so the window is moved down to the
        // screen top.
        QTest::newRow("kept off the top")    << QRect(100, room.top(), 100, 40) << QSize(100, 200) << QPoint(100, room.top());
        // QRect::center rounds toward the top-left because right() is left + width - 1, hence 99
        // and 49; with a room width of 1920 both forms give left + 860.
        QTest::newRow("no origin: screen")   << QRect() << QSize(200, 100)
                                             << room.center() - QPoint(99, 49);
        // clang-format on
    }
    void windowsOpenCentredOnTheirOrigin()
    {
        QFETCH(QRect, origin);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        // Frameless, so the position set equals the frame position and pos() can be compared
        // directly.
        QWidget from(nullptr, Qt::FramelessWindowHint);
        from.setGeometry(origin);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(size);
        centreOn(&window, origin.isEmpty() ? nullptr : &from);
        QCOMPARE(window.pos(), topLeft);
    }

    // Help opens over the window that asked for it.
    void helpOpensOverItsWindow()
    {
        StartedMain m;
        // Moved to the screen corner so the check below shows help placed over the window and
        // still on screen.
        m.window.move(0, 0);
        m.find<QAction>("mnuHelpContents")->trigger();
        HelpWindow* help = nullptr;
        QTRY_VERIFY((help = m.window.findChild<HelpWindow*>()) != nullptr);
        QVERIFY(m.window.frameGeometry().intersects(help->frameGeometry()));
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(room.contains(help->frameGeometry().topLeft()));
        help->close();
    }
};

// WindowsTest has Q_OBJECT and is declared in this .cpp file, so its moc output is included after
// the class.
VEXA_QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
