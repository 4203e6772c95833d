/*
 * Starts the AR placement under a given edition and watches when the button that leaves AR
 * appears. The edition reaches the placement through the game manager, so the fixture builds the
 * manager first, lets it run for two steps, and only then creates the placement.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/ar/ArPlacement.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/global/PlayerProgress.h"
#include "platform/audio/Register.h"
#include "platform/devices/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

struct SkipCase {
    const char* edition;
    bool shownFromStart;
};

/// The placement of an edition, whose scene hides the button that leaves AR until it says otherwise.
class Placement : public testing::TestWithParam<SkipCase>, public rig::TestEngine {
protected:
    Placement() : TestEngine({RegisterAudio, RegisterDevices, RegisterRender, RegisterTween, Register}) {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Placement";
        managerObject.AddComponent<GameManager>([](GameManager& made) { made.editionName = GetParam().edition; });
        Step(2);
        // A new object is active, so the button is hidden by hand before the placement exists;
        // after that, only running the placement can show it.
        skip.SetActive(false);
        SceneObject::Create("ARPlacement").AddComponent<ARTapToPlaceObject>([this](ARTapToPlaceObject& placement) {
            placement.skipARButton = skip;
        });
    }

    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    SceneObject& skip = SceneObject::Create("SkipAR");
};

// Every edition offers the way out with its instruction, a second in; only some offer it before.
TEST_P(Placement, OffersTheWayOutOfARFromItsStartOnlyWhereTheEditionSaysSo) {
    // The two runs fall on either side of the one-second mark: 0.5 s is before the instruction,
    // 0.5 + 0.7 = 1.2 s after it.
    RunFor(0.5f);
    EXPECT_EQ(skip.activeSelf(), GetParam().shownFromStart) << "before the instruction";
    RunFor(0.7f);
    EXPECT_TRUE(skip.activeSelf()) << "with the instruction";
}

// GoogleTest accepts only letters, digits and underscores in these names, which the edition names
// satisfy.
INSTANTIATE_TEST_SUITE_P(Editions, Placement,
                         testing::Values(SkipCase{"Portals_KLO", true}, SkipCase{"Portals_Jinglebarn", false}),
                         [](const testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.edition); });

}  // namespace
}  // namespace Portals
