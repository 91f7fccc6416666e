#pragma once

#include "engine/bindata/SiteWeather.h"
#include "engine/properties/EngineProperties.h"
#include "engine/quotestore/EngineInputs.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/Enumerations.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vexa {
class Item;
}

namespace vexa::app {

class QuotationSession;

// The stored item a design cycle was opened from, as it was read: the quotation,
// the item's number and the row version the edit starts from.
struct CycleItem {
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
    int32_t itemNo = 0;
    int32_t rowVersion = 0;
    std::string id;
    std::string mark;
    std::string quantity;
};

// What a design cycle is for.
enum class CycleKind {
    Design,     // the design tool: no quotation
    NewItem,    // "Add" of the quote manager
    StoredItem, // "Edit" of the quote manager
};

// One value the windows give the design's engine objects: the property's name as
// the engine's property list writes it ("DryBulb_1", "Margin") and its typed value.
struct DesignValue {
    std::string name;
    properties::Value value;
};
using DesignValues = std::vector<DesignValue>;

// The value of the property named, or nullptr when the values do not give it.
const properties::Value* findValue(const DesignValues& values, const std::string& name);

// The weather of a bin payback: one of the cities, or a site imported from a
// weather file.
using BinWeather = std::variant<Country, BinData::SiteWeather>;

// Told of everything the design's engine objects receive, in order: a property's
// name with its object ("Main.DryBulb_1", "Cost.Margin") and value, or a step's
// ("Main.InitiateMainCalculations", "Cost.InitiateCostingCalculations", "Bin.Site",
// "Bin.UseBinData") with no value; "Bin.City" comes with the city's number. What
// it throws fails the step, as the engine's own failures do.
using EngineWatcher = std::function<void(const std::string& name, const properties::Value* value)>;

// What became of a save of the cycle's item.
enum class SaveOutcome {
    Saved,           // stored; savedItem() names it and the cycle has ended
    ChangedByOthers, // the item was changed since it was opened: nothing stored
    Deleted,         // the item was deleted since it was opened: nothing stored
};

// The design of the design windows, whatever they show: what the cycle is for
// (a new item, or the stored item it was opened from, by number and row
// version), the inputs it was opened with, and whether its results are
// calculated and costed. Saving stores the item the cycle was opened for, never
// another one, and ends the cycle. No widgets: the windows show a session and
// call it; it tells them when its inputs or results change.
class DesignSession : public QObject {
    Q_OBJECT
public:
    // The design tool: designs that are never saved as items.
    DesignSession();
    // "Add": a new item of the quotation.
    static std::shared_ptr<DesignSession> newItem(int32_t uniqueKey, int32_t quoteNumber);
    // "Edit": the stored item as it was read, its inputs loaded by the rules that
    // re-pricing uses.
    static std::shared_ptr<DesignSession> storedItem(int32_t uniqueKey, int32_t quoteNumber,
                                                     const Item& item);
    ~DesignSession() override;
    DesignSession(const DesignSession&) = delete;
    DesignSession& operator=(const DesignSession&) = delete;

    CycleKind kind() const { return m_kind; }
    // True while a quotation item is made: the costing window offers "Save ".
    bool quoteMode() const { return m_kind != CycleKind::Design; }
    bool addingItem() const { return m_kind == CycleKind::NewItem && !m_ended; }
    bool editingItem() const { return m_kind == CycleKind::StoredItem && !m_ended; }
    // The stored item of an "Edit", as it was opened.
    const std::optional<CycleItem>& openedFrom() const { return m_openedFrom; }
    int32_t uniqueKey() const { return m_uniqueKey; }
    int32_t quoteNumber() const { return m_quoteNumber; }
    // The quantity the quantity dialog offers first.
    QString quantityText() const;

    // The inputs the cycle was opened with (none for a new design).
    const store::EngineInputs& loadedInputs() const { return m_inputs; }
    // Replaces the design's inputs; the windows show them.
    void load(store::EngineInputs inputs);

    // The design's own calculation records and its engine object Main (with its
    // Cost and Bin), made on them when first needed; the windows read results
    // from it. The design's calculations never touch another design's records.
    CalculationContext& context() { return *m_context; }
    const CalculationContext& context() const { return *m_context; }
    Main& main();
    // The Main of the last calculation, or nullptr when there is none.
    Main* engineMain() const { return m_main.get(); }
    // Drops the Main (a design that failed its judgement): the next calculation
    // makes a new one, which writes the engine's defaults again.
    void releaseMain();
    // Gives Main the values in order and calculates the design. Throws
    // EngineError for a refused value or a failed step; the results are not
    // calculated then.
    void calculate(const DesignValues& values);
    // Gives Main's Cost the values in order and costs the unit; with weather,
    // works out the bin payback too (its windows show while it runs). Throws
    // EngineError as calculate does.
    void cost(const DesignValues& values, const std::optional<BinWeather>& weather);
    // The values the last calculation and costing were given, in order.
    const DesignValues& designValues() const { return m_designValues; }
    const DesignValues& costValues() const { return m_costValues; }
    // True when the last costing worked out the payback from weather bins.
    bool usedBinPayback() const { return m_usedBinPayback; }
    void setEngineWatcher(EngineWatcher watcher) { m_watcher = std::move(watcher); }

    // The results' state: calculated (the main window's "Cal" passed), costed (the
    // costing window's "Cal" passed). A changed input makes both stale.
    bool calculated() const { return m_calculated; }
    bool costed() const { return m_costed; }
    void setCalculated(bool calculated);
    void setCosted(bool costed);

    // Stores item (built from this design) as the cycle's item: a new item under
    // the quotation's next number, or over the stored item at the row version it
    // was opened at (with overwrite: at the version it has now, after the engineer
    // chose to replace another's changes). A changed or deleted item is reported,
    // never written, and never written through another number. Store failures
    // throw; the cycle stays open then.
    SaveOutcome save(QuotationSession& quotation, Item item, bool overwrite = false);
    // Stores the design of a deleted item as a new item of the quotation.
    SaveOutcome saveAsNewItem(QuotationSession& quotation, Item item);
    // The item number the last save stored.
    int32_t savedItem() const { return m_savedItem; }

    // The cycle is over: saved, abandoned, or the other engineer's item kept.
    bool ended() const { return m_ended; }
    void end();

signals:
    void inputsLoaded();
    void resultsChanged();
    void cycleEnded();

private:
    void checkQuotation(const QuotationSession& quotation) const;
    SaveOutcome saved(int32_t itemNo);

    void tell(const std::string& name, const properties::Value* value) const;

    std::unique_ptr<CalculationContext> m_context = std::make_unique<CalculationContext>();
    std::unique_ptr<Main> m_main;
    EngineWatcher m_watcher;
    DesignValues m_designValues;
    DesignValues m_costValues;
    bool m_usedBinPayback = false;
    CycleKind m_kind = CycleKind::Design;
    int32_t m_uniqueKey = 0;
    int32_t m_quoteNumber = 0;
    std::optional<CycleItem> m_openedFrom;
    store::EngineInputs m_inputs;
    bool m_calculated = false;
    bool m_costed = false;
    bool m_ended = false;
    int32_t m_savedItem = 0;
};

} // namespace vexa::app
