// The quote manager's revisions: issuing from the menu, the Revisions tab, the
// read-only revision window and the document made from a revision. Runs on SQLite
// and, as a second CTest entry, on the private PostgreSQL server.

#include "app/quotemanager/RevisionWindow.h"
#include "app/common/HelpWindow.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "engine/ga/WordDocument.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"
#include "tests/app/quotemanager/DemoStore.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

using namespace vexa;
using namespace vexa::app;
using vexa::test::DemoStore;

namespace {

// Opens the demo quotation in a manager window built on the store's definition and shows it. The
// program-end action is replaced by one that does nothing. A failed open is recorded as a test
// failure.
struct OpenManager {
    explicit OpenManager(DemoStore& store) : window(store.definition)
    {
        window.setProgramEnd([] {});
        QVERIFY(window.openQuotation(test::kDemoKey));
        window.show();
    }
    // Looks up the Revisions tab's table by object name. Gives null if no child has that name.
    QTableWidget* list() const { return window.findChild<QTableWidget*>(QStringLiteral("tblRevisions")); }
    frmQuoteManager window;
};

// Controls a user could change a value with: none may be enabled in a read-only window.
QStringList enabledEditors(QWidget* window)
{
    QStringList names;
    // The generic lambda takes one widget list and a predicate that says whether that kind of
    // widget is editable. It adds "ClassName objectName" for each enabled, editable widget, so a
    // failure message names the offending control.
    auto collect = [&](const auto& editors, auto editable) {
        for (QWidget* editor : editors) {
            if (editor->isEnabled() && editable(editor)) {
                names << QString::fromLatin1(editor->metaObject()->className()) + QLatin1Char(' ') +
                             editor->objectName();
            }
        }
    };
    collect(window->findChildren<QLineEdit*>(),
            [](QWidget* w) { return !static_cast<QLineEdit*>(w)->isReadOnly(); });
    collect(window->findChildren<QTextEdit*>(),
            [](QWidget* w) { return !static_cast<QTextEdit*>(w)->isReadOnly(); });
    collect(window->findChildren<QPlainTextEdit*>(),
            [](QWidget* w) { return !static_cast<QPlainTextEdit*>(w)->isReadOnly(); });
    collect(window->findChildren<QAbstractSpinBox*>(),
            [](QWidget* w) { return !static_cast<QAbstractSpinBox*>(w)->isReadOnly(); });
    // A combo box counts whenever it is enabled, because it has no read-only mode of its own.
    collect(window->findChildren<QComboBox*>(), [](QWidget*) { return true; });
    // Buttons count only when they are checkable and enabled. Plain push buttons such as Close
    // stay allowed.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && button->isEnabled()) {
            names << QStringLiteral("checkable ") + button->objectName();
        }
    }
    // Tables count even when disabled if they have any edit trigger, since the trigger alone lets
    // a cell be edited.
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        if (table->editTriggers() != QAbstractItemView::NoEditTriggers) {
            names << QStringLiteral("editable table ") + table->objectName();
        }
    }
    return names;
}

} // namespace

class RevisionWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Issuing asks first and changes nothing on No. Each Yes issues the next letter: A, then B.
    void issueRevisionAsksThenNamesTheLetter()
    {
        DemoStore store;
        store.addItem(1000, 2);
        store.addItem(500, 1);
        RecordedBoxes boxes;
        OpenManager m(store);
        QAction* issue = m.window.findChild<QAction*>(QStringLiteral("mnuIssueRevision"));
        QVERIFY(issue != nullptr);

        // The recorded boxes answer each box shown with the next answer in the list. One No is
        // enough for the single Yes/No question.
        boxes.answers = {MessageAnswer::No};
        issue->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].buttons, MessageButtons::YesNo);
        QVERIFY2(boxes.shown[0].text.startsWith(QStringLiteral("Issue revision A of quotation 4017?")),
                 qPrintable(boxes.shown[0].text));
        // After a No the store lists no revisions and the quotation keeps its Draft status.
        QVERIFY(store::listRevisions(store.definition, test::kDemoKey, test::kDemoQuoteNumber).empty());
        QLabel* status = m.window.findChild<QLabel*>(QStringLiteral("lblStatus"));
        QCOMPARE(status->text(), QStringLiteral("Draft"));

        boxes.answers = {MessageAnswer::Yes};
        issue->trigger();
        QCOMPARE(boxes.shown.back().title, QStringLiteral("Issue Revision"));
        QCOMPARE(boxes.shown.back().text, QStringLiteral("Revision A issued"));
        // The first revision issues the draft, and the quote details say so at once.
        QCOMPARE(status->text(), QStringLiteral("Issued"));
        boxes.answers = {MessageAnswer::Yes};
        // Calls the panel directly instead of the menu action. The letter it returns is the one
        // just issued.
        QCOMPARE(m.window.revisionsPanel().issueRevision(), QStringLiteral("B"));
        QCOMPARE(boxes.shown.back().text, QStringLiteral("Revision B issued"));

        QTableWidget* list = m.list();
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("B"));
        // Column 3 shows 2, which matches the two items added.
        QCOMPARE(list->item(1, 3)->text(), QStringLiteral("2"));
        // Column 4 is the total: 1000 x 2 + 500 x 1 = 2500.00.
        QCOMPARE(list->item(1, 4)->text(), QStringLiteral("2500.00"));
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Revision A is frozen with one item of 1000 x 2. After it is issued, the live quotation gets
    // a 15 discount and a 700 item. The revision window must still show discount 0 and a single
    // row of 2000.00.
    void aRevisionOpensReadOnlyWithItsFrozenValues()
    {
        DemoStore store;
        store.addItem(1000, 2);
        QCOMPARE(store::issueRevision(store.definition, test::kDemoKey, test::kDemoQuoteNumber),
                 QStringLiteral("A"));
        RecordedBoxes boxes;
        OpenManager m(store);
        // These changes come after the issue, so they must not reach the revision's window.
        m.window.session()->setHeader(HeaderField::Discount, QStringLiteral("15"));
        store.addItem(700, 1);

        RevisionWindow* window = m.window.revisionsPanel().openRevision(QStringLiteral("A"));
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Quotation 4017 Rev A (read only)"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblDiscount"))->text(), QStringLiteral("0"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Issued"));
        auto* items = window->findChild<QTableWidget*>(QStringLiteral("tblItems"));
        QCOMPARE(items->rowCount(), 1);
        QCOMPARE(items->item(0, 5)->text(), QStringLiteral("2000.00"));
        const QStringList editors = enabledEditors(window);
        QVERIFY2(editors.isEmpty(), qPrintable(editors.join(QStringLiteral(", "))));

        // Viewing an item opens a modal dialog. The script step records its title and presses
        // cmdClose from the event loop, which lets viewItem return. finished() confirms that the
        // step ran.
        ModalScript script;
        QString viewTitle;
        script.then(QStringLiteral("ViewItem"), [&](QWidget* view) {
            viewTitle = view->windowTitle();
            pressLater(view, "cmdClose");
        });
        window->viewItem(0);
        QVERIFY(script.finished());
        QVERIFY2(viewTitle.endsWith(QStringLiteral("Quotation 4017 Rev A")), qPrintable(viewTitle));

        // The window's only shortcut is expected to be the standard help key. Emitting activated
        // stands in for the user pressing it.
        auto* f1 = window->findChild<QShortcut*>();
        QVERIFY(f1 != nullptr);
        QCOMPARE(f1->key(), QKeySequence(QKeySequence::HelpContents));
        emit f1->activated();
        HelpWindow* help = nullptr;
        // The help window may appear only after pending events run, so the check is retried until
        // it succeeds or times out.
        QTRY_VERIFY((help = window->findChild<HelpWindow*>()) != nullptr);
        QCOMPARE(help->browser()->source().toString(), QStringLiteral("qrc:/help/revisions.html"));
        QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Quotation revisions"));
        window->close();
    }

    void theDocumentOfARevisionIsMadeFromItAndRecordedOnIt()
    {
        DemoStore store;
        store.addItem(1000, 2);
        store::issueRevision(store.definition, test::kDemoKey, test::kDemoQuoteNumber);
        store.addItem(700, 1);
        QTemporaryDir output;
        // Documents are written into the temporary folder and are not opened afterwards. PATH
        // points at a folder that does not exist while the document is made, so no outside program
        // on the machine can be found. PATH is restored straight after.
        qputenv("ARDELVEXA_OUTPUT_DIR", output.path().toUtf8());
        qputenv("ARDELVEXA_NO_OPEN", "1");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        RecordedBoxes boxes;
        OpenManager m(store);
        RevisionWindow* window = m.window.revisionsPanel().openRevision(QStringLiteral("A"));
        const QString document = window->makeDocument(true, QString());
        qputenv("PATH", path);
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
        // On failure the message lists the titles of any message boxes shown while the document
        // was made.
        QVERIFY2(!document.isEmpty(), qPrintable(boxes.titles().join(QStringLiteral(", "))));
        QVERIFY2(document.endsWith(QStringLiteral("/Quotation 4017 Rev A.docx")), qPrintable(document));
        const ga::WordDocument docx = ga::WordDocument::fromTemplate(document.toStdString());
        // The QuoteNumber bookmark carries the revision letter, as the file name does.
        QCOMPARE(QString::fromStdString(docx.bookmarkText("QuoteNumber")), QStringLiteral("4017 Rev A"));
        QCOMPARE(QString::fromStdString(docx.bookmarkText("Mark2")), QString());

        const auto revisions = store::listRevisions(store.definition, test::kDemoKey, test::kDemoQuoteNumber);
        // The first listed revision records both the document's path and its file hash. The
        // window's label shows the same path.
        QCOMPARE(revisions.front().documentPath, document);
        QCOMPARE(revisions.front().documentHash, store::fileHash(document));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblDocument"))->text(), document);
        window->close();
        // After the window closes, the Revisions tab's column 5 shows the path recorded on
        // revision A.
        QCOMPARE(m.list()->item(0, 5)->text(), document);
    }

    // A document made from the live quotation after revision A is issued is named with the plain
    // number. It is logged in the history under the Document field and is not recorded on revision
    // A.
    void aDocumentOfTheLiveQuotationKeepsThePlainNumberAndIsInTheHistory()
    {
        DemoStore store;
        store.addItem(1000, 2);
        store::issueRevision(store.definition, test::kDemoKey, test::kDemoQuoteNumber);
        QTemporaryDir output;
        qputenv("ARDELVEXA_OUTPUT_DIR", output.path().toUtf8());
        qputenv("ARDELVEXA_NO_OPEN", "1");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        RecordedBoxes boxes;
        OpenManager m(store);
        ModalScript script;
        // The quote-type dialog is answered with the optUK choice and OK.
        script.then(QStringLiteral("frmQuoteType"), [](QWidget* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("optUK"))->setChecked(true);
            pressLater(dialog, "cmdOK");
        });
        m.window.createQuoteDocument();
        qputenv("PATH", path);
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
        QVERIFY(script.finished());
        // The path is built from the expected name, because createQuoteDocument returns nothing
        // this test reads.
        const QString document = output.filePath(QStringLiteral("Quotation 4017.docx"));
        QVERIFY2(QFile::exists(document), qPrintable(boxes.titles().join(QStringLiteral(", "))));
        const ga::WordDocument docx = ga::WordDocument::fromTemplate(document.toStdString());
        QCOMPARE(QString::fromStdString(docx.bookmarkText("QuoteNumber")), QStringLiteral("4017"));
        const auto history = store::loadHistory(store.definition, test::kDemoKey);
        QCOMPARE(QString::fromStdString(history.back().field), QStringLiteral("Document"));
        QCOMPARE(QString::fromStdString(history.back().newValue.value_or("")), document);
        // Revision A's document path stays empty because the live document does not belong to it.
        QVERIFY(store::listRevisions(store.definition, test::kDemoKey, test::kDemoQuoteNumber)
                    .front()
                    .documentPath.isEmpty());
    }
};

VEXA_QTEST_MAIN(RevisionWindowTest)

#include "RevisionWindowTest.moc"
