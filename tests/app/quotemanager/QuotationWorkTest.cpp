/*
 * Tests that drive the quote manager window against a DemoStore database and check both what its
 * labels show and what the store then holds. Each test builds its own store and opens a
 * frmQuoteManager on it through OpenManager. RecordedBoxes collects the message boxes raised and
 * can hold the answers to give, and ModalScript runs a handler when a named modal dialog comes up.
 * Results are read back through named child controls and through single-value SQL queries on the
 * store. cleanup resets the shared quote opener and deletes register windows, so nothing a test
 * leaves open is found by the next test.
 */
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/CopyItemsDialog.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/register/QuoteOpener.h"
#include "app/register/RegisterModel.h"
#include "app/register/RegisterWindow.h"
#include "app/shell/StartUp.h"
#include "engine/quotestore/QuotationStatus.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/app/quotemanager/DemoStore.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>

using namespace vexa;
using namespace vexa::app;
using vexa::test::DemoStore;

namespace {

constexpr int32_t kKey = store::kDemoOrderKey;
// Quotation number of kKey, as it appears in the messages checked below.
constexpr int32_t kQuoteNumber = 24017;
// Second quotation of the store. Items added under this key belong to it, and it is the one copied
// from and switched to.
constexpr int32_t kOtherKey = 100402;
constexpr int32_t kOtherNumber = 24018;

// Opens a frmQuoteManager on the store's definition at the given key and shows it. ok keeps the
// result of openQuotation so each test can check it.
struct OpenManager {
    explicit OpenManager(DemoStore& store, int32_t key = kKey) : window(store.definition)
    {
        // The program-end callback is replaced by a no-op.
        window.setProgramEnd([] {});
        // Design windows are opened through openDesignWindows with its first argument fixed to
        // false, whatever flag the window passes.
        window.setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                DesignWindows windows =
                    openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
                return windows;
            });
        ok = window.openQuotation(key);
        window.show();
    }
    // Looks a child up by object name. qFatal stops the run when the name is missing, so a renamed
    // control fails loudly instead of being dereferenced as null.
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
    // Free text of the shown item, read from the Text2 editor.
    QString mark() const { return find<QTextEdit>("Text2")->toPlainText(); }

    // Declared before ok, so it is built first and the constructor body can use it.
    frmQuoteManager window;
    bool ok = false;
};

// Every visible quote manager of the program.
std::vector<frmQuoteManager*> quoteManagers()
{
    std::vector<frmQuoteManager*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* manager = qobject_cast<frmQuoteManager*>(top); manager != nullptr && manager->isVisible()) {
            found.push_back(manager);
        }
    }
    return found;
}

// Deletes every top-level RegisterWindow, hidden or not. topLevelWidgets returns a list, so
// deleting while looping does not disturb the loop.
void closeRegisters()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<RegisterWindow*>(top) != nullptr) {
            delete top;
        }
    }
}

} // namespace

class QuotationWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function. The last test reaches quoteOpener() and a
    // register window, so both are cleared here.
    void cleanup()
    {
        setQuoteOpener(nullptr);
        closeRegisters();
    }

    // Each row gives the stored status, how many days ago it was written, the lost reason, the
    // expected status label, whether a valid-until date shows, and whether the reason label is
    // visible.
    void statusShowsAsTheRegisterShowsIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("daysAgo"); // when it was written
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<bool>("reasonShown");
        // clang-format off
        QTest::newRow("new quotation")      << "Draft"  << 0   << ""      << "Draft"   << false << false;
        QTest::newRow("issued today")       << "Issued" << 0   << ""      << "Issued"  << true  << false;
        // Written 400 days ago and still Issued, the quotation is shown as Expired. The next row,
        // also 400 days old but Won, stays Won.
        QTest::newRow("issued, past date")  << "Issued" << 400 << ""      << "Expired" << true  << false;
        QTest::newRow("won never expires")  << "Won"    << 400 << ""      << "Won"     << true  << false;
        QTest::newRow("lost with a reason") << "Lost"   << 400 << "Price" << "Lost"    << true  << true;
        // clang-format on
    }
    // Checks that a status written straight to the store is shown the way the register shows it.
    void statusShowsAsTheRegisterShowsIt()
    {
        QFETCH(QString, stored);
        QFETCH(int, daysAgo);
        QFETCH(QString, reason);
        // The first OpenManager is destroyed at the end of its block, so the status is written
        // before the tested window opens.
        DemoStore store;
        {
            OpenManager first(store); // makes the header
        }
        // daysAgo 0 gives today, and 400 gives 400 days before today.
        const QDate written = QDate::currentDate().addDays(-daysAgo);
        // Issued first, so that Won and Lost carry the date it gave.
        if (stored != QLatin1String("Draft")) {
            store::writeStatus(store.definition, kKey, kQuoteNumber, store::QuoteStatus::Issued, {}, written);
        }
        // statusFromName is dereferenced, so every stored name in the data rows must be one it
        // knows.
        store::writeStatus(store.definition, kKey, kQuoteNumber, *store::statusFromName(stored), reason,
                           written);
        // Created before the window opens, so any box raised while opening is caught and the final
        // check can see it.
        RecordedBoxes boxes;
        OpenManager m(store);
        QVERIFY(m.ok);
        QTEST(m.label("lblStatus"), "shown");
        const QString validUntil = m.label("lblValidUntil");
        QFETCH(bool, dated);
        // A dated row expects the written date plus validDays(), in dd/MM/yyyy form. A Draft shows
        // "not issued" instead.
        QCOMPARE(validUntil, dated
                                 ? written.addDays(store::validDays()).toString(QStringLiteral("dd/MM/yyyy"))
                                 : QStringLiteral("not issued"));
        QTEST(m.find<QLabel>("lblLostReason")->isVisible(), "reasonShown");
        // The label text equals the stored reason even while hidden; rows with no reason expect it
        // empty.
        QCOMPARE(m.label("lblLostReason"), reason);
        QVERIFY(boxes.shown.empty());
    }

    // A status chosen in the dialog is stored as soon as OK is accepted. A refused reason leaves
    // the dialog open with a message.
    void statusChangesAreWrittenAtOnceAndRefusalsShown()
    {
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        ModalScript script;
        script.then("frmQuotationStatus", [&boxes](QWidget* dialog) {
            dialog->findChild<QComboBox*>("cmbStatus")->setCurrentText(QStringLiteral("Lost"));
            auto* reason = dialog->findChild<QComboBox*>("cmbReason");
            // One character longer than kLostReasonLength, so the store refuses it.
            reason->setEditText(QString(store::kLostReasonLength + 1, QLatin1Char('x')));
            dialog->findChild<QPushButton*>("cmdOK")->click();
            // Refused: the message says what failed and the dialog stays for a shorter reason.
            QCOMPARE(boxes.shown.size(), size_t(1));
            QVERIFY(boxes.shown[0].text.contains(QStringLiteral("Setting quotation 24017 to Lost")));
            QVERIFY(boxes.shown[0].text.contains(QStringLiteral("at most 60")));
            QVERIFY(dialog->isVisible());
            reason->setEditText(QStringLiteral("Lost to a competitor"));
            // The valid reason is accepted through pressLater, which closes the dialog and lets
            // click() on cmdStatus return.
            pressLater(dialog, "cmdOK");
        });
        m.find<QPushButton>("cmdStatus")->click();
        QVERIFY(script.finished());
        QCOMPARE(m.label("lblStatus"), QStringLiteral("Lost"));
        QCOMPARE(m.label("lblLostReason"), QStringLiteral("Lost to a competitor"));
        QVERIFY(m.find<QLabel>("lblLostReason")->isVisible());
        QCOMPARE(store.scalar("SELECT Status FROM Quotation WHERE PrimaryKey = ?", {kKey}).toString(),
                 QStringLiteral("Lost"));
        // Two OK presses, but only one Status history row: the refused reason wrote nothing.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM QuoteHistory WHERE Field = 'Status'").toInt(), 1);

        // Won clears the reason from the display as well as from the store.
        script.then("frmQuotationStatus", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("cmbStatus")->setCurrentText(QStringLiteral("Won"));
            pressLater(dialog, "cmdOK");
        });
        m.find<QPushButton>("cmdStatus")->click();
        QCOMPARE(m.label("lblStatus"), QStringLiteral("Won"));
        QVERIFY(!m.find<QLabel>("lblLostReason")->isVisible());
        QVERIFY(m.window.isVisible());

        // A status changed elsewhere (the register) shows after Refresh Items.
        store::writeStatus(store.definition, kKey, kQuoteNumber, store::QuoteStatus::Issued);
        m.find<QAction>("mnuRefreshItems")->trigger();
        QCOMPARE(m.label("lblStatus"), QStringLiteral("Issued"));
    }

    // Duplicating the shown item adds it as the last item, with the same shown values and a marked
    // copy of its text.
    void duplicateShowsTheCopyUnderTheNextNumber()
    {
        DemoStore store;
        store.addItem(1000, 2, Heatpipe::Chilled_Water);
        store.addItem(2000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        // Moves the item scroll. The duplicate is made of the item this shows, and shownBefore
        // captures that item's labels.
        m.find<QScrollBar>("ItemScroll")->setValue(1);
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("AHU-1 roof"));
        const QStringList shownBefore = {m.label("txtCoilCode"), m.label("lblHeatpipe"), m.label("lblQty"),
                                         m.label("lblExWorkPriceItem"), m.label("txtTubes")};
        m.find<QPushButton>("cmdDuplicate")->click();
        // On failure the first box's text is printed, so an unexpected refusal can be read.
        QVERIFY2(boxes.shown.empty(), qPrintable(boxes.shown.empty() ? QString() : boxes.shown[0].text));
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("3"));
        // The item counter reads current / total with a leading space: the copy is item 3 of 3.
        QCOMPARE(m.label("QuoteDetails_5"), QStringLiteral(" 3 / 3"));
        // The copy's free text is the original's with " (copy)" added.
        QCOMPARE(m.mark(), QStringLiteral("AHU-1 roof (copy)"));
        const QStringList shownAfter = {m.label("txtCoilCode"), m.label("lblHeatpipe"), m.label("lblQty"),
                                        m.label("lblExWorkPriceItem"), m.label("txtTubes")};
        QCOMPARE(shownAfter, shownBefore);
        // The quotation total, checked as 6000, includes the copied item.
        QCOMPARE(m.label("lblExWorksPrice"), QStringLiteral("6000"));
        QCOMPARE(store.scalar("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ?", {kKey}).toInt(), 3);
    }

    // Copies ticked items of another quotation, found by search in frmCopyItems, into the open
    // quotation.
    void copyItemsBringsTheTickedItemsOfAnotherQuotation()
    {
        DemoStore store;
        store.addItem(500, 1);
        store.addItem(1500, 2, Heatpipe::Heat_Pipe_Only, kOtherKey);
        store.addItem(2500, 3, Heatpipe::Heat_Pipe_Only, kOtherKey);
        store.addItem(3500, 4, Heatpipe::Heat_Pipe_Only, kOtherKey);
        RecordedBoxes boxes;
        OpenManager m(store);
        ModalScript script;
        QStringList listed;
        script.then("frmCopyItems", [&listed](QWidget* window) {
            auto* dialog = qobject_cast<CopyItemsDialog*>(window);
            dialog->findChild<QLineEdit*>("txtSearch")->setText(QStringLiteral("dubai mall"));
            dialog->search();
            auto* table = dialog->findChild<QTableView*>("tblQuotations");
            // The search text leaves exactly one quotation listed, and selecting it fills lstItems
            // with that quotation's three items.
            QCOMPARE(table->model()->rowCount(), 1);
            table->selectRow(0);
            auto* items = dialog->findChild<QListWidget*>("lstItems");
            for (int index = 0; index < items->count(); ++index) {
                listed << items->item(index)->text();
            }
            // Items are ticked out of list order, while the checks after the dialog expect list
            // order.
            items->item(2)->setCheckState(Qt::Checked);
            items->item(0)->setCheckState(Qt::Checked);
            pressLater(dialog, "cmdOK");
        });
        m.find<QPushButton>("cmdCopyItems")->click();
        QVERIFY(script.finished());
        QVERIFY2(boxes.shown.empty(), qPrintable(boxes.shown.empty() ? QString() : boxes.shown[0].text));
        QCOMPARE(listed.size(), 3);
        // Each listed line starts with a number, then coil details and a price with two decimals.
        QCOMPARE(listed[1], QStringLiteral("2    12HP 10. 4- 20Tx 1200  £2500.00"));
        // Copied in list order under this quotation's next numbers; the first is shown.
        QCOMPARE(m.label("lblItemNumber"), QStringLiteral("2"));
        QCOMPARE(m.label("lblExWorkPriceItem"), QStringLiteral("1500"));
        QCOMPARE(m.label("QuoteDetails_5"), QStringLiteral(" 2 / 3"));
        // The third item in the list (3500) lands as item 3, after the first (1500) took item 2.
        QCOMPARE(store.scalar("SELECT ExWorksPrice FROM NewItem WHERE PrimaryKey = ? AND Item = 3", {kKey})
                     .toDouble(),
                 3500.0);
        // The source quotation keeps all three of its items.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ?", {kOtherKey}).toInt(), 3);
    }

    // Duplicate and Copy Items each refuse with a message when there is nothing to work on or an
    // item cycle is open.
    void copiesAreRefusedWithNothingChosenOrWhileDesigning()
    {
        DemoStore store;
        store.addItem(1500, 2, Heatpipe::Heat_Pipe_Only, kOtherKey);
        RecordedBoxes boxes;
        OpenManager m(store);
        m.find<QPushButton>("cmdDuplicate")->click();
        // The quotation has no items of its own yet, so Duplicate has nothing to copy.
        QCOMPARE(boxes.shown.back().text, QStringLiteral("There is no item to duplicate."));

        ModalScript script;
        script.then("frmCopyItems", [&boxes](QWidget* dialog) {
            dialog->findChild<QPushButton*>("cmdOK")->click();
            // OK with no quotation selected is refused first. After a row is selected, OK with
            // nothing ticked is refused with a second message.
            QCOMPARE(boxes.shown.back().text, QStringLiteral("Choose the quotation to copy items from."));
            dialog->findChild<QTableView*>("tblQuotations")->selectRow(0);
            dialog->findChild<QPushButton*>("cmdOK")->click();
            QCOMPARE(boxes.shown.back().text, QStringLiteral("Tick the items to copy."));
            QVERIFY(dialog->isVisible());
            pressLater(dialog, "cmdCancel");
        });
        m.find<QPushButton>("cmdCopyItems")->click();
        QVERIFY(script.finished());
        // Cancel leaves the open quotation without items.
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ?", {kKey}).toInt(), 0);

        // An open item cycle holds the design windows: copies wait for it.
        store.addItem(700, 1);
        // refreshItems loads the item just added, so editItem has an item to design.
        m.window.refreshItems();
        // Yes is the answer held for the next question box.
        boxes.answers = {MessageAnswer::Yes};
        m.window.editItem();
        QVERIFY(m.window.designWindows().main != nullptr);
        const size_t before = boxes.shown.size();
        m.window.duplicateShownItem();
        m.window.copyItemsFrom();
        // Each of the two calls raises one box and copies nothing. The last box names the item
        // being designed and its quotation.
        QCOMPARE(boxes.shown.size(), before + 2);
        QCOMPARE(boxes.shown.back().text,
                 QStringLiteral("Item 1 of quotation 24017 is being designed. Save it or "
                                "close the design windows before copying items."));
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ?", {kKey}).toInt(), 1);
        // Deletes the design main window that editItem opened.
        delete m.window.designWindows().main;
    }

    // The program's start opens one quote manager. The register opened from its menu switches that
    // same manager to another quotation, and refuses unknown orders and any switch while an item
    // is designed.
    void quotationsOpensTheRegisterAndItsOpenSwitchesTheOneQuoteManager()
    {
        DemoStore store;
        {
            OpenManager other(store, kOtherKey);
        } // its header makes it a quotation of the register
        RecordedBoxes boxes;
        // Started as the program would be, with a QUOTEID argument. A null result and exactly one
        // visible manager are expected.
        QCOMPARE(startProgram({"ArdelVexa", "/QUOTEID=100401"}), nullptr);
        QCOMPARE(quoteManagers().size(), size_t(1));
        frmQuoteManager* manager = quoteManagers().front();
        manager->findChild<QAction*>("mnuQuotations")->trigger();
        RegisterWindow* registerWindow = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<RegisterWindow*>(top); found != nullptr && found->isVisible()) {
                registerWindow = found;
            }
        }
        QVERIFY(registerWindow != nullptr);
        // The two opened quotations and the three orders of the demo never opened.
        QCOMPARE(registerWindow->model()->rowCount(), 5);
        auto* table = registerWindow->findChild<QTableView*>("tblQuotations");
        // Rows are searched by unique key, so the test does not depend on the register's sort
        // order.
        for (int row = 0; row < 5; ++row) {
            if (registerWindow->model()->row(row).uniqueKey == kOtherKey) {
                table->selectRow(row);
            }
        }
        registerWindow->openSelected();
        // Still exactly one visible manager, the same object, now on the other quotation.
        QCOMPARE(quoteManagers(), std::vector<frmQuoteManager*>{manager});
        QCOMPARE(manager->quoteNumber(), kOtherNumber);
        // The number label shows 4018 for quotation 24018.
        QCOMPARE(manager->findChild<QLabel*>("txtQuotationNumber")->text(), QStringLiteral("4018"));
        QVERIFY(boxes.shown.empty());

        // Asked for again, the register comes forward, not a second one.
        manager->findChild<QAction*>("mnuQuotations")->trigger();
        int registers = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            registers += qobject_cast<RegisterWindow*>(top) != nullptr && top->isVisible() ? 1 : 0;
        }
        QCOMPARE(registers, 1);

        // An order the store cannot give leaves the quotation shown.
        quoteOpener()(4711, registerWindow);
        QCOMPARE(boxes.shown.size(), size_t(1));
        QVERIFY(boxes.shown[0].text.contains(QStringLiteral("Order 4711 could not be opened.")));
        QCOMPARE(manager->quoteNumber(), kOtherNumber);

        // While an item is designed the quotation does not change under it.
        store.addItem(900, 1, Heatpipe::Heat_Pipe_Only, kOtherKey);
        manager->refreshItems();
        // The started manager gets the same design-window opener that OpenManager installs.
        manager->setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                DesignWindows windows =
                    openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
                return windows;
            });
        boxes.answers = {MessageAnswer::Yes};
        manager->editItem();
        QVERIFY(manager->designWindows().main != nullptr);
        // Asking for kKey while the other quotation's item is in design is refused with a message.
        quoteOpener()(kKey, registerWindow);
        QVERIFY(boxes.shown.back().text.contains(QStringLiteral("is being designed")));
        // The quotation picked is named by its number, as the register lists it.
        QVERIFY2(boxes.shown.back().text.startsWith(
                     QStringLiteral("Quotation %1 cannot be opened while an item of quotation %2 is")
                         .arg(test::kDemoQuoteNumber)
                         .arg(kOtherNumber)),
                 qPrintable(boxes.shown.back().text));
        QCOMPARE(manager->quoteNumber(), kOtherNumber);
        delete manager->designWindows().main;
        // The manager was made by startProgram, not by an OpenManager, so the test deletes it
        // itself.
        delete manager;
    }
};

#include "QuotationWorkTest.moc"

VEXA_QTEST_MAIN(QuotationWorkTest)
