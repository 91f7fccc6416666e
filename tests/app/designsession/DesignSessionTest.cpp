/*
 * Tests a DesignSession's save cycle against a demo store: items are written through a Quotation,
 * read back through a QuotationSession, opened for editing or adding, and saved again. designOf
 * recalculates a session's loaded inputs into the Item that the session saves. Each save returns a
 * SaveOutcome, and the stored row version decides whether another session's save came first. An
 * ended cycle, a session for another quotation, or an empty session throws EditRefused. main
 * isolates the settings folder and the locale before running the slots.
 */
#include "app/designsession/DesignSession.h"
#include "app/quotesession/QuotationSession.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/Quotation.h"
#include "engine/state/CalculationContext.h"
#include "tests/app/quotemanager/DemoStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

using namespace vexa;
using namespace vexa::app;
using test::DemoStore;
using test::kDemoKey;
using test::kDemoQuoteNumber;

namespace {

// The design of a stored item, calculated and costed as the windows would, and
// built into an item of quantity qty.
Item designOf(const DesignSession& session, int32_t qty)
{
    // A fresh context for each call, so one design's results never carry into the next; the
    // session's loaded inputs must be complete enough for the engine to calculate.
    CalculationContext context;
    store::calculateFromInputs(context, session.loadedInputs());
    return store::itemFromEngine(context, std::string(), qty, false);
}

std::shared_ptr<DesignSession> editing(const QuotationSession& quotation, int32_t itemNo)
{
    // The quotation must already hold itemNo, because the returned item is dereferenced without a
    // check.
    return DesignSession::storedItem(kDemoKey, kDemoQuoteNumber, *quotation.item(itemNo));
}

// A stored item of the selection example's design, so that its inputs calculate.
int32_t addDesignedItem(DemoStore& store, int32_t qty)
{
    // Written straight to the store under kDemoKey; successive calls get numbers 1, 2, 3, which
    // the tests below rely on, and qty then doubles as a marker of which row is which.
    Quotation quotation(store.definition);
    quotation.setUniqueKey(kDemoKey);
    auto item = std::make_shared<Item>();
    item->setHeight(1000);
    item->setWidth(1000);
    item->setAirFlowRate(2.5);
    item->setFinMaterial("Aluminium");
    item->setFinType_HP("Louvre");
    item->setOptWetBulb(WBorRH::Wet_Bulb);
    item->setOptMode(SELECTorRATE::Selection_Mode);
    item->setDB1(33);
    item->setWB1(27.5);
    item->setDB4(18);
    item->setWB4(17);
    item->setOptHeatpipeType(Heatpipe::Heat_Pipe_Only);
    item->setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
    item->setCountry_City("United Kingdom");
    item->setEnergyCost(0.1);
    item->setAnnualRunningHours(3000);
    item->setExchangeRate(1);
    item->setMargin(35);
    item->setQty(qty);
    item->setHanding(AirFlowDirection::L);
    item->setRefrigerant(Ref::R22);
    return quotation.addItem(item);
}

} // namespace

class DesignSessionTest : public QObject {
    Q_OBJECT
private slots:
    void anEditSavesTheItemItWasOpenedFromAtItsVersion()
    {
        DemoStore store;
        addDesignedItem(store, 1);
        addDesignedItem(store, 2);
        const auto quotation = QuotationSession::open(store.definition, kDemoKey);
        const auto session = editing(*quotation, 2);
        QVERIFY(session->editingItem() && session->quoteMode());
        QCOMPARE(session->quantityText(), QStringLiteral("2"));
        // Read before saving, so that comparing the stored RowVersion with version + 1 shows the
        // save wrote the row exactly once.
        const int32_t version = session->openedFrom()->rowVersion;
        QCOMPARE(session->save(*quotation, designOf(*session, 5)), SaveOutcome::Saved);
        QCOMPARE(session->savedItem(), 2);
        QVERIFY(session->ended());
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 2").toInt(), 5);
        QCOMPARE(store.scalar("SELECT RowVersion FROM NewItem WHERE Item = 2").toInt(), version + 1);
        // Item 1, written with quantity 1, shows that the save touched only the row it was opened
        // from.
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 1").toInt(), 1);
        // An ended cycle saves nothing more.
        QVERIFY_THROWS_EXCEPTION(EditRefused, session->save(*quotation, designOf(*session, 6)));
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 2").toInt(), 5);
    }

    void aSecondSessionsSaveMakesTheFirstsAConflict()
    {
        DemoStore store;
        addDesignedItem(store, 1);
        // Two sessions on one quotation stand for two engineers; both read item 1 at the same row
        // version.
        const auto alices = QuotationSession::open(store.definition, kDemoKey);
        const auto bobs = QuotationSession::open(store.definition, kDemoKey);
        const auto alice = editing(*alices, 1);
        const auto bob = editing(*bobs, 1);
        QCOMPARE(bob->save(*bobs, designOf(*bob, 7)), SaveOutcome::Saved);
        // Bob's save raised the version, so Alice's save at the old version is refused and her
        // cycle stays open for her to choose.
        QCOMPARE(alice->save(*alices, designOf(*alice, 3)), SaveOutcome::ChangedByOthers);
        QVERIFY(!alice->ended());
        // Keep theirs: the cycle ends, nothing of Alice's is stored.
        alice->end();
        QVERIFY_THROWS_EXCEPTION(EditRefused, alice->save(*alices, designOf(*alice, 3)));
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 1").toInt(), 7);
        // Replace with mine goes over the row as it is now.
        // (Alice's quotation still holds the item as she first read it.)
        const auto again = editing(*alices, 1);
        QCOMPARE(again->save(*alices, designOf(*again, 4)), SaveOutcome::ChangedByOthers);
        // The third argument set to true writes over the row at its current version, so Alice's
        // quantity 4 replaces Bob's 7.
        QCOMPARE(again->save(*alices, designOf(*again, 4), true), SaveOutcome::Saved);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 1").toInt(), 4);
    }

    void aDeletedItemIsNeverWrittenThroughAnotherNumber()
    {
        DemoStore store;
        addDesignedItem(store, 1);
        addDesignedItem(store, 2);
        addDesignedItem(store, 3);
        const auto quotation = QuotationSession::open(store.definition, kDemoKey);
        const auto session = editing(*quotation, 2);
        // A separate session deletes item 2, and refresh makes this quotation read that deletion
        // before the save.
        QuotationSession::open(store.definition, kDemoKey)->deleteItem(2);
        quotation->refresh();
        const Item design = designOf(*session, 8);
        QCOMPARE(session->save(*quotation, design), SaveOutcome::Deleted);
        // Even a forced save returns Deleted, and the loop checks that no row took the design:
        // each item still has the quantity equal to its number.
        QCOMPARE(session->save(*quotation, design, true), SaveOutcome::Deleted);
        for (int item = 1; item <= 3; ++item) {
            QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = ?", {item}).toInt(), item);
        }
        // Saving as a new item takes the next number after 3, while row 2 stays flagged Deleted.
        QCOMPARE(session->saveAsNewItem(*quotation, design), SaveOutcome::Saved);
        QCOMPARE(session->savedItem(), 4);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 4").toInt(), 8);
        QVERIFY(store.scalar("SELECT Deleted FROM NewItem WHERE Item = 2").toBool());
    }

    void aNewItemTakesTheNextNumberAndAnotherQuotationIsRefused()
    {
        DemoStore store;
        addDesignedItem(store, 1);
        const auto quotation = QuotationSession::open(store.definition, kDemoKey);
        const auto other = DesignSession::newItem(kDemoKey + 1, kDemoQuoteNumber + 1);
        const Item design = designOf(*editing(*quotation, 1), 2);
        // other was made for kDemoKey + 1, so saving it into this quotation is refused before
        // anything is written.
        QVERIFY_THROWS_EXCEPTION(EditRefused, other->save(*quotation, design));
        const auto added = DesignSession::newItem(kDemoKey, kDemoQuoteNumber);
        QVERIFY(added->addingItem() && added->loadedInputs().empty());
        QCOMPARE(added->save(*quotation, design), SaveOutcome::Saved);
        QCOMPARE(added->savedItem(), 2);
        // A default-constructed session belongs to no quotation, so its save is refused too.
        QVERIFY_THROWS_EXCEPTION(EditRefused, DesignSession().save(*quotation, design));
    }

    // The results' state: a changed input makes the costing stale with the design.
    void resultsStateAndItsSignals()
    {
        DesignSession session;
        int told = 0;
        // told counts resultsChanged emissions: one for each change of state, none for a repeat.
        connect(&session, &DesignSession::resultsChanged, this, [&told] { ++told; });
        session.setCalculated(true);
        session.setCosted(true);
        QCOMPARE(told, 2);
        // Clearing calculated also clears costed, yet emits only once (told goes from 2 to 3);
        // setting false again emits nothing.
        session.setCalculated(false);
        QVERIFY(!session.costed());
        QCOMPARE(told, 3);
        session.setCalculated(false);
        QCOMPARE(told, 3);
        QVERIFY(!session.quoteMode());
    }
};

int main(int argc, char** argv)
{
    // A temporary config home keeps the run's settings away from the user's own; declared first in
    // main, it outlives the test run.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    // Number text is read and written with C conventions, whatever the machine's locale.
    std::setlocale(LC_ALL, "C");
    QCoreApplication application(argc, argv);
    DesignSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesignSessionTest.moc"
