// The quote manager on one quotation session: what the window shows is what is
// stored, header edits are written when committed, and no window acts on another
// quotation than its own. Runs on SQLite and, as a second CTest entry, on the
// private PostgreSQL server; two managers on one store stand for two engineers.

#include "app/quotesession/QuotationSession.h"
#include "app/costing/frmCosting.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotemanager/DeletedItem.h"
#include "app/quotemanager/RevisionWindow.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/frmQty.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "app/shell/StartUp.h"
#include "engine/ga/WordDocument.h"
#include "engine/quotestore/ItemQuantity.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/app/quotemanager/DemoStore.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace vexa;
using namespace vexa::app;
using vexa::test::DemoStore;

namespace {

// 100402: a second order of the demo store, quotation 24018.
constexpr int32_t kOtherKey = 100402;

struct OpenManager {
    explicit OpenManager(DemoStore& store, int32_t key = test::kDemoKey) : window(store.definition)
    {
        window.setProgramEnd([this] { ++ended; });
        QVERIFY(window.openQuotation(key));
        window.show();
    }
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
    void commit(const char* name) const
    {
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(find<QWidget>(name), &leaving);
    }
    void enter(const char* name, const QString& text) const
    {
        box(name)->setText(text);
        commit(name);
    }
    frmQuoteManager window;
    int ended = 0;
};

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int historyRows(DemoStore& store, const QString& field)
{
    return store.scalar("SELECT COUNT(*) FROM QuoteHistory WHERE Field = ?", {field}).toInt();
}

// Sets the output folder for documents and keeps other programs closed.
struct DocumentOutput {
    DocumentOutput() : path(qgetenv("PATH"))
    {
        qputenv("ARDELVEXA_OUTPUT_DIR", folder.path().toUtf8());
        qputenv("ARDELVEXA_NO_OPEN", "1");
        qputenv("PATH", "/nonexistent");
    }
    ~DocumentOutput()
    {
        qputenv("PATH", path);
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
    }
    QTemporaryDir folder;
    QByteArray path;
};

} // namespace

class QuotationSessionTest : public QObject {
    Q_OBJECT
private slots:
    // A revision window left open while the quote manager switches quotation: the
    // panel's windows close with their quotation, and a window still holding the old
    // session makes that quotation's document and records it there.
    void aRevisionWindowStaysWithItsQuotation()
    {
        DemoStore store;
        store.addItem(1000, 2);
        store.addItem(5000, 1, Heatpipe::Heat_Pipe_Only, kOtherKey);
        store::issueRevision(store.definition, test::kDemoKey, test::kDemoQuoteNumber);
        DocumentOutput output;
        RecordedBoxes boxes;
        OpenManager m(store);
        const QPointer<RevisionWindow> fromPanel =
            m.window.revisionsPanel().openRevision(QStringLiteral("A"));
        QVERIFY(fromPanel != nullptr);
        auto kept = std::make_unique<RevisionWindow>(
            m.window.session(), store::loadRevision(store.definition, test::kDemoKey, test::kDemoQuoteNumber,
                                                    QStringLiteral("A")));

        QVERIFY(m.window.openQuotation(kOtherKey));
        deleteClosedWindows();
        QVERIFY(fromPanel.isNull());
        QCOMPARE(m.label("txtQuotationNumber"), QStringLiteral("4018"));

        const QString document = kept->makeDocument(true, QString());
        QVERIFY2(document.endsWith(QStringLiteral("/Quotation 4017 Rev A.docx")),
                 qPrintable(document + boxes.titles().join(QStringLiteral(", "))));
        const ga::WordDocument docx = ga::WordDocument::fromTemplate(document.toStdString());
        QCOMPARE(QString::fromStdString(docx.bookmarkText("QuoteNumber")), QStringLiteral("4017 Rev A"));
        QCOMPARE(store::listRevisions(store.definition, test::kDemoKey, test::kDemoQuoteNumber)
                     .front()
                     .documentPath,
                 document);
        QVERIFY(store::listRevisions(store.definition, kOtherKey, 24018).empty());
    }

    // Deleted Items belongs to the quotation it lists: it closes when the quote
    // manager opens another one, so it can never restore that one's item of the same
    // number. A restore that matches no row is reported.
    void deletedItemsCloseWithTheirQuotationAndAMissedRestoreIsReported()
    {
        DemoStore store;
        store.addItem(100, 1);
        store.addItem(200, 1);
        store.addItem(300, 1, Heatpipe::Heat_Pipe_Only, kOtherKey);
        store.addItem(400, 1, Heatpipe::Heat_Pipe_Only, kOtherKey);
        RecordedBoxes boxes;
        OpenManager m(store);
        boxes.answers = {MessageAnswer::Yes};
        m.find<QPushButton>("CmdDelete")->click(); // item 2 of 24017
        m.find<QPushButton>("CmdRestore")->click();
        QPointer<DeletedItem> list = m.window.findChild<DeletedItem*>();
        QVERIFY(list != nullptr && list->isVisible());

        QVERIFY(m.window.openQuotation(kOtherKey));
        deleteClosedWindows();
        QVERIFY(list.isNull());
        const QString deleted =
            QStringLiteral("SELECT Deleted FROM NewItem WHERE PrimaryKey = ? AND Item = 2");
        QVERIFY(store.scalar(deleted, {test::kDemoKey}).toBool());
        QVERIFY(!store.scalar(deleted, {kOtherKey}).toBool());

        boxes.shown.clear();
        m.window.restoreItem(QStringLiteral("9"));
        QCOMPARE(boxes.shown.size(), size_t{1});
        QVERIFY(boxes.shown[0].text.contains("Item 9 was not restored."));
        QVERIFY(boxes.shown[0].text.contains("has no item 9"));
    }

    // Issuing a revision and making a document are this engineer's own writes: the
    // next header edit is not taken for another user's change.
    void afterARevisionAndADocumentTheNextEditIsNoConflict()
    {
        DemoStore store;
        store.addItem(1000, 1);
        DocumentOutput output;
        RecordedBoxes boxes;
        OpenManager m(store);
        m.enter("Text5", QStringLiteral("100"));
        boxes.answers = {MessageAnswer::Yes};
        m.find<QAction>("mnuIssueRevision")->trigger();
        ModalScript script;
        script.then(QStringLiteral("frmQuoteType"), [](QWidget* dialog) { pressLater(dialog, "cmdOK"); });
        m.window.createQuoteDocument();
        QVERIFY(script.finished());
        m.enter("Text5", QStringLiteral("450"));
        m.enter("Text3", QStringLiteral("6"));
        QVERIFY2(!boxes.titles().contains(QStringLiteral("Changed by Another User")),
                 qPrintable(boxes.titles().join(QStringLiteral(", "))));
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 450);
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("6"));
    }

    // Typing writes nothing: one committed edit is one write and one history row.
    void typingWritesOnlyWhenTheEditIsCommitted()
    {
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        auto* mark = m.find<QTextEdit>("Text2");
        mark->setFocus();
        QTest::keyClicks(mark, QStringLiteral("AHU-12 roof"));
        m.box("Text5")->selectAll();
        QTest::keyClicks(m.box("Text5"), QStringLiteral("150"));
        QCOMPARE(historyRows(store, QStringLiteral("Mark")), 0);
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 0);
        QCOMPARE(m.label("Label14"), QStringLiteral("1070")); // the stored freight, 0
        QTest::keyClick(m.box("Text5"), Qt::Key_Return);
        m.commit("Text2");
        QCOMPARE(historyRows(store, QStringLiteral("Mark")), 1);
        QCOMPARE(historyRows(store, QStringLiteral("Carriage")), 1);
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("AHU-12 roof"));
        // 1000 + 81 duty + 150: (1000 + 150) x 0.07 is 80.50000000000001 in binary, so 81
        QCOMPARE(m.label("Label14"), QStringLiteral("1231"));
        // A pause in typing commits too.
        m.box("Text4")->selectAll();
        QTest::keyClicks(m.box("Text4"), QStringLiteral("75"));
        QTRY_COMPARE_WITH_TIMEOUT(store.scalar("SELECT Installation FROM Quotation").toInt(), 75, 5000);
        QCOMPARE(historyRows(store, QStringLiteral("Installation")), 1);
        QVERIFY(boxes.shown.empty());
    }

    void outOfRangeChargesAreRefusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("discount above 100")  << "Text7" << "150" << "Discount must be between 0 to 100";
        QTest::newRow("negative discount")   << "Text7" << "-5"  << "Discount must be between 0 to 100";
        QTest::newRow("negative freight")    << "Text5" << "-1"  << "Freight must not be negative.";
        QTest::newRow("negative install.")   << "Text4" << "-20" << "Installation must not be negative.";
        QTest::newRow("huge freight")        << "Text5" << "99999999999" << "Freight must not be above 2147483647.";
        // clang-format on
    }
    void outOfRangeChargesAreRefusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        m.enter(qPrintable(box), typed);
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(boxes.shown[0].text, message);
        QCOMPARE(m.box(qPrintable(box))->text(), QStringLiteral("0"));
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM QuoteHistory WHERE Item = 0").toInt(), 0);
        QCOMPARE(m.label("Label14"), QStringLiteral("1070"));
    }

    // What is not a number (or not a whole number of weeks) is refused with the
    // box's message, and the box and the store keep the value stored before: read
    // by its leading digits, "abc" was stored as 0 and "7abc" as 7.
    void textThatIsNotANumberIsRefusedAndTheStoredValueKept_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString discount = QStringLiteral("Discount must be between 0 to 100");
        const QString freight = QStringLiteral("Freight must be a number, 0 or more.");
        const QString installation = QStringLiteral("Installation must be a number, 0 or more.");
        const QString weeks = QStringLiteral("Delivery must be a whole number of working weeks, 0 or more.");
        // clang-format off
        QTest::newRow("discount in words")      << "Text7" << "abc"  << discount;
        QTest::newRow("discount after digits")  << "Text7" << "7abc" << discount;
        QTest::newRow("empty discount")         << "Text7" << ""     << discount;
        QTest::newRow("freight in words")       << "Text5" << "abc"  << freight;
        QTest::newRow("freight after digits")   << "Text5" << "7abc" << freight;
        QTest::newRow("empty freight")          << "Text5" << " "    << freight;
        QTest::newRow("installation in words")  << "Text4" << "abc"  << installation;
        QTest::newRow("empty installation")     << "Text4" << ""     << installation;
        QTest::newRow("weeks in words")         << "Text3" << "abc"  << weeks;
        QTest::newRow("weeks after digits")     << "Text3" << "7abc" << weeks;
        QTest::newRow("negative weeks")         << "Text3" << "-3"   << weeks;
        QTest::newRow("part of a week")         << "Text3" << "2.5"  << weeks;
        QTest::newRow("empty weeks")            << "Text3" << ""     << weeks;
        // clang-format on
    }
    void textThatIsNotANumberIsRefusedAndTheStoredValueKept()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DemoStore store;
        store.addItem(1000, 1);
        store.scalar("UPDATE Quotation SET Discount = 10, Carriage = 400, Installation = 50, "
                     "DeliveryWeek = '6'");
        RecordedBoxes boxes;
        OpenManager m(store);
        const QString before = m.box(qPrintable(box))->text();
        QVERIFY(before != QStringLiteral("0"));
        m.enter(qPrintable(box), typed);
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Invalid Entry")});
        QCOMPARE(boxes.shown[0].text, message);
        QCOMPARE(m.box(qPrintable(box))->text(), before);
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM QuoteHistory WHERE Item = 0").toInt(), 0);
        QCOMPARE(store.scalar("SELECT Discount FROM Quotation").toInt(), 10);
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 400);
        QCOMPARE(store.scalar("SELECT Installation FROM Quotation").toInt(), 50);
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("6"));
    }

    // A whole number of weeks is stored as its plain digits; a charge typed with
    // blanks, a sign or a fraction is stored as its whole number.
    void numbersAreStoredAsTheirWholeNumbers()
    {
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        m.enter("Text3", QStringLiteral(" +8 "));
        m.enter("Text5", QStringLiteral(" 250.4 "));
        m.enter("Text7", QStringLiteral("+12.5"));
        QVERIFY(boxes.shown.empty());
        QCOMPARE(store.scalar("SELECT DeliveryWeek FROM Quotation").toString(), QStringLiteral("8"));
        QCOMPARE(m.box("Text3")->text(), QStringLiteral("8"));
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 250);
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("250"));
        QCOMPARE(store.scalar("SELECT Discount FROM Quotation").toInt(), 12); // halves to even
    }

    // A message box takes the focus from the box it is about: leaving the box that
    // way is no second commit, so one refused value gives one message.
    void aMessageThatTakesTheFocusIsShownOnce()
    {
        DemoStore store;
        store.addItem(1000, 1);
        struct FocusTakingBoxes : RecordedBoxes {
            MessageAnswer show(QWidget* parent, const MessageRequest& request) override
            {
                if (left != nullptr) {
                    QFocusEvent leaving(QEvent::FocusOut);
                    QApplication::sendEvent(left, &leaving);
                }
                return RecordedBoxes::show(parent, request);
            }
            QWidget* left = nullptr;
        } boxes;
        OpenManager m(store);
        boxes.left = m.box("Text7");
        m.box("Text7")->setText(QStringLiteral("150"));
        QTest::keyClick(m.box("Text7"), Qt::Key_Return);
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Invalid Entry")});
    }

    // A store outage while typing gives one message for the committed edit, the box
    // is shown as not saved, and the totals and the document keep the stored value.
    void aValueTheStoreRefusedIsShownNotSavedAndNeverReachesTheDocument()
    {
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        store.scalar("ALTER TABLE Quotation RENAME TO QuotationAway");
        m.box("Text5")->selectAll();
        QTest::keyClicks(m.box("Text5"), QStringLiteral("150"));
        QVERIFY(boxes.shown.empty());
        m.commit("Text5");
        store.scalar("ALTER TABLE QuotationAway RENAME TO Quotation");
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Quotation Store Error"));
        QVERIFY(boxes.shown[0].text.contains("The freight charge was not saved."));
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("150"));
        QVERIFY(m.box("Text5")->toolTip().startsWith(QStringLiteral("Not saved: ")));
        QCOMPARE(m.label("Label14"), QStringLiteral("1070"));
        const quotedocs::QuoteDocumentInput input =
            m.window.session()->documentInput(quotedocs::QuoteType::Dubai, std::string());
        QCOMPARE(input.prices.freight, 0.0);
        QCOMPARE(input.prices.totalPrice, 1070.0);
        // A mark the store did not take is shown as not saved as well.
        store.scalar("ALTER TABLE NewItem RENAME TO NewItemAway");
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Roof AHU"));
        m.commit("Text2");
        store.scalar("ALTER TABLE NewItemAway RENAME TO NewItem");
        QVERIFY(m.find<QTextEdit>("Text2")->toolTip().startsWith(QStringLiteral("Not saved: ")));
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QString());
        m.commit("Text2");
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("Roof AHU"));
        QVERIFY(m.find<QTextEdit>("Text2")->toolTip().isEmpty());
        // Leaving the box again, with the store back, saves it.
        m.commit("Text5");
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 150);
        QVERIFY(m.box("Text5")->toolTip().isEmpty());
    }

    // F5 reads the header as well as the items; during an outage it keeps the
    // quotation as shown and says it could not be refreshed.
    void refreshReadsTheHeaderAndSurvivesAnOutage()
    {
        DemoStore store;
        store.addItem(1000, 1);
        store.addItem(500, 2);
        RecordedBoxes boxes;
        OpenManager alice(store);
        OpenManager bob(store);
        bob.enter("Text5", QStringLiteral("300"));
        bob.enter("Text7", QStringLiteral("10"));
        alice.find<QAction>("mnuRefreshItems")->trigger();
        QCOMPARE(alice.box("Text5")->text(), QStringLiteral("300"));
        QCOMPARE(alice.box("Text7")->text(), QStringLiteral("10"));
        QCOMPARE(alice.label("Label14"), QStringLiteral("2247")); // net 1800 + 147 duty + 300
        QVERIFY(boxes.shown.empty());

        store.scalar("ALTER TABLE NewItem RENAME TO NewItemAway");
        alice.find<QAction>("mnuRefreshItems")->trigger();
        store.scalar("ALTER TABLE NewItemAway RENAME TO NewItem");
        QCOMPARE(boxes.shown.size(), size_t{1});
        QVERIFY(boxes.shown[0].text.contains("The quotation could not be refreshed."));
        QCOMPARE(alice.label("QuoteDetails_5"), QStringLiteral(" 2 / 2"));
        QCOMPARE(alice.label("lblExWorksPrice"), QStringLiteral("2000"));
        QCOMPARE(alice.label("Label14"), QStringLiteral("2247"));
    }

    // An edit the store refused during an outage is not dropped by F5: F5 saves it
    // once the store is back, and while it is not, the box keeps it, marked.
    void anEditRefusedDuringAnOutageIsSavedByF5()
    {
        DemoStore store;
        store.addItem(1000, 1);
        store.scalar("UPDATE Quotation SET Carriage = 400");
        RecordedBoxes boxes;
        OpenManager m(store);
        store.scalar("ALTER TABLE Quotation RENAME TO QuotationAway");
        m.enter("Text5", QStringLiteral("777"));
        store.scalar("ALTER TABLE NewItem RENAME TO NewItemAway");
        m.find<QTextEdit>("Text2")->setPlainText(QStringLiteral("Roof AHU"));
        m.commit("Text2");
        QCOMPARE(boxes.shown.size(), size_t{2});
        QVERIFY(boxes.shown[0].text.contains("leave the box or press F5 to save it again"));

        // F5 while the store is still away: both stay shown as not saved.
        m.find<QAction>("mnuRefreshItems")->trigger();
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("777"));
        QVERIFY(m.box("Text5")->toolTip().startsWith(QStringLiteral("Not saved: ")));
        QCOMPARE(m.find<QTextEdit>("Text2")->toPlainText(), QStringLiteral("Roof AHU"));

        store.scalar("ALTER TABLE QuotationAway RENAME TO Quotation");
        store.scalar("ALTER TABLE NewItemAway RENAME TO NewItem");
        boxes.shown.clear();
        m.find<QAction>("mnuRefreshItems")->trigger();
        QVERIFY2(boxes.shown.empty(), qPrintable(boxes.titles().join(QStringLiteral(", "))));
        QCOMPARE(store.scalar("SELECT Carriage FROM Quotation").toInt(), 777);
        QCOMPARE(store.scalar("SELECT Mark FROM NewItem").toString(), QStringLiteral("Roof AHU"));
        QCOMPARE(m.box("Text5")->text(), QStringLiteral("777"));
        QVERIFY(m.box("Text5")->toolTip().isEmpty());
        QCOMPARE(m.find<QTextEdit>("Text2")->toPlainText(), QStringLiteral("Roof AHU"));
        QCOMPARE(m.label("Label14"), QStringLiteral("1901")); // 1000 + 124 duty + 777 freight
    }

    // Tab leaves the multi-line delivery address instead of being typed into it,
    // and goes on through the mark, every item command and the charges.
    void tabMovesThroughEveryControlAndOutOfTheAddress()
    {
        DemoStore store;
        store.addItem(1000, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        m.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m.window));
        m.find<QWidget>("ComCustomers")->setFocus();
        QStringList reached;
        for (int press = 0; press < 13; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached,
                 (QStringList{"Text1", "Text2", "Command1", "CmdAddItem", "CmdEdit", "CmdDelete", "Command3",
                              "CmdRestore", "cmdDuplicate", "cmdCopyItems", "Text7", "Text5", "Text4"}));
        QCOMPARE(m.find<QTextEdit>("Text1")->toPlainText(), QString());
        QCOMPARE(m.find<QTextEdit>("Text2")->toPlainText(), QString());
        QCOMPARE(historyRows(store, QStringLiteral("DeliveryAddress")), 0);
        QVERIFY(boxes.shown.empty());
    }

    // Closing the design window during Add asks to abandon the item and comes back
    // to the quote manager; the program goes on and nothing is saved.
    void closingTheDesignWindowAbandonsTheItem_data()
    {
        QTest::addColumn<bool>("costingWindow");
        QTest::newRow("main window") << false;
        QTest::newRow("costing window") << true;
    }
    void closingTheDesignWindowAbandonsTheItem()
    {
        QFETCH(bool, costingWindow);
        DemoStore store;
        RecordedBoxes boxes;
        OpenManager m(store);
        m.window.setDesignWindowsOpener(
            [](bool, std::shared_ptr<DesignSession> cycle, std::function<void()> onSave, CycleCloser closer) {
                DesignWindows windows =
                    openDesignWindows(false, std::move(cycle), std::move(onSave), std::move(closer));
                return windows;
            });
        boxes.answers = {MessageAnswer::Yes};
        m.find<QPushButton>("CmdAddItem")->click();
        QPointer<frmMain> main = qobject_cast<frmMain*>(m.window.designWindows().main);
        QPointer<frmCosting> costing = qobject_cast<frmCosting*>(m.window.designWindows().costing);
        QVERIFY(main != nullptr && costing != nullptr);
        QWidget* closed = costingWindow ? static_cast<QWidget*>(costing) : static_cast<QWidget*>(main);
        if (costingWindow) {
            QVERIFY(main->calculate());
            main->findChild<QPushButton*>("cmdcosting")->click();
        }
        boxes.answers = {MessageAnswer::No};
        closed->close();
        QCOMPARE(boxes.shown.back().text, QStringLiteral("Abandon this item?"));
        QVERIFY(closed->isVisible());
        QVERIFY(m.window.cycle()->addingItem());
        boxes.answers = {MessageAnswer::Yes};
        closed->close();
        QTRY_VERIFY(m.window.isVisible());
        QCOMPARE(m.ended, 0);
        QVERIFY(!m.window.designing());
        QVERIFY(m.window.designWindows().main == nullptr);
        QTRY_VERIFY(main.isNull());
        QCOMPARE(store.scalar("SELECT COUNT(*) FROM NewItem").toInt(), 0);
    }

    // The telephone and fax are those of the contact listed with the chosen company,
    // whatever was chosen before, and the document goes to the company, contact and
    // numbers the window shows.
    void theDocumentGoesToTheCustomerTheWindowShows()
    {
        constexpr int32_t kDohaKey = 100404; // Qatar Cool Engineering, then Al Noor (contact Anil Menon)
        DemoStore store;
        store.addItem(1000, 1, Heatpipe::Heat_Pipe_Only, kDohaKey);
        DocumentOutput output;
        RecordedBoxes boxes;
        OpenManager m(store, kDohaKey);
        auto* companies = m.find<QComboBox>("ComCustomers");
        const auto choose = [&](int position) {
            companies->setCurrentIndex(position);
            emit companies->activated(position);
        };
        QCOMPARE(m.box("txtTel")->text(), QStringLiteral("+974 4455 0290"));
        for (int twice = 0; twice < 2; ++twice) {
            choose(1);
            QCOMPARE(m.find<QComboBox>("ComContacts")->currentText(), QStringLiteral("Anil Menon"));
            QCOMPARE(m.box("txtTel")->text(), QStringLiteral("+971 4 555 0150"));
            QCOMPARE(m.box("txtFax")->text(), QStringLiteral("+971 4 555 0151"));
        }
        ModalScript script;
        script.then(QStringLiteral("frmQuoteType"), [](QWidget* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("optUK"))->setChecked(true);
            pressLater(dialog, "cmdOK");
        });
        m.window.createQuoteDocument();
        QVERIFY(script.finished());
        const QString document = output.folder.filePath(QStringLiteral("Quotation 4020.docx"));
        QVERIFY2(QFile::exists(document), qPrintable(boxes.titles().join(QStringLiteral(", "))));
        const ga::WordDocument docx = ga::WordDocument::fromTemplate(document.toStdString());
        QCOMPARE(QString::fromStdString(docx.bookmarkText("CompanyName")),
                 QStringLiteral("Al Noor Cooling Systems LLC"));
        QCOMPARE(QString::fromStdString(docx.bookmarkText("ContactName")), QStringLiteral("Anil Menon"));
        QCOMPARE(QString::fromStdString(docx.bookmarkText("Telephone")), m.box("txtTel")->text());
        QCOMPARE(QString::fromStdString(docx.bookmarkText("Fax")), m.box("txtFax")->text());
        QCOMPARE(QString::fromStdString(docx.bookmarkText("AddressLine1")),
                 m.find<QListWidget>("lstAddress")->item(0)->text());
    }

    // The company chosen is the quotation's own: kept with it once, it is chosen
    // again when the quotation is opened, here or in another program, and the
    // document goes to it.
    void theChosenCompanyIsKeptWithTheQuotation()
    {
        constexpr int32_t kDohaKey = 100404; // Qatar Cool Engineering, then Al Noor (contact Anil Menon)
        DemoStore store;
        store.addItem(1000, 1, Heatpipe::Heat_Pipe_Only, kDohaKey);
        RecordedBoxes boxes;
        {
            OpenManager m(store, kDohaKey);
            QCOMPARE(historyRows(store, QStringLiteral("CustomerAccount")), 0); // showing is no choice
            auto* companies = m.find<QComboBox>("ComCustomers");
            for (int twice = 0; twice < 2; ++twice) {
                companies->setCurrentIndex(1);
                emit companies->activated(1);
            }
            QCOMPARE(historyRows(store, QStringLiteral("CustomerAccount")), 1);
        }
        OpenManager again(store, kDohaKey);
        QCOMPARE(again.find<QComboBox>("ComCustomers")->currentIndex(), 1);
        QCOMPARE(again.find<QComboBox>("ComContacts")->currentText(), QStringLiteral("Anil Menon"));
        QCOMPARE(again.box("txtTel")->text(), QStringLiteral("+971 4 555 0150"));
        QCOMPARE(again.window.session()->choice().company, 1);
        QCOMPARE(historyRows(store, QStringLiteral("CustomerAccount")), 1);
        QVERIFY(boxes.shown.empty());
    }

    // A login that may only read opens the quotation as stored, says so, and offers
    // nothing that would change it.
    void aReadOnlyStoreOpensTheQuotationReadOnly()
    {
        DemoStore store;
        store.addItem(1000, 2);
        store.addItem(500, 1);
        RecordedBoxes boxes;
        store::ConnectionDefinition reader = store.definition;
        reader.readOnly = true;
        frmQuoteManager window(reader);
        window.setProgramEnd([] {});
        QVERIFY(window.openQuotation(test::kDemoKey));
        window.show();
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblReadOnly"))->isVisible());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblExWorksPrice"))->text(),
                 QStringLiteral("2500"));
        for (const char* name :
             {"CmdAddItem", "CmdEdit", "CmdDelete", "cmdDuplicate", "Text5", "Text7", "Text2"}) {
            QVERIFY2(!window.findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
        }
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("Command3"))->isEnabled()); // View
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuIssueRevision"))->isEnabled());
        QVERIFY(boxes.shown.empty());

        OpenManager writer(store);
        QVERIFY(!writer.find<QLabel>("lblReadOnly")->isVisible());
        QVERIFY(writer.box("Text5")->isEnabled());
    }

    // The quantity dialog opens with its value selected: typing replaces it, so an
    // engineer who types 3 over the "1" (or over an edited item's 12) gets 3.
    void theQuantityDialogOpensWithItsValueSelected()
    {
        for (const QString& shown : {QStringLiteral("1"), QStringLiteral("12")}) {
            RecordedBoxes boxes;
            QString handed;
            frmQty dialog(shown, [&handed](const QString& quantity) {
                handed = quantity;
                return true;
            });
            dialog.show();
            auto* quantity = dialog.findChild<QLineEdit*>(QStringLiteral("txtQty"));
            QCOMPARE(quantity->selectedText(), shown);
            QTest::keyClicks(quantity, QStringLiteral("3"));
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            QCOMPARE(handed, QStringLiteral("3"));
        }
    }

    void theQuantityIsAWholeNumberFrom1To32767_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved"); // 0: refused
        // clang-format off
        QTest::newRow("one")          << "1"      << 1;
        QTest::newRow("largest")      << " 32767 " << 32767;
        QTest::newRow("plus sign")    << "+3"     << 3;
        QTest::newRow("dashes")       << "--"     << 0;
        QTest::newRow("negative")     << "-2"     << 0;
        QTest::newRow("zero")         << "0"      << 0;
        QTest::newRow("too many")     << "32768"  << 0;
        QTest::newRow("fraction")     << "2.5"    << 0;
        QTest::newRow("words")        << "3 units" << 0;
        QTest::newRow("empty")        << ""       << 0;
        // clang-format on
    }
    void theQuantityIsAWholeNumberFrom1To32767()
    {
        QFETCH(QString, typed);
        QFETCH(int, saved);
        RecordedBoxes boxes;
        QString handed;
        frmQty dialog(typed, [&handed](const QString& quantity) {
            handed = quantity;
            return true;
        });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ardel Vexa"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        if (saved == 0) {
            QVERIFY(handed.isNull());
            QCOMPARE(boxes.shown.size(), size_t{1});
            QCOMPARE(boxes.shown[0].text,
                     QStringLiteral("The quantity must be a whole number from 1 to 32767."));
        } else {
            QVERIFY(boxes.shown.empty());
            QCOMPARE(store::quantityFromText(handed.toStdString()).value_or(0), saved);
        }
    }
};

VEXA_QTEST_MAIN(QuotationSessionTest)

#include "QuotationSessionTest.moc"
