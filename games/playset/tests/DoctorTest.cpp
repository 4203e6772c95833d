/*
 * Runs a small surgery: patients lying on a table make it ask for one of two tools, and holding
 * that tool over the table long enough heals them. Most tests call the hover methods directly in
 * place of dragging with a finger, and step the engine between calls so that timers, sounds and
 * particles move on. The rest check who may lie on the table, how long a request outlives its
 * patients, how a tool behaves over a pet, and what a bin refuses. The scene puts the pup and Pim
 * on the table from the start, and the tests rely on that.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/stations/MedicalTable.h"
#include "games/playset/stations/PetToyObject.h"
#include "games/playset/stations/ToolObject.h"
#include "games/playset/targets/DropTargetBehaviours.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A tool that sounds and sparkles while over a patient, and waits half a second and a unit before it stops.
std::string Tool(std::string_view name, float x) {
    // Doubled braces come out as single ones in the text, and {0} puts the name into the object
    // and into the paths of its two particle systems, so two tools can share a scene. Both systems
    // have playOnEnable off, so one that is playing was started by the code under test.
    return fmt::format(R"({{"name": "{0}", "position": [{1}, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.5, 0.5]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "AudioSource"}},
                  {{"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}},
                  {{"type": "Playset.ToolObject", "m_uniqueParticleSystemOnHover": "{0}/Sparkle:ParticleSystem",
                    "m_uniqueParticleSystemLingering": "{0}/Glow:ParticleSystem", "m_uniqueClipLoops": true,
                    "m_hoverBufferTime": 0.5, "m_hoverBufferDistance": 1}}],
   "children": [{{"name": "Sparkle", "components": [{{"type": "ParticleSystem", "loop": true, "playOnEnable": false}}]}},
                {{"name": "Glow", "components": [{{"type": "ParticleSystem", "loop": true, "playOnEnable": false}}]}}]}})",
                       name, x);
}

/// A table with a pup and Pim lying on it, two tools, a bin that takes anything, and the floor.
std::string Surgery() {
    // The two bare {} take the tools' texts in order. Inserted text is not read as a format again,
    // so the single braces it already has stay as they are.
    return fmt::format(R"({{"objects": [
  {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{{"type": "Camera", "orthographic": true, "orthographicSize": 5}}]}},
  {{"name": "Services", "components": [{{"type": "Playset.SceneObjectQuerier"}}, {{"type": "Playset.LevelObjectSorter"}},
   {{"type": "Playset.InputHandler"}}, {{"type": "Playset.CharacterReactionManager"}}]}},
  {{"name": "Floor", "position": [0, -3.5, 0],
   "components": [{{"type": "BoxCollider2D", "size": [40, 1]}}, {{"type": "Playset.StandableArea"}}]}},
  {{"name": "Table", "position": [0, -3.2, 0],
   "components": [{{"type": "BoxCollider2D", "size": [4, 1]}}, {{"type": "AudioSource"}},
                  {{"type": "Playset.MedicalTable", "m_weight": 5, "m_toolBoard": "Board:SpriteRenderer",
                    "m_hoverArea": "Table:BoxCollider2D", "m_requiredHoverTime": 1, "m_hoverBufferTime": 0.2,
                    "m_hoverBufferDistance": 0, "m_healParticleToPlay": "Table/Heal:ParticleSystem",
                    "m_audioSource": "Table:AudioSource", "m_toolsToUse": ["Stethoscope:ToolObject", "Thermometer:ToolObject"]}}],
   "children": [{{"name": "Heal", "components": [{{"type": "ParticleSystem", "playOnEnable": false}}]}}]}},
  {{"name": "Board", "position": [0, 0, 0], "components": [{{"type": "SpriteRenderer"}}]}},
  {{"name": "Pup", "position": [-1, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.8, 0.6]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.PetToyObject", "m_isPet": true}},
                  {{"type": "Playset.SimplePropData", "m_propSize": 2}}]}},
  {{"name": "Teddy", "position": [8, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [0.8, 0.6]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.PetToyObject"}},
                  {{"type": "Playset.SimplePropData", "m_propSize": 2}}]}},
  {{"name": "Pim", "position": [1, -3, 0],
   "components": [{{"type": "SortingGroup"}}, {{"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]}},
                  {{"type": "Rigidbody2D"}}, {{"type": "Playset.TransformMovable"}},
                  {{"type": "Playset.Character", "m_characterName": "Pim"}}],
   "children": [{{"name": "Rig", "components": [{{"type": "Animator"}}]}}]}},
  {},
  {},
  {{"name": "Bin", "position": [-8, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D"}}, {{"type": "AudioSource"}},
                  {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.DestroyOnDrop", "m_filter": {{"m_acceptToy": true, "m_acceptPet": true,
                    "m_acceptHoldable": true, "m_acceptMedium": true}}}}]}}
]}})",
                       Tool("Stethoscope", -5), Tool("Thermometer", 5));
}

struct Surgery : testing::Test {
    Surgery() {
        engine::Screen::Resize(1000, 1000);
        // Inside the struct the bare name Surgery means the struct itself; the qualified name
        // reaches the function that writes the scene.
        test.Load(engine::Json::Parse(Playset::Surgery()));
        // The clips are 480000 samples at 48000 a second, 10 seconds, longer than the waits in the
        // tests, so a sound that has stopped was stopped by the code. They are set here because
        // the scene's text names none.
        for (const char* tool : {"Stethoscope", "Thermometer"})
            test.Find<ToolObject>(tool).m_uniqueClip = engine::AudioClip::Create(tool, 480000, 1, 48000);
        // The patients have to be standing on the table and counted before a test begins.
        test.Step(2);
    }
    MedicalTable& table() { return test.Find<MedicalTable>("Table"); }
    // Needs a standing request, since the reference is followed without a check.
    ToolObject& Requested() { return *table().RequiredTool(); }
    // The tests do not assume which of the two tools the table asks for; this gives the one it did
    // not.
    ToolObject& Other() {
        return table().RequiredTool().Get() == &test.Find<ToolObject>("Stethoscope")
                   ? test.Find<ToolObject>("Thermometer")
                   : test.Find<ToolObject>("Stethoscope");
    }
    // Enters once, then reports a stay before each step, counting a step as a sixtieth of a
    // second: 0.6 seconds is about 36 stays. It never reports an exit, so the hover stays open
    // until the caller ends it.
    void HoldOver(ToolObject& tool, float seconds) {
        table().OnHoverEnter(&tool);
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            table().OnHoverStay(&tool);
            test.Step();
        }
    }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, engine::RegisterParticles,
                          engine::RegisterAudio, Register}};
};

TEST_F(Surgery, PatientsOnTheTableAskForOneToolWhichHealsThemOnlyWhenHeldLongEnough) {
    ASSERT_EQ(table().PatientCount(), 2u) << "the pup and Pim lie on it";
    ASSERT_TRUE(table().RequiredTool());
    int heals = 0;
    // Counts through the pup's own event, so it shows that the healing reaches a patient and not
    // just the table's state.
    test.Find<PetToyObject>("Pup").m_healFX.Add(table(), [&heals] { ++heals; });
    auto& sound = test.Find<engine::AudioSource>("Table");

    // Two seconds is twice the time required, so only the choice of tool can be what keeps the
    // patients unhealed.
    HoldOver(Other(), 2);
    table().OnHoverExit(&Other());
    EXPECT_FALSE(table().Healed()) << "another tool does nothing";
    EXPECT_FALSE(sound.IsPlaying());

    table().m_healingBuildUp = engine::AudioClip::Create("build", 480000, 1, 48000);
    // The cut-off clip lasts a tenth of a second. The check after the exit compares clips instead
    // of asking for silence, since another sound may be playing by then.
    table().m_healingCutOff = engine::AudioClip::Create("cut", 4800, 1, 48000);
    HoldOver(Requested(), 0.6f);
    EXPECT_TRUE(sound.IsPlaying()) << "the build-up";
    table().OnHoverExit(&Requested());
    EXPECT_NE(sound.clip(), table().m_healingBuildUp) << "cut off";
    // Two holds of 0.6 seconds would pass the required 1 second if they added up; still unhealed,
    // the exit in between must have cleared the time.
    HoldOver(Requested(), 0.6f);
    EXPECT_FALSE(table().Healed()) << "the time starts again from 0";
    // No exit came before this hold, so its time goes on from the last one, 0.6 + 0.5 = 1.1, and
    // passes 1 second. Entering again with the same tool does not restart the count.
    HoldOver(Requested(), 0.5f);
    EXPECT_TRUE(table().Healed());
    EXPECT_EQ(heals, 1);
    HoldOver(Requested(), 2);
    EXPECT_EQ(heals, 1) << "once a request";
}

TEST_F(Surgery, TheRequestStandsUntilTheLastPatientLeavesAndTheBoardResetsAfterItsDelay) {
    // A patient is carried off to the floor, or back onto the table.
    const auto move = [&](std::string_view patient, float x) {
        // The patient is detached before it is moved, so that it no longer belongs to the area it
        // stood on. The table spans x from -2 to 2: -1 puts a patient back on it, while 12 and 14
        // are over bare floor. Three frames let it settle and be counted.
        auto& movable = test.Find<TransformMovable>(patient);
        movable.DetachFromStandableArea();
        movable.transform().SetPosition({x, -2.9f, 0});
        test.Step(3);
    };
    // Kept to compare with later, since a new request could also be for a tool and only the
    // identity tells them apart.
    const engine::Ref<ToolObject> requested = table().RequiredTool();
    move("Pup", 12);
    EXPECT_EQ(table().PatientCount(), 1u);
    EXPECT_EQ(table().RequiredTool(), requested) << "one patient is left";
    move("Pup", -1);
    EXPECT_EQ(table().PatientCount(), 2u);
    EXPECT_EQ(table().RequiredTool(), requested) << "a patient more changes nothing";

    move("Pup", 12);
    // With Pim gone too the table is empty, but only for a few frames, and the request must
    // survive that.
    move("Pim", 14);
    move("Pup", -1);
    EXPECT_EQ(table().RequiredTool(), requested) << "back before the board reset";
    move("Pup", 12);
    // Half a second empty is enough for the reset, where the few frames before were not.
    test.RunFor(0.5f);
    EXPECT_FALSE(table().RequiredTool()) << "the board is reset";
    move("Pup", -1);
    // Only the presence of a request is checked, as the new one may name the same tool.
    EXPECT_TRUE(table().RequiredTool());
}

TEST_F(Surgery, OnlyCharactersTheTableAllowsAndPetToysLieOnItAndACharacterThatGoesLeavesIt) {
    // The flag decides for characters alone: the teddy, a toy and not a pet, is taken both times
    // and the stethoscope refused both times.
    for (const bool characters : {true, false}) {
        table().CanAcceptCharacters = characters;
        EXPECT_EQ(table().CanAcceptObjectToStand(test.Find<TransformMovable>("Pim")), characters);
        EXPECT_TRUE(table().CanAcceptObjectToStand(test.Find<TransformMovable>("Teddy")));
        EXPECT_FALSE(table().CanAcceptObjectToStand(test.Find<TransformMovable>("Stethoscope")));
    }
    // Pim is destroyed without being detached first, so the table has to drop it by itself within
    // a frame, leaving the pup.
    engine::Destroy(test.Find("Pim"));
    test.Step();
    EXPECT_EQ(table().PatientCount(), 1u);
}

TEST_F(Surgery, AToolSoundsOverAPetUntilItHasBeenAwayLongEnoughAndStopsSparklingWhenDropped) {
    auto& tool = test.Find<ToolObject>("Stethoscope");
    auto& pup = test.Find<PetToyObject>("Pup");
    auto& sound = test.Find<engine::AudioSource>("Stethoscope");
    auto& glow = test.Find<engine::ParticleSystem>("Stethoscope/Glow");
    // The tool must really be at the pup, because the buffer measures distance as well as time.
    tool.transform().SetPosition(pup.transform().position());
    pup.OnHoverEnter(&tool);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(test.Find<engine::ParticleSystem>("Stethoscope/Sparkle").IsPlaying());
    EXPECT_TRUE(glow.IsPlaying());

    pup.OnHoverExit(&tool);
    test.RunFor(0.3f);
    pup.OnHoverEnter(&tool);
    // 0.3 seconds away is less than the 0.5 of the buffer.
    EXPECT_EQ(sound.clip(), tool.m_uniqueClip) << "back within the buffer, the sound goes on";
    pup.OnHoverExit(&tool);
    // A full second is past the 0.5, yet the sound goes on: time and distance must both be
    // exceeded before it stops.
    test.RunFor(1);
    EXPECT_TRUE(sound.IsPlaying()) << "still within a unit of the pup";
    // This is more than 6 units from the pup, past the buffer of 1, and the time has already run
    // out, so a short wait is enough.
    tool.transform().SetPosition({-5, 2, 0});
    test.RunFor(0.2f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(glow.IsPlaying());

    pup.OnHoverEnter(&tool);
    // The drop comes with no hover exit before it, so dropping alone must end the sparkle.
    test.Find<TransformMovable>("Stethoscope").OnDropped(false);
    EXPECT_FALSE(test.Find<engine::ParticleSystem>("Stethoscope/Sparkle").IsPlaying());
}

// The filter takes pets, toys and holdables, so the two refusals come from the bin's own rule. The
// accepted stethoscope shows that the bin does take other things.
TEST_F(Surgery, ABinRefusesPetsAndToysEvenWhenItsFilterTakesThem) {
    auto& bin = test.Find<DestroyOnDrop>("Bin");
    EXPECT_FALSE(bin.CanAcceptObject(test.Find<FerritObject>("Pup")));
    EXPECT_FALSE(bin.CanAcceptObject(test.Find<FerritObject>("Teddy")));
    EXPECT_TRUE(bin.CanAcceptObject(test.Find<FerritObject>("Stethoscope")));
}

}  // namespace
}  // namespace Playset
