#pragma once

#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

namespace vexa::Alternatives {

// A copy of the shared design and costing records taken when it is made; it puts
// them back when it goes, so whatever ran in between leaves no trace.
class SharedRecordsCopy {
public:
    SharedRecordsCopy() : m_design(designState()), m_costing(costingState()) {}
    ~SharedRecordsCopy() { restore(); }
    SharedRecordsCopy(const SharedRecordsCopy&) = delete;
    SharedRecordsCopy& operator=(const SharedRecordsCopy&) = delete;

    // Puts the records back as they were when the copy was made.
    void restore() const
    {
        designState() = m_design;
        costingState() = m_costing;
    }

private:
    DesignState m_design;
    CostingState m_costing;
};

} // namespace vexa::Alternatives
