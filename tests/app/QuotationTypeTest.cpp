// The "Quotation Type" dialog's user list: the sales contacts who sign the Dubai
// letters, one list shared with the letter.

#include "tests/app/AppTestSupport.h"

#include "app/quotemanager/QuotationType.h"
#include "engine/quotedocs/SalesContacts.h"
#include "engine/quotestore/SalesContactSettings.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

Q_DECLARE_METATYPE(std::vector<vexa::quotedocs::SalesContact>)

using namespace vexa;
using namespace vexa::app;
using vexa::store::salesContacts;
using vexa::store::setSalesContacts;

class QuotationTypeTest : public QObject {
    Q_OBJECT

    static QStringList listed(QuotationType& dialog)
    {
        auto* users = dialog.findChild<QComboBox*>(QStringLiteral("cmbUsername"));
        QStringList names;
        for (int i = 0; i < users->count(); ++i) {
            names << users->itemText(i);
        }
        return names;
    }

private slots:
    void init()
    {
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
            .remove(QStringLiteral("Quotation"));
    }

    void theListIsTheSalesContactsOfTheSettings_data()
    {
        QTest::addColumn<std::vector<quotedocs::SalesContact>>("configured");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none configured: the program's own")
            << std::vector<quotedocs::SalesContact>{}
            << QStringList{QStringLiteral("Rashid Hamdan"), QStringLiteral("Priya Menon"),
                           QStringLiteral("Sales Office")};
        QTest::newRow("the office's, in their order")
            << std::vector<quotedocs::SalesContact>{{"omar", "Omar Haddad", "", "o.haddad@ardelvexa.ae", ""},
                                                    {"amira", "Amira Saleh", "Area Manager",
                                                     "a.saleh@ardelvexa.ae", "+971 50 100 2000"}}
            << QStringList{QStringLiteral("omar"), QStringLiteral("amira")};
        QTest::newRow("no user name: chosen by the display name")
            << std::vector<quotedocs::SalesContact>{{"", "Amira Saleh", "", "a.saleh@ardelvexa.ae", ""}}
            << QStringList{QStringLiteral("Amira Saleh")};
    }
    void theListIsTheSalesContactsOfTheSettings()
    {
        QFETCH(std::vector<quotedocs::SalesContact>, configured);
        QFETCH(QStringList, names);
        if (!configured.empty()) {
            setSalesContacts(configured);
        }
        QuotationType dialog;
        QCOMPARE(listed(dialog), names);
        // Every name offered signs the letter as itself: none falls back to another
        // contact (a name without a contact signed as "Sales Office").
        const std::vector<quotedocs::SalesContact> contacts = salesContacts();
        for (const QString& name : names) {
            const quotedocs::SalesContact signer = quotedocs::salesContactFor(contacts, name.toStdString());
            QCOMPARE(QString::fromStdString(signer.userName), name);
            QCOMPARE(QString::fromStdString(quotedocs::contactBookmarks(signer).front().text),
                     QString::fromStdString(signer.displayName));
        }
    }

    void choosingAUserHandsOverItsName()
    {
        QuotationType dialog;
        QStringList chosen;
        dialog.setUserChosen([&chosen](const QString& name) { chosen << name; });
        auto* users = dialog.findChild<QComboBox*>(QStringLiteral("cmbUsername"));
        users->setCurrentIndex(1);
        emit users->activated(1);
        QCOMPARE(chosen, QStringList{QStringLiteral("Priya Menon")});

        // A quotation whose user is no sales contact (a name of an older list) is
        // shown the first one, which then signs its Dubai letter and becomes the
        // quotation's user, once; opening the dialog hands over nothing.
        chosen.clear();
        dialog.selectUser(QStringLiteral("Technical Sales"));
        QCOMPARE(users->currentText(), QStringLiteral("Rashid Hamdan"));
        QCOMPARE(chosen, QStringList());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(chosen, QStringList{QStringLiteral("Rashid Hamdan")});
        dialog.selectUser(QStringLiteral(" Sales Office "));
        QCOMPARE(users->currentText(), QStringLiteral("Sales Office"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(chosen, QStringList{QStringLiteral("Rashid Hamdan")}); // already the quotation's
    }

    // A United Kingdom letter names no user: making one leaves the quotation's
    // user as it was (it used to store the list's first name).
    void aUnitedKingdomLetterLeavesTheUserAsItIs()
    {
        QuotationType dialog;
        QStringList chosen;
        dialog.setUserChosen([&chosen](const QString& name) { chosen << name; });
        int made = 0;
        dialog.setOk([&made] { ++made; });
        for (const QString& user : {QString(), QStringLiteral("Technical Sales")}) {
            dialog.selectUser(user);
            dialog.findChild<QRadioButton*>(QStringLiteral("optUK"))->setChecked(true);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        }
        QCOMPARE(made, 2);
        QCOMPARE(chosen, QStringList());
    }
};

VEXA_QTEST_MAIN(QuotationTypeTest)
#include "QuotationTypeTest.moc"
