// The quote manager's everyday waits on a quotation of 200 items, on SQLite and (when
// the ARDELVEXA_DB_* variables name a PostgreSQL database) on PostgreSQL: opening
// the window, saving one item from the quantity dialog, "Duplicate" from click to
// copy shown, a committed header edit and File > Refresh Items (F5).

#include "app/common/MessageBoxes.h"
#include "app/designsession/DesignSession.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "bench/StoreBenchSupport.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreSchema.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kOrderKey = vexa::store::kDemoOrderKey;
constexpr int kItems = 200;

// Message boxes answered at once, so that nothing waits for a person.
class SilentBoxes : public vexa::app::MessageBoxes {
public:
    vexa::app::MessageAnswer show(QWidget*, const vexa::app::MessageRequest& request) override
    {
        return request.defaultAnswer;
    }
};

// The demo store with the quotation of kOrderKey holding 200 items, on the store
// of definition.
vexa::store::ConnectionDefinition prepared(const vexa::store::ConnectionDefinition& definition)
{
    vexa::store::initialiseStore(definition);
    vexa::bench::fillQuotation(definition, kOrderKey, kItems, [](int index) {
        vexa::Item item;
        item.setQty(2);
        item.setExWorksPrice_UK(12500 + index);
        item.setHeatpipeCode("12HP 10. 2- 31Tx 1800");
        item.setHanding(vexa::AirFlowDirection::L);
        item.setRefrigerant(vexa::Ref::R22);
        return item;
    });
    return definition;
}

struct OpenWindow {
    explicit OpenWindow(const vexa::store::ConnectionDefinition& definition) : window(definition)
    {
        window.openQuotation(kOrderKey);
        window.show();
        QApplication::processEvents();
    }
    template <typename T>
    T* find(const char* name) const
    {
        return window.findChild<T*>(QLatin1String(name));
    }
    vexa::app::frmQuoteManager window;
};

void openOn200Items(benchmark::State& state, vexa::store::ConnectionDefinition definition)
{
    for (auto _ : state) {
        vexa::app::frmQuoteManager window(definition);
        if (!window.openQuotation(kOrderKey)) {
            state.SkipWithError("the quotation did not open");
            break;
        }
        window.show();
        QApplication::processEvents();
    }
}

void saveOneItem(benchmark::State& state, vexa::store::ConnectionDefinition definition)
{
    OpenWindow open(definition);
    for (auto _ : state) {
        open.window.startCycle(
            vexa::app::DesignSession::newItem(open.window.session()->uniqueKey(), open.window.quoteNumber()));
        if (!open.window.saveItem(QStringLiteral("1"))) {
            state.SkipWithError("the item was not saved");
            break;
        }
        QApplication::processEvents();
    }
}

// "Duplicate" from the click to the copy shown.
void duplicateShownItem(benchmark::State& state, vexa::store::ConnectionDefinition definition)
{
    OpenWindow open(definition);
    auto* duplicate = open.find<QPushButton>("cmdDuplicate");
    for (auto _ : state) {
        duplicate->click();
        QApplication::processEvents();
    }
}

// A freight typed and committed (Enter): validated, written, totals shown.
void commitAHeaderEdit(benchmark::State& state, vexa::store::ConnectionDefinition definition)
{
    OpenWindow open(definition);
    auto* freight = open.find<QLineEdit>("Text5");
    int pounds = 100;
    for (auto _ : state) {
        freight->setText(QString::number(++pounds));
        QTest::keyClick(freight, Qt::Key_Return);
        QApplication::processEvents();
    }
}

// File > Refresh Items (F5): header and 200 items read again and shown.
void refreshItems(benchmark::State& state, vexa::store::ConnectionDefinition definition)
{
    OpenWindow open(definition);
    auto* refresh = open.find<QAction>("mnuRefreshItems");
    for (auto _ : state) {
        refresh->trigger();
        QApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QApplication application(argc, argv);
    SilentBoxes boxes;
    vexa::app::setMessageBoxes(&boxes);
    QTemporaryDir folder;
    vexa::store::ConnectionDefinition sqlite;
    sqlite.dataFolder = folder.path();
    std::vector<std::pair<std::string, vexa::store::ConnectionDefinition>> stores = {{"SQLite", sqlite}};
    if (const vexa::store::ConnectionDefinition configured = vexa::store::connectionFromSettings();
        !configured.isSqlite()) {
        stores.emplace_back("PostgreSQL", configured);
    }
    for (const auto& [name, definition] : stores) {
        const vexa::store::ConnectionDefinition ready = prepared(definition);
        const auto add = [&](const char* what,
                             void (*run)(benchmark::State&, vexa::store::ConnectionDefinition)) {
            return benchmark::RegisterBenchmark((std::string(what) + "/" + name).c_str(), run, ready)
                ->Unit(benchmark::kMillisecond);
        };
        add("openOn200Items", openOn200Items);
        add("saveOneItem", saveOneItem)->Iterations(100);
        add("duplicateShownItem", duplicateShownItem)->Iterations(100);
        add("commitAHeaderEdit", commitAHeaderEdit);
        add("refreshItems", refreshItems);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vexa::app::setMessageBoxes(nullptr);
    return 0;
}
