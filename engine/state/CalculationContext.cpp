#include "engine/state/CalculationContext.h"

namespace vexa {

namespace {

// Null: the program's context. Initial-exec: the engine is linked with the
// program, never opened later, so reading it is one load from the thread pointer.
thread_local CalculationContext* t_current __attribute__((tls_model("initial-exec"))) = nullptr;

} // namespace

CalculationContext& programContext()
{
    static CalculationContext context;
    return context;
}

CalculationContext& currentContext()
{
    return t_current != nullptr ? *t_current : programContext();
}

ContextScope::ContextScope(CalculationContext& context) : m_previous(t_current)
{
    t_current = &context;
}

ContextScope::~ContextScope()
{
    t_current = m_previous;
}

DesignState& designState()
{
    return currentContext().design;
}

CostingState& costingState()
{
    return currentContext().costing;
}

BinState& binState()
{
    return currentContext().bins;
}

void resetDesignState()
{
    designState() = DesignState{};
}

void resetCostingState()
{
    costingState() = CostingState{};
}

void resetBinState()
{
    binState() = BinState{};
}

} // namespace vexa
