#include "tests/engine/quotestore/ItemSamples.h"

#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <clocale>
#include <cstring>
#include <iostream>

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
