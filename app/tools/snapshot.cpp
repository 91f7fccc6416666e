// Pictures of the program's real windows, grabbed offscreen: the README's picture
// of the main window after a calculation, and with --all every window into a folder.
#include "app/common/HelpWindow.h"
#include "app/designconditions/frmDesign.h"
#include "app/mainwindow/frmMain.h"
#include "app/mainwindow/frmSplash.h"
#include "app/reports/frmAbout.h"
#include "app/reports/frmAdditionalInformation.h"
#include "app/reports/frmpassword.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <cstdio>

namespace {

// Showing the window lays it out, and processEvents lets its paint events run before grab()
// renders it. The outcome is printed for each file, and the return value is the only error signal
// callers use.
bool save(QWidget* window, const QString& path)
{
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

// Runs in one of two modes: a single output path, or "--all" with an optional folder that defaults
// to ".". The exit code is 2 without arguments, 1 if any picture fails to save and 0 when all of
// them are saved.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vexa_snapshot OUTPUT.png | --all FOLDER\n");
        return 2;
    }
    vexa::app::frmMain main;
    main.setProgramEnd([] {});
    main.revealAdditionalInformation();
    main.startUpAction();
    main.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    // Any first argument other than "--all", including a path starting with "--", is taken as the
    // file to write.
    if (args.at(1) != QLatin1String("--all")) {
        return save(&main, args.at(1)) ? 0 : 1;
    }
    const QDir folder(args.value(2, QStringLiteral(".")));
    // Between the three grabs of the main window only radio buttons change, and Command1 is not
    // clicked again.
    bool ok = save(&main, folder.filePath(QStringLiteral("main-selection.png")));
    main.findChild<QRadioButton*>(QStringLiteral("optRate"))->setChecked(true);
    main.findChild<QRadioButton*>(QStringLiteral("optWater"))->setChecked(true);
    // save is written before "&& ok" so that an earlier failure does not short-circuit the call,
    // and every picture is still attempted.
    ok = save(&main, folder.filePath(QStringLiteral("main-rate-water.png"))) && ok;
    main.findChild<QRadioButton*>(QStringLiteral("OptRH"))->setChecked(true);
    main.findChild<QRadioButton*>(QStringLiteral("optEvap"))->setChecked(true);
    ok = save(&main, folder.filePath(QStringLiteral("main-rate-rh-refrigerant.png"))) && ok;

    vexa::app::frmSplash splash([] {});
    ok = save(&splash, folder.filePath(QStringLiteral("splash.png"))) && ok;
    vexa::app::frmAbout about(&main);
    ok = save(&about, folder.filePath(QStringLiteral("about.png"))) && ok;
    // The password window gets a callback that reveals the main window's additional information.
    vexa::app::frmpassword password(&main, [&main] { main.revealAdditionalInformation(); });
    ok = save(&password, folder.filePath(QStringLiteral("password.png"))) && ok;
    ok = save(main.additionalInformation(), folder.filePath(QStringLiteral("additional-information.png"))) &&
         ok;
    vexa::app::frmDesign design(&main, {});
    ok = save(&design, folder.filePath(QStringLiteral("design-conditions.png"))) && ok;
    // The same help window is grabbed twice, the second time after it switches to the messages
    // page.
    auto* help = vexa::app::HelpWindow::showTopics(&main);
    ok = save(help, folder.filePath(QStringLiteral("help.png"))) && ok;
    help->showPage(QStringLiteral("messages.html"));
    ok = save(help, folder.filePath(QStringLiteral("help-messages.png"))) && ok;
    return ok ? 0 : 1;
}
