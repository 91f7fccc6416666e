// The README's picture of the costing window: the selection example calculated in
// the real main window, then costed in the real costing window, grabbed offscreen.
#include "app/costing/frmCosting.h"
#include "app/mainwindow/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

// Takes the output path as the first argument and the flags in any order after it. It exits with 2
// when no path is given, 1 when the picture cannot be saved and 0 when it is written.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vexa_costing_snapshot OUTPUT.png [--straight] [--water] [--payback]\n");
        return 2;
    }
    vexa::app::frmMain main;
    main.setProgramEnd([] {});
    // The costing window is linked to the main window before cmdcosting is clicked, because that
    // click is the step that carries the main window's design into the costing window.
    vexa::app::frmCosting costing(&main);
    main.setCostingLink(&costing);
    main.revealAdditionalInformation();
    main.startUpAction();
    // The coil choice has to be made before Command1 is clicked, since that click runs the
    // calculation the picture shows.
    if (args.contains(QStringLiteral("--water"))) {
        main.findChild<QRadioButton*>(QStringLiteral("optWater"))->setChecked(true);
    }
    main.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    main.findChild<QPushButton*>(QStringLiteral("cmdcosting"))->click();
    if (args.contains(QStringLiteral("--straight"))) {
        costing.findChild<QRadioButton*>(QStringLiteral("optStraight"))->setChecked(true);
    }
    if (args.contains(QStringLiteral("--payback"))) {
        costing.showPriceAndPayback(true);
    }
    costing.findChild<QPushButton*>(QStringLiteral("cmdcost"))->click();
    // Lets pending layout and paint events run, so the grab shows the results from the cmdcost
    // click.
    QApplication::processEvents();
    const bool saved = costing.grab().save(args.at(1));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(args.at(1)));
    return saved ? 0 : 1;
}
