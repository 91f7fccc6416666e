#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QElapsedTimer>

#include <csignal>
#include <functional>

namespace vexa::test {

namespace {

constexpr int32_t kKey = 70411;
constexpr int32_t kQuoteNumber = 4017;

class ConcurrencyTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        quotation.addItem(std::make_shared<Item>(sampleItem()));
    }
};

TEST_P(ConcurrencyTest, EightProcessesChangingTheStatusRecordAnUnbrokenChainOfOldValues)
{
    ASSERT_TRUE(runInProcesses(std::vector<QStringList>(
        8, {QStringLiteral("--set-statuses"), QString::number(kKey), QStringLiteral("12")})));
    std::vector<store::HistoryEntry> statuses;
    for (const store::HistoryEntry& entry : store::loadHistory(m_definition, kKey)) {
        if (entry.field == "Status") {
            statuses.push_back(entry);
        }
    }
    ASSERT_GT(statuses.size(), 8u);
    EXPECT_EQ(statuses.front().oldValue, std::optional<std::string>("Draft"));
    for (size_t index = 1; index < statuses.size(); ++index) {
        EXPECT_EQ(statuses[index].oldValue, statuses[index - 1].newValue) << "history row " << index;
    }
    EXPECT_EQ(statuses.back().newValue,
              store::statusName(store::readStatus(m_definition, kKey, kQuoteNumber).stored).toStdString());
}

// A program stopped inside its transaction (a debugger, a suspended laptop, a
// hung network) holds its locks. Every other program still reads the
// quotation, and a write waits a few seconds and then says why it cannot go on.
TEST_P(ConcurrencyTest, AStoppedWriterNeitherBlocksReadersNorHoldsWritersForever)
{
    const std::unique_ptr<QProcess> writer =
        startProcess({QStringLiteral("--hold-write"), QString::number(kKey)});
    ASSERT_TRUE(writer->waitForReadyRead(60000));
    ASSERT_EQ(writer->readLine().trimmed(), QByteArray("holding"));
    ::kill(static_cast<pid_t>(writer->processId()), SIGSTOP);

    // What a new process does first: its schema check included.
    store::forgetCheckedSchemas();
    // clang-format off
    struct Read {
        const char* what;
        std::function<size_t()> run;
    };
    const Read reads[] = {
        {"open the quotation", [this] { Quotation q(m_definition); q.setUniqueKey(kKey); return size_t{1}; }},
        {"list its items",     [this] { return store::loadLiveItems(m_definition, kKey, kQuoteNumber).size(); }},
        {"list the register",  [this] { return store::registerRows(m_definition, {}).size(); }},
        {"read its history",   [this] { return store::loadHistory(m_definition, kKey).size(); }},
        {"read its status",    [this] { store::readStatus(m_definition, kKey, kQuoteNumber); return size_t{1}; }},
    };
    // clang-format on
    // A read that asked for the write lock would fail after the lock wait.
    for (const Read& read : reads) {
        try {
            EXPECT_EQ(read.run(), 1u) << read.what;
        } catch (const StoreError& e) {
            ADD_FAILURE() << read.what << ": " << e.what();
        }
    }

    Quotation quotation(m_definition);
    quotation.setUniqueKey(kKey);
    QElapsedTimer clock;
    clock.start();
    try {
        quotation.addItem(std::make_shared<Item>(sampleItem()));
        ADD_FAILURE() << "an item was added past a writer holding the quotation";
    } catch (const StoreError& e) {
        // SQLite has one writer for the whole store: the message names the store.
        EXPECT_EQ(e.reason(), onSqlite() ? "another program is writing to the store, try again"
                                         : "the quotation is being changed by another program, try again")
            << e.what();
        EXPECT_EQ(e.kind(), StoreError::Kind::Busy);
    }
    EXPECT_LT(clock.elapsed(), 30000) << "the writer waited without bound";

    writer->kill();
    writer->waitForFinished();
    // The stopped writer's change is gone with it; the store takes writes again.
    quotation.addItem(std::make_shared<Item>(sampleItem()));
    EXPECT_EQ(store::loadLiveItems(m_definition, kKey, kQuoteNumber).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrencyTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
