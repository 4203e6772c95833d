#include <gmock/gmock.h>

#include "frameworks/variables/values/Types.h"
#include "testing/fixture/TestEngine.h"

namespace Variables {
namespace {

using testing::ElementsAre;

TEST(Variable, EveryWriteIsHeardWithTheValueBefore) {
    rig::TestEngine test;
    IntVariable& score = engine::MakeAsset<IntVariable>();
    std::vector<std::pair<int, int>> heard;
    score.OnValueChanged().Add(engine::Callback<int, int>::Unowned([&](int now, int before) { heard.emplace_back(now, before); }));
    score.SetValue(3);
    score.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(std::pair(3, 0), std::pair(3, 3)));
}

}  // namespace
}  // namespace Variables
