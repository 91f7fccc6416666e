#include "app/shell/StartUp.h"

#include "app/alternatives/frmAlternatives.h"
#include "app/chart/frmChart.h"
#include "app/common/BinWindowServices.h"
#include "app/common/CommandLine.h"
#include "app/common/CostingSettings.h"
#include "app/common/MessageBoxes.h"
#include "app/common/ProgramFlags.h"
#include "app/costing/frmCosting.h"
#include "app/gadialogs/DimensionDialogs.h"
#include "app/mainwindow/PsychrometricChart.h"
#include "app/mainwindow/frmMain.h"
#include "app/mainwindow/frmSplash.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/register/QuoteOpener.h"
#include "app/reports/frmSummary.h"
#include "app/shell/InProcessQuoteOpener.h"
#include "engine/design/PsychrometricChart.h"
#include "engine/quotestore/ConnectionDefinition.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace vexa::app {

namespace {

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// The main window with its costing window, wired as the program uses them.
frmMain* buildDesignWindows(const std::function<void()>& onSave, frmCosting** costingOut)
{
    auto* main = new frmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->setCostingSettings(loadCostingSettings().value_or(CostingSettings{}));

    // The costing window reads the stored costing settings as it is built and
    // lives as long as the main window.
    auto* costing = new frmCosting(main);
    main->setCostingLink(costing);
    costing->setDimensionDialogOpener(openDimensionDialog);
    QObject::connect(main, &QObject::destroyed, costing, [costing] { delete costing; });
    costing->setSummaryOpener([costing] { openSummary(costing); });
    if (onSave) {
        costing->setItemSaver(onSave);
    }
    main->setSummaryOpener([main] { openSummary(main); });
    main->setChartOpener([main] {
        if (Main* engine = main->engineMain()) {
            plotPsychrometricChart(main, engine->Psychrometric());
        }
    });
    main->setAlternativesOpener([main] { frmAlternatives::open(main); });
    main->setChartWindowOpener([main] { frmChart::open(main); });
    if (costingOut != nullptr) {
        *costingOut = costing;
    }
    return main;
}

// The splash goes up first and is painted at once; the main window is built
// behind it while its progress bar runs.
frmMain* showSplashAndBuild(const std::function<void()>& onSave, frmCosting** costing)
{
    auto* holder = new QPointer<frmMain>;
    auto* splash = new frmSplash([holder] {
        if (*holder != nullptr) {
            (*holder)->startUpAction();
        }
        delete holder;
    });
    splash->show();
    splash->repaint();
    frmMain* main = buildDesignWindows(onSave, costing);
    *holder = main;
    return main;
}

} // namespace

DesignWindows openDesignWindows(bool throughSplash, std::function<void()> onSave)
{
    frmCosting* costing = nullptr;
    frmMain* main =
        throughSplash ? showSplashAndBuild(onSave, &costing) : buildDesignWindows(onSave, &costing);
    return {main, costing};
}

frmQuoteManager* openQuoteManager(int32_t orderKey)
{
    auto* manager = new frmQuoteManager(store::connectionFromSettings());
    manager->setDesignWindowsOpener(openDesignWindows);
    if (!manager->openQuotation(orderKey)) {
        delete manager;
        return nullptr;
    }
    manager->adjustSize();
    manager->show();
    centreOnScreen(manager);
    return manager;
}

frmMain* startProgram(const QStringList& arguments)
{
    installBinWindows();
    setQuoteOpener(openQuotationInThisProgram);

    const int32_t orderKey = quoteIdFrom(joinedCommandLine(arguments));
    if (orderKey != 0 && openQuoteManager(orderKey) != nullptr) {
        return nullptr;
    }
    // Without an order (or when the order cannot be opened, after a message that
    // says why) the program is the design tool.
    programFlags().QuoteMode = false;
    frmMain* main = showSplashAndBuild({}, nullptr);
    main->revealAdditionalInformation();
    return main;
}

} // namespace vexa::app
