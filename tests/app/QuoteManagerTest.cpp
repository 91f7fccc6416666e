/*
 * Drives the quote manager window against a demo quotation store. It covers start-up arguments,
 * totals and stored charges, item numbering, deleting and restoring, and boxes that write through
 * to the store. It also covers add and edit cycles through the design windows, the quotation-type
 * dialog, layout checks and conflicts between two windows on one store. Each test builds its own
 * DemoStore, whose definition every window opens, and a RecordedBoxes whose answers list supplies
 * the replies to questions. OpenManager opens the demo order key and shows the window. Edits are
 * written when a box loses focus, which is why commit sends a FocusOut event. Modal dialogs are
 * handled by ModalScript steps set up before the call that opens them, and setHistoryUser names
 * who makes each change recorded in the history.
 */
#include "app/common/BinWindowServices.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmSplash.h"
#include "app/quotemanager/DeletedItem.h"
#include "app/quotemanager/OtherChangesText.h"
#include "app/quotemanager/QuotationType.h"
#include "app/quotemanager/ViewItem.h"
#include "app/quotemanager/ViewItemRows.h"
#include "app/quotemanager/frmQty.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/reports/frmAdditionalInformation.h"
#include "app/shell/StartUp.h"
#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/app/quotemanager/DemoStore.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <utility>
#include <vector>

using namespace vexa;
using namespace vexa::app;

namespace {

// The order key every OpenManager opens and every design cycle is started for.
constexpr int32_t kKey = store::kDemoOrderKey;
// The quotation number passed to design cycles that are built without a window.
constexpr int32_t kQuoteNumber = 24017;

using test::DemoStore;

// One quote manager window opened on the demo order, with helpers that find controls by object
// name and type into boxes the way an engineer does.
struct OpenManager {
    explicit OpenManager(DemoStore& store) : window(store.definition)
    {
        // Counts the window's requests to end the program, so closeProgram can be checked without
        // quitting the test.
        window.setProgramEnd([this] { ++ended; });
        QVERIFY(window.openQuotation(kKey));
        window.show();
    }
    // A missing control aborts the whole run with its name through qFatal, rather than letting a
    // null pointer crash a later line.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    // Leaves a box, as the engineer does: its edit is committed.
    void commit(const char* name) const
    {
        // Sending FocusOut directly commits the edit without needing real keyboard focus, which a
        // test window may not have.
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(find<QWidget>(name), &leaving);
    }
    // Types into a box and leaves it.
    void enter(const char* name, const QString& text) const
    {
        box(name)->setText(text);
        commit(name);
    }
    // Starts "Add" or "Edit" of item itemNo as the item buttons do, without design
    // windows: the save takes the design of the program's engine record.
    void startAdd() { window.startCycle(DesignSession::newItem(kKey, window.quoteNumber())); }
    // Dereferences the session's item, so itemNo must be an item the window currently has loaded.
    void startEdit(int32_t itemNo)
    {
        window.startCycle(
            DesignSession::storedItem(kKey, window.quoteNumber(), *window.session()->item(itemNo)));
    }

    frmQuoteManager window;
    // Incremented by the program-end callback set in the constructor.
    int ended = 0;
};

// The design windows of an "Edit" of item, as the quote manager opens them: the
// item's inputs loaded into the cycle's design session.
DesignWindows openOnItem(const Item& item)
{
    // Windows are opened first and the item's inputs are loaded into the cycle afterwards; the
    // tests expect the opened windows to show the loaded values.
    const auto cycle = DesignSession::storedItem(kKey, kQuoteNumber, item);
    DesignWindows windows = openDesignWindows(false, cycle, {});
    cycle->load(store::inputsFromStoredItem(item));
    return windows;
}

} // namespace

class QuoteManagerTest : public QObject {
    Q_OBJECT
private slots:
    void startWithAKeyOpensTheQuoteManager()
    {
        DemoStore store;
        RecordedBoxes boxes;
        // The key is written after "= " with a space; the start-up is expected to return no main
        // design window, since the quote manager opens instead.
        QCOMPARE(startProgram({"ArdelVexa", "/quoteid= 100401 /X=1"}), nullptr);
        frmQuoteManager* manager = nullptr;
        // The manager is not returned by startProgram, so it is found among the visible top-level
        // widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmQuoteManager*>(top); found != nullptr && found->isVisible()) {
                manager = found;
            }
        }
        QVERIFY(manager != nullptr);
        QVERIFY(boxes.shown.empty());
        QCOMPARE(manager->windowTitle(), QStringLiteral("Quotation & Order Management System v 1.0"));
        // The label shows "4017" for this order.
        QCOMPARE(manager->findChild<QLabel*>("txtQuotationNumber")->text(), QStringLiteral("4017"));
        QVERIFY(!manager->designing());
        // Deleted by the test so that no window carries over into the next test.
        delete manager;
    }

    // Key 0 starts the design tool silently; a key without an order row starts it too, but only
    // after one store error box naming the key.
    void startWithKeyZeroOrAMissingOrderIsTheDesignTool_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("messages");
        QTest::newRow("key 0") << "/QUOTEID=0" << 0;
        QTest::newRow("no order row") << "/QUOTEID=4711" << 1;
    }
    void startWithKeyZeroOrAMissingOrderIsTheDesignTool()
    {
        QFETCH(QString, argument);
        QFETCH(int, messages);
        DemoStore store;
        RecordedBoxes boxes;
        frmMain* main = startProgram({"ArdelVexa", argument});
        QVERIFY(main != nullptr);
        QCOMPARE(int(boxes.shown.size()), messages);
        if (messages == 1) {
            QCOMPARE(boxes.shown[0].title, QStringLiteral("Quotation Store Error"));
            QVERIFY(boxes.shown[0].text.contains("Order 4711 could not be opened."));
            QVERIFY(boxes.shown[0].text.contains("there is no order with the key 4711"));
        }
        // The splash screen is clicked away, as a user would do, before the main window is
        // checked.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<frmSplash*>(top)) {
                QTest::mouseClick(splash, Qt::LeftButton);
            }
        }
        QVERIFY(main->isVisible());
        QVERIFY(main->findChild<QPushButton*>("cmdAdditionalInformation")->isVisible());
        delete main;
    }

    void noItemsShowZerosButKeepTheStoredCharges()
    {
        DemoStore store;
        {
            Quotation q(store.definition);
            q.setUniqueKey(kKey);
            q.setDiscount(12);
            q.setFreight(300);
            q.setInstallation(900);
        }
        RecordedBoxes boxes;
        OpenManager m(store);
        // With no items, the item counter reads "0 / 0" and every price label reads 0.
        QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral("0 / 0"));
        for (const char* name : {"lblItemNumber", "lblQty", "lblExWorksPrice", "Label6", "Label14"}) {
            QCOMPARE(m.label(name), QStringLiteral("0"));
        }
        // The discount box shows 0 while the stored discount stays 12: the stored charges are not
        // shown until an item exists.
        QCOMPARE(m.box("Text7")->text(), QStringLiteral("0"));
        QVERIFY(!m.find<QPushButton>("CmdEdit")->isEnabled());
        QVERIFY(m.find<QRadioButton>("Option1")->isChecked());
        QVERIFY(m.find<QRadioButton>("Option4")->isChecked());
        QCOMPARE(store.scalar("SELECT Discount FROM Quotation").toInt(), 12);
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 300);
        QCOMPARE(store.scalar("SELECT Installation FROM Quotation").toInt(), 900);
        // The button is enabled by hand so editItem runs into its own check and answers that there
        // is nothing to edit.
        m.find<QPushButton>("CmdEdit")->setEnabled(true);
        m.window.editItem();
        QCOMPARE(boxes.shown.back().text, QStringLiteral("There are no items to edit"));

        // The first item brings the stored charges back into the boxes and totals.
        m.startAdd();
        // The quantity is passed as text; the first item brings the stored discount, freight and
        // installation back into their boxes.
        QVERIFY(m.window.saveItem(QStringLiteral("1")));
        QCOMPARE(m.box("Text7")->text(), QStringLiteral("12"));
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("300"));
        QCOMPARE(m.box("Text4")->text(), QStringLiteral("900"));
    }

    // Duty is 7% of the net price plus freight, rounded half to even, and installation is added
    // after duty. For the worked example: 10000 less 10% gives 9000 net; (9000 + 500) × 0.07 = 665
    // duty; 9000 + 665 + 500 = 10165.
    void totals_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<QString>("shownDiscount");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("duty");
        QTest::addColumn<QString>("total");
        // clang-format off
        QTest::newRow("worked example")       << 10000.0 << "10"  << "500" << "0"   << "10"  << "9000" << "665" << "10165";
        // Installation adds 250 to the total without changing the duty: 10165 + 250 = 10415.
        QTest::newRow("with installation")    << 10000.0 << "10"  << "500" << "250" << "10"  << "9000" << "665" << "10415";
        // A discount of 0.4 is shown as 0, a negative one is too, and the price stays whole: 10000
        // × 0.07 = 700 duty.
        QTest::newRow("fraction discount")    << 10000.0 << "0.4" << "0"   << "0"   << "0"   << "10000" << "700" << "10700";
        QTest::newRow("negative discount")    << 10000.0 << "-5"  << "0"   << "0"   << "0"   << "10000" << "700" << "10700";
        // 50 × 0.07 = 3.5 rounds to the even 4, and 2050 × 0.99 = 2029.5 rounds to the even 2030,
        // whose duty 142.1 rounds to 142.
        QTest::newRow("duty half to even")    << 50.0    << "0"   << "0"   << "0"   << "0"   << "50"   << "4"   << "54";
        QTest::newRow("net half to even")     << 2050.0  << "1"   << "0"   << "0"   << "1"   << "2030" << "142" << "2172";
        // Non-numeric text in any of the three boxes counts as 0: 1000 net, 70 duty, 1070 total.
        QTest::newRow("text counts as 0")     << 1000.0  << "abc" << "x"   << "y"   << "0"   << "1000" << "70"  << "1070";
        // clang-format on
    }
    // No label keeps an item the quotation does not have: neither after opening
    // a quotation without items nor after deleting the last one.
    void noItemsLeaveNoLabelOfTheItemShownBefore()
    {
        // clang-format off
        const std::vector<std::pair<const char*, std::function<void(OpenManager&, RecordedBoxes&)>>> ways = {
            {"another quotation", [](OpenManager& m, RecordedBoxes&) { QVERIFY(m.window.openQuotation(100402)); }},
            {"last deleted",      [](OpenManager& m, RecordedBoxes& boxes) {
                                      // One Yes answers the delete confirmation for the only item.
                                      boxes.answers = {MessageAnswer::Yes};
                                      m.window.deleteItem(); }},
        };
        // clang-format on
        for (const auto& [name, emptyIt] : ways) {
            // Each way gets a fresh store with one item, so both start from the same shown item.
            DemoStore store;
            store.addItem(1000, 1);
            RecordedBoxes boxes;
            OpenManager m(store);
            // Precondition: the item's tubes and drain pan labels are filled before emptying,
            // otherwise an empty label later would prove nothing.
            QVERIFY2(!m.label("txtTubes").isEmpty() && !m.label("txtDrainpan").isEmpty(), name);
            emptyIt(m, boxes);
            QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral("0 / 0"));
            for (const char* label :
                 {"txtCoilCode", "lblFins", "lblOverallSize", "lblSheetMetal", "lblHeatpipe", "txtFinsCC",
                  "txtTubes", "txtCCode", "txtDrainpan", "txtEliminators"}) {
                // The failure message names the way, the label and the text it still shows.
                QVERIFY2(m.label(label).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2 shows %3")
                                        .arg(QLatin1String(name), QLatin1String(label), m.label(label))));
            }
        }
    }

    void totals()
    {
        QFETCH(double, price);
        QFETCH(QString, discount);
        QFETCH(QString, freight);
        QFETCH(QString, installation);
        DemoStore store;
        store.addItem(price, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Each box is left after typing, so each value is committed and the totals are recomputed.
        m.enter("Text7", discount);
        m.enter("Text5", freight);
        m.enter("Text4", installation);
        QTEST(m.box("Text7")->text(), "shownDiscount");
        QTEST(m.label("Label6"), "net");
        QTEST(m.box("Text6")->text(), "duty");
        QTEST(m.label("Label14"), "total");
        // The stored discount is the text the box shows after correction, so 0.4 is stored as 0.
        QCOMPARE(store.scalar("SELECT Discount FROM Quotation").toString(), m.box("Text7")->text());
    }

    void discountAboveAHundredIsRefusedWhenLeft()
    {
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Typing 150 alone shows nothing; the range check runs only when the box is left.
        m.box("Text7")->setText(QStringLiteral("150"));
        QVERIFY(boxes.shown.empty());
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(m.box("Text7"), &leaving);
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Discount must be between 0 to 100"));
        QCOMPARE(boxes.shown[0].icon, MessageIcon::Critical);
    }

    void threeItemsOpenOnTheLastAndTheScrollBarMoves()
    {
        DemoStore store;
        store.addItem(100, 2);
        store.addItem(200, 1);
        store.addItem(300, 3);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Opening shows the last item; the counter has a leading space once items exist, unlike "0
        // / 0".
        QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 3 / 3"));
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("3"));
        // Item 3's total price is 300 × 3 = 900; ex works is the sum over all items: 100 × 2 + 200
        // × 1 + 300 × 3 = 1300.
        QCOMPARE(m.label("lblTotalPrice"), QStringLiteral("900"));
        QCOMPARE(m.label("lblExWorksPrice"), QStringLiteral("1300"));
        // This item has no chilled water coil, so its coil code reads N/A.
        QCOMPARE(m.label("txtCCode"), QStringLiteral("N/A"));
        // The scroll bar's value is the item number, counting from 1; value 1 shows item 1, with
        // quantity 2.
        m.find<QScrollBar>("ItemScroll")->setValue(1);
        QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 1 / 3"));
        QCOMPARE(m.label("lblQty"), QStringLiteral("2"));
    }

    void customerChoiceShowsItsDetails()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        auto* companies = m.find<QComboBox>("ComCustomers");
        auto* contacts = m.find<QComboBox>("ComContacts");
        // The company list holds an empty entry besides the two companies.
        QCOMPARE(companies->count(), 3); // two companies and the empty entry
        QCOMPARE(contacts->itemText(0), QStringLiteral("Sarah Whitlock"));
        QVERIFY(m.find<QListWidget>("lstAddress")->count() > 0);
        QVERIFY(!m.box("txtTel")->text().isEmpty());
        const QString firstTel = m.box("txtTel")->text();
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to stand for
        // the user's choice.
        companies->setCurrentIndex(1);
        emit companies->activated(1);
        QCOMPARE(contacts->currentIndex(), 1);
        QCOMPARE(contacts->currentText(), QStringLiteral("Rachel Dunmore"));
        QVERIFY(m.box("txtTel")->text() != firstTel || m.find<QListWidget>("lstAddress")->count() > 0);
    }

    void writeThroughHandlersAndDeliveryAddress()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // The apostrophe checks that quoting in the store write leaves the mark intact.
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("AHU 1 O'Brien"));
        m.commit("Text2");
        // Option2 and Option3 are expected to store handing RHS and refrigerant R134a for the
        // shown item.
        m.find<QRadioButton>("Option2")->setChecked(true);
        m.find<QRadioButton>("Option3")->setChecked(true);
        m.find<QTextEdit>("Text1")->setPlainText(QStringLiteral("Gate 3\nDock Road"));
        m.commit("Text1");
        m.enter("Text3", QStringLiteral("8"));
        m.find<QTextEdit>("QuoteNote")->setPlainText(QStringLiteral("  Prices valid 30 days.  "));
        // Before the note loses focus nothing of it is stored; on leaving, it is stored trimmed of
        // its spaces.
        QCOMPARE(store.scalar("SELECT QuoteNote FROM Quotation").toString(), QString());
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(m.find<QTextEdit>("QuoteNote"), &leaving);
        QCOMPARE(store.scalar("SELECT QuoteNote FROM Quotation").toString(),
                 QStringLiteral("Prices valid 30 days."));
        QVERIFY(boxes.shown.empty());
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("AHU 1 O'Brien"));
        QCOMPARE(store.scalar("SELECT Handing FROM NewItem").toString(), QStringLiteral("RHS"));
        QCOMPARE(store.scalar("SELECT Refrigerant FROM NewItem").toString(), QStringLiteral("R134a"));
        QCOMPARE(store.scalar("SELECT DeliveryAddress FROM Quotation").toString(),
                 QStringLiteral("Gate 3\nDock Road"));
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("8"));
        // Command1 clears the shown item's mark in the store.
        m.find<QPushButton>("Command1")->click();
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QString());

        // A second window opened on the same store proves the delivery address and the options
        // were stored, not just kept by the first window.
        OpenManager reopened(store);
        QCOMPARE(reopened.find<QTextEdit>("Text1")->toPlainText(), QStringLiteral("Gate 3\nDock Road"));
        QVERIFY(reopened.find<QRadioButton>("Option2")->isChecked());
        QVERIFY(reopened.find<QRadioButton>("Option3")->isChecked());
    }

    void aFailedWriteSaysWhatWasNotSaved()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Deleting the quotation row makes the next header write fail against the store.
        store.scalar("DELETE FROM Quotation");
        m.enter("Text5", QStringLiteral("450"));
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Quotation Store Error"));
        QVERIFY(boxes.shown[0].text.contains("The freight charge was not saved."));
        QVERIFY(boxes.shown[0].text.contains("Writing the freight charge failed on"));
        QVERIFY(boxes.shown[0].text.contains("there is no quotation 24017 for order 100401"));
        // A failed write leaves the engineer's text in the box instead of reverting it.
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("450"));
    }

    void numberingDeleteAndRestore()
    {
        DemoStore store;
        for (int i = 0; i < 5; ++i) {
            store.addItem(100 + i, 1);
        }
        for (int i = 0; i < 4; ++i) {
            // Four items of quotation 100402 share the item numbers 1 to 4, to prove that
            // deleting, numbering and restoring act on this quotation only.
            store.addItem(999, 1, Heatpipe::Heat_Pipe_Only, 100402); // another quotation's items 1 to 4
        }
        RecordedBoxes boxes;
        OpenManager m(store);
        m.find<QScrollBar>("ItemScroll")->setValue(4);
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("4"));
        boxes.answers = {MessageAnswer::Yes};
        // The Yes answers the confirmation; the counter then shows " 4 / 4" as four items remain
        // visible.
        m.window.deleteItem();
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Are You Sure You Want To Delete Item 4 ?"));
        QCOMPARE(boxes.shown[1].text, QStringLiteral("Item 4 Deleted"));
        QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 4 / 4"));
        // Deleting this quotation's item 4 must not touch the other quotation's rows.
        QCOMPARE(
            store.scalar("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = 100402 AND Deleted = ?", {true})
                .toInt(),
            0);
        // The other quotation's item 4 is marked deleted, so the restore later can prove it
        // restores this quotation's item only.
        store.scalar("UPDATE NewItem SET Deleted = ? WHERE PrimaryKey = 100402 AND Item = 4", {true});

        // New items are numbered past the highest number, deleted ones included: 4 is deleted and
        // 5 exists, so the next two are 6 and 7.
        for (const int32_t expected : {6, 7}) {
            m.startAdd();
            QVERIFY(m.window.saveItem(QStringLiteral("2")));
            QCOMPARE(m.label("lblItemNumber"), QString::number(expected));
            QCOMPARE(m.label("lblQty"), QStringLiteral("2"));
        }
        // The count is 7 although only six items are shown, since it follows the highest item
        // number.
        QCOMPARE(m.window.quotation().NumberOfItems(), 7);
        QCOMPARE(store.scalar("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ?", {kKey}).toInt(), 7);

        // Restoring item 4 makes seven visible items again, " 7 / 7".
        m.window.restoreItem(QStringLiteral("4"));
        QCOMPARE(m.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 7 / 7"));
        m.find<QScrollBar>("ItemScroll")->setValue(4);
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("4"));
        QCOMPARE(
            store.scalar("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ? AND Deleted = ?", {kKey, true})
                .toInt(),
            0);
        // The other quotation's item 4 stays deleted.
        QVERIFY(store.scalar("SELECT Deleted FROM NewItem WHERE PrimaryKey = 100402 AND Item = 4").toBool());
    }

    // Two engineers on one quotation: each save numbers past the other's items and
    // shows them; "Refresh Items" brings in items saved elsewhere.
    void twoProgramsSeeEachOthersItems()
    {
        DemoStore store;
        RecordedBoxes boxes;
        // Both windows open the same stored quotation before either saves, standing for two
        // engineers.
        OpenManager first(store);
        OpenManager second(store);
        first.startAdd();
        QVERIFY(first.window.saveItem(QStringLiteral("1")));
        second.startAdd();
        QVERIFY(second.window.saveItem(QStringLiteral("1")));
        // The second save numbers past the first window's item, even though the second window
        // never showed it.
        QCOMPARE(second.label("lblItemNumber"), QStringLiteral("2"));
        QCOMPARE(second.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 2 / 2"));
        // The first window does not learn of the second item until it refreshes.
        QCOMPARE(first.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 1 / 1"));
        first.find<QAction>("mnuRefreshItems")->trigger();
        // The refresh stays on the item the engineer was looking at.
        QCOMPARE(first.find<QLabel>("QuoteDetails_5")->text(), QStringLiteral(" 1 / 2"));
        QCOMPARE(first.label("lblItemNumber"), QStringLiteral("1"));
        // After the refresh, the scroll bar reaches the item saved by the other window.
        first.find<QScrollBar>("ItemScroll")->setValue(2);
        QCOMPARE(first.label("lblItemNumber"), QStringLiteral("2"));
        QVERIFY(boxes.shown.empty());
    }

    void editKeepsTheNumber()
    {
        DemoStore store;
        store.addItem(100, 1);
        store.addItem(200, 4);
        RecordedBoxes boxes;
        OpenManager m(store);
        // The mark is committed before the edit starts, so the save must keep it.
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Roof unit"));
        m.commit("Text2");
        m.startEdit(2);
        // On failure, the text of the last box explains why the save was refused.
        QVERIFY2(m.window.saveItem(QStringLiteral("3")),
                 qPrintable(boxes.shown.empty() ? QString() : boxes.shown.back().text));
        // Still two rows: an edit updates item 2 instead of adding a third row.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem").toInt(), 2);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 2").toInt(), 3);
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem WHERE Item = 2").toString(),
                 QStringLiteral("Roof unit"));
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("2"));
        QVERIFY(!m.window.designing());
    }

    void theAddCycleThroughTheWindows()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        // The opener passes the cycle, the save callback and the closer on to the real design
        // windows, so this test runs the full windows.
        m.window.setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                DesignWindows windows =
                    openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
                return windows;
            });
        // Yes answers the Add New Item confirmation.
        boxes.answers = {MessageAnswer::Yes};
        m.find<QPushButton>("CmdAddItem")->click();
        QVERIFY(m.window.cycle()->quoteMode() && m.window.cycle()->addingItem());
        // The quote manager hides while the design windows are open.
        QVERIFY(!m.window.isVisible());
        frmMain* main = qobject_cast<frmMain*>(m.window.designWindows().main);
        frmCosting* costing = qobject_cast<frmCosting*>(m.window.designWindows().costing);
        QVERIFY(main != nullptr && costing != nullptr);
        // Main must calculate before costing can, since costing works on the main window's result.
        QVERIFY(main->calculate());
        main->findChild<QPushButton*>("cmdcosting")->click();
        QVERIFY(costing->calculate());
        auto* save = costing->findChild<QPushButton*>("CmdAddItem");
        QVERIFY(save->isVisible() && save->isEnabled());
        // In a quote cycle the costing button reads "Save " with a trailing space, and the summary
        // button is hidden.
        QCOMPARE(save->text(), QStringLiteral("Save "));
        QVERIFY(!costing->findChild<QPushButton*>("cmdSummary")->isVisible());

        // The script is set up before the click; it fills 3 into the quantity dialog and presses
        // OK later, while the dialog is modal.
        ModalScript script;
        script.then("Qty", [](QWidget* dialog) {
            dialog->findChild<QLineEdit*>("txtQty")->setText(QStringLiteral("3"));
            pressLater(dialog, "cmdOK");
        });
        // A queued click lets the modal quantity dialog run inside the event loop that QTRY_VERIFY
        // spins; a direct click would block here.
        QMetaObject::invokeMethod(save, "click", Qt::QueuedConnection);
        QTRY_VERIFY(script.finished());
        QTRY_VERIFY(m.window.isVisible());
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem").toInt(), 1);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem").toInt(), 3);
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("1"));
        QCOMPARE(m.label("lblQty"), QStringLiteral("3"));
        // The saved item's coil code label starts with "12HP".
        QVERIFY(m.label("txtCoilCode").startsWith(QStringLiteral("12HP")));
        QVERIFY(!m.window.designing());
        // The design windows are closed after the save, which may happen on a later event.
        QTRY_VERIFY(m.window.designWindows().main == nullptr);
    }

    // An item stored in rating mode with weather-bin payback, straight, vertical,
    // with eliminators: Edit sets every window as it was, the costing "Cal" goes
    // through the bin windows, and Save keeps the item's number.
    void theEditCycleRestoresTheWindowsAndReachesTheBinWindows()
    {
        DemoStore store;
        {
            Quotation quotation(store.definition);
            quotation.setUniqueKey(kKey);
            // Two identical items are stored; the edit opens item 1.
            for (int copy = 0; copy < 2; ++copy) {
                auto item = std::make_shared<Item>();
                item->setHeight(1200);
                item->setWidth(1800);
                item->setAirFlowRate(5);
                item->setFinMaterial("Aluminium");
                item->setFinType_HP("Louvre");
                item->setOptWetBulb(WBorRH::Wet_Bulb);
                item->setOptMode(SELECTorRATE::Rating_Mode);
                item->setDB1(33);
                item->setWB1(27.5);
                item->setDB3(11);
                item->setRows_HP(2);
                item->setFPI_HP(8);
                item->setOptHeatpipeType(Heatpipe::Heat_Pipe_Only);
                item->setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
                item->setOrientation(Orient::Ver);
                item->setEliminators(true);
                item->setCountry_City("Hong Kong");
                item->setOptUseBinData(true);
                item->setEnergyCost(0.12);
                item->setAnnualRunningHours(4000);
                item->setExchangeRate(1.25);
                item->setMargin(40);
                item->setQty(5);
                item->setMark("AHU 7");
                item->setHanding(AirFlowDirection::R);
                item->setRefrigerant(Ref::R22);
                quotation.addItem(item);
            }
        }
        RecordedBoxes boxes;
        OpenManager m(store);
        m.window.setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                return openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
            });
        m.find<QScrollBar>("ItemScroll")->setValue(1);
        // Yes answers the "Edit Item 1" confirmation.
        boxes.answers = {MessageAnswer::Yes};
        m.find<QPushButton>("CmdEdit")->click();
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Are You Sure You Want to Edit Item 1 ?"));
        QVERIFY(m.window.cycle()->editingItem() && m.window.cycle()->quoteMode());
        frmMain* main = qobject_cast<frmMain*>(m.window.designWindows().main);
        frmCosting* costing = qobject_cast<frmCosting*>(m.window.designWindows().costing);
        QVERIFY(main != nullptr && main->isVisible());
        const auto mainBox = [main](const char* name) { return main->findChild<QLineEdit*>(name)->text(); };
        QVERIFY(main->findChild<QRadioButton*>("optRate")->isChecked());
        QVERIFY(main->findChild<QRadioButton*>("optWB")->isChecked());
        QCOMPARE(mainBox("txtDB3"), QStringLiteral("11"));
        QCOMPARE(mainBox("txtWB1"), QStringLiteral("27.5"));
        QCOMPARE(main->findChild<QComboBox*>("cmbRows")->currentText(), QStringLiteral("2"));
        QCOMPARE(main->findChild<QComboBox*>("cmbFPI")->currentText(), QStringLiteral("8"));
        QCOMPARE(main->additionalInformation()->findChild<QLineEdit*>("txtGrossMargin")->text(),
                 QStringLiteral("40"));
        QVERIFY(costing->findChild<QRadioButton*>("optStraight")->isChecked());
        QCOMPARE(costing->findChild<QComboBox*>("cmbVerHor")->currentText(), QStringLiteral("Vertical"));
        QVERIFY(costing->findChild<QCheckBox*>("chkElims")->isChecked());
        // Hong Kong is stored as the list's own entry text; the expected index is 3.
        QCOMPARE(costing->findChild<QComboBox*>("cmbCountry")->currentIndex(), 3);
        // The stored quantity 5 is carried into the cycle.
        QCOMPARE(m.window.quantityText(), QStringLiteral("5"));
        QCOMPARE(costing->findChild<QLineEdit*>("txtannualruncost")->text(), QStringLiteral("4000"));

        // Main is recalculated first, so costing has a result to work on.
        QVERIFY(main->calculate());
        main->findChild<QPushButton*>("cmdcosting")->click();
        QVERIFY(costing->findChild<QRadioButton*>("optBinPayback")->isChecked());
        // The bin windows are installed before the costing calculation, so its "Cal" opens them.
        installBinWindows();
        ModalScript bins;
        // The steps run in order: use the bin data in the selection window, then close the payback
        // window.
        bins.then("frmSelectBinData", [](QWidget* w) { pressLater(w, "cmdUseBinData"); })
            .then("frmBinPayback", [](QWidget* w) { pressLater(w, "cmdClose"); });
        // The calculation is started from the event loop, so the modal bin windows open while
        // QTRY_VERIFY spins it.
        QTimer::singleShot(0, costing, [costing] { costing->calculate(); });
        // On failure, the titles of every box shown are listed.
        QTRY_VERIFY2(bins.finished(), qPrintable(boxes.titles().join(QLatin1Char('|'))));
        QTRY_VERIFY(costing->findChild<QPushButton*>("CmdAddItem")->isEnabled());

        QVERIFY(m.window.saveItem(QStringLiteral("6")));
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem").toInt(), 2);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 1").toInt(), 6);
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem WHERE Item = 1").toString(), QStringLiteral("AHU 7"));
        QVERIFY(store.scalar("SELECT BinData FROM NewItem WHERE Item = 1").toBool());
        // The handing is the quote manager's own column: a save from the windows
        // leaves it as the engineer chose it.
        QCOMPARE(store.scalar("SELECT Handing FROM NewItem WHERE Item = 1").toString(),
                 QStringLiteral("RHS"));
        QVERIFY(m.find<QRadioButton>("Option2")->isChecked());
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("1"));
        QVERIFY(m.window.isVisible());
    }

    void blygoldFinsComeBackInTheFinMaterialBox()
    {
        Item item;
        item.setFinMaterial("Blygold");
        item.setOptWetBulb(WBorRH::Relative_Humidity);
        item.setOptMode(SELECTorRATE::Selection_Mode);
        item.setOptHeatpipeType(Heatpipe::Chilled_Water);
        // Chilled water with an outlet temperature of 13.5 and relative humidity, so the main
        // window's water and RH options are expected to be checked.
        item.setInletWaterTemp(6);
        item.setOutletWaterTemp(13.5);
        item.setFinType_CC("Ripple");
        const DesignWindows windows = openOnItem(item);
        QCOMPARE(windows.main->findChild<QComboBox*>("cmbFinMatCC")->currentText(),
                 QStringLiteral("Blygold"));
        QVERIFY(windows.main->findChild<QRadioButton*>("optWater")->isChecked());
        QVERIFY(windows.main->findChild<QRadioButton*>("OptRH")->isChecked());
        QCOMPARE(windows.main->findChild<QLineEdit*>("txtWoutTemp")->text(), QStringLiteral("13.5"));
        // Ripple is expected at index 1 of the coil fin type list.
        QCOMPARE(windows.main->findChild<QComboBox*>("cmbFinTypeCC")->currentIndex(), 1);
        delete windows.main;
    }

    // The engine stores the weather city's name ("Qatar - Doha"); older rows hold
    // the list's own entry ("Hong Kong"). Either chooses its entry, never London.
    void theItemsLocationChoosesItsCountryEntry_data()
    {
        // The stored location, and the entry of the costing country list it must choose.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("entry");
        QTest::newRow("city name") << QStringLiteral("Qatar - Doha") << QStringLiteral("Qatar");
        QTest::newRow("shared table") << QStringLiteral("Bahrain - Manama") << QStringLiteral("Bahrain");
        QTest::newRow("entry text") << QStringLiteral("Hong Kong") << QStringLiteral("Hong Kong");
        QTest::newRow("same in both") << QStringLiteral("India - Mumbai") << QStringLiteral("India - Mumbai");
        // A location that is not in the list falls back to the London entry.
        QTest::newRow("not in the list")
            << QStringLiteral("Egypt - Cairo") << QStringLiteral("United Kingdom - London");
    }

    void theItemsLocationChoosesItsCountryEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QString, entry);
        Item item;
        item.setFinMaterial("Aluminium");
        item.setOptHeatpipeType(Heatpipe::Heat_Pipe_Only);
        // Only the location is varied; the fin material and unit kind are fixed, so the windows
        // can open.
        item.setCountry_City(stored.toStdString());
        const DesignWindows windows = openOnItem(item);
        QCOMPARE(windows.costing->findChild<QComboBox*>("cmbCountry")->currentText(), entry);
        delete windows.main;
    }

    void quotationTypeShowsUsersForDubaiOnly()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        // The dialog belongs to the window, so its state can be read after it closes.
        QuotationType& dialog = m.window.quotationType();
        ModalScript script;
        bool usersForDubai = false;
        bool usersForUk = true;
        // Visibility is read inside the script, while the dialog is shown, since it is hidden once
        // OK closes it.
        script.then("frmQuoteType", [&](QWidget* w) {
            auto* users = w->findChild<QComboBox*>("cmbUsername");
            usersForDubai = users->isVisible();
            // Index 1 of the users is chosen and activated as the user would; the stored user is
            // expected to be that second name.
            users->setCurrentIndex(1);
            emit users->activated(1);
            // Switching to the UK letter hides the user list; the user chosen for Dubai before the
            // switch stays stored.
            w->findChild<QRadioButton*>("optUK")->setChecked(true);
            usersForUk = users->isVisible();
            pressLater(w, "cmdOK");
        });
        m.window.createQuoteDocument();
        QVERIFY(script.finished());
        QVERIFY(usersForDubai);
        QVERIFY(!usersForUk);
        QVERIFY(dialog.unitedKingdom());
        QCOMPARE(store.scalar("SELECT Username FROM Quotation").toString(), QStringLiteral("Priya Menon"));
        QCOMPARE(m.find<QLineEdit>("Username")->text(), QStringLiteral("Priya Menon"));
        // OK makes the document of the stored quotation, which has no items yet.
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Quotation Document"));
        QCOMPARE(boxes.shown.back().text, QStringLiteral("There are no items with this quote"));
    }

    // Opening the dialog and making a United Kingdom letter leave the quotation's
    // user as it is: the list's first name was stored as the user before.
    void aUnitedKingdomDocumentKeepsTheQuotationsUser()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        ModalScript script;
        // Only the UK option is chosen, so no user is ever activated in the dialog.
        script.then("frmQuoteType", [](QWidget* w) {
            w->findChild<QRadioButton*>("optUK")->setChecked(true);
            pressLater(w, "cmdOK");
        });
        m.window.createQuoteDocument();
        QVERIFY(script.finished());
        // The quotation's user stays empty, and no history row records a change of Username.
        QCOMPARE(store.scalar("SELECT Username FROM Quotation").toString(), QString());
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM QuoteHistory WHERE Field = 'Username'").toInt(), 0);
        QCOMPARE(m.find<QLineEdit>("Username")->text(), QString());
    }

    void viewRowsForTheThreeUnitKinds_data()
    {
        // Outlet water is shown only for chilled water and evaporating temperature only for
        // refrigerant; either coil kind shows the heatpipe as Combi, even with the straight style
        // set.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("outletWater");
        QTest::addColumn<QString>("evaporating");
        QTest::addColumn<QString>("heatpipe");
        QTest::newRow("heat pipe only") << int(Heatpipe::Heat_Pipe_Only) << "n/a"
                                        << "n/a"
                                        << "Straight";
        QTest::newRow("chilled water") << int(Heatpipe::Chilled_Water) << "13.5"
                                       << "n/a"
                                       << "Combi";
        QTest::newRow("refrigerant") << int(Heatpipe::Refrigerant) << "n/a"
                                     << "7"
                                     << "Combi";
    }
    void viewRowsForTheThreeUnitKinds()
    {
        QFETCH(int, unit);
        Item item;
        item.setOptHeatpipeType(static_cast<Heatpipe>(unit));
        item.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
        // Both temperatures are set on every item, so the shown value depends on the unit kind
        // alone.
        item.setOutletWaterTemp(13.5);
        item.setEvaporatingTemp(7);
        item.setItemNo(3);
        item.setMark("AHU 1");
        // Maps each caption to its value; a caption that is not listed reads as an empty string.
        QMap<QString, QString> values;
        for (const ViewRow& row : viewRows(item)) {
            values.insert(row.caption, row.value);
        }
        QTEST(values.value(QStringLiteral("Outlet Water Temp (ºC):")), "outletWater");
        QTEST(values.value(QStringLiteral("Evaporating Temp (ºC):")), "evaporating");
        QTEST(values.value(QStringLiteral("Heatpipe:")), "heatpipe");
        // The orientation was never set; it is expected to read Horizontal.
        QCOMPARE(values.value(QStringLiteral("Orientation:")), QStringLiteral("Horizontal"));
        QCOMPARE(viewCaption(item), QStringLiteral("Item Number: 3 Reference: AHU 1"));
    }

    // Every visible control lies inside its parent and no two labels of the item
    // panel overlap; with QUOTE_MANAGER_PNG set the window is saved there to look at.
    void nothingIsClippedOrOverlapping()
    {
        DemoStore store;
        store.addItem(12345.67, 2, Heatpipe::Chilled_Water);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Sizing and then processing events lets the layouts settle before the geometries are
        // read.
        m.window.adjustSize();
        QApplication::processEvents();
        const QList<QWidget*> controls = m.window.findChildren<QWidget*>();
        for (QWidget* control : controls) {
            // Hidden controls, top-level ones and separate windows have no parent rectangle to fit
            // into.
            if (!control->isVisible() || control->parentWidget() == nullptr || control->isWindow()) {
                continue;
            }
            const QRect inside = control->parentWidget()->rect();
            QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
            if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->wordWrap()) {
                // A label that does not wrap must be at least as wide as its size hint, or its
                // text would be cut.
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            }
        }
        // The window is saved as a picture only when the variable names a file.
        if (const QString png = qEnvironmentVariable("QUOTE_MANAGER_PNG"); !png.isEmpty()) {
            QVERIFY(m.window.grab().save(png));
        }
    }

    // The dialogs of the item commands, each checked for clipped controls and,
    // with QUOTE_MANAGER_PNG set, saved beside the window's picture.
    void dialogsShowEveryControlWhole()
    {
        Item item;
        item.setOptHeatpipeType(Heatpipe::Chilled_Water);
        item.setItemNo(2);
        item.setMark("AHU 2");
        item.setSizes("2510 x 1420 x 650");
        ViewItem view(item);
        QuotationType type;
        // The quantity dialog is built with a check that accepts any text.
        frmQty quantity(QStringLiteral("1"), [](const QString&) { return true; });
        // The deleted-items dialog lists items 3 and 5, with a callback that does nothing.
        DeletedItem deleted({3, 5}, [](const QString&) {});
        const QString png = qEnvironmentVariable("QUOTE_MANAGER_PNG");
        for (QWidget* dialog : std::initializer_list<QWidget*>{&view, &type, &quantity, &deleted}) {
            dialog->adjustSize();
            dialog->show();
            QApplication::processEvents();
            for (QWidget* control : dialog->findChildren<QWidget*>()) {
                if (control->isVisible() && control->parentWidget() != nullptr && !control->isWindow()) {
                    QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                             qPrintable(dialog->objectName() + "/" + control->objectName()));
                }
            }
            if (!png.isEmpty()) {
                // chopped(4) drops the last four characters, meant for ".png", and then each
                // dialog's object name is added to the file name.
                QVERIFY(dialog->grab().save(png.chopped(4) + "-" + dialog->objectName() + ".png"));
            }
            // Each dialog is hidden before the next is shown, so only one is on screen at a time.
            dialog->hide();
        }
    }

    void addGoesThroughTheSplashAndRevealsInfo()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        // The real opener, so the splash screen appears as in normal use.
        m.window.setDesignWindowsOpener(openDesignWindows);
        boxes.answers = {MessageAnswer::Yes};
        m.window.addItem();
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Add New Item"));
        // The Add New Item question defaults to No.
        QCOMPARE(boxes.shown[0].defaultAnswer, MessageAnswer::No);
        frmSplash* splash = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<frmSplash*>(top); found != nullptr && found->isVisible()) {
                splash = found;
            }
        }
        QVERIFY(splash != nullptr);
        // Clicking the splash screen reveals the main design window, with its
        // additional-information button shown.
        QTest::mouseClick(splash, Qt::LeftButton);
        frmMain* main = qobject_cast<frmMain*>(m.window.designWindows().main);
        QTRY_VERIFY(main->isVisible());
        QVERIFY(main->findChild<QPushButton*>("cmdAdditionalInformation")->isVisible());
        QVERIFY(!m.window.isVisible());
        // A new item starts with quantity 1.
        QCOMPARE(m.window.quantityText(), QStringLiteral("1"));
        delete main;
    }

    void closeProgramAsksFirst()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        // No answer is queued, so the question takes its default No and the program goes on.
        m.window.closeProgram();
        QCOMPARE(m.ended, 0);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Are You Sure You Want To Quit ?"));
        QCOMPARE(boxes.shown[0].defaultAnswer, MessageAnswer::No);
        boxes.answers = {MessageAnswer::Yes};
        // With Yes queued, the program-end callback runs exactly once.
        m.window.closeProgram();
        QCOMPARE(m.ended, 1);
    }

    // Two engineers on one quotation: a save over a row the other changed since
    // it was loaded is refused, names who changed what, and the window shows the
    // stored values again; the next save goes through.
    // Two engineers on one quotation: a write over a row the other changed since it
    // was read lists every change of theirs, and the engineer keeps theirs or
    // (confirmed) replaces them with his own. Nothing is reverted silently.
    void aConflictListsTheirChangesAndLetsTheEngineerChoose()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager alice(store);
        OpenManager bob(store);
        // Counts the conflict boxes shown so far by their title.
        const auto conflicts = [&boxes] {
            return std::count_if(boxes.shown.begin(), boxes.shown.end(),
                                 [](const vexa::app::MessageRequest& box) {
                                     return box.title == QStringLiteral("Changed by Another User");
                                 });
        };

        // Names the writer recorded with each change in the history.
        store::setHistoryUser(QStringLiteral("Alice"));
        alice.enter("Text3", QStringLiteral("8"));
        alice.enter("Text5", QStringLiteral("300"));
        store::setHistoryUser(QStringLiteral("Bob"));
        // The second window read the quotation before the first window's writes, so this write of
        // the delivery weeks conflicts.
        bob.enter("Text3", QStringLiteral("10")); // "Keep theirs" is the default answer
        QCOMPARE(conflicts(), 1);
        // The conflict box lists every change the other engineer made since the read, with old and
        // new values, and it shows the rejected "10".
        const vexa::app::MessageRequest& asked = boxes.shown.back();
        QVERIFY(asked.text.contains("The delivery time was not saved."));
        QVERIFY2(asked.text.contains("Alice changed Delivery (working weeks) from \"0\" to \"8\" at "),
                 qPrintable(asked.text));
        QVERIFY(asked.text.contains("Alice changed Freight from \"0\" to \"300\" at "));
        QVERIFY(asked.text.contains("\"10\""));
        QCOMPARE(asked.buttons, MessageButtons::ReplaceMineKeepTheirs);
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("8"));
        // Keeping theirs loads the stored values into the second window: 8 weeks and 300 freight.
        QCOMPARE(bob.box("Text3")->text(), QStringLiteral("8"));
        QCOMPARE(bob.box("Text5")->text(), QStringLiteral("300"));
        // The total follows the reloaded freight: duty is (100 + 300) × 0.07 = 28.
        QCOMPARE(bob.label("Label14"), QStringLiteral("428")); // 100 + 28 duty + 300 freight
        // Once the window is up to date, the same entry is written without another conflict.
        bob.enter("Text3", QStringLiteral("10"));
        QCOMPARE(conflicts(), 1);
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("10"));

        // Alice replaces Bob's value with hers, after confirming with both shown.
        store::setHistoryUser(QStringLiteral("Alice"));
        // The first Yes chooses "Replace with mine"; the second confirms the box showing both
        // values.
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        alice.enter("Text3", QStringLiteral("12"));
        // One more conflict is counted; the confirmation that follows has its own title.
        QCOMPARE(conflicts(), 1 + 1);
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Replace with mine"));
        QVERIFY(boxes.shown.back().text.contains("\"12\""));
        QVERIFY(
            boxes.shown.back().text.contains("Bob changed Delivery (working weeks) from \"8\" to \"10\""));
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("12"));
        QCOMPARE(alice.box("Text3")->text(), QStringLiteral("12"));

        // An item: Alice opens it, Bob renames it, Alice's save is refused. "Keep
        // theirs" (the default) ends her cycle: the quantity dialog closes and
        // nothing of hers is stored.
        alice.startEdit(1);
        // The second engineer renames the item while the first one is designing it.
        store::setHistoryUser(QStringLiteral("Bob"));
        bob.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Bob's AHU"));
        bob.commit("Text2");
        store::setHistoryUser(QStringLiteral("Alice"));
        // saveItem reports true although the design was refused: with "Keep theirs" the cycle
        // ended.
        QVERIFY(alice.window.saveItem(QStringLiteral("3")));
        // A third conflict: two came from the header and this one from the item.
        QCOMPARE(conflicts(), 3);
        QVERIFY(boxes.shown.back().text.contains("Item 1 was not saved."));
        QVERIFY(boxes.shown.back().text.contains("Bob changed Mark from (empty) to \"Bob's AHU\""));
        // The box names the refused design by its quantity, so the engineer knows what was lost.
        QVERIFY(boxes.shown.back().text.contains("your design, quantity 3"));
        QVERIFY(!alice.window.designing());
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem").toInt(), 1);
        QCOMPARE(alice.find<QTextEdit>("Text2")->toPlainText(), QStringLiteral("Bob's AHU"));
        // With the cycle ended there is nothing left to save, so saveItem returns false and the
        // store is unchanged.
        QVERIFY(!alice.window.saveItem(QStringLiteral("3"))); // no cycle: nothing to save
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem").toInt(), 1);

        // "Replace with mine" stores her design over the row as it is now; Bob's
        // mark stays, and the confirmation does not list it as replaced.
        alice.startEdit(1);
        store::setHistoryUser(QStringLiteral("Bob"));
        bob.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Bob's roof AHU"));
        bob.commit("Text2");
        store::setHistoryUser(QStringLiteral("Alice"));
        // Yes to "Replace with mine" and Yes to its confirmation.
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        QVERIFY(alice.window.saveItem(QStringLiteral("4")));
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Replace with mine"));
        const QString confirmation = boxes.shown.back().text;
        // The other engineer's mark is listed under the kept changes, since the item save writes
        // no mark.
        QVERIFY(confirmation.indexOf("Bob's roof AHU") >
                confirmation.indexOf("Their changes kept as they are:"));
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem").toInt(), 4);
        // The quantity is replaced but the renamed mark stays.
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("Bob's roof AHU"));
        QVERIFY(!alice.window.designing());
        // The history user is cleared, so later tests record no name.
        store::setHistoryUser(QString());
    }

    // The save goes to the item the cycle opened, whatever the quote manager shows
    // meanwhile: here item 2, restored from the deleted items while item 1 is
    // being designed.
    void theSaveGoesToTheItemTheCycleOpened()
    {
        DemoStore store;
        store.addItem(100, 1);
        store.addItem(200, 1);
        // Item 2 starts deleted, so it can be restored while item 1 is in a cycle.
        store.scalar("UPDATE NewItem SET Deleted = ? WHERE Item = 2", {true});
        RecordedBoxes boxes;
        OpenManager m(store);
        m.startEdit(1);
        // The restore moves the window to item 2 while the cycle still holds item 1.
        m.window.restoreItem(QStringLiteral("2"));
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("2"));
        // Nor does the quote manager start a second cycle or delete the item
        // being designed.
        m.window.editItem();
        // Another edit is refused while a cycle runs, and the message names the item and the
        // quotation.
        QCOMPARE(boxes.shown.back().text,
                 QStringLiteral("Item 1 of quotation 24017 is being designed. Save it "
                                "or close the design windows before editing another."));
        // Item 1, the one being designed, is shown and then deleted; the deletion is refused as
        // well.
        m.find<QScrollBar>("ItemScroll")->setValue(1);
        m.window.deleteItem();
        QVERIFY(boxes.shown.back().text.endsWith("before deleting it."));

        // The save writes item 1, whatever the window shows, and item 1 stays undeleted.
        QVERIFY(m.window.saveItem(QStringLiteral("9")));
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 1").toInt(), 9);
        QCOMPARE(store.scalar("SELECT Qty FROM NewItem WHERE Item = 2").toInt(), 1);
        QCOMPARE(store.scalar("SELECT Deleted FROM NewItem WHERE Item = 1").toBool(), false);
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("1"));
    }

    // Another engineer deletes the item being designed: the save says so and never
    // writes another item; it is kept as a new item only when the engineer says so.
    void anItemDeletedMeanwhileIsNeverWrittenThroughAnotherNumber()
    {
        DemoStore store;
        store.addItem(100, 1);
        store.addItem(200, 2);
        store.addItem(300, 3);
        RecordedBoxes boxes;
        OpenManager alice(store);
        OpenManager bob(store);
        // Joins the quantities of items 1 to 4; a missing item 4 reads empty, which leaves the
        // trailing space in "1 2 3 ".
        const auto quantities = [&store] {
            QStringList all;
            for (int item = 1; item <= 4; ++item) {
                all << store.scalar("SELECT Qty FROM NewItem WHERE Item = ?", {item}).toString();
            }
            return all.join(QLatin1Char(' '));
        };

        alice.startEdit(2);
        // The second window deletes item 2 through its session while the first window is designing
        // it.
        bob.window.session()->deleteItem(2);
        // Replace with mine, then "No" to a new item, then Keep theirs (the default).
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::No};
        // The answers run out after "No", so the third box takes its default, keeping theirs;
        // saveItem still returns true.
        QVERIFY(alice.window.saveItem(QStringLiteral("8")));
        QCOMPARE(boxes.titles().mid(0, 3),
                 QStringList({QStringLiteral("Changed by Another User"), QStringLiteral("Save as a New Item"),
                              QStringLiteral("Changed by Another User")}));
        QVERIFY(boxes.shown[0].text.contains("Since you opened it, item 2 was deleted:"));
        // Nothing was written: item 2 keeps quantity 2 although it was deleted, and no item 4
        // exists.
        QCOMPARE(quantities(), QStringLiteral("1 2 3 "));
        QVERIFY(!alice.window.designing());

        // Again, and this time kept as a new item: number 4, item 2 stays deleted.
        bob.window.session()->restoreItem(2);
        // The refresh brings the restored item 2 back into the first window before its second
        // edit.
        alice.window.refreshItems();
        alice.startEdit(2);
        bob.window.session()->deleteItem(2);
        boxes.shown.clear();
        // Yes to replacing, then Yes to saving as a new item.
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        QVERIFY(alice.window.saveItem(QStringLiteral("8")));
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Save as a New Item"));
        // The design is stored as new item 4 with quantity 8, and item 2 stays deleted.
        QCOMPARE(quantities(), QStringLiteral("1 2 3 8"));
        QVERIFY(store.scalar("SELECT Deleted FROM NewItem WHERE Item = 2").toBool());
        QCOMPARE(alice.label("lblItemNumber"), QStringLiteral("4"));
    }

    // "Replace with mine" replaces only their change of the field written: the
    // confirmation lists it apart from their other changes, which are kept.
    void replacingWithMineListsTheChangesItKeeps()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager alice(store);
        OpenManager bob(store);
        store::setHistoryUser(QStringLiteral("Bob"));
        // The second engineer changes both the freight and the delivery weeks before the first one
        // writes the freight.
        bob.enter("Text5", QStringLiteral("300"));
        bob.enter("Text3", QStringLiteral("10"));
        store::setHistoryUser(QStringLiteral("Alice"));
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        // The freight write replaces only the other engineer's freight; their delivery weeks stay
        // as they are.
        alice.enter("Text5", QStringLiteral("450"));
        store::setHistoryUser(QString());
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Replace with mine"));
        const QString confirmation = boxes.shown.back().text;
        const qsizetype replaced = confirmation.indexOf(QStringLiteral("Their changes replaced by yours:"));
        const qsizetype kept = confirmation.indexOf(QStringLiteral("Their changes kept as they are:"));
        // Both headings must appear, with the replaced list first.
        QVERIFY2(replaced >= 0 && kept > replaced, qPrintable(confirmation));
        const qsizetype freight =
            confirmation.indexOf(QStringLiteral("Bob changed Freight from \"0\" to \"300\""));
        const qsizetype weeks =
            confirmation.indexOf(QStringLiteral("Bob changed Delivery (working weeks) from \"0\" to \"10\""));
        // The freight change lies between the two headings, and the weeks change after the kept
        // heading.
        QVERIFY(freight > replaced && freight < kept);
        QVERIFY(weeks > kept);
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 450);
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("10"));
        // The kept weeks are loaded into the first window's box.
        QCOMPARE(alice.box("Text3")->text(), QStringLiteral("10"));
    }

    // An item saved over another engineer's change keeps the mark he gave it (a
    // save writes no mark): the confirmation lists his mark as kept, not replaced.
    void replacingAnItemKeepsTheirMarkAndSaysSo()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager alice(store);
        OpenManager bob(store);
        alice.startEdit(1);
        store::setHistoryUser(QStringLiteral("Bob"));
        bob.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Bob's AHU"));
        bob.commit("Text2");
        store::setHistoryUser(QStringLiteral("Alice"));
        boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        // The return value is not checked here; only the confirmation and the stored mark are.
        alice.window.saveItem(QStringLiteral("3"));
        store::setHistoryUser(QString());
        const auto confirmation =
            std::find_if(boxes.shown.begin(), boxes.shown.end(), [](const vexa::app::MessageRequest& box) {
                return box.title == QStringLiteral("Replace with mine");
            });
        // On failure, every box title shown is listed.
        QVERIFY2(confirmation != boxes.shown.end(), qPrintable(boxes.titles().join(QStringLiteral(", "))));
        const qsizetype kept = confirmation->text.indexOf(QStringLiteral("Their changes kept as they are:"));
        QVERIFY2(kept >= 0, qPrintable(confirmation->text));
        QVERIFY(confirmation->text.indexOf(QStringLiteral("Bob changed Mark from (empty) to \"Bob's AHU\"")) >
                kept);
        // Nothing is listed as replaced, since the save changed no field of theirs.
        QVERIFY(!confirmation->text.contains(QStringLiteral("Their changes replaced by yours:")));
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("Bob's AHU"));
    }

    // A conflict lists the first changes of the other engineer in the box and every
    // one in its details once some are left out, so that a re-designed item (some
    // thirty changed columns) does not push the box's buttons off the screen.
    void aLongConflictListsTheFirstChangesAndKeepsEveryOneInTheDetails()
    {
        // Builds count changes to the columns Column1 up to Column{count}, each from empty to its
        // own number.
        const auto changes = [](int count) {
            std::vector<OtherChange> made;
            for (int i = 1; i <= count; ++i) {
                made.push_back({QStringLiteral("Alice"), QStringLiteral("13/12/2026 18:09:59"),
                                QStringLiteral("Column%1").arg(i), QString(), QString::number(i)});
            }
            return made;
        };
        struct Case {
            int changes;
            int listed;
            bool restCounted;
        };
        // Up to 8 changes are all listed; 30 lists the first 8 and counts the other 30 − 8 = 22 as
        // "22 more".
        for (const Case& c : {Case{0, 0, false}, Case{2, 2, false}, Case{8, 8, false}, Case{30, 8, true}}) {
            const OtherChangesText text = otherChangesText(changes(c.changes));
            QCOMPARE(text.listed.count(QStringLiteral(" changed Column")), c.listed);
            QCOMPARE(text.listed.contains(QStringLiteral("22 more")), c.restCounted);
            // Lines are the newlines plus one when the details are not empty; the details hold
            // every change, but only once some are left out of the box.
            QCOMPARE(text.details.count(QLatin1Char('\n')) + (text.details.isEmpty() ? 0 : 1),
                     c.restCounted ? c.changes : 0);
            if (c.changes == 0) {
                // With no changes, the box says that the history does not tell what was changed.
                QCOMPARE(text.listed, QStringLiteral("\n  (the history does not say what was changed)"));
            }
            if (c.restCounted) {
                QVERIFY(text.details.endsWith(
                    QStringLiteral("Alice changed Column30 from (empty) to \"30\" at 13/12/2026 18:09:59")));
            }
        }
    }

    // Long notes in the history leave every heading in sight: the value columns
    // share what the others leave, and "New Value" is never pushed off the tab.
    void theHistoryTabKeepsEveryHeadingInSight()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Two notes of 300 characters each make history rows with long old and new values.
        for (const QChar letter : {QLatin1Char('a'), QLatin1Char('b')}) {
            m.find<QTextEdit>("QuoteNote")->setPlainText(QString(300, letter));
            m.commit("QuoteNote");
        }
        m.find<QTabWidget>("SSTab1")->setCurrentWidget(m.find("History"));
        auto* table = m.find<QTableWidget>("tblHistory");
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            // Each heading's start plus its size hint must fit within the viewport, so no heading
            // is pushed past the right edge.
            QVERIFY2(header->sectionViewportPosition(column) + header->sectionSizeHint(column) <=
                         table->viewport()->width(),
                     qPrintable(table->horizontalHeaderItem(column)->text()));
        }
        QVERIFY(boxes.shown.empty());
    }

    // The History tab lists every recorded change newest first, read again each
    // time it is shown, and cannot be edited.
    void theHistoryTabShowsChangesNewestFirst()
    {
        DemoStore store;
        store.addItem(100, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        store::setHistoryUser(QStringLiteral("Carol"));
        m.enter("Text5", QStringLiteral("450"));
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Plant room \"B\""));
        m.commit("Text2");
        store::setHistoryUser(QString());
        auto* tabs = m.find<QTabWidget>("SSTab1");
        auto* table = m.find<QTableWidget>("tblHistory");
        tabs->setCurrentWidget(m.find("History"));
        // The new item, the freight and the mark each make a row.
        QVERIFY(table->rowCount() >= 3); // the new item, the freight, the mark
        // Column 1 holds the user, column 3 the item number or "Header", column 4 the field's
        // label and column 6 the new value.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Carol"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Mark"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Plant room \"B\""));
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("Header"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("Freight")); // the box's label, not the column
        QCOMPARE(table->item(1, 6)->text(), QStringLiteral("450"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Another change is made on the first tab; showing the history again reads it anew, with
        // the installation change at the top.
        const int rows = table->rowCount();
        tabs->setCurrentIndex(0);
        m.enter("Text4", QStringLiteral("75"));
        tabs->setCurrentWidget(m.find("History"));
        QCOMPARE(table->rowCount(), rows + 1);
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Installation"));
        QVERIFY(boxes.shown.empty());
    }
};

VEXA_QTEST_MAIN(QuoteManagerTest)
#include "QuoteManagerTest.moc"
