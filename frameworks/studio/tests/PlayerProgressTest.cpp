/*
 * Checks the bound on a record's lists through the whole load path. A small progress class passes
 * the size of its one list to `CheckListed` inside the reader, so a list past the bound makes the
 * load fail, sets the text aside and logs the reason. The test writes the stored text itself, as
 * `Save` does nothing here.
 */
#include "frameworks/studio/global/PlayerProgress.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace Studio {
namespace {

/// A game's record of one list, as the studio games keep their bought items and worlds.
class ListedProgress final : public PlayerProgress {
public:
    static void Describe(engine::Type<ListedProgress>& type) { type.Base<PlayerProgress>(); }
    ListedProgress() : PlayerProgress({.id = "Listed"}) {}

    // The check must run inside the reader, for `LoadInto` is what turns its `FormatError` into a
    // false result.
    bool Load(std::size_t contentHolds) {
        return LoadInto(
            [&](const engine::Json& record) { CheckListed("items", record["items"].size(), contentHolds); });
    }
    void Save() const override {}
    static constexpr std::size_t kTimes = kTimesTheContent;

private:
    int RecordVersion() const override { return 0; }
};

TEST(StudioProgress, AListOfMoreThanTheContentAllowsIsSetAsideAndSaidAndOneAtTheBoundIsRead) {
    rig::TestEngine test{[](engine::TypeRegistry& types) { types.Add<ListedProgress>(); }};
    ListedProgress& progress = engine::SceneObject::Create("Progress").AddComponent<ListedProgress>();
    const std::string kept = progress.Key() + ".damaged";
    // With a factor of 2 and content of 3, 6 items are read and 7 are not. With no content an
    // empty list is fine and a single item is too many.
    const struct {
        std::size_t contentHolds, items;
        bool past;
    } cases[] = {{0, 0, false},
                 {0, 1, true},
                 {3, 3 * ListedProgress::kTimes, false},
                 {3, 3 * ListedProgress::kTimes + 1, true},
                 {2048, 2048 * ListedProgress::kTimes + 1, true}};
    for (auto [contentHolds, items, past] : cases) {
        SCOPED_TRACE(fmt::format("{} items, {} in the content", items, contentHolds));
        // Otherwise the text set aside in the second row would make the third, which is read, look
        // kept as well.
        engine::StoredSettings::Delete(kept);
        const engine::Json record = {{"items", std::vector<int>(items, 0)}};
        engine::StoredSettings::SetString(progress.Key(), record.Dump());
        if (past) test.log.ExpectError("items holds");
        EXPECT_EQ(progress.Load(contentHolds), !past);
        EXPECT_EQ(engine::StoredSettings::Has(kept), past) << "a record past the bound is kept aside";
        // The counts are part of the text looked for, so another row's error cannot pass for this
        // one's.
        EXPECT_EQ(
            test.log.Has(fmt::format("items holds {} entries, where the game's content has {}", items, contentHolds)),
            past);
        EXPECT_EQ(test.log.Has(fmt::format("cannot be used (items holds {}", items)), past) << "and the log says where";
    }
}

}  // namespace
}  // namespace Studio
