/*
 * Holds one design cycle: its own CalculationContext, a Main made on first need, the values it was
 * last given, and the calculated and costed flags. For quotation items it also records which
 * stored item the cycle is for. calculate and cost push each named value into Main or its Cost
 * through the engine's property tables under a ContextScope on the session's context, telling an
 * optional watcher of each value, then run the engine step. save and saveAsNewItem first check
 * that the cycle is a quotation cycle, still open, and for the quotation given. They then write
 * through QuotationSession and end the cycle on success, which emits cycleEnded once.
 */
#include "app/designsession/DesignSession.h"

#include "app/quotesession/QuotationSession.h"
#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/quotestore/Item.h"
#include "engine/quotestore/RowVersions.h"

namespace vexa::app {

namespace {

// Looks the name up in the object's property table. An unknown name, or a property with no setter,
// throws EngineError naming it. Values given before it stay set on the object.
template <typename Object>
void give(Object& object, const std::vector<properties::Property<Object>>& table, const DesignValue& value)
{
    const properties::Property<Object>* property = properties::find(table, value.name);
    if (property == nullptr || !property->set) {
        throw EngineError("The design's engine has no input " + value.name);
    }
    property->set(object, value.value);
}

} // namespace

// A linear search where the first match wins, so a name given twice yields its first value.
const properties::Value* findValue(const DesignValues& values, const std::string& name)
{
    for (const DesignValue& value : values) {
        if (value.name == name) {
            return &value.value;
        }
    }
    return nullptr;
}

DesignSession::DesignSession() = default;

DesignSession::~DesignSession() = default;

std::shared_ptr<DesignSession> DesignSession::newItem(int32_t uniqueKey, int32_t quoteNumber)
{
    // No openedFrom and no loaded inputs, so quantityText offers "1".
    auto session = std::make_shared<DesignSession>();
    session->m_kind = CycleKind::NewItem;
    session->m_uniqueKey = uniqueKey;
    session->m_quoteNumber = quoteNumber;
    return session;
}

std::shared_ptr<DesignSession> DesignSession::storedItem(int32_t uniqueKey, int32_t quoteNumber,
                                                         const Item& item)
{
    auto session = std::make_shared<DesignSession>();
    session->m_kind = CycleKind::StoredItem;
    session->m_uniqueKey = uniqueKey;
    session->m_quoteNumber = quoteNumber;
    // Records the row as read. Its RowVersion is what a plain save writes against, so changes made
    // by others since opening are detected. The quantity is kept as text.
    session->m_openedFrom = CycleItem{uniqueKey,
                                      quoteNumber,
                                      item.ItemNo(),
                                      item.RowVersion(),
                                      item.ID(),
                                      item.Mark(),
                                      std::to_string(item.Qty())};
    session->m_inputs = store::inputsFromStoredItem(item);
    return session;
}

QString DesignSession::quantityText() const
{
    return m_openedFrom ? QString::fromStdString(m_openedFrom->quantity) : QStringLiteral("1");
}

Main& DesignSession::main()
{
    // Built on this session's context once and then reused, so its state carries across
    // calculations until releaseMain.
    if (m_main == nullptr) {
        m_main = std::make_unique<Main>(*m_context);
    }
    return *m_main;
}

void DesignSession::releaseMain()
{
    m_main.reset();
}

void DesignSession::tell(const std::string& name, const properties::Value* value) const
{
    // Anything the watcher throws leaves calculate or cost at that point.
    if (m_watcher) {
        m_watcher(name, value);
    }
}

void DesignSession::calculate(const DesignValues& values)
{
    // Whatever the steps read from the calling thread's records is this design's.
    const ContextScope scope(*m_context);
    // Recorded before any value is given, so designValues holds the attempted values even when a
    // give throws. Earlier costing values are cleared because a new calculation voids them.
    m_designValues = values;
    m_costValues.clear();
    Main& design = main();
    for (const DesignValue& value : values) {
        tell("Main." + value.name, &value.value);
        give(design, properties::ofMain(), value);
    }
    tell("Main.InitiateMainCalculations", nullptr);
    design.InitiateMainCalculations();
}

void DesignSession::cost(const DesignValues& values, const std::optional<BinWeather>& weather)
{
    const ContextScope scope(*m_context);
    // Reset first, so a failed costing or one without weather reports false. It is set only after
    // UseBinData returns.
    m_usedBinPayback = false;
    m_costValues = values;
    Cost& costing = main().Cost();
    for (const DesignValue& value : values) {
        tell("Cost." + value.name, &value.value);
        give(costing, properties::ofCost(), value);
    }
    tell("Cost.InitiateCostingCalculations", nullptr);
    costing.InitiateCostingCalculations();
    if (!weather) {
        return;
    }
    Bin& bins = costing.Bin();
    if (const Country* city = std::get_if<Country>(&*weather)) {
        // A city goes to the watcher as its enum number; a site goes with no value.
        const properties::Value number = static_cast<int32_t>(*city);
        tell("Bin.City", &number);
        bins.setCity(*city);
    } else {
        tell("Bin.Site", nullptr);
        bins.setSite(std::get<BinData::SiteWeather>(*weather));
    }
    tell("Bin.UseBinData", nullptr);
    bins.UseBinData();
    m_usedBinPayback = true;
}

void DesignSession::load(store::EngineInputs inputs)
{
    m_inputs = std::move(inputs);
    // The flags are cleared directly rather than through setCalculated, so both signals are
    // emitted even when nothing was calculated, inputsLoaded first.
    m_calculated = false;
    m_costed = false;
    emit inputsLoaded();
    emit resultsChanged();
}

void DesignSession::setCalculated(bool calculated)
{
    // Returns without a signal only when nothing would change. For example, false with calculated
    // false but costed true still goes on to clear costed and emits. Clearing calculated clears
    // costed; setting it leaves costed as it is.
    if (calculated == m_calculated && (calculated || !m_costed)) {
        return;
    }
    m_calculated = calculated;
    if (!calculated) {
        m_costed = false;
    }
    emit resultsChanged();
}

void DesignSession::setCosted(bool costed)
{
    // Does not check calculated: costed can be set on its own.
    if (costed == m_costed) {
        return;
    }
    m_costed = costed;
    emit resultsChanged();
}

void DesignSession::checkQuotation(const QuotationSession& quotation) const
{
    // Checked in this order: design tool, ended cycle, then wrong quotation. The last message
    // gives the quote number and then the unique key.
    if (m_kind == CycleKind::Design) {
        throw EditRefused(QStringLiteral("A design of the design tool is not an item of a quotation."));
    }
    if (m_ended) {
        throw EditRefused(QStringLiteral("This item's design cycle has ended: nothing was saved."));
    }
    if (quotation.uniqueKey() != m_uniqueKey || quotation.quoteNumber() != m_quoteNumber) {
        throw EditRefused(
            QStringLiteral("This item belongs to quotation %1 of order %2, not to quotation %3.")
                .arg(m_quoteNumber)
                .arg(m_uniqueKey)
                .arg(quotation.quoteNumber()));
    }
}

SaveOutcome DesignSession::saved(int32_t itemNo)
{
    m_savedItem = itemNo;
    end();
    return SaveOutcome::Saved;
}

SaveOutcome DesignSession::save(QuotationSession& quotation, Item item, bool overwrite)
{
    checkQuotation(quotation);
    // A new item takes the number that addItem returns. Past this point the kind is StoredItem,
    // whose openedFrom storedItem always sets.
    if (m_kind == CycleKind::NewItem) {
        return saved(quotation.addItem(std::move(item)));
    }
    const CycleItem& from = *m_openedFrom;
    int32_t version = from.rowVersion;
    std::string mark = from.mark;
    // Without overwrite, the save writes against the version opened and keeps the mark read then.
    if (overwrite) {
        // Over the row as it is now: the other engineer's mark stays, the design
        // and quantity are mine.
        const std::optional<Item> now = quotation.storedLiveItem(from.itemNo);
        if (!now) {
            return SaveOutcome::Deleted;
        }
        version = now->RowVersion();
        mark = now->Mark();
    }
    // The number and ID are forced to the opened row's, so whatever the item passed carries, it
    // can only be written over that row.
    item.setItemNo(from.itemNo);
    item.setID(from.id);
    item.setMark(mark);
    try {
        quotation.saveItemAt(std::move(item), version);
    } catch (const store::StaleRowError&) {
        return quotation.storedLiveItem(from.itemNo) ? SaveOutcome::ChangedByOthers : SaveOutcome::Deleted;
    }
    return saved(from.itemNo);
}

SaveOutcome DesignSession::saveAsNewItem(QuotationSession& quotation, Item item)
{
    checkQuotation(quotation);
    // An edited item's mark carries over to the new item; a new item's mark is left as built.
    if (m_openedFrom) {
        item.setMark(m_openedFrom->mark);
    }
    return saved(quotation.addItem(std::move(item)));
}

void DesignSession::end()
{
    // Ending twice emits cycleEnded only once.
    if (m_ended) {
        return;
    }
    m_ended = true;
    emit cycleEnded();
}

} // namespace vexa::app
