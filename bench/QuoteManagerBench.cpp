// The quote manager's two everyday waits on SQLite: opening the window on a
// quotation of 200 items (header, customers, items, shown on the last item), and
// saving one item from the quantity dialog to the refreshed display.

#include "app/common/MessageBoxes.h"
#include "app/common/ProgramFlags.h"
#include "app/quotemanager/frmQuoteManager.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreSchema.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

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

struct BenchStore {
    BenchStore()
    {
        definition.dataFolder = folder.path();
        vexa::store::initialiseStore(definition);
        vexa::store::loadDemoData(definition);
        vexa::Quotation quotation(definition);
        quotation.setUniqueKey(kOrderKey);
        for (int index = 0; index < kItems; ++index) {
            auto item = std::make_shared<vexa::Item>();
            item->setQty(2);
            item->setExWorksPrice_UK(12500 + index);
            item->setHeatpipeCode("12HP 10. 2- 31Tx 1800");
            item->setHanding(vexa::AirFlowDirection::L);
            item->setRefrigerant(vexa::Ref::R22);
            quotation.addItem(item);
        }
    }
    QTemporaryDir folder;
    vexa::store::ConnectionDefinition definition;
};

BenchStore& benchStore()
{
    static BenchStore store;
    return store;
}

void openOn200Items(benchmark::State& state)
{
    for (auto _ : state) {
        vexa::app::frmQuoteManager window(benchStore().definition);
        if (!window.openQuotation(kOrderKey)) {
            state.SkipWithError("the quotation did not open");
            break;
        }
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(openOn200Items)->Unit(benchmark::kMillisecond);

void saveOneItem(benchmark::State& state)
{
    vexa::app::frmQuoteManager window(benchStore().definition);
    window.openQuotation(kOrderKey);
    window.show();
    for (auto _ : state) {
        vexa::app::programFlags().AddingItem = true;
        if (!window.saveItem(QStringLiteral("1"))) {
            state.SkipWithError("the item was not saved");
            break;
        }
        QApplication::processEvents();
    }
}
BENCHMARK(saveOneItem)->Unit(benchmark::kMillisecond)->Iterations(100);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vexa::app::setMessageBoxes(nullptr);
    return 0;
}
