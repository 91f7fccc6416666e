/*
 * Starts the program as a quote manager for an order key given on the command line, or otherwise
 * as the design tool, and builds the design windows on request. buildDesignWindows creates the
 * main window and its costing window on one design session and wires their openers.
 * showSplashAndBuild does the same behind a splash and hands the main window's startUpAction to
 * the splash's callback. openDesignWindows is given to each quote manager so it can build the same
 * pair of windows for an item.
 */
#include "app/shell/StartUp.h"

#include "app/alternatives/frmAlternatives.h"
#include "app/chart/frmChart.h"
#include "app/common/BinWindowServices.h"
#include "app/common/CommandLine.h"
#include "app/common/CostingSettings.h"
#include "app/common/MessageBoxes.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "app/gadialogs/DimensionDialogs.h"
#include "app/mainwindow/PsychrometricChart.h"
#include "app/mainwindow/frmMain.h"
#include "app/mainwindow/frmSplash.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/register/QuoteOpener.h"
#include "app/register/RegisterWindow.h"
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
        // The frame geometry includes the title bar, so the whole window is centred, not just its
        // contents.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// The main window with its costing window on one design session, wired as the
// program uses them.
frmMain* buildDesignWindows(std::shared_ptr<DesignSession> session, const std::function<void()>& onSave,
                            frmCosting** costingOut)
{
    auto* main = new frmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->setDesignSession(std::move(session));
    // The stored costing settings when they load, otherwise the defaults.
    main->setCostingSettings(loadCostingSettings().value_or(CostingSettings{}));

    // The costing window reads the stored costing settings as it is built and
    // lives as long as the main window.
    auto* costing = new frmCosting(main);
    main->setCostingLink(costing);
    costing->setDimensionDialogOpener(openDimensionDialog);
    // The main window deletes itself when closed, so this connection removes the costing window
    // along with it.
    QObject::connect(main, &QObject::destroyed, costing, [costing] { delete costing; });
    // Kept as a pointer so each opener reads costed() when it is pressed, not when the windows are
    // built.
    const DesignSession* design = &main->designSession();
    costing->setSummaryOpener(
        [main, costing, design] { openSummary(costing, main, costing, design->costed()); });
    if (onSave) {
        costing->setItemSaver(onSave);
    }
    main->setSummaryOpener([main, costing, design] { openSummary(main, main, costing, design->costed()); });
    main->setRegisterOpener([main] { (new RegisterWindow(main))->show(); });
    main->setChartOpener([main] {
        // Plots only when the engine exists; otherwise the request does nothing.
        if (Main* engine = main->engineMain()) {
            plotPsychrometricChart(main, engine->Psychrometric());
        }
    });
    main->setAlternativesOpener([main] { frmAlternatives::open(main); });
    main->setChartWindowOpener([main] { frmChart::open(main); });
    // A caller that has no use for the costing window passes null.
    if (costingOut != nullptr) {
        *costingOut = costing;
    }
    return main;
}

// The splash goes up first and is painted at once; the main window is built
// behind it while its progress bar runs.
frmMain* showSplashAndBuild(std::shared_ptr<DesignSession> session, const std::function<void()>& onSave,
                            frmCosting** costing)
{
    // A QPointer on the heap, shared with the splash callback. It starts null, is set once main
    // exists, becomes null if main is destroyed first, and is deleted by the callback.
    auto* holder = new QPointer<frmMain>;
    auto* splash = new frmSplash([holder] {
        if (*holder != nullptr) {
            (*holder)->startUpAction();
        }
        delete holder;
    });
    splash->show();
    // Painted at once so the splash is visible before the slower build below.
    splash->repaint();
    frmMain* main = buildDesignWindows(std::move(session), onSave, costing);
    *holder = main;
    return main;
}

} // namespace

DesignWindows openDesignWindows(bool throughSplash, std::shared_ptr<DesignSession> session,
                                std::function<void()> onSave, CycleCloser closer)
{
    frmCosting* costing = nullptr;
    frmMain* main = throughSplash ? showSplashAndBuild(std::move(session), onSave, &costing)
                                  : buildDesignWindows(std::move(session), onSave, &costing);
    if (closer) {
        main->setCycleCloser(closer);
        // costing is set here, because both build paths fill it in through &costing.
        costing->setCycleCloser(closer);
    }
    main->revealAdditionalInformation();
    // On the splash path, startUpAction runs from the splash's callback instead.
    if (!throughSplash) {
        main->startUpAction();
    }
    return {main, costing};
}

frmQuoteManager* openQuoteManager(int32_t orderKey)
{
    auto* manager = new frmQuoteManager(store::connectionFromSettings());
    manager->setDesignWindowsOpener(openDesignWindows);
    // An order that cannot be opened gets its manager deleted before it is ever shown, and null is
    // returned.
    if (!manager->openQuotation(orderKey)) {
        delete manager;
        return nullptr;
    }
    manager->adjustSize();
    manager->show();
    // Centred after show, once the window frame has its size.
    centreOnScreen(manager);
    return manager;
}

frmMain* startProgram(const QStringList& arguments)
{
    installBinWindows();
    // Registers the in-process opener, so opening a quotation from the register reuses this
    // program's quote manager.
    setQuoteOpener(openQuotationInThisProgram);

    const int32_t orderKey = quoteIdFrom(joinedCommandLine(arguments));
    // Zero means no order key was given. When a manager opens, no main window is created and null
    // is returned.
    if (orderKey != 0 && openQuoteManager(orderKey) != nullptr) {
        return nullptr;
    }
    // Without an order (or when the order cannot be opened, after a message that
    // says why) the program is the design tool.
    frmMain* main = showSplashAndBuild(std::make_shared<DesignSession>(), {}, nullptr);
    main->revealAdditionalInformation();
    return main;
}

} // namespace vexa::app
