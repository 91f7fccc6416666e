/*
 * Exercises the re-price window, which works a quotation's stored items out again against the
 * current cost rates, shows old against new prices, and on Accept saves the items that changed.
 * TwoItemStore seeds a demo store with two engine-priced items, so with no rate overrides the
 * stored prices match what the engine gives; tests then raise a rate through
 * Costing::setRateOverride to make the chilled water item differ. Rate overrides are static state
 * shared by every test, which is why the store clears them when it goes. The tests cover the
 * worker thread and its progress reports, stopping it midway, store errors raised on the worker,
 * an item edited by someone else before Accept, and revisions for issued quotations.
 */
#include "app/quotemanager/RepriceWindow.h"
#include "app/common/BinWindowServices.h"
#include "app/common/MessageBoxes.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/shell/StartUp.h"
#include "engine/costing/Cost.h"
#include "engine/costing/CostRates.h"
#include "engine/design/Main.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/EngineState.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/app/quotemanager/DemoStore.h"
#include "tests/support/WorkedExamples.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>

using namespace vexa;
using namespace vexa::app;

namespace {

// The demo store's order key; every item is saved under it and every window and store call here
// opens the quotation by it.
constexpr int32_t kKey = store::kDemoOrderKey;
// Quote number handed to the window and to the status and revision calls, which take it alongside
// the key.
constexpr int32_t kQuoteNumber = 24017;

// The demo store with two items of the worked examples: a straight heat pipe on
// its own (item 1) and a chilled water unit (item 2).
struct TwoItemStore : test::DemoStore {
    // The order of the two calls gives the straight heat pipe item number 1 and the chilled water
    // unit item number 2; the tests read prices by those numbers.
    TwoItemStore()
    {
        addWorkedItem(Heatpipe::Heat_Pipe_Only, HeatpipeStyling::Straight_Heatpipe, "AHU-1");
        addWorkedItem(Heatpipe::Chilled_Water, HeatpipeStyling::Combination_Heatpipe, "AHU-2");
    }
    // Overrides outlive a test unless cleared, so one test's dearer tube would otherwise re-price
    // the next test's store.
    ~TwoItemStore() { Costing::clearRateOverrides(); }
    // Copying is deleted because each copy's destructor would clear the shared rate overrides,
    // including while the original is still in use.
    TwoItemStore(const TwoItemStore&) = delete;
    TwoItemStore& operator=(const TwoItemStore&) = delete;

    // Works one design out in the engine and stores it as a new item of the demo quotation, with
    // the given mark and quantity 2.
    void addWorkedItem(Heatpipe type, HeatpipeStyling style, const std::string& mark)
    {
        // Clears any design left by an earlier calculation, so that only the worked example
        // reaches the item.
        resetEngineState();
        Main main;
        test::worked::setSelectionExample(main);
        main.setHeatpipeType(type);
        main.InitiateMainCalculations();
        main.Cost().setHeatpipeStyle(style);
        // The item is read from the engine's current state, so both the main and the costing
        // calculations must have run before itemFromEngine.
        main.Cost().InitiateCostingCalculations();
        Quotation quotation(definition);
        quotation.setUniqueKey(kKey);
        // The 2 is the quantity; that is why the totals label in the cost test doubles each unit
        // price.
        quotation.addItem(std::make_shared<Item>(store::itemFromEngine(mark, 2, false)));
        // Resetting again keeps this design out of the engine state the test goes on to use.
        resetEngineState();
    }

    // Reads the ex-works price as stored, not as the window shows it, so it tells whether Accept
    // or Cancel wrote anything.
    double price(int32_t itemNo) { return value(QStringLiteral("ExWorksPrice"), itemNo).toDouble(); }
    // Opens a fresh connection for each read, so it sees what the window has committed; with no
    // matching row it returns an invalid QVariant.
    QVariant value(const QString& column, int32_t itemNo)
    {
        store::StoreConnection connection(definition, QStringLiteral("test"));
        QSqlQuery query = connection.run(
            QStringLiteral("SELECT %1 FROM NewItem WHERE PrimaryKey = ? AND Item = ?").arg(column),
            {kKey, itemNo});
        return query.next() ? query.value(0) : QVariant();
    }
};

// Finds the column by its heading, so the checks do not depend on column order; a missing heading
// yields a text that fails any comparison and names the heading in the failure message.
QString cellText(QTableWidget* table, int row, const QString& heading)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->horizontalHeaderItem(column)->text() == heading) {
            return table->item(row, column)->text();
        }
    }
    return QStringLiteral("no column ") + heading;
}

// Same heading search as cellText, reading whether the cell's font is bold; a missing heading
// counts as not bold.
bool bold(QTableWidget* table, int row, const QString& heading)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->horizontalHeaderItem(column)->text() == heading) {
            return table->item(row, column)->font().bold();
        }
    }
    return false;
}

// Presses "Accept" once the window has re-priced the items.
void acceptWhenLoaded(QWidget* window)
{
    // The modal script can reach the window before or after its worker has finished; if it is
    // still running, Accept is pressed once the loaded signal says the report is there.
    auto* reprice = qobject_cast<RepriceWindow*>(window);
    if (!reprice->running()) {
        pressLater(reprice, "cmdAccept");
        return;
    }
    QObject::connect(reprice, &RepriceWindow::loaded, reprice,
                     [reprice] { pressLater(reprice, "cmdAccept"); });
}

// What the re-price's progress was told, on the thread that told it.
struct ToldProgress {
    // The emitting thread, compared with the test's thread to show the work runs elsewhere.
    QThread* thread;
    // Whether the calculation context in use at that moment was the program's own records.
    bool onProgramRecords;
    // Items finished so far, counted from 0.
    int done;
    // Items to re-price in all.
    int total;
};

} // namespace

class RepriceWindowTest : public QObject {
    Q_OBJECT
private slots:
    // What the windows give the engine is what the item keeps: an item edited
    // through the main and costing windows (rating, straight, vertical with
    // eliminators, a weather-bin payback through the bin windows) re-prices to
    // the very same values.
    void anItemSavedThroughTheWindowsRepricesUnchanged()
    {
        TwoItemStore store;
        RecordedBoxes boxes;
        frmQuoteManager manager(store.definition);
        // A no-op program end is installed before any window opens.
        manager.setProgramEnd([] {});
        QVERIFY(manager.openQuotation(kKey));
        manager.show();
        // Design windows are opened through the program's own opener, so the edit below goes
        // through the real main and costing windows.
        manager.setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                return openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
            });
        // Scrolling to 0 puts the first stored item, the straight heat pipe, under Edit; the later
        // checks read item 1.
        manager.findChild<QScrollBar*>(QStringLiteral("ItemScroll"))->setValue(0);
        // The answer for the message box that pressing Edit raises.
        boxes.answers = {MessageAnswer::Yes};
        manager.findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        frmMain* main = qobject_cast<frmMain*>(manager.designWindows().main);
        frmCosting* costing = qobject_cast<frmCosting*>(manager.designWindows().costing);
        QVERIFY(main != nullptr && costing != nullptr);
        main->findChild<QRadioButton*>(QStringLiteral("optRate"))->click();
        main->findChild<QLineEdit*>(QStringLiteral("txtDB3"))->setText(QStringLiteral("12.5"));
        main->findChild<QComboBox*>(QStringLiteral("cmbRows"))->setCurrentIndex(2);
        main->findChild<QComboBox*>(QStringLiteral("cmbFPI"))->setCurrentIndex(1);
        // On failure the message shows the last box the main window raised.
        QVERIFY2(main->calculate(), qPrintable(boxes.shown.empty() ? QString() : boxes.shown.back().text));
        main->findChild<QPushButton*>(QStringLiteral("cmdcosting"))->click();
        costing->findChild<QRadioButton*>(QStringLiteral("optStraight"))->click();
        costing->findChild<QComboBox*>(QStringLiteral("cmbVerHor"))
            ->setCurrentText(QStringLiteral("Vertical"));
        costing->findChild<QCheckBox*>(QStringLiteral("chkElims"))->setChecked(true);
        costing->findChild<QComboBox*>(QStringLiteral("cmbCountry"))->setCurrentIndex(3);
        costing->findChild<QRadioButton*>(QStringLiteral("optBinPayback"))->click();
        // A new location asks for its own energy cost.
        costing->findChild<QLineEdit*>(QStringLiteral("txtenergycost"))->setText(QStringLiteral("0.14"));
        installBinWindows();
        // The bin payback opens two modal windows in turn: the script picks the bin data in the
        // first and closes the second.
        ModalScript bins;
        bins.then("frmSelectBinData", [](QWidget* w) { pressLater(w, "cmdUseBinData"); })
            .then("frmBinPayback", [](QWidget* w) { pressLater(w, "cmdClose"); });
        // Calculate is queued so that it runs inside the event loop of QTRY below, where the
        // script can answer the modal bin windows; called directly it would block before the
        // script could act.
        QTimer::singleShot(0, costing, [costing] { costing->calculate(); });
        QTRY_VERIFY2(bins.finished(), qPrintable(boxes.shown.back().text));
        QTRY_VERIFY(costing->findChild<QPushButton*>(QStringLiteral("CmdAddItem"))->isEnabled());
        QVERIFY(manager.saveItem(QStringLiteral("4")));
        // The saved item must keep its bin data and record the chosen city among its engine
        // inputs, since re-pricing rebuilds the payback from those inputs.
        QVERIFY(store.value(QStringLiteral("BinData"), 1).toBool());
        QVERIFY(
            store.value(QStringLiteral("EngineInputs"), 1).toString().contains(QStringLiteral("Bin.City=")));

        RepriceWindow window(store.definition, kKey, kQuoteNumber);
        QVERIFY(window.load());
        // items[0] is item 1, the edited one; fromInputs says it was rebuilt from the stored
        // engine inputs.
        const store::RepricedItem& edited = window.report().items[0];
        QVERIFY(edited.fromInputs);
        // On failure the message names the first column whose value changed.
        QVERIFY2(!edited.differs(), edited.differs() ? edited.changed.front().column.c_str() : "");
        QVERIFY(!window.report().anyDifference());
    }

    void unchangedTablesLeaveNothingToAccept()
    {
        // No rate override here, so the engine gives back exactly what was stored.
        TwoItemStore store;
        RepriceWindow window(store.definition, kKey, kQuoteNumber);
        QVERIFY(window.load());
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblItems"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(cellText(table, 0, QStringLiteral("Changes")), QStringLiteral("No change"));
        QCOMPARE(cellText(table, 1, QStringLiteral("Changes")), QStringLiteral("No change"));
        // With no row changed there is nothing to save, so Accept stays disabled.
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdAccept"))->isEnabled());
    }

    void aDearerCoilTubeChangesOnlyTheCoilUnitAndCancelSavesNothing()
    {
        TwoItemStore store;
        const double straightPrice = store.price(1);
        const double coilPrice = store.price(2);
        // A dearer cooling coil tube touches only the chilled water unit; the heat-pipe-only item
        // has no cooling coil, so its price must stay.
        Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 9.5);

        RepriceWindow window(store.definition, kKey, kQuoteNumber);
        QVERIFY(window.load());
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblItems"));
        QCOMPARE(cellText(table, 0, QStringLiteral("Changes")), QStringLiteral("No change"));
        QVERIFY(cellText(table, 1, QStringLiteral("Changes")).startsWith(QStringLiteral("Changed: ")));
        // The old price column shows what the store holds for item 2.
        QCOMPARE(cellText(table, 1, QStringLiteral("Old Price (£)")).toDouble(), coilPrice);
        QVERIFY(cellText(table, 1, QStringLiteral("New Price (£)")).toDouble() > coilPrice);
        // Only a changed row has its new price in bold.
        QVERIFY(bold(table, 1, QStringLiteral("New Price (£)")));
        QVERIFY(!bold(table, 0, QStringLiteral("New Price (£)")));
        const QString totals = window.findChild<QLabel*>(QStringLiteral("lblTotalUK"))->text();
        // The old total counts each price twice because both items have quantity 2, for example
        // 1000 and 3000 stored give an old total of 8000.
        QVERIFY2(totals.startsWith(QStringLiteral("Total ex-works price (£): old %1, new ")
                                       .arg(straightPrice * 2 + coilPrice * 2)),
                 qPrintable(totals));

        window.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        // Cancel rejects the dialog and leaves the stored price of item 2 as it was.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(store.price(2), coilPrice);
    }

    void acceptSavesTheChangedItemsAndAnIssuedQuotationGetsItsRevision()
    {
        TwoItemStore store;
        const double straightPrice = store.price(1);
        Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 9.5);
        // Counts calls of the after-accept hook, which the window makes only for an issued
        // quotation.
        int revisions = 0;

        RepriceWindow draft(store.definition, kKey, kQuoteNumber);
        draft.setAfterAccept([&revisions] { ++revisions; });
        QVERIFY(draft.load());
        // The price the window worked out for item 2, which Accept must write as it stands.
        const double newPrice = draft.report().items[1].after->ExWorksPrice_UK();
        draft.findChild<QPushButton*>(QStringLiteral("cmdAccept"))->click();
        QCOMPARE(draft.result(), int(QDialog::Accepted));
        QCOMPARE(store.price(2), newPrice);
        QCOMPARE(store.price(1), straightPrice);
        // Item 1 did not change, so Accept does not rewrite it and its row version stays 0.
        QCOMPARE(store.value(QStringLiteral("RowVersion"), 1).toInt(), 0);
        QCOMPARE(revisions, 0); // a draft has no revisions

        store::writeStatus(store.definition, kKey, kQuoteNumber, store::QuoteStatus::Issued);
        // A new rate of 11, different from the 9.5 just saved, so the issued quotation again has a
        // changed item to accept.
        Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 11);
        RepriceWindow issued(store.definition, kKey, kQuoteNumber);
        issued.setAfterAccept([&revisions] { ++revisions; });
        QVERIFY(issued.load());
        issued.findChild<QPushButton*>(QStringLiteral("cmdAccept"))->click();
        QCOMPARE(revisions, 1);
    }

    // From the quote manager: accepting new prices of an issued quotation saves
    // them and issues them as the next revision, named in the message.
    void theQuoteManagerIssuesAcceptedPricesAsTheNextRevision()
    {
        TwoItemStore store;
        // The quotation is issued before the rate changes, so the accepted prices become the next
        // revision, B.
        store::issueRevision(store.definition, kKey, kQuoteNumber);
        Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 9.5);
        RecordedBoxes boxes;
        frmQuoteManager manager(store.definition);
        QVERIFY(manager.openQuotation(kKey));
        ModalScript script;
        script.then("frmReprice", [](QWidget* window) { acceptWhenLoaded(window); });
        QAction* reprice = manager.findChild<QAction*>(QStringLiteral("mnuRepriceAllItems"));
        // The action opens a modal window, so it is triggered queued; the test then reaches the
        // QTRY loop in which the script handles the window.
        QMetaObject::invokeMethod(reprice, "trigger", Qt::QueuedConnection);
        QTRY_VERIFY(script.finished());
        QTRY_COMPARE(int(boxes.shown.size()), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("The new prices are saved as revision B."));
        const std::vector<store::RevisionSummary> revisions =
            store::listRevisions(store.definition, kKey, kQuoteNumber);
        // The first issued revision and the one the accept made.
        QCOMPARE(int(revisions.size()), 2);
        const store::QuotationRevision b =
            store::loadRevision(store.definition, kKey, kQuoteNumber, QStringLiteral("B"));
        // items.at(1) is the second item, which must carry the price now in the store.
        QCOMPARE(b.items.at(1).ExWorksPrice_UK(), store.price(2));
    }

    // The items are worked out on a thread of their own, on a copy of the
    // program's records, which keep the design they hold; the bar ends full.
    void theItemsArePricedOnAWorkerThreadLeavingTheProgramsRecordsAlone()
    {
        TwoItemStore store;
        Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 9.5);
        // A rating design is calculated into the program's records first, so there is something
        // the worker could disturb.
        Main main;
        test::worked::setRatingExample(main);
        main.InitiateMainCalculations();
        // A copy of the program's context, compared after the load to show the worker left it
        // untouched.
        const CalculationContext before = programContext();

        RepriceWindow window(store.definition, kKey, kQuoteNumber);
        std::mutex mutex;
        std::vector<ToldProgress> told;
        // A direct connection runs the slot on the worker's thread; the mutex guards the vector
        // the worker writes while the test thread may read.
        connect(
            &window, &RepriceWindow::progressed, &window,
            [&](int done, int total) {
                const std::lock_guard lock(mutex);
                told.push_back(
                    {QThread::currentThread(), &currentContext() == &programContext(), done, total});
            },
            Qt::DirectConnection);
        QVERIFY(window.load());
        QVERIFY(programContext() == before);
        // Two items give three reports, done 0, 1 and 2: one before each item and one at the end.
        QCOMPARE(int(told.size()), 3);
        for (size_t step = 0; step < told.size(); ++step) {
            QVERIFY(told[step].thread != QThread::currentThread());
            QVERIFY(!told[step].onProgramRecords);
            QCOMPARE(told[step].done, int(step));
            QCOMPARE(told[step].total, 2);
        }
        QVERIFY(window.report().items[1].differs());
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("prgItems"));
        QCOMPARE(bar->maximum(), 2);
        QCOMPARE(bar->value(), 2);
        // The bar is hidden once the work is done, though it ends at its maximum.
        QVERIFY(bar->isHidden());
        QVERIFY(!window.running());
        resetEngineState();
    }

    // Cancel or closing the window while the items are re-priced stops the
    // worker before the next item: no table, nothing to accept, nothing saved.
    void stoppingWhileRepricingStopsTheWorkerAndSavesNothing()
    {
        // clang-format off
        const std::vector<std::pair<const char*, std::function<void(RepriceWindow&)>>> ways = {
            {"Cancel",        [](RepriceWindow& w) { w.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }},
            {"close",         [](RepriceWindow& w) { w.close(); }},
        };
        // clang-format on
        for (const auto& [name, stop] : ways) {
            TwoItemStore store;
            const double coilPrice = store.price(2);
            Costing::setRateOverride(Costing::kCoolingCoilTubePerKg, 9.5);
            RepriceWindow window(store.definition, kKey, kQuoteNumber);
            window.show();
            std::vector<int> told;
            connect(
                &window, &RepriceWindow::progressed, &window,
                [&, stop = stop](int done, int) {
                    told.push_back(done);
                    // The stop is sent when the worker reports the first item done; the blocking
                    // queued call makes the worker wait until the window's thread has run it, so
                    // the stop lands between item 1 and item 2 every time.
                    if (done == 1) {
                        QMetaObject::invokeMethod(
                            &window, [&] { stop(window); }, Qt::BlockingQueuedConnection);
                    }
                },
                Qt::DirectConnection);
            // A load that was stopped reports failure.
            QVERIFY2(!window.load(), name);
            // The worker reported 0 and 1 and stopped before reporting 2.
            QCOMPARE(told, (std::vector<int>{0, 1}));
            QCOMPARE(window.result(), int(QDialog::Rejected));
            // A stopped load leaves an empty report and an empty table, so nothing can be
            // accepted.
            QVERIFY(window.report().items.empty());
            QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("tblItems"))->rowCount(), 0);
            QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdAccept"))->isEnabled());
            QCOMPARE(store.price(2), coilPrice);
        }
    }

    // A window that goes while its worker runs stops it before the next item and
    // waits for it: nothing calls into the window after it is gone. The worker
    // holds at the first item until the window's stop request reaches it, so the
    // stop cannot lose a race with a quick worker.
    void aWindowGoneWhileRepricingStopsAndWaitsForItsWorker()
    {
        TwoItemStore store;
        // Atomics, because the worker writes these and the test thread reads them.
        std::atomic<int> told = 0;
        std::atomic<bool> heldUntilStopped = false;
        {
            RepriceWindow window(store.definition, kKey, kQuoteNumber);
            connect(
                &window, &RepriceWindow::progressed, &window,
                [&](int done, int) {
                    ++told;
                    // At the first report the worker spins until its thread is asked to stop,
                    // giving up after 10 seconds.
                    if (done == 0) {
                        QDeadlineTimer patience(10'000);
                        while (!QThread::currentThread()->isInterruptionRequested() &&
                               !patience.hasExpired()) {
                            QThread::msleep(1);
                        }
                        // True only if the stop request ended the wait, not the 10-second limit.
                        heldUntilStopped = QThread::currentThread()->isInterruptionRequested();
                    }
                },
                Qt::DirectConnection);
            window.start();
            QVERIFY(window.running());
            // The window is destroyed at the end of this block while the worker is held at the
            // first item.
            QTRY_COMPARE(told.load(), 1);
        }
        QVERIFY(heldUntilStopped);
        // Still 1: after the window went the worker made no further report, so nothing called into
        // the gone window.
        QCOMPARE(told.load(), 1);
    }

    // A store that cannot give the items fails on the worker: the message is the
    // one of a store error, and the window closes.
    void aStoreErrorOnTheWorkerIsShownAndTheWindowCloses()
    {
        TwoItemStore store;
        RecordedBoxes boxes;
        frmQuoteManager manager(store.definition);
        QVERIFY(manager.openQuotation(kKey));
        {
            store::StoreConnection connection(store.definition, QStringLiteral("test"));
            // Renaming the item table makes the worker's reading of the items fail.
            connection.run(QStringLiteral("ALTER TABLE NewItem RENAME TO NewItemGone"));
        }
        QAction* reprice = manager.findChild<QAction*>(QStringLiteral("mnuRepriceAllItems"));
        // Queued, because the action opens a modal window and the error is shown from inside it.
        QMetaObject::invokeMethod(reprice, "trigger", Qt::QueuedConnection);
        QTRY_COMPARE(int(boxes.shown.size()), 1);
        QVERIFY2(boxes.shown[0].text.startsWith(QStringLiteral("The items could not be re-priced.\n\n")),
                 qPrintable(boxes.shown[0].text));
        QVERIFY2(boxes.shown[0].text.contains(QStringLiteral("Reason: ")), qPrintable(boxes.shown[0].text));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Quotation Store Error"));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The failed window closed and is no longer among the manager's children.
        QVERIFY(manager.findChild<RepriceWindow*>() == nullptr);
    }

    void anItemChangedMeanwhileStopsTheAcceptNamingWhoChangedIt()
    {
        TwoItemStore store;
        // A new fixed cost per coil changes the price of every coil item, so the window has
        // changes to accept.
        Costing::setRateOverride(Costing::kFixedPerCoil, 30);
        RepriceWindow window(store.definition, kKey, kQuoteNumber);
        QVERIFY(window.load());
        // Item 1's stored price before Accept, to show the refused Accept wrote nothing.
        const double firstPrice = store.price(1);

        // Saves as a named history user, so the refusal can name who changed the item; the user is
        // cleared afterwards so later saves carry no name.
        store::setHistoryUser(QStringLiteral("Owen Blake"));
        Quotation theirs(store.definition);
        theirs.setUniqueKey(kKey);
        theirs.loadLiveItems();
        Item& second = *theirs.Items().Item("2");
        // A different quantity saved after the window loaded makes its report stale for item 2.
        second.setQty(7);
        theirs.Items().Save(second, kKey, kQuoteNumber, false);
        store::setHistoryUser(QString());

        RecordedBoxes boxes;
        window.findChild<QPushButton*>(QStringLiteral("cmdAccept"))->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(int(boxes.shown.size()), 1);
        QVERIFY2(boxes.shown[0].text.contains(QStringLiteral("changed by Owen Blake")),
                 qPrintable(boxes.shown[0].text));
        // Item 1 is not saved either, even though only item 2 was changed meanwhile.
        QCOMPARE(store.price(1), firstPrice);
    }
};

VEXA_QTEST_MAIN(RepriceWindowTest)
#include "RepriceWindowTest.moc"
