/*
 * Clones and loads assets made in memory. The first test compares a clone with its original field
 * by field, then steps frames and destroys the copy to show that the two live apart. The second
 * lets a load fail and reads the log that the engine keeps. Both declare their TestEngine first,
 * so that it is there before an asset is made and goes last.
 */
#include <gmock/gmock.h>

#include "platform/scene/Asset.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

/// A table that counts its hooks, with a stored field, a reference to itself, and a field that follows from play.
class Tally final : public DataAsset {
public:
    static void Describe(Type<Tally>& type) {
        // The derived property reaches shown through its getter and setter, and a clone leaves it
        // at its initial 0 even when the original holds 7.
        type.Field("count", &Tally::count)
            .Field("self", &Tally::self)
            .DerivedProperty("shown", &Tally::Shown, &Tally::Show);
    }

    int Shown() const { return shown; }
    void Show(int value) { shown = value; }

    int count = 0;
    Ref<Tally> self;
    int shown = 0;
    int loads = 0;
    int enables = 0;
    Event<> changed;

private:
    void OnLoad() override { ++loads; }
    void OnEnable() override { ++enables; }
};

TEST(Assets, ACloneCopiesStoredFieldsOnlyRunsItsOwnHooksAndHasAnIdentityOfItsOwn) {
    rig::TestEngine test;
    Tally& original = MakeAsset<Tally>();
    original.SetName("Score");
    original.count = 3;
    original.self = original;
    original.Show(7);
    int heard = 0;
    // If the clone took over this handler, raising copy.changed below would turn heard into 1.
    original.changed.Add(Callback<>::Unowned([&] { ++heard; }));

    Tally& copy = Clone(original);
    EXPECT_EQ(copy.name(), "Score(Clone)");
    EXPECT_EQ(copy.count, 3);
    EXPECT_EQ(copy.self, &copy) << "a reference to the original leads to the copy";
    EXPECT_EQ(copy.shown, 0) << "what follows from play is not copied";
    EXPECT_EQ(copy.loads, 1);
    EXPECT_EQ(copy.enables, 1);
    copy.changed.Raise();
    EXPECT_EQ(heard, 0) << "handlers stay with the original";
    EXPECT_NE(copy.handle().id(), original.handle().id());
    const std::uint64_t id = copy.handle().id();
    test.Step();
    EXPECT_EQ(copy.handle().id(), id);

    Destroy(&copy);
    test.Step();
    EXPECT_TRUE(original.IsPresent());
}

/// An asset whose content cannot be read.
class Unreadable final : public Asset {
    void OnLoad() override { throw std::runtime_error("unreadable"); }
};

TEST(Assets, AMessageQuotesTheBeginningOfALongName) {
    rig::TestEngine test;
    test.log.ExpectError(std::string(100, 'a') + "…:");
    Unreadable& asset = MakeAsset<Unreadable>();
    // The name is set before loading finishes, so that the message about the throwing OnLoad has
    // it to quote.
    asset.SetName(std::string(100'000, 'a'));
    asset.FinishLoading();
    for (const std::string& error : test.log.errors()) {
        EXPECT_THAT(error, testing::HasSubstr("unreadable"));
        EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
    }
}

}  // namespace
}  // namespace engine
