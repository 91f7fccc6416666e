#pragma once

#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

namespace vexa::Alternatives {

// A copy of the engine's shared records (design, costing, bins) taken when it is
// made; it puts them back when it goes, so whatever ran in between leaves no trace.
class SharedRecordsCopy {
public:
    SharedRecordsCopy() : m_design(designState()), m_costing(costingState()), m_bins(binState()) {}
    ~SharedRecordsCopy() { restore(); }
    SharedRecordsCopy(const SharedRecordsCopy&) = delete;
    SharedRecordsCopy& operator=(const SharedRecordsCopy&) = delete;

    // Puts the records back as they were when the copy was made.
    void restore() const
    {
        designState() = m_design;
        costingState() = m_costing;
        binState() = m_bins;
    }

private:
    DesignState m_design;
    CostingState m_costing;
    BinState m_bins;
};

} // namespace vexa::Alternatives
