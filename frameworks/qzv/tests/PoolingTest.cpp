/*
 * Tests the object pools and the growable array. Pie is a minimal pooled component: its Dispose
 * switches the object off and passes it to the function that SetReturnFunction stored. The pool
 * tests count children under the manager's object to see what was built, and compare addresses to
 * see which instance is handed out.
 */
#include <gmock/gmock.h>

#include "frameworks/qzv/pooling/CacheManager.h"
#include "frameworks/qzv/pooling/ManagedArray.h"
#include "testing/fixture/TestEngine.h"

namespace QZV {
namespace {

struct Pie : engine::Component, ICacheable {
    void Dispose() override {
        object().SetActive(false);
        giveBack(*this);
    }
    void DestroyObject() override { engine::Destroy(object()); }
    engine::Transform& rootTransform() const override { return transform(); }
    void SetReturnFunction(ReturnFunction function) override { giveBack = function; }

    ReturnFunction giveBack;
};

// Adds only a type of its own: pools are told apart by type, and a second one for Pie is refused.
struct Tart : Pie {};

template <class T>
T& Original() {
    return engine::SceneObject::Create("Original").AddComponent<T>();
}

TEST(CacheManager, FillsOnePoolAtATime) {
    rig::TestEngine test;
    CacheManager pools;
    pools.AddCache(Original<Pie>(), 2, 5, 1);
    pools.AddCache(Original<Tart>(), 2, 2, 1);
    EXPECT_THROW(pools.AddCache(Original<Pie>(), 1, 1, 1), std::invalid_argument);
    const engine::Transform& root = test.Find("CacheManager").transform();
    const auto made = [&] { return std::pair(root.Child(0).ChildCount(), root.Child(1).ChildCount()); };

    // The argument caps how many are built in one call, and 0 sets no cap. Reaching 5 Pies still
    // returns false, because the Tarts are not built yet.
    EXPECT_FALSE(pools.ProcessFill(3));
    EXPECT_EQ(made(), std::pair(3, 0));
    EXPECT_FALSE(pools.ProcessFill(2));
    EXPECT_EQ(made(), std::pair(5, 0));
    EXPECT_TRUE(pools.ProcessFill(0));
    EXPECT_EQ(made(), std::pair(5, 2));
}

TEST(CacheManager, HandsOutTheLastThatCameBackAndNoneTwice) {
    rig::TestEngine test;
    CacheManager pools;
    pools.AddCache(Original<Pie>(), 1, 0, 1);
    EXPECT_THROW(pools.Request<Tart>(), std::out_of_range);
    const engine::Ref x = pools.Request<Pie>(), y = pools.Request<Pie>();
    x->Dispose();
    y->Dispose();
    // Must not list y twice, or both requests below would return y.
    y->Dispose();
    EXPECT_EQ(&pools.Request<Pie>(), y);
    EXPECT_EQ(&pools.Request<Pie>(), x);

    // Moved out from under the manager and still in use, x outlives the pools. Its later Dispose
    // reaches a pool that is gone and must leave x alive.
    x->transform().SetParent(nullptr);
    y->Dispose();
    pools.Dispose();
    test.Step();
    EXPECT_FALSE(y);
    x->Dispose();
    EXPECT_TRUE(x);
}

TEST(ManagedArray, GrowsByItsStepOrRefuses) {
    rig::TestEngine test;
    ManagedArray<int> growing(0, true, 5), fixed(2, false);
    // The repeated 8 is skipped silently, so the one logged failure is the 9 that finds fixed
    // full.
    for (int item : {7, 8, 8, 9}) {
        growing.PushWithoutDuplicate(item);
        fixed.PushWithoutDuplicate(item);
    }
    EXPECT_EQ(growing.capacity(), 5);
    EXPECT_EQ(fixed.Last(), 8);
    EXPECT_EQ(test.log.Count("Push failed"), 1);

    EXPECT_EQ(growing.Splice(1), 8);
    EXPECT_EQ(std::vector(growing.begin(), growing.end()), (std::vector{7, 9}));
    EXPECT_EQ(growing[2], 0);
    // Resets the count only: the 7 can still be read from its slot. On the empty array Shift
    // returns a default value, whereas Pop throws.
    growing.Clear();
    EXPECT_EQ(growing[0], 7);
    EXPECT_EQ(growing.Shift(), 0);
    EXPECT_THROW(growing.Pop(), std::out_of_range);
}

}  // namespace
}  // namespace QZV
