#pragma once

#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

// The records one calculation works on: the design, the costing and the bins.
// The program has one, shared by every Main, Cost and Bin it makes, as it always
// had; a calculation that must not touch it (a batch job on a worker thread)
// runs on a context of its own.
namespace vexa {

struct CalculationContext {
    DesignState design;
    CostingState costing;
    BinState bins;
    // Whether the bin savings show the program's bin windows (when it has set a
    // presenter): a re-run of a stored item's inputs shows none.
    bool binWindowsShown = true;

    bool operator==(const CalculationContext&) const = default;
};

// The program's context: the records the windows and a command's steps share.
CalculationContext& programContext();

// The context the calling thread's calculations use: the program's, unless a
// ContextScope on this thread names another.
CalculationContext& currentContext();

// While it lives, the calling thread's calculations use `context` (nested scopes
// restore the one before). Other threads are not affected.
class ContextScope {
public:
    explicit ContextScope(CalculationContext& context);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    CalculationContext* m_previous;
};

} // namespace vexa
