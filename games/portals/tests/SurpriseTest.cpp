/*
 * Plays surprises in a small hand-built world and checks which guide figure answers, which voice
 * clip is heard and what becomes of a surprise's particle object. The fixture builds the scene and
 * two linked records; each test then sets the answer or the edition name before it activates a
 * surprise, since the activation reads them. OnActivateComplete is wired by hand to the
 * SurpriseDelightController. The outcome is read back from the guide controller, the audio manager
 * and the world's children.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/audio/Register.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

/// A world being played, with its guide figure, and one surprise in it whose record says how the guide answers.
class Surprise : public testing::Test, public rig::TestEngine {
protected:
    // TestEngine and the members below are initialised before this body runs, so the scene objects
    // they refer to already exist here.
    Surprise() : TestEngine({RegisterAudio, RegisterParticles, RegisterRender, RegisterTween, Register}) {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Surprise";
        manager = managerObject.AddComponent<GameManager>();
        manager->worldSceneObjectReference = world;
        // The clip is found by this name, which must match the entry in audioRefs below.
        audio.voices = {{.name = "wow", .clip = AudioClip::Create("wow", 4800, 1, 48000)}};
        worldFigure.AddComponent<SpriteRenderer>();
        wendle.globalWendle = worldFigure;
        figureTemplate.AddComponent<SpriteRenderer>();
        figureTemplate.SetActive(false);
        answer.audioRefs = {"wow"};
        // The tests change the answer after this line and count on the record showing the change,
        // so the record must refer to this asset rather than hold a copy.
        record.wendleData = answer;
        surprise.surpriseDelightData = record;
        surprise.OnActivateComplete.Add(&controller, &SurpriseDelightController::OnActivateComplete);
        Analytics::Enabled() = false;  // no host hears the event here
        Step(2);
    }

    // A Ref, unlike the references below, can start empty, because the manager is only made in the
    // constructor body, after PlayerProgress is on the same object.
    Ref<GameManager> manager;
    AudioManager& audio = SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    // Must stay above worldFigure and surprise: members are initialised in the order of
    // declaration, and both of those add a child to it.
    SceneObject& world = SceneObject::Create("World");
    SceneObject& worldFigure = world.AddChild("WendleSpr_Global");
    SceneObject& figureTemplate = SceneObject::Create("Figure");
    WendleController& wendle = SceneObject::Create("WendleController").AddComponent<WendleController>();
    SurpriseDelightController& controller =
        SceneObject::Create("SurpriseDelightController").AddComponent<SurpriseDelightController>();
    WendleData& answer = MakeAsset<WendleData>();
    SurpriseDelightData& record = MakeAsset<SurpriseDelightData>();
    SurpriseDelight& surprise = world.AddChild("Balloon").AddComponent<SurpriseDelight>();
};

TEST_F(Surprise, TheWorldsOwnGuideAnswersWhereTheRecordSaysSoAndAFigureOfItsOwnElsewhere) {
    answer.isGlobal = true;
    surprise.ActivateSurpriseDelight();
    EXPECT_EQ(wendle.lastWendle.Get(), &worldFigure);
    // The two children are the guide's figure and the Balloon, so a third would be a figure made
    // for this answer.
    EXPECT_EQ(world.transform().ChildCount(), 2) << "no figure made";

    answer.isGlobal = false;
    answer.prefab = figureTemplate;
    // The fixture wires only its own surprise, so this one needs the record and the listener given
    // to it before it is activated.
    SurpriseDelight& second = world.AddChild("Shell").AddComponent<SurpriseDelight>();
    second.surpriseDelightData = record;
    second.OnActivateComplete.Add(&controller, &SurpriseDelightController::OnActivateComplete);
    second.ActivateSurpriseDelight();
    ASSERT_TRUE(wendle.lastWendle);
    // The suffix tells a copy from the template itself, which is named plain "Figure".
    EXPECT_EQ(wendle.lastWendle->name(), "Figure(Clone)");
    EXPECT_EQ(&wendle.lastWendle->transform().parent()->object(), &world);
    EXPECT_EQ(audio.voice().clip()->name(), "wow");
}

// The fourth edition wakes the object, whose system starts as it wakes; the others play the system where it stands.
TEST_F(Surprise, ShowsItsParticleObjectInTheFourthEditionAndPlaysItsSystemInTheOthers) {
    // The system is set to play on waking only in the row that starts hidden. In the rows that
    // start shown it never starts by itself, so playing there must come from the surprise, and the
    // second row stays silent because an object already awake is not woken again.
    const struct {
        std::string_view edition;
        bool startsActive, endsActive, playing;
    } cases[] = {{"Portals_Jinglebarn", false, true, true},
                 {"Portals_Jinglebarn", true, true, false},
                 {"Portals_KLO", true, true, true},
                 {"Portals_RPSN", true, true, true}};
    for (const auto [edition, startsActive, endsActive, playing] : cases) {
        SCOPED_TRACE(std::string(edition) + (startsActive ? ", shown" : ", hidden"));
        manager->editionName = edition;
        // Each row adds its own Sparkles and Chest; those of earlier rows stay in the world, so
        // the checks use the local references and not a search by name.
        SceneObject& sparkles = world.AddChild("Sparkles");
        ParticleSystem& system =
            sparkles.AddComponent<ParticleSystem>([&](ParticleSystem& made) { made.playOnEnable = !startsActive; });
        sparkles.SetActive(startsActive);
        SurpriseDelight& made = world.AddChild("Chest").AddComponent<SurpriseDelight>();
        made.particleSystemGO = sparkles;
        made.surpriseDelightData = record;
        made.ActivateSurpriseDelight();
        EXPECT_EQ(sparkles.activeSelf(), endsActive);
        EXPECT_EQ(system.IsPlaying(), playing);
    }
}

}  // namespace
}  // namespace Portals
