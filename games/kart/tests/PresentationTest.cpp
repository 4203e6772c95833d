#include <gmock/gmock.h>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/CarEffects.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/presentation/MaterialSwapper.h"
#include "games/kart/world/presentation/ModelController.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/track/HazardFloor.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"

namespace Zipwick {
namespace {

constexpr float kStep = 1.f / 60;
using Path = HazardFloor::PathType;

TEST(MaterialSwap, NamesTheLevelsPaintTheSuperChargeAndTheChrome) {
    const struct {
        const char* name;
        int level;
        bool superCharge;
        const char* infix;
        const char* swapped;
    } cases[] = {
        {"Body_Lv0_Mat", 2, false, "", "Body_Lv2_Mat"},
        {"Body_Lv0_Mat", 2, true, "", "Body_Supercharge_Mat"},
        {"Body_Supercharge_Mat", 3, true, "", "Body_Lv3_Mat"},
        {"Body_Supercharge_Mat", 3, false, "", "Body_Lv3_Mat"},
        {"Rim_Chrome_Lv1_Mat", 3, true, "", "Rim_Chrome_Lv3_Mat"},
        {"Rim_Chrome_Mat", 1, true, "", "Rim_Chrome_Mat"},
        {"Seat_Mat", 2, false, "", "Seat_Mat"},
        {"Decal", 2, false, "", "Decal_Mat"},
        {"Body_SelectChar_Lv0_Mat", 1, false, "_SelectChar", "Body_SelectChar_Lv1_Mat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaterialSwapper::SwapName(c.name, c.level, c.superCharge, c.infix), c.swapped) << c.name;
    }
}

TEST(FloorEffects, CountEachKindOfPatchAndNeverBelowNone) {
    FloorEffectComponent<Path> floor;
    floor.AddEffect(Path::Mud);
    floor.AddEffect(Path::Mud);
    floor.RemoveEffect(Path::Mud);
    EXPECT_TRUE(floor.IsActiveEffect(Path::Mud)) << "one of two touching patches left";
    floor.RemoveEffect(Path::Mud);
    floor.RemoveEffect(Path::Mud);
    floor.RemoveEffect(Path::Ice);
    EXPECT_EQ(floor.ActivationCount(Path::Mud), 0);
    floor.AddEffect(Path::Mud);
    EXPECT_TRUE(floor.IsActiveEffect(Path::Mud)) << "one more removal than additions is not remembered";
    EXPECT_FALSE(floor.IsActiveEffect(Path::Ice));
}

/// Karts of the sample's kind: resident looks that play, the driver's voice lines, and the mud, ice and voice values.
class Presentation : public testing::KartsOnTheRing {
protected:
    Presentation() {
        engine::Json common = Tumbling();
        common.Merge(engine::Json{
            {"mudMaxSpeedFactor", 0.5f}, {"iceTurnTimeMultiplier", 2}, {"voCooldownTime", 3}, {"voCooldownTimeAI", 6}});
        testing::KartConfig values = Values(common);
        values.config.Set("carEffects", engine::Json::Parse(R"([
            {"effectId": "TurboBoost", "duration": 1, "addMaxSpeed": 8, "strongBoost": false, "invincible": false,
             "affectsInvulnerable": false},
            {"effectId": "SuperCharge", "duration": 2, "addMaxSpeed": 4, "strongBoost": false, "invincible": false,
             "affectsInvulnerable": false},
            {"effectId": "SuperCollar", "duration": 5, "invincible": true, "strongBoost": false,
             "affectsInvulnerable": false}])"));
        config.emplace(values.Build());
    }

    /// The kart's looks are particle systems, so that they can be seen to play.
    static engine::SceneObject& LookingModel() {
        engine::SceneObject& model = testing::KartModel();
        for (const char* look : {"FxBoost", "FxBoostLv1", "FxBoostLv2", "FxBoostLv3", "FxDriftL", "FxDriftR", "FxDustL",
                                 "FxDustR", "aniFxSuperCharged"}) {
            const auto part = Pavo::Common::FindChild(model.transform(), look);
            engine::SceneObject& object = part ? part->object() : model.AddChild(look);
            object.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& system) { system.loop = true; });
        }
        engine::SceneObject& trail = model.AddChild("TrailL");
        trail.AddComponent<engine::TrailRenderer>();
        return model;
    }

    Vehicle& Make(const char* racer = "Bofflin", bool player = false, UpgradeData upgrades = {}) {
        return MakeKart(LookingModel(), racer, player, upgrades);
    }
};

TEST_F(Presentation, MudSlowsTheKartAndIceMakesItSlideWhileItStandsOnThem) {
    Vehicle& kart = Make();
    const float top = kart.GetMaxSpeed(), slip = kart.GetSlipFactor();
    HazardFloor mud(race.track->rails(), nullptr, 2, 2, 2, 10, 0, Path::Mud);
    HazardFloor moreMud(race.track->rails(), nullptr, 2, 2, 2, 12, 0, Path::Mud);
    HazardFloor ice(race.track->rails(), nullptr, 2, 2, 2, 30, 0, Path::Ice);
    EXPECT_TRUE(mud.StartCollision(kart) && moreMud.StartCollision(kart));
    mud.StopCollision(kart);
    EXPECT_TRUE(kart.SteppingOnMud());
    EXPECT_FLOAT_EQ(kart.GetMaxSpeed(), top * 0.5f);
    kart.currentSpeed = 5;
    Run(kart, 0.1f);
    EXPECT_TRUE(kart.Vfx().IsActive("FxDustL") && kart.Vfx().IsActive("FxDustR")) << "the mud's dust";
    EXPECT_NE(kart.TrembleHeight, 0) << "the mud rattles the kart";
    moreMud.StopCollision(kart);
    EXPECT_FLOAT_EQ(kart.GetMaxSpeed(), top);
    Run(kart, kStep);
    EXPECT_FALSE(kart.Vfx().IsActive("FxDustL"));
    EXPECT_EQ(kart.TrembleHeight, 0);

    ice.StartCollision(kart);
    EXPECT_FLOAT_EQ(kart.GetSlipFactor(), std::max(slip, 2.f));
    ice.StopCollision(kart);
    EXPECT_FLOAT_EQ(kart.GetSlipFactor(), slip);
}

// A look whose particles sit on a child of the named part: the part itself shows and hides.
TEST_F(Presentation, ALookShowsItsWholePartWhenItsParticlesSitBelowIt) {
    engine::SceneObject& model = testing::KartModel();
    engine::SceneObject& dust = model.AddChild("FxDustL");
    dust.AddChild("Puff").AddComponent<engine::ParticleSystem>(
        [](engine::ParticleSystem& system) { system.loop = true; });
    Vehicle& kart = MakeKart(model);
    EXPECT_FALSE(dust.activeSelf()) << "hidden until its rule holds";
    HazardFloor mud(race.track->rails(), nullptr, 2, 2, 2, 10, 0, Path::Mud);
    mud.StartCollision(kart);
    kart.currentSpeed = 5;
    Run(kart, kStep);
    EXPECT_TRUE(kart.Vfx().IsActive("FxDustL"));
    EXPECT_TRUE(dust.activeSelf()) << "the part is shown, not only the child that holds the particles";
    mud.StopCollision(kart);
    Run(kart, kStep);
    EXPECT_FALSE(kart.Vfx().IsActive("FxDustL"));
    EXPECT_FALSE(dust.activeSelf());
}

TEST_F(Presentation, AKartKeepsTheBoostAndDriftSparksOfItsOwnLevelOnly) {
    UpgradeData second;
    for (const DataVehicle::Stat stat : {DataVehicle::Stat::Accel, DataVehicle::Stat::MaxSpeed,
                                         DataVehicle::Stat::Handling, DataVehicle::Stat::Weight}) {
        second.ModifyUpgrade(stat, 2);
    }
    const struct {
        const char* racer;  // zed rides a bike
        UpgradeData upgrades;
        const char* boost;
        std::vector<const char*> kept, gone;
    } cases[] = {
        {"Bofflin", {}, "FxBoost", {"FxBoost", "FxDrift2L", "FxDrift2R"}, {"FxBoostLv1", "FxDrift2Lv3L"}},
        {"Zed",
         second,
         "FxBoostLv2",
         {"FxBoostLv2", "FxDrift2Lv2"},
         {"FxBoost", "FxBoostLv1", "FxBoostLv3", "FxDrift2", "FxDrift2Lv1", "FxDrift2Lv3"}},
    };
    for (const auto& c : cases) {
        Vehicle& kart = Make(c.racer, false, c.upgrades);
        EXPECT_EQ(kart.Vfx().BoostName(), c.boost) << c.racer;
        for (const char* name : c.kept)
            EXPECT_TRUE(Pavo::Common::FindChild(kart.sceneObject->transform(), name)) << name;
        for (const char* name : c.gone)
            EXPECT_FALSE(Pavo::Common::FindChild(kart.sceneObject->transform(), name)) << name;
    }

    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    for (int lod = 0; lod < 3; ++lod) {
        for (const char* family : {"CarNormalLOD", "CarSuperChargeLOD", "CharacterLOD"}) {
            bare.AddChild(family + std::to_string(lod)).AddComponent<engine::MeshRenderer>();
        }
    }
    EXPECT_THROW(Vehicle(*race.track, *config, bare, input, *config->GetDataVehicle("Bofflin"), false, {}),
                 Pavo::AssertionFailure);
}

TEST_F(Presentation, BoostFlamesShowWhileABoostRunsButNotWhileGliding) {
    Vehicle& kart = Make();
    kart.currentSpeed = 5;
    kart.Effects().ApplyEffect("TurboBoost", Powerup::None);
    Run(kart, kStep);
    EXPECT_TRUE(kart.Vfx().IsActive("FxBoost"));
    kart.IsGliding(true);  // takes the boost away
    kart.Effects().ApplyEffect("TurboBoost", Powerup::None);
    Run(kart, kStep);
    EXPECT_FALSE(kart.Vfx().IsActive("FxBoost")) << "no flames while gliding";
    kart.IsGliding(false);
    Run(kart, kStep);
    EXPECT_TRUE(kart.Vfx().IsActive("FxBoost")) << "back as soon as the glide ends";
    Run(kart, 1);
    EXPECT_FALSE(kart.Vfx().IsActive("FxBoost"));

    kart.Vfx().Paused(true);
    kart.Vfx().Paused(true);
    kart.Vfx().Paused(false);  // twice the same value changes nothing
}

TEST_F(Presentation, TheSuperChargeSwapsTheBodyAndLightsTheTrails) {
    Vehicle& kart = Make();  // series 0: the super-charged body is a model of its own
    const ModelController& models = kart.Models();
    ASSERT_EQ(models.BaseModel().size(), 2u) << "a computer's kart has two levels of detail";
    ASSERT_EQ(models.ExtraModel().size(), 2u);
    EXPECT_EQ(models.BaseModel()[0]->object().name(), "CarNormalLOD1");
    EXPECT_TRUE(models.BaseModel()[0]->enabled());
    kart.currentSpeed = 5;
    kart.Effects().ApplyEffect("SuperCharge", Powerup::SuperCharge);
    Run(kart, kStep);
    EXPECT_FALSE(models.BaseModel()[0]->enabled());
    EXPECT_TRUE(models.ExtraModel()[0]->enabled());
    EXPECT_FALSE(models.ExtraModel()[1]->enabled()) << "only the level of detail shown";
    EXPECT_TRUE(kart.Vfx().IsActive("aniFxSuperCharged"));
    EXPECT_TRUE(kart.Vfx().SuperChargeTrails().at(0)->enabled());
    Run(kart, 2.1f);
    EXPECT_TRUE(models.BaseModel()[0]->enabled());
    EXPECT_FALSE(models.ExtraModel()[0]->enabled());
    EXPECT_FALSE(kart.Vfx().SuperChargeTrails().at(0)->enabled());

    Vehicle& pip = Make("Pip", true);  // another series, the child's kart: one slot, and paint instead of a body
    EXPECT_EQ(pip.Models().BaseModel().size(), 1u);
    EXPECT_TRUE(pip.Models().ExtraModel().empty());
    EXPECT_EQ(pip.Models().BaseModel()[0]->object().name(), "CarNormalLOD0");
}

TEST_F(Presentation, ATumbleSpinsTheKartTwiceAndSilencesTheChildsEngine) {
    Vehicle& kart = Make("Bofflin", true);
    engine::SceneObject& centre = kart.sceneObject->AddChild("ShadowCenter");
    kart.shadowCenter = centre;
    kart.currentSpeed = 5;
    Run(kart, 0.2f);
    ASSERT_EQ(kart.Sfx().State(), SfxController::EngineState::Cruising);
    ASSERT_TRUE(kart.Tumble());
    EXPECT_EQ(kart.Sfx().State(), SfxController::EngineState::Stopping);
    Run(kart, 0.5f);
    const float halfway = centre.transform().localRotation().EulerAngles().y;
    EXPECT_NEAR(std::fmod(halfway + 360, 360), 180, 15) << "540 degrees at half the tumble, seen as 180";
    Run(kart, 0.6f);
    EXPECT_FALSE(kart.Tumbling());
    EXPECT_NEAR(centre.transform().localRotation().EulerAngles().y, 0, 1e-3f);
}

TEST_F(Presentation, TheEnginePitchRisesAndFallsWithABoost) {
    Vehicle& kart = Make("Bofflin", true);
    kart.currentSpeed = 5;
    Run(kart, 0.2f);
    ASSERT_EQ(kart.Sfx().State(), SfxController::EngineState::Cruising);
    kart.Sfx().SetOveraccel(true);
    Run(kart, 0.2f - kStep / 2);
    EXPECT_NEAR(kart.Sfx().PitchIncrease(), 0.09f, 0.01f);
    Run(kart, 0.3f);
    EXPECT_FLOAT_EQ(kart.Sfx().PitchIncrease(), SfxController::OVERACCEL_PITCH_INC);
    kart.Sfx().SetOveraccel(false);
    Run(kart, 0.5f);
    EXPECT_FLOAT_EQ(kart.Sfx().PitchIncrease(), 0);

    Vehicle& computer = Make();
    computer.Sfx().InterruptEngine();
    EXPECT_EQ(computer.Sfx().State(), SfxController::EngineState::Idle) << "a computer's kart has no engine sound";
}

TEST_F(Presentation, VoiceLinesTakeTurnsSkipWhatIsMissingAndWaitForTheirCooldown) {
    Pavo::AppResources::resources().AddText("audio", engine::Json::Parse(R"({"sounds": [
        {"audioId": "VO_BOFFLIN_TAUNT_1", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""},
        {"audioId": "VO_BOFFLIN_TAUNT_3", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""}]})"));
    Pavo::AppSounds::StartSound();
    Pavo::AppSounds::BuildSoundTable();
    Vehicle& kart = Make();
    std::vector<std::string> said;
    for (int call = 0; call < 4; ++call) {
        kart.Sfx().PlayVO(SfxController::VOEvent::Taunt, true, /*ignoreCooldown*/ true);
        said.push_back(kart.Sfx().LastVO());
    }
    EXPECT_THAT(said, ::testing::ElementsAre("VO_BOFFLIN_TAUNT_1", "VO_BOFFLIN_TAUNT_3", "VO_BOFFLIN_TAUNT_3",
                                             "VO_BOFFLIN_TAUNT_1"));

    kart.Sfx().PlayVO(SfxController::VOEvent::Taunt, true);
    EXPECT_EQ(kart.Sfx().LastVO(), "VO_BOFFLIN_TAUNT_1") << "within the cool-down nothing is said";
    Run(kart, 6.1f);
    kart.Sfx().PlayVO(SfxController::VOEvent::Taunt, true);
    EXPECT_EQ(kart.Sfx().LastVO(), "VO_BOFFLIN_TAUNT_3");
}

}  // namespace
}  // namespace Zipwick
