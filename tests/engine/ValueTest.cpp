/*
 * Checks how Value converts between types and copies nested containers, and how create_func hands
 * out reference-counted objects. Conversions are lenient: a type that doesn't fit gives an empty
 * result. The ownership test counts living objects while the autorelease pool is drained.
 */
#include "engine/base/Value.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using eng::Value;

TEST(Value, NumbersAndNumericTextsConvertBothWays)
{
    EXPECT_EQ(Value("42").asInt(), 42);
    EXPECT_DOUBLE_EQ(Value("2.5").asDouble(), 2.5);
    // Fractions are cut off, not rounded, from text and from numbers alike: 12.9 gives 12 and 3.75
    // gives 3.
    EXPECT_EQ(Value("12.9").asInt(), 12);
    EXPECT_EQ(Value(3.75).asInt(), 3);
    EXPECT_EQ(Value(int64_t{1} << 40).asInt64(), int64_t{1} << 40);
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value("").asInt(), 0);
    EXPECT_EQ(Value().asString(), "");
}

TEST(Value, BooleansFollowTheLenientRules)
{
    EXPECT_TRUE(Value(1).asBool());
    EXPECT_FALSE(Value(0.0).asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value("yes").asBool());
    EXPECT_EQ(Value(true).asString(), "true");
}

TEST(Value, ContainersCopyDeeplyAndCompare)
{
    eng::ValueMap inner{{"a", Value(1)}};
    eng::ValueMap outer{{"list", Value(eng::ValueVector{Value("x"), Value(inner)})}};
    Value original(outer);
    Value copy = original;
    // Changes a vector two levels down; a shared inner container would make the original grow to 3
    // as well.
    copy.asValueMap()["list"].asValueVector().push_back(Value(2.0));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_FALSE(original == copy);
    EXPECT_TRUE(Value("x").asValueMap().empty());
}

namespace {
// Counts living instances, and init() returns its argument so a test can choose failure.
struct Probe : eng::Ref {
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool succeed) { return succeed; }
};
} // namespace

TEST(Ref, CreateFuncAutoreleasesOrDeletesOnFailedInit)
{
    EXPECT_EQ(create_func<Probe>::create(false), nullptr);
    // The failed object is deleted at once, without waiting for a drain.
    EXPECT_EQ(Probe::alive, 0);
    Probe* kept = create_func<Probe>::create(true);
    kept->retain();
    Probe* dropped = create_func<Probe>::create(true);
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(dropped));
    // The drain gives up one reference each: kept goes from 2 to 1, while dropped goes to 0 and
    // must not be used afterwards.
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}
