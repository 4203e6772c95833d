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

    bool Load() {
        return LoadInto([](const engine::Json& record) { CheckListed("items", record["items"].size()); });
    }
    void Save() const override {}
    static constexpr std::size_t kMost = kMostListed;

private:
    int RecordVersion() const override { return 0; }
};

TEST(StudioProgress, AListOfMoreThanAnyContentHasIsSetAsideAndSaidAndOneAtTheBoundIsRead) {
    rig::TestEngine test{[](engine::TypeRegistry& types) { types.Add<ListedProgress>(); }};
    ListedProgress& progress = engine::SceneObject::Create("Progress").AddComponent<ListedProgress>();
    const std::string kept = progress.Key() + ".damaged";
    for (const std::size_t items : {ListedProgress::kMost, ListedProgress::kMost + 1}) {
        SCOPED_TRACE(items);
        const bool past = items > ListedProgress::kMost;
        const engine::Json record = {{"items", std::vector<int>(items, 0)}};
        engine::StoredSettings::SetString(progress.Key(), record.Dump());
        if (past) test.log.ExpectError("items holds");
        EXPECT_EQ(progress.Load(), !past);
        EXPECT_EQ(engine::StoredSettings::Has(kept), past) << "a record past the bound is kept aside";
        EXPECT_EQ(test.log.Has(fmt::format("items holds {} entries, more than any content has", items)), past);
        EXPECT_EQ(test.log.Has("cannot be used (items holds"), past) << "and the log says where";
    }
}

}  // namespace
}  // namespace Studio
