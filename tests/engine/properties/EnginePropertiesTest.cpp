#include "engine/properties/EngineProperties.h"

#include <gtest/gtest.h>

#include <set>

namespace vexa::test {

namespace {

template <typename Object>
struct ObjectProperties;

template <>
struct ObjectProperties<Main> {
    static const auto& all() { return properties::ofMain(); }
    static const auto& kept() { return properties::keptOfMain(); }
};

template <>
struct ObjectProperties<Cost> {
    static const auto& all() { return properties::ofCost(); }
    static const auto& kept() { return properties::keptOfCost(); }
};

template <typename Object>
class EnginePropertiesTest : public ::testing::Test {
};

using Objects = ::testing::Types<Main, Cost>;
TYPED_TEST_SUITE(EnginePropertiesTest, Objects);

// A name is found once: vexa and the kept inputs find a property by its name.
TYPED_TEST(EnginePropertiesTest, EveryNameIsGivenOnce)
{
    std::set<std::string> names;
    for (const auto& property : ObjectProperties<TypeParam>::all()) {
        EXPECT_TRUE(names.insert(property.name).second) << property.name;
        EXPECT_TRUE(property.set || property.get) << property.name << " can be neither given nor read";
    }
}

// The kept inputs are written in their places, one after the other, and a re-price
// gives each of them back: a place given twice or skipped, or a kept property that
// cannot be given, would change the text kept with items or fail a re-price.
TYPED_TEST(EnginePropertiesTest, TheKeptPropertiesHaveOnePlaceEachAndCanBeGivenBack)
{
    const auto& kept = ObjectProperties<TypeParam>::kept();
    ASSERT_FALSE(kept.empty());
    for (size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(kept[index]->keptAt, static_cast<int>(index + 1)) << kept[index]->name;
        EXPECT_TRUE(kept[index]->set) << kept[index]->name;
        EXPECT_TRUE(kept[index]->kept) << kept[index]->name;
    }
    size_t keptInTable = 0;
    for (const auto& property : ObjectProperties<TypeParam>::all()) {
        keptInTable += property.keptAt > 0 ? 1 : 0;
        EXPECT_EQ(property.keptAt > 0, bool(property.kept)) << property.name;
    }
    EXPECT_EQ(keptInTable, kept.size());
}

} // namespace

} // namespace vexa::test
