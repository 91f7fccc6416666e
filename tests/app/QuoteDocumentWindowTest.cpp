// The quotation document from the program: its messages, its progress window,
// the saved file, and the sales contacts of the settings.

#include "tests/app/AppTestSupport.h"

#include "app/quotedocs/QuoteDocuments.h"
#include "engine/quotestore/SalesContactSettings.h"

#include <QDir>
#include <QSettings>

using namespace vexa;
using namespace vexa::app;
using vexa::store::salesContacts;
using vexa::store::setSalesContacts;

// Drives createQuoteDocument with no parent window and checks its refusals, the saved document, an
// unwritable output folder and the sales contacts read from the settings.
class QuoteDocumentWindowTest : public QObject {
    Q_OBJECT

    static quotedocs::QuoteDocumentInput quotation(int items, Heatpipe kind = Heatpipe::Heat_Pipe_Only)
    {
        // Builds a quotation numbered 42 with items numbered 1 to items, all of one kind and
        // straight style with quantity 1; zero items gives an empty list.
        quotedocs::QuoteDocumentInput input;
        input.header.quoteNumber = 42;
        for (int n = 1; n <= items; ++n) {
            Item item;
            item.setItemNo(n);
            item.setMark("AHU-" + std::to_string(n));
            item.setOptHeatpipeType(kind);
            item.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
            item.setQty(1);
            input.items.push_back(item);
        }
        // A fixed contact, so the document never depends on the contacts stored in the settings.
        input.contact = quotedocs::SalesContact{"Sales Office", "Sales Office", "", "sales@ardelvexa.ae", ""};
        return input;
    }

    // Searches the top-level widgets for a visible one named Progress, used to prove that the
    // progress window was closed again.
    static bool progressShown()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Progress") && window->isVisible()) {
                return true;
            }
        }
        return false;
    }

private slots:
    void init()
    {
        // The temporary folder is one member for the whole test object, so every test writes into
        // the same folder.
        QVERIFY(m_output.isValid());
        qputenv("ARDELVEXA_OUTPUT_DIR", m_output.path().toUtf8());
        // No PDF in the background while testing the window.
        qputenv("PATH", "/nonexistent");
    }

    // Three refusals, each with its own text and icon: no items, six items with the last changed
    // to another kind, and 202 items against a limit of 201.
    void refusalsShowTheirMessageAndCloseTheProgress_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        // The icon is stored and compared as an int.
        QTest::newRow("no items") << 0 << false << QStringLiteral("There are no items with this quote")
                                  << static_cast<int>(MessageIcon::Information);
        QTest::newRow("mixed kinds") << 6 << true
                                     << QStringLiteral("Please make sure all items are of the same type")
                                     << static_cast<int>(MessageIcon::Critical);
        QTest::newRow("too many") << 202 << false
                                  << QStringLiteral(
                                         "This quotation has 202 items; a quotation document holds at "
                                         "most 201. Split the items over more than one quotation.")
                                  << static_cast<int>(MessageIcon::Critical);
    }
    void refusalsShowTheirMessageAndCloseTheProgress()
    {
        QFETCH(int, items);
        QFETCH(bool, mixed);
        QFETCH(QString, text);
        QFETCH(int, icon);
        quotedocs::QuoteDocumentInput input = quotation(items);
        if (mixed) {
            // Only the last item changes kind, so one differing item is enough to be refused.
            input.items.back().setOptHeatpipeType(Heatpipe::Refrigerant);
        }
        RecordedBoxes boxes;
        // A null parent runs the document without a window.
        const QuoteDocumentOutcome outcome = createQuoteDocument(nullptr, input);
        QVERIFY(outcome.document.isEmpty());
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown.front().text, text);
        QCOMPARE(static_cast<int>(boxes.shown.front().icon), icon);
        QVERIFY(!progressShown());
        // Runs first among the tests that write, so the shared folder is still empty here; a
        // refusal must leave nothing in it.
        QVERIFY(QDir(m_output.path()).isEmpty());
    }

    void theDocumentIsSavedInTheOutputFolder()
    {
        RecordedBoxes boxes;
        const QuoteDocumentOutcome outcome = createQuoteDocument(nullptr, quotation(7));
        QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));
        // The file name pads the quote number to four digits: quote 42 becomes "Quotation
        // 0042.docx" in the output folder.
        QCOMPARE(outcome.document, QDir(m_output.path()).filePath(QStringLiteral("Quotation 0042.docx")));
        QVERIFY(QFile::exists(outcome.document));
        // A successful document shows no box at all.
        QVERIFY(boxes.shown.empty());
        QVERIFY(!progressShown());
    }

    void aFolderThatCannotBeWrittenIsNamed()
    {
        // A plain file stands where a folder is expected, so the output path beneath it cannot be
        // created.
        const QString blocked = m_output.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("ARDELVEXA_OUTPUT_DIR", (blocked + QStringLiteral("/out")).toUtf8());
        RecordedBoxes boxes;
        const QuoteDocumentOutcome outcome = createQuoteDocument(nullptr, quotation(1));
        QVERIFY(outcome.document.isEmpty());
        QCOMPARE(boxes.shown.size(), size_t{1});
        // The message must name the blocking path; the full text is printed when it does not.
        QVERIFY2(boxes.shown.front().text.contains(blocked), qPrintable(boxes.shown.front().text));
        QCOMPARE(boxes.shown.front().icon, MessageIcon::Critical);
    }

    void salesContactsComeFromTheSettingsWithTheProgramsOwnAsDefault()
    {
        // Clearing the Quotation group of the settings makes salesContacts fall back to the
        // program's own list of three, ending with "Sales Office".
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
            .remove(QStringLiteral("Quotation"));
        const auto defaults = salesContacts();
        QCOMPARE(defaults.size(), size_t{3});
        QCOMPARE(defaults.back().userName, std::string("Sales Office"));

        // Three contacts are stored: one without a display name, and one whose display name
        // carries spaces on both sides.
        setSalesContacts(
            {{"amira", "Amira Saleh", "Area Manager", "a.saleh@ardelvexa.ae", "+971 50 100 2000"},
             {"ghost", "", "", "nobody@ardelvexa.ae", ""},
             {"omar", " Omar Haddad ", "", "o.haddad@ardelvexa.ae", ""}});
        const auto configured = salesContacts();
        // The contact without a display name is dropped, leaving two.
        QCOMPARE(configured.size(), size_t{2});
        QCOMPARE(configured.front().displayName, std::string("Amira Saleh"));
        // The surrounding spaces of the display name are trimmed when it is read back.
        QCOMPARE(configured.back().displayName, std::string("Omar Haddad"));
    }

private:
    QTemporaryDir m_output;
};

VEXA_QTEST_MAIN(QuoteDocumentWindowTest)
#include "QuoteDocumentWindowTest.moc"
