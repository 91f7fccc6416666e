#include "tests/engine/quotestore/ItemSamples.h"

#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreConnection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <clocale>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

// The second process of the concurrent numbering test: adds COUNT items to the
// quotation of order KEY in the store that the ARDELVEXA_DB_* / DATA_DIR
// variables name, each through Quotation::addItem.
int addItems(int32_t key, int count)
{
    try {
        vexa::Quotation quotation;
        quotation.setUniqueKey(key);
        for (int index = 0; index < count; ++index) {
            quotation.addItem(std::make_shared<vexa::Item>(vexa::test::sampleItem()));
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "add-items: " << e.what() << "\n";
        return 1;
    }
}

// A process of the concurrent revision test: issues COUNT revisions of the
// quotation of order KEY.
int issueRevisions(int32_t key, int count)
{
    try {
        vexa::Quotation quotation;
        quotation.setUniqueKey(key);
        for (int index = 0; index < count; ++index) {
            vexa::store::issueRevision(quotation.definition(), key, quotation.QuoteNumber());
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "issue-revisions: " << e.what() << "\n";
        return 1;
    }
}

// A process of the concurrent status test: sets the status of the quotation of
// order KEY COUNT times, going round Issued, Won, Lost and Draft from a starting
// point of its own, so that processes overtake one another.
int setStatuses(int32_t key, int count)
{
    using vexa::store::QuoteStatus;
    const QuoteStatus round[] = {QuoteStatus::Issued, QuoteStatus::Won, QuoteStatus::Lost,
                                 QuoteStatus::Draft};
    try {
        vexa::Quotation quotation;
        quotation.setUniqueKey(key);
        const auto start = static_cast<int>(QCoreApplication::applicationPid() % 4);
        for (int index = 0; index < count; ++index) {
            vexa::store::writeStatus(quotation.definition(), key, quotation.QuoteNumber(),
                                     round[(start + index) % 4], QStringLiteral("Price"));
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "set-statuses: " << e.what() << "\n";
        return 1;
    }
}

// The stuck writer: changes the header of order KEY inside a transaction, says
// "holding" on standard output and waits to be stopped and killed.
int holdWrite(int32_t key)
{
    try {
        vexa::store::StoreConnection connection(vexa::store::connectionFromSettings(),
                                                QStringLiteral("Holding"));
        vexa::store::Transaction transaction(connection);
        connection.run(QStringLiteral("UPDATE Quotation SET QuoteNote = 'held' WHERE PrimaryKey = ?"), {key});
        std::cout << "holding" << std::endl;
        for (;;) {
            ::pause();
        }
    } catch (const std::exception& e) {
        std::cerr << "hold-write: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    std::setlocale(LC_ALL, "C");
    QCoreApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--add-items") == 0) {
        return addItems(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--issue-revisions") == 0) {
        return issueRevisions(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--set-statuses") == 0) {
        return setStatuses(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "--hold-write") == 0) {
        return holdWrite(std::atoi(argv[2]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
