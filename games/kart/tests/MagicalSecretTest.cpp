#include <gmock/gmock.h>

#include "games/kart/race/data/Settings.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/world/track/MagicalSecretTriggers.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

/// The child's kart and a computer's on a ring, and the scenery of a secret that they drive through.
class MagicalSecrets : public testing::KartsOnTheRing {
protected:
    MagicalSecrets() {
        config.emplace(race.kart.Build());
        // The child's kart chimes for its tokens and coins, and a test registers no sounds.
        race.test.log.AllowError("Sound not registered");
        race.test.log.AllowError("PlaySound() - index out of range");
        Settings::Create(race.kart.config, race.kart.ai);  // the pet reports the track it was met on
    }

    Vehicle& Make(bool isPlayer) { return Make(isPlayer, testing::KartModel(isPlayer ? "Player" : "Kart")); }
    Vehicle& Make(bool isPlayer, engine::SceneObject& model) { return MakeKart(model, "Bofflin", isPlayer); }
    /// Drives the kart over the finish line once.
    void CrossTheLine(Vehicle& kart) {
        const int before = kart.Lap();
        kart.Distance(race.track->TotalLapDistance() - 0.5f);
        for (int step = 0; step < 60 && kart.Lap() == before; ++step) {
            kart.ToMaxSpeed();
            kart.Update(kFrame);
        }
        ASSERT_EQ(kart.Lap(), before + 1);
    }
    /// The child's kart in its first lap, with a full set of tokens: the aura is ready.
    Vehicle& ReadyPlayer() {
        Vehicle& player = Make(true);
        CrossTheLine(player);
        for (int token = 0; token < 3; ++token) player.OnGetMagicalSecret();
        EXPECT_TRUE(player.GetIsMagicalAuraIsReadyActivated());
        return player;
    }
    static engine::SceneObject& Group(std::string_view name,
                                      std::initializer_list<std::pair<const char*, bool>> parts) {
        engine::SceneObject& group = engine::SceneObject::Create(std::string(name));
        for (const auto& [part, active] : parts) group.AddChild(part).SetActive(active);
        return group;
    }
};

TEST_F(MagicalSecrets, TheDoorOpensOnceForTheChildsKartWithAFullSetOfTokens) {
    engine::SceneObject& hazards = Group("Hazards", {{"Log", true}});
    engine::SceneObject& coins = Group("SecretCoins", {{"Coin", false}});
    engine::SceneObject& open = Group("Open", {});
    engine::SceneObject& closed = Group("Closed", {});
    engine::SceneObject& sparkles = Group("Sparkles", {});
    open.SetActive(false);
    sparkles.SetActive(false);
    TriggerMagicalSecret door(race.track->rails(), nullptr, 7, 2, 2, 100, 0, 0,
                              {.tpCoinsMagicalSecret = coins,
                               .tpHazardsToHide = hazards,
                               .tpParticleSystems = {sparkles},
                               .objectsToShowAndHidde = {open, closed}});
    const auto unchanged = [&] { return hazards.transform().Child(0).object().IsActive() && closed.IsActive(); };

    Vehicle& early = Make(true);  // on the grid, before its first lap, with the aura ready
    for (int token = 0; token < 3; ++token) early.OnGetMagicalSecret();
    EXPECT_TRUE(door.StartCollision(early));
    door.StopCollision(early);
    Vehicle& tokenless = Make(true);
    CrossTheLine(tokenless);
    EXPECT_TRUE(door.StartCollision(tokenless));
    door.StopCollision(tokenless);
    Vehicle& computer = Make(false);
    CrossTheLine(computer);
    EXPECT_TRUE(door.StartCollision(computer));
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(door.alreadyActivated);

    Vehicle& player = ReadyPlayer();
    EXPECT_TRUE(door.StartCollision(player));
    EXPECT_FALSE(hazards.transform().Child(0).object().IsActive());
    EXPECT_TRUE(open.IsActive());
    EXPECT_FALSE(closed.IsActive());
    EXPECT_TRUE(sparkles.IsActive());
    EXPECT_TRUE(player.GetIsMagicalAuraActivate());
    EXPECT_FALSE(coins.transform().Child(0).object().IsActive());  // they come out behind the kart
    door.StopCollision(player);
    EXPECT_TRUE(coins.transform().Child(0).object().IsActive());
    EXPECT_TRUE(door.alreadyActivated);

    closed.SetActive(true);
    door.StartCollision(player);
    EXPECT_TRUE(closed.IsActive());  // once in a race
}

// The secret's coins are the child's alone, under the aura, and count double; others only keep their contact.
// The reward of a full set comes with its sparkle: a kart that has none gets only each token's own coins.
TEST_F(MagicalSecrets, AFullSetPaysItsRewardWithItsSparkle) {
    Vehicle& plain = Make(true);
    engine::SceneObject& model = testing::KartModel("Player");
    engine::SceneObject& sparkle = model.AddChild("CarCenter").AddChild("FxDiamontsReward");
    sparkle.SetActive(false);
    Vehicle& sparkling = Make(true, model);
    const int perToken = plain.coinsByMagicalTokens;
    for (int token = 0; token < 3; ++token) {
        plain.OnGetMagicalSecret();
        sparkling.OnGetMagicalSecret();
    }
    EXPECT_EQ(plain.totalCoins, 3 * perToken);
    EXPECT_TRUE(plain.GetIsMagicalAuraIsReadyActivated());
    EXPECT_EQ(sparkling.totalCoins, 3 * perToken + sparkling.numPsDiamonts);
    EXPECT_TRUE(sparkle.IsActive());

    sparkling.OnGetMagicalSecret();  // every further secret with full tokens pays again
    EXPECT_EQ(sparkling.totalCoins, 4 * perToken + 2 * sparkling.numPsDiamonts);
}

TEST_F(MagicalSecrets, ItsCoinsGoOnlyToTheChildUnderTheAura) {
    engine::SceneObject& coinObject = Group("SecretCoin", {{"Coin", true}});
    auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
    graph.parameters = {{.name = "CoinsAppear", .kind = engine::AnimatorGraph::Parameter::Kind::Bool, .value = 1}};
    engine::Animator& coinsAppear = coinObject.AddComponent<engine::Animator>();
    coinsAppear.SetGraph(graph);
    Pickable coin(race.track->rails(), coinObject, 0.5f, 0.5f, 0.5f, 100, 0, 0, 2.5f, Pickable::Type::CoinMagicalSecret,
                  false);
    Vehicle& computer = Make(false);
    Vehicle& player = ReadyPlayer();
    const int before = player.totalCoins;
    EXPECT_TRUE(coin.StartCollision(computer));
    EXPECT_TRUE(coin.StartCollision(player));  // the aura is ready, but not on
    EXPECT_TRUE(coin.Active());
    EXPECT_EQ(computer.totalCoins, 0);
    EXPECT_TRUE(coinsAppear.GetBool("CoinsAppear"));

    player.StartMagicalAura();
    EXPECT_TRUE(coin.StartCollision(player));
    EXPECT_FALSE(coin.Active());
    EXPECT_EQ(player.totalCoins, before + 2);
    EXPECT_FALSE(coinsAppear.GetBool("CoinsAppear"));  // its animator takes it back in
}

TEST_F(MagicalSecrets, ThePetAppearsOnlyAtTheFirstPassUnderTheAura) {
    engine::SceneObject& pet = engine::SceneObject::Create("Pet");
    pet.transform().SetLocalScale(engine::Vec3::Zero);
    TriggerSmirkle trigger(race.track->rails(), nullptr, 7, 2, 2, 100, 0, 0, pet, TriggerSmirkle::TypeOfPet::UFO);
    EXPECT_EQ(trigger.currentSound, "UFO");
    Vehicle& player = ReadyPlayer();
    EXPECT_TRUE(trigger.StartCollision(player));  // ready is not on
    EXPECT_EQ(pet.transform().localScale(), engine::Vec3::Zero);

    player.StartMagicalAura();
    trigger.StartCollision(player);
    EXPECT_EQ(pet.transform().localScale(), engine::Vec3::One);
    trigger.StopCollision(player);
    pet.transform().SetLocalScale(engine::Vec3::Zero);
    trigger.StartCollision(player);
    EXPECT_EQ(pet.transform().localScale(), engine::Vec3::Zero);
}

TEST_F(MagicalSecrets, TheDiscoLightsShineWhileTheReadyKartIsInside) {
    TriggerDiscoSpotLight lights(race.track->rails(), nullptr, 7, 2, 2, 100, 0, 0);
    Vehicle& player = ReadyPlayer();
    lights.StartCollision(player);
    EXPECT_TRUE(player.GetIsDiscoSpotLightActivate());
    lights.StopCollision(player);
    EXPECT_FALSE(player.GetIsDiscoSpotLightActivate());
}

TEST(MagicalSecret, NamesEachBaseColoursSecretMaterial) {
    const struct {
        const char* name;
        const char* secret;
    } cases[] = {{"Rock_BC (Instance)", "Rock_BC_MS"}, {"Rock_BC", "Rock_BC"}, {"Rock (Instance)", ""}, {"", ""}};
    for (auto [name, secret] : cases) EXPECT_EQ(TriggerMagicalSecret::SecretMaterialName(name), secret) << name;
}

}  // namespace
}  // namespace Zipwick
