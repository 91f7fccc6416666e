// The quotation register window on an embedded store in a temporary data folder:
// the list, its filters and counts, sorting, opening a quotation, a new quotation,
// and a store that cannot be reached.

#include "app/register/RegisterWindow.h"
#include "app/designsession/DesignSession.h"
#include "app/register/NewQuotationDialog.h"
#include "app/register/QuotationStatusDialog.h"
#include "app/register/QuoteOpener.h"
#include "app/register/RegisterModel.h"
#include "app/shell/StartUp.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/NewQuotation.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/StoreConnection.h"
#include "tests/app/AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTableView>

#include <algorithm>
#include <functional>

using namespace vexa::app;
namespace store = vexa::store;

// Every slot shares the one store seeded in initTestCase, and QtTest runs the slots in the order
// written, so later slots see what earlier ones wrote: the new-quotation slot makes four rows for
// the file menu slot, and the status slot leaves Hospital issued.
class RegisterWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    // Connection to the store in the temporary data folder, filled once the folder variable is
    // set.
    store::ConnectionDefinition m_definition;
    // Keys the quote opener set in initTestCase received, in the order they were opened.
    std::vector<int32_t> m_opened;
    // Key of the Hospital quotation, which has no items and is the one the status dialog slot
    // changes.
    int32_t m_hospital = 0;

    // Creates a quotation for the project and company with contact Ann, then adds items each of
    // quantity one at the given price, marked AHU-1, AHU-2 and so on, and returns its unique key;
    // for example 1000 with 2 items makes a total of 2000.
    int32_t raise(const char* project, const char* company, double price, int items)
    {
        const store::NewQuotation created = store::createQuotation(
            m_definition,
            {QLatin1String(project), {{{}, QLatin1String(company), QStringLiteral("Ann")}}, {}});
        // Items go in through a Quotation opened on the key just created, not through the creation
        // call.
        vexa::Quotation quotation(m_definition);
        quotation.setUniqueKey(created.uniqueKey);
        for (int index = 0; index < items; ++index) {
            auto item = std::make_shared<vexa::Item>();
            item->setMark("AHU-" + std::to_string(index + 1));
            item->setQty(1);
            item->setExWorksPrice_UK(price);
            item->setHanding(vexa::AirFlowDirection::L);
            item->setRefrigerant(vexa::Ref::R22);
            quotation.addItem(item);
        }
        return created.uniqueKey;
    }

    static int rows(RegisterWindow& window) { return window.model()->rowCount(); }
    // Text of the label under the list giving the number of quotations and the summed total.
    static QString counts(RegisterWindow& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("lblCounts"))->text();
    }

private slots:
    void initTestCase()
    {
        // The data folder must be set before connectionFromSettings reads the settings, and
        // removing the driver variable keeps an outside setting from choosing the driver.
        qputenv("ARDELVEXA_DATA_DIR", m_data.path().toUtf8());
        qunsetenv("ARDELVEXA_DB_DRIVER");
        m_definition = store::connectionFromSettings();
        store::initialiseStore(m_definition);
        // Seeds three quotations totalling 2250: Riverside at 2 x 1000, the percent-and-apostrophe
        // one at 1 x 250, Hospital with nothing.
        raise("Riverside Offices", "Acme Air", 1000, 2);
        // The percent sign, underscore and apostrophes give the search slot text that has to be
        // matched as written.
        const int32_t lost = raise("100% fresh_air plant", "O'Brien & Sons", 250, 1);
        m_hospital = raise("Hospital", "Acme Air", 0, 0);
        // Only this quotation gets a stored status; the other two list as Draft.
        store::writeStatus(m_definition, lost, 2, store::QuoteStatus::Lost, QStringLiteral("Price"));
        // Opening a quotation here only records its key.
        setQuoteOpener([this](int32_t key, QWidget*) { m_opened.push_back(key); });
    }

    void cleanupTestCase() { setQuoteOpener(nullptr); }

    void listsEveryQuotationWithCountsAndTotal()
    {
        RegisterWindow window;
        // 2000 + 250 + 0 gives the total of 2250.00.
        QCOMPARE(rows(window), 3);
        QCOMPARE(counts(window), QStringLiteral("3 quotations, total 2250.00"));
        // Rows come newest first: Hospital, raised last, heads the list, and Riverside, raised
        // first, is row 2 with its 2 items.
        const QModelIndex first = window.model()->index(0, RegisterModel::Project);
        QCOMPARE(first.data().toString(), QStringLiteral("Hospital"));
        QCOMPARE(window.model()->index(2, RegisterModel::Items).data().toString(), QStringLiteral("2"));
        QCOMPARE(window.model()->index(1, RegisterModel::Status).data().toString(), QStringLiteral("Lost"));
    }

    void searchStatusAndDatesFilterTheList()
    {
        RegisterWindow window;
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        search->setText(QStringLiteral("ACME"));
        // ACME matches both Acme Air rows whatever the case.
        QTRY_COMPARE(rows(window), 2); // follows the text after a pause
        search->setText(QStringLiteral("%"));
        // The percent sign matches only the project containing one, so it is not taken as a
        // wildcard.
        QTRY_COMPARE(rows(window), 1);
        QCOMPARE(counts(window), QStringLiteral("1 quotation, total 250.00"));
        // The quote and the words after it are searched as text and match nothing.
        search->setText(QStringLiteral("' OR 1=1 --"));
        QTRY_COMPARE(rows(window), 0);
        search->clear();
        QTRY_COMPARE(rows(window), 3);

        // The status filter applies at once, so a plain QCOMPARE is enough; Draft gives 2 because
        // only the lost quotation has a status stored.
        window.findChild<QComboBox*>(QStringLiteral("cmbStatus"))->setCurrentText(QStringLiteral("Lost"));
        QCOMPARE(rows(window), 1);
        window.findChild<QComboBox*>(QStringLiteral("cmbStatus"))->setCurrentText(QStringLiteral("Draft"));
        QCOMPARE(rows(window), 2);

        // All quotations were created today, so a start date of tomorrow excludes every one once
        // chkFrom is ticked.
        window.findChild<QDateEdit*>(QStringLiteral("dtFrom"))->setDate(QDate::currentDate().addDays(1));
        QCOMPARE(rows(window), 2); // the date counts only when ticked
        window.findChild<QCheckBox*>(QStringLiteral("chkFrom"))->setChecked(true);
        QCOMPARE(rows(window), 0);
    }

    void columnsSortAndOpenHandsOverTheOrderKey()
    {
        RegisterWindow window;
        auto* table = window.findChild<QTableView*>(QStringLiteral("tblQuotations"));
        // Riverside's 2000 is the largest total.
        table->sortByColumn(RegisterModel::Total, Qt::DescendingOrder);
        QCOMPARE(window.model()->index(0, RegisterModel::Project).data().toString(),
                 QStringLiteral("Riverside Offices"));
        // Acme, Acme, then O'Brien in ascending order puts O'Brien in row 2.
        table->sortByColumn(RegisterModel::Company, Qt::AscendingOrder);
        QCOMPARE(window.model()->index(2, RegisterModel::Company).data().toString(),
                 QStringLiteral("O'Brien & Sons"));

        m_opened.clear();
        // With no row selected, Open hands over nothing and both Open and Status stay disabled.
        window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        QVERIFY(m_opened.empty()); // nothing selected
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdStatus"))->isEnabled());
        table->selectRow(2);
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdStatus"))->isEnabled());
        window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        // The model itself reports the sorted order, so row 2 of the model is the row shown third.
        QCOMPARE(m_opened, std::vector<int32_t>{window.model()->row(2).uniqueKey});
    }

    void aNewQuotationIsWrittenAndTheDialogChecksItsProject()
    {
        // Message boxes are checked through the titles and texts boxes records.
        RecordedBoxes boxes;
        NewQuotationDialog dialog(m_definition, nullptr);
        auto* company = dialog.findChild<QComboBox*>(QStringLiteral("cmbCompany"));
        // Acme Air and O'Brien & Sons, each listed once though Acme has two quotations.
        QCOMPARE(company->count(), 2); // the directory's companies
        // A company typed that is not in the list.
        company->setEditText(QStringLiteral("Fresh Co"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        // OK with an empty project raises one box and leaves the dialog not accepted.
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Project details missing")});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.findChild<QLineEdit*>(QStringLiteral("txtProject"))->setText(QStringLiteral("Depot"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Quote number 4 follows the three seeded; the one added account is Fresh Co.
        QCOMPARE(dialog.created().quoteNumber, 4);
        QCOMPARE(dialog.created().addedAccounts.size(), 1);

        RegisterWindow window;
        // With a reachable store New is shown.
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdNew"))->isHidden());
        QCOMPARE(rows(window), 4);
        QCOMPARE(window.model()->index(0, RegisterModel::Company).data().toString(),
                 QStringLiteral("Fresh Co"));
    }

    void aServerThatCannotBeReachedIsReportedAndNewIsHidden()
    {
        RecordedBoxes boxes;
        // A PostgreSQL connection through a socket folder that does not exist, so listing fails.
        store::ConnectionDefinition server;
        server.driver = QStringLiteral("QPSQL");
        server.server = QStringLiteral("/nonexistent-socket-folder");
        server.database = QStringLiteral("ArdelVexa");
        RegisterWindow window(server, nullptr);
        QCOMPARE(rows(window), 0);
        QCOMPARE(boxes.shown.size(), size_t(1));
        QVERIFY(boxes.shown.front().text.contains(QStringLiteral("Listing the quotations failed on")));
        // New is hidden when the store cannot be reached.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdNew"))->isHidden());

        // Coming forward again reads the list again without a box each time.
        for (int time = 0; time < 2; ++time) {
            // Two activations show that repeated reads add no box after the first.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&window, &activate);
        }
        QCOMPARE(boxes.shown.size(), size_t(1));
        QCOMPARE(counts(window),
                 QStringLiteral("0 quotations, total 0.00 (not read again: the store cannot be reached)"));
    }

    // A list once read stays through an outage, on F5 and on coming forward alike,
    // and says it was not read again; it is read again once the store is back.
    void anOutageKeepsTheListLastReadMarkedAsNotReadAgain()
    {
        // Runs SQL on a separate connection; renaming the Quotation table makes listing fail while
        // the store itself stays open.
        const auto run = [this](const QString& sql) {
            store::StoreConnection connection(m_definition, QStringLiteral("test"));
            connection.run(sql, {});
        };
        RecordedBoxes boxes;
        RegisterWindow window;
        const int listed = rows(window);
        QVERIFY(listed > 0);
        const QString before = counts(window);
        run(QStringLiteral("ALTER TABLE Quotation RENAME TO QuotationAway"));
        // The window's only shortcut is F5, as the last slot checks; this failed read shows the
        // one box.
        emit window.findChild<QShortcut*>()->activated();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        // The table is renamed back before any QCOMPARE, which returns on failure and would
        // otherwise leave later slots without it.
        run(QStringLiteral("ALTER TABLE QuotationAway RENAME TO Quotation"));
        QCOMPARE(boxes.shown.size(), size_t(1)); // F5's; coming forward says it under the list
        // The rows read before the outage are kept.
        QCOMPARE(rows(window), listed);
        QCOMPARE(counts(window), before + QStringLiteral(" (not read again: the store cannot be reached)"));
        // F5 with the table back reads again and drops the suffix.
        emit window.findChild<QShortcut*>()->activated();
        QCOMPARE(counts(window), before);
    }

    // Project takes the room the other columns leave: in the window's first size
    // that is enough for a project's name and the column's heading.
    void theProjectColumnShowsItsNamesWhole()
    {
        RegisterWindow window;
        // Column widths are settled only once the window is shown and exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<QTableView*>(QStringLiteral("tblQuotations"));
        // The width needed is the largest of the heading's hint and every Project cell's hint.
        int widest = table->horizontalHeader()->sectionSizeHint(RegisterModel::Project);
        for (int row = 0; row < rows(window); ++row) {
            widest = std::max(
                widest, table->sizeHintForIndex(window.model()->index(row, RegisterModel::Project)).width());
        }
        QVERIFY2(table->columnWidth(RegisterModel::Project) >= widest,
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(table->columnWidth(RegisterModel::Project)).arg(widest)));
    }

    void theMainWindowsFileMenuOpensTheRegister()
    {
        // The main window as the program builds it: the shell opens the register for it.
        const std::unique_ptr<QWidget> built(
            openDesignWindows(false, std::make_shared<DesignSession>(), {}).main);
        QWidget& main = *built;
        QAction* quotations = main.findChild<QAction*>(QStringLiteral("mnuQuotations"));
        QVERIFY(quotations != nullptr);
        QCOMPARE(quotations->text(), QStringLiteral("Quotations..."));
        quotations->trigger();
        auto* window = main.findChild<RegisterWindow*>(QStringLiteral("frmRegister"));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        // Four rows: the three seeded plus Depot from the new-quotation slot.
        QCOMPARE(window->model()->rowCount(), 4);
    }

    void theStatusDialogRefusesALongReasonAndIssuesWithADate()
    {
        RecordedBoxes boxes;
        // Hospital has no stored status, so the dialog starts at Draft.
        QuotationStatusDialog dialog(m_definition, m_hospital, 3, nullptr);
        auto* status = dialog.findChild<QComboBox*>(QStringLiteral("cmbStatus"));
        auto* reason = dialog.findChild<QComboBox*>(QStringLiteral("cmbReason"));
        QCOMPARE(status->currentText(), QStringLiteral("Draft"));
        // The reason is enabled only for Lost.
        QVERIFY(!reason->isEnabled());
        status->setCurrentText(QStringLiteral("Lost"));
        QVERIFY(reason->isEnabled());
        // 61 characters, one more than the 60 the box says are kept.
        reason->setEditText(QString(61, QLatin1Char('x')));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(boxes.shown.size(), size_t(1));
        QVERIFY(boxes.shown.front().text.contains(QStringLiteral("at most 60 are kept")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A refused OK writes nothing to the store.
        QCOMPARE(store::readStatus(m_definition, m_hospital, 3).stored, store::QuoteStatus::Draft);

        reason->setEditText(QStringLiteral("Spec changed"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(store::readStatus(m_definition, m_hospital, 3).lostReason, QStringLiteral("Spec changed"));
        // A saved reason joins the list of lost reasons offered.
        QVERIFY(store::lostReasons(m_definition).contains(QStringLiteral("Spec changed")));

        QuotationStatusDialog again(m_definition, m_hospital, 3, nullptr);
        again.findChild<QComboBox*>(QStringLiteral("cmbStatus"))->setCurrentText(QStringLiteral("Issued"));
        again.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        // Issuing sets validity 30 days from today and clears the lost reason.
        const store::StatusRecord issued = store::readStatus(m_definition, m_hospital, 3);
        QCOMPARE(issued.stored, store::QuoteStatus::Issued);
        QCOMPARE(issued.validUntil, QDate::currentDate().addDays(30));
        QCOMPARE(issued.lostReason, QString());
    }

    // Another program's item shows when the window comes forward or on F5, and the
    // quotation chosen stays chosen.
    void whatIsStoredSinceShowsWhenTheWindowComesForwardOrOnF5()
    {
        RegisterWindow window;
        auto* table = window.findChild<QTableView*>(QStringLiteral("tblQuotations"));
        // Descending by project gives Riverside, Hospital, Depot, then the one starting with a
        // digit, so row 1 is Hospital.
        table->sortByColumn(RegisterModel::Project, Qt::DescendingOrder);
        QCOMPARE(window.model()->index(0, RegisterModel::Project).data().toString(),
                 QStringLiteral("Riverside Offices"));
        const int32_t riverside = window.model()->row(0).uniqueKey;
        table->selectRow(1);
        const int32_t chosen = window.model()->row(1).uniqueKey;
        auto* f5 = window.findChild<QShortcut*>();
        QVERIFY(f5 != nullptr);
        QCOMPARE(f5->key(), QKeySequence(Qt::Key_F5));

        // The same check runs once by coming forward and once by F5.
        const std::function<void()> refreshes[] = {[&window] {
                                                       QEvent activate(QEvent::WindowActivate);
                                                       QApplication::sendEvent(&window, &activate);
                                                   },
                                                   [f5] { emit f5->activated(); }};
        double total = window.model()->sumOfTotals();
        for (const auto& refresh : refreshes) {
            const QString before = counts(window);
            // The item is added through a separate Quotation, not the window, so the window learns
            // of it only on a refresh.
            vexa::Quotation quotation(m_definition);
            quotation.setUniqueKey(riverside);
            auto item = std::make_shared<vexa::Item>();
            item->setMark("AHU-9");
            item->setQty(1);
            item->setExWorksPrice_UK(100);
            item->setHanding(vexa::AirFlowDirection::L);
            item->setRefrigerant(vexa::Ref::R22);
            quotation.addItem(item);
            // Nothing reads the list again before a refresh.
            QCOMPARE(counts(window), before); // read only when asked

            refresh();
            total += 100;
            // Each pass adds 100 to Riverside, so the summed total climbs by 100 per refresh.
            QCOMPARE(window.model()->sumOfTotals(), total);
            const QModelIndexList selected = table->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            // The selection is checked by key, so it has to follow the same quotation across the
            // new read.
            QCOMPARE(window.model()->row(selected.front().row()).uniqueKey, chosen);
        }
    }
};

VEXA_QTEST_MAIN(RegisterWindowTest)
#include "RegisterWindowTest.moc"
