#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "games/party/Register.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/render/Graphics.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "testing/rig/Rig.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

/// A picture of the screen and the draw calls that made it.
struct Drawing {
    engine::Bitmap picture;
    int calls = 0;
};

Drawing DrawTheScreen() {
    engine::Bitmap picture = engine::Graphics::ReadScreen();
    return {std::move(picture), engine::Graphics::drawCalls()};
}

/// The screen as it stands, with every mesh drawn alone: each renderer is given a mesh of its own with the same data,
/// and its shared mesh back afterwards.
Drawing DrawTheScreenWithEveryMeshAlone() {
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Ref<engine::Mesh>>> shared;
    for (const engine::Ref<engine::MeshRenderer>& renderer : engine::FindComponents<engine::MeshRenderer>()) {
        if (!renderer->mesh || dynamic_cast<engine::SkinnedMeshRenderer*>(renderer.Get())) continue;
        shared.emplace_back(renderer, renderer->mesh);
        renderer->mesh = engine::Mesh::Create(renderer->mesh->data());
    }
    Drawing alone = DrawTheScreen();
    for (const auto& [renderer, mesh] : shared) renderer->mesh = mesh;
    return alone;
}

// The dice's pips are discs of one mesh and one colour: each screen of the turn order draws them in far fewer
// calls than one a pip, and looks exactly as it does when every mesh is drawn alone.
TEST(PartyOrder, DrawsTheDiceAndTheirNumbersInFewerCallsWithTheSamePixels) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Tap("mcGuiBtnSinglePlayer1");
    // As the turn order's play-through pictures them: the dice thrown, then every die showing its number.
    for (const float seconds : {1.5f, 1.4f}) {
        rig.RunFor(seconds);
        const Drawing together = DrawTheScreen();
        const Drawing alone = DrawTheScreenWithEveryMeshAlone();
        EXPECT_TRUE(std::ranges::equal(together.picture.pixels(), alone.picture.pixels()))
            << "the same picture, pixel for pixel";
        EXPECT_LE(together.calls, alone.calls - 80) << together.calls << " calls against " << alone.calls;
    }
}

// A child sees a dark dot on each face, and a dot is all a pip needs: a flat disc of a few dozen triangles, where a
// ball of a thousand squashed to a dot cost the turn order most of its frame.
TEST(PartyOrder, DrawsEachPipOfTheDiceInAFewDozenTriangles) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Tap("mcGuiBtnSinglePlayer1");
    rig.RunFor(1.5f);
    constexpr std::size_t kMostTriangles = 48;
    int pips = 0;
    for (const engine::Ref<engine::MeshRenderer>& renderer : engine::FindComponents<engine::MeshRenderer>()) {
        if (renderer->object().name() != "pip") continue;
        ++pips;
        ASSERT_TRUE(renderer->mesh);
        EXPECT_LE(renderer->mesh->data().IndexCount() / 3, kMostTriangles);
    }
    EXPECT_EQ(pips, 4 * 21) << "twenty-one on each player's die";
}

}  // namespace
}  // namespace QEL::Gui
