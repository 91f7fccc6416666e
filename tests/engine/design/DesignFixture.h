#pragma once

#include "engine/design/Main.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

// Every design test starts from the engine as a new process finds it.
class DesignTest : public ::testing::Test {
protected:
    void SetUp() override { vexa::resetEngineState(); }

    // The selection example: 1200 x 1800 mm, 5 m3/s, 33/27.5 on, 18/14 off.
    static void setSelectionExample(vexa::Main& main) { vexa::test::worked::setSelectionExample(main); }

    // The rating example: the same unit with 2 rows at 8 fins per inch, DB3 14.
    static void setRatingExample(vexa::Main& main) { vexa::test::worked::setRatingExample(main); }
};
