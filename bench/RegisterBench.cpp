// The quotation register at office scale: the register's one query at 10,000
// quotations of 20 items each (every row, as the window's model loads it, and
// the first screen of 40 rows read from it; with the program's windows built,
// also the register window opened and its first screen painted), a search and a status filter over
// them, and copying 50 items into a quotation in one transaction. On SQLite in a
// temporary data folder always; on PostgreSQL as well when ARDELVEXA_DB_DRIVER=QPSQL
// and the other ARDELVEXA_DB_* variables name an existing, empty database
// (scripts/pg-test-server.sh start FILE gives one).

#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/StoreConnection.h"

#include <benchmark/benchmark.h>

#ifdef VEXA_REGISTER_WINDOW
#include "app/register/RegisterWindow.h"

#include <QApplication>
#endif

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kQuotations = 10000;
constexpr int kItemsEach = 20;
constexpr int kFirstScreen = 40;
constexpr int kCopied = 50;
constexpr int32_t kFirstKey = 500000;
constexpr int32_t kFirstNumber = 700000;
constexpr int32_t kCopyTargetKey = kFirstKey + kQuotations;

const char* const kStatuses[] = {"Draft", "Issued", "Won", "Lost"};

void insertRows(vexa::store::StoreConnection& connection, const QString& head, int columns,
                const std::vector<QVariantList>& rows)
{
    const QString marks = QStringLiteral("(") +
                          QStringList(columns, QStringLiteral("?")).join(QStringLiteral(", ")) +
                          QStringLiteral(")");
    QVariantList values;
    for (const QVariantList& row : rows) {
        values += row;
    }
    connection.run(head + QStringList(static_cast<qsizetype>(rows.size()), marks).join(QStringLiteral(", ")),
                   values);
}

// Orders, companies, headers and items written in bulk: the register reads only
// the item columns it counts and sums, so the items carry just those.
void seedQuotation(vexa::store::StoreConnection& connection, int index)
{
    const int32_t key = kFirstKey + index;
    const int32_t number = kFirstNumber + index;
    const QString account = QStringLiteral("BENCH%1").arg(index % 500);
    insertRows(
        connection,
        QStringLiteral("INSERT INTO ArdelQuoteProg..quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, "
                       "contactref) VALUES "),
        5,
        {{key, number, QStringLiteral("Project %1 block %2").arg(index).arg(index % 7),
          QStringLiteral("01/12/2026"), account}});
    insertRows(connection,
               QStringLiteral(
                   "INSERT INTO Quotation (QuotationNumber, PrimaryKey, Date, NoOfItems, Username, Status, "
                   "ValidUntil) VALUES "),
               7,
               {{number, key, QDate(2024, 1, 1).addDays(index % 1000), kItemsEach,
                 QStringLiteral("Engineer %1").arg(index % 9), QLatin1String(kStatuses[index % 4]),
                 QDate(2024, 2, 1).addDays(index % 1000)}});
    std::vector<QVariantList> items;
    for (int item = 1; item <= kItemsEach; ++item) {
        items.push_back(
            {key, item, number, QStringLiteral("AHU-%1").arg(item), 1000.0 * item, item == kItemsEach});
    }
    insertRows(
        connection,
        QStringLiteral(
            "INSERT INTO NewItem (PrimaryKey, Item, QuotationNumber, Mark, TotalPrice, Deleted) VALUES "),
        6, items);
}

vexa::store::ConnectionDefinition seededStore(const vexa::store::ConnectionDefinition& definition)
{
    vexa::store::initialiseStore(definition);
    vexa::store::StoreConnection connection(definition, QStringLiteral("Seeding the register bench"));
    vexa::store::Transaction transaction(connection);
    for (int company = 0; company < 500; ++company) {
        connection.run(
            QStringLiteral("INSERT INTO goldmine..contact1 (ACCOUNTNO, COMPANY) VALUES (?, ?)"),
            {QStringLiteral("BENCH%1").arg(company), QStringLiteral("Company %1 Ltd").arg(company)});
    }
    for (int index = 0; index < kQuotations; ++index) {
        seedQuotation(connection, index);
    }
    // The quotation the copies land in, and the full items they copy.
    connection.run(QStringLiteral("INSERT INTO ArdelQuoteProg..quoteord (uniquekey, QUOTENUM) VALUES (?, ?)"),
                   {kCopyTargetKey, kFirstNumber + kQuotations});
    connection.run(
        QStringLiteral("INSERT INTO Quotation (QuotationNumber, PrimaryKey, NoOfItems) VALUES (?, ?, 0)"),
        {kFirstNumber + kQuotations, kCopyTargetKey});
    transaction.commit();
    connection.run(QStringLiteral("ANALYZE"));
    return definition;
}

void registerQuery(benchmark::State& state, const vexa::store::ConnectionDefinition& definition,
                   const vexa::store::RegisterFilter& filter)
{
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<vexa::store::RegisterRow> found = vexa::store::registerRows(definition, filter);
        // The first screen: what the window's first paint reads.
        for (size_t index = 0; index < found.size() && index < kFirstScreen; ++index) {
            benchmark::DoNotOptimize(found[index].project.size() + found[index].company.size());
        }
        rows = found.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void copyFiftyItems(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    // 50 of the full items: three source quotations' live items.
    std::vector<int32_t> sourceItems;
    for (int item = 1; item < kItemsEach; ++item) {
        sourceItems.push_back(item);
    }
    for (auto _ : state) {
        for (int part = 0; part < 3; ++part) {
            std::vector<int32_t> numbers(sourceItems.begin(), sourceItems.begin() + (part < 2 ? 17 : 16));
            benchmark::DoNotOptimize(vexa::store::copyItems(definition, kFirstKey + part, kFirstNumber + part,
                                                            numbers, kCopyTargetKey,
                                                            kFirstNumber + kQuotations));
        }
        state.PauseTiming();
        vexa::store::StoreConnection connection(definition, QStringLiteral("Emptying the copy target"));
        connection.run(QStringLiteral("DELETE FROM NewItem WHERE PrimaryKey = ?"), {kCopyTargetKey});
        connection.run(QStringLiteral("UPDATE Quotation SET NoOfItems = 0 WHERE PrimaryKey = ?"),
                       {kCopyTargetKey});
        state.ResumeTiming();
    }
}

#ifdef VEXA_REGISTER_WINDOW
// The window as the user meets it: the query, the model filled, and the first
// screen of the list painted.
void registerWindowFirstScreen(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    for (auto _ : state) {
        vexa::app::RegisterWindow window(definition, nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        benchmark::DoNotOptimize(window.grab().size());
    }
}
#endif

void registerAll(const char* backend, const vexa::store::ConnectionDefinition& definition)
{
    using vexa::store::RegisterFilter;
    RegisterFilter everything;
    RegisterFilter search;
    search.search = QStringLiteral("company 42 ");
    RegisterFilter expired;
    expired.status = vexa::store::QuoteStatus::Expired;
    expired.raisedFrom = QDate(2024, 6, 1);
    const auto add = [&](const char* name, auto&& function, auto&&... arguments) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + backend).c_str(), function, arguments...)
            ->Unit(benchmark::kMillisecond);
    };
    add("RegisterEvery10000", registerQuery, definition, everything);
    add("RegisterSearch", registerQuery, definition, search);
    add("RegisterExpiredSince", registerQuery, definition, expired);
    add("CopyFiftyItems", copyFiftyItems, definition);
#ifdef VEXA_REGISTER_WINDOW
    add("RegisterWindowFirstScreen", registerWindowFirstScreen, definition);
#endif
}

} // namespace

int main(int argc, char** argv)
{
#ifdef VEXA_REGISTER_WINDOW
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    QTemporaryDir folder;
    vexa::store::ConnectionDefinition sqlite;
    sqlite.dataFolder = folder.path();
    registerAll("SQLite", seededStore(sqlite));

    const vexa::store::ConnectionDefinition configured = vexa::store::connectionFromSettings();
    if (!configured.isSqlite()) {
        registerAll("PostgreSQL", seededStore(configured));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
