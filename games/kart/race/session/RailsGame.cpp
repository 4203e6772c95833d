/*
 * Runs one kart race from the starting grid to the cutscene after the finish. The constructor
 * builds the track, karts, camera target and display, then starts the race at once or hands over
 * to an intro timeline; OnRaceStart releases the karts. Each unpaused Update sorts `vehicles` by
 * race position, and places, rubber band and results are read from that order. The child's last
 * lap leads through OnLapComplete to OnRaceOver, which banks the coins, starts the outro and drops
 * the karts. From then on `player` is null and `vehicles` empty, so code that may run later has to
 * check for them.
 */
#include "games/kart/race/session/RailsGame.h"

#include <algorithm>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/cutscenes/PodiumManager.h"
#include "games/kart/race/cutscenes/TimelineManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/race/timetrial/TimeTrialManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/race/tutorial/TutorialManager.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/track/FakeVehicle.h"
#include "games/kart/world/utils/Intervals.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using namespace Pavo;

// The fades, pauses and delays here are in seconds, the unit in which Update advances `actMan`.
constexpr float kLastLapFade = 0.5f;
constexpr float kLastLapPause = 1;
constexpr float kLastLapPitch = 1.14f;
constexpr float kWinMusicDelay = 3.5f;
constexpr float kMusicFadeIn = 2;
constexpr float kGridRowDepth = 4;
constexpr float kGridSpacing = 3.25f;
constexpr int kGridColumns = 3;
constexpr int kMusicChannel = 1;

const std::vector<std::string> AI_PERS_1{"Pro"}, AI_PERS_2{"Challenging"}, AI_PERS_3{"Decent"}, AI_PERS_4{"Newbie"},
    AI_PERS_5{"Stupid"};

// Turns the cup's order into a vector, so that in RestartVehicles an empty vector can stand for
// "no cup" and both arms of the conditional have one type.
template <class Array>
std::vector<int> ToVector(const Array& order) {
    return {order.begin(), order.end()};
}

std::vector<engine::Ref<Vehicle>> AsRefs(const std::vector<engine::Owned<Vehicle>>& vehicles) {
    std::vector<engine::Ref<Vehicle>> refs;
    for (const engine::Owned<Vehicle>& vehicle : vehicles) refs.push_back(vehicle.ref());
    return refs;
}

}  // namespace

// Rows are difficulties and columns follow the race's list of racers: the first computer draws
// from "Challenging" at difficulty 0 and from "Pro" at difficulty 2.
const std::array<std::array<std::vector<std::string>, RailsGame::kMostComputers>, kDifficulties>&
RailsGame::AI_PROFILES_PER_DIFFICULTY() {
    // Built on the first call by copying the AI_PERS lists, so the first call must come after
    // those constants have been initialised.
    static const std::array<std::array<std::vector<std::string>, kMostComputers>, kDifficulties> profiles{{
        {AI_PERS_2, AI_PERS_3, AI_PERS_4, AI_PERS_4, AI_PERS_5},
        {AI_PERS_2, AI_PERS_2, AI_PERS_3, AI_PERS_4, AI_PERS_5},
        {AI_PERS_1, AI_PERS_1, AI_PERS_2, AI_PERS_3, AI_PERS_4},
    }};
    return profiles;
}

// The order matters: the karts need the loaded track, the time trial needs `player`, and the
// display is made once the karts stand on the grid, while the child's kart is still first in
// `vehicles`. All music factors start at 1, which is full volume.
RailsGame::RailsGame(engine::Ref<DisplayObject> canvas, engine::Ref<DisplayObject> canvasHud, Mode mode)
    : SGame(canvas, canvasHud),
      config(Settings::data()),
      save(*SaveManager::instance()),
      mode(mode),
      musicVolumeFactors{{ID_PAUSE_FACTOR, 1}, {ID_LAP_FACTOR, 1}, {ID_SUPERCHARGE_FACTOR, 1}, {ID_ENV_FACTOR, 1}} {
    BecomeInstance();
    track = std::make_unique<Zipwick::Track>(config.VehicleCommon(), Global::Race().difficulty, static_cast<int>(mode));
    track->Load();
    powerupManager = std::make_unique<PowerupManager>(config);
    LapMultiplierVariation = DataAiLapMultiplier::GetVariation();
    CreateVehicles();
    if (mode == Mode::Time)
        ttManager = engine::MakeOwned<TimeTrialManager>(*track, numLaps, *player, Global::Race().ttMode);

    if (const auto container = engine::SceneObject::Find("CameraContainer")) {
        if (const auto camera = container->FindChild("VehicleCamera")) {
            vehicleCam = camera->GetComponent<GameCamera>();
            camera->SetActive(true);
        }
    }
    if (vehicleCam) vehicleCam->tgVehicle = player;
    activePlayerIndex = 0;
    RestartVehicles();
    if (vehicleCam) vehicleCam->ForceCamera();

    m_hud = MakeScreen<Zipwick::Hud>(*this);
    m_hud->SetParent(m_canvasHud->gameObject());
    m_hud->Update(0);
    // Both this and the stopping of the karts must come before the branches below, because
    // OnRaceStart may run right here; it reads the turbo marks and lets the karts go again.
    PlanTurboStarts();
    for (const engine::Owned<Vehicle>& vehicle : vehicles) vehicle->Stopped(true);

    const auto sandbox = SandboxManager::instance();
    if (mode == Mode::Tutorial) {
        tutManager = engine::MakeOwned<TutorialManager>(*this, *player);
        OnRaceStart();
    } else if (sandbox && sandbox->SkipIntro()) {
        OnRaceStart();
    } else {
        // Here the race isn't started yet: `started` stays false, so Update leaves the computers'
        // AI alone until OnRaceStart is called.
        timelineManager = std::make_unique<IntroManager>(*this);
        timelineManager->Start();
    }
}

RailsGame::~RailsGame() = default;

// Null when there is no display or the screen is of another type, hence the checks at the callers.
engine::Ref<Zipwick::Hud> RailsGame::Hud() const {
    return engine::Ref<Zipwick::Hud>(dynamic_cast<Zipwick::Hud*>(m_hud.Get()));
}

// Pausing stops the race part of Update only; `actMan`, the timeline and the tutorial still
// advance.
void RailsGame::Paused(bool value) {
    paused = value;
    for (const engine::Owned<Vehicle>& vehicle : vehicles) vehicle->Paused(value);
}

// Creates the computers first and the child last, then brings the child to the front.
// RestartVehicles and the display rely on that order, which lasts until the first sort in Update.
void RailsGame::CreateVehicles() {
    const auto sandbox = SandboxManager::instance();
    // The tutorial ignores both sandbox and save: it takes the first configured kart with default
    // upgrades. Otherwise a racer set in the sandbox goes before the saved one.
    const std::string racerId = mode == Mode::Tutorial                   ? config.GetAllVehicles().at(0).vehicleId
                                : sandbox && !sandbox->RacerId().empty() ? sandbox->RacerId()
                                                                         : save.RacerId();
    const UpgradeData upgrades = mode == Mode::Tutorial ? UpgradeData{} : save.GetUpgradeData(racerId);
    const auto& profiles = AI_PROFILES_PER_DIFFICULTY().at(static_cast<std::size_t>(Global::Race().difficulty));
    // Stops at the shorter of the two lists, so racers beyond the number of profiles get no kart.
    for (std::size_t j = 0; j < Global::Race().racers.size() && j < profiles.size(); ++j) {
        auto input = std::make_unique<AIInput>();
        // The reference is taken before the pointer moves into `inputs`; the object itself stays
        // where it is, so the kart and its AIInstance can share it for the whole race.
        AIInput& aiInput = *input;
        inputs.push_back(std::move(input));
        // The computers are given the same upgrades as the child's kart.
        Vehicle& kart = CreateVehicle(Global::Race().racers[j], aiInput, false, upgrades);
        const std::vector<std::string>& personalities = profiles[j];
        const std::string& personality =
            personalities[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(personalities.size())))];
        aiPlayers.push_back(std::make_unique<AIInstance>(kart, aiInput, personality));
    }
    inputs.push_back(std::make_unique<PlayerInput>());
    Vehicle& kart = CreateVehicle(racerId, *inputs.back(), true, upgrades);
    player = kart;
    std::rotate(vehicles.begin(), vehicles.end() - 1, vehicles.end());  // The child's kart is first.
}

// Appends the new kart to `vehicles` and returns it. Throws AbsentObject when the racer isn't
// configured or its model can't be loaded, so no kart is added half built.
Vehicle& RailsGame::CreateVehicle(const std::string& id, IVehicleInput& input, bool isPlayer,
                                  const UpgradeData& upgrades) {
    const DataVehicle* data = config.GetDataVehicle(id);
    if (!data) throw engine::AbsentObject("No racer is configured as \"" + engine::Strings::Excerpt(id) + "\"");
    const auto prefab =
        AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::GAME_KART, id, data->prefab);
    if (!prefab) throw engine::AbsentObject("The kart of \"" + engine::Strings::Excerpt(id) + "\" is missing");
    engine::SceneObject& model = engine::Clone(*prefab);
    vehicles.push_back(engine::MakeOwned<Vehicle>(*track, config, model, input, *data, isPlayer, upgrades));
    return *vehicles.back();
}

// Puts the karts on the starting grid. It must run while `vehicles` still has its first order, the
// child and then the computers, because the slots are worked out from the index.
void RailsGame::RestartVehicles() {
    const float goal = track->GoalDistance();
    // A time trial has one kart, which starts in the middle of the road with its nose 2 before the
    // goal line.
    if (mode == Mode::Time) {
        Vehicle& kart = *vehicles.front();
        kart.Init();
        kart.horizontal = 0;
        kart.Distance(goal - 2 - kart.frontLength);
        kart.RefreshVisuals(0);
        return;
    }
    const int count = static_cast<int>(vehicles.size());
    const std::vector<int> cupOrder = Global::Race().gameMode == Mode::Cup && Global::Race().cupMan
                                          ? ToVector(Global::Race().cupMan->GetRacersOrder())
                                          : std::vector<int>{};
    for (int i = 0; i < count; ++i) {
        // In a cup the slot comes from the cup's order, which needs an entry for each kart, as
        // `at` throws otherwise. Else the child starts last: of six karts it gets slot 5 and the
        // computers slots 0 to 4.
        const int slot = !cupOrder.empty() ? cupOrder.at(static_cast<std::size_t>(i)) : i == 0 ? count - 1 : i - 1;
        const int row = slot / kGridColumns, col = slot % kGridColumns;
        Vehicle& kart = *vehicles[static_cast<std::size_t>(i)];
        kart.Init();
        // Slot 0 is row 0, column 0: horizontal 3.25 + 0.625 = 3.875. Slot 5 is row 1, column 2:
        // 3.25 - 6.5 + 0.625 - 1.25 = -3.875. The shift by row staggers the second row against the
        // first.
        kart.horizontal =
            kGridSpacing - kGridSpacing * static_cast<float>(col) + 0.625f - 1.25f * static_cast<float>(row);
        // The nose, not the centre, is placed, hence the front length. Slot 0 has its nose at goal
        // - 8 + 4 + 2 = goal - 2, slot 5 at goal - 8; within a row each column stands 1 further
        // back.
        kart.Distance(goal - 8 + kGridRowDepth * static_cast<float>(1 - row) + static_cast<float>(2 - col) -
                      kart.frontLength);
        kart.RefreshVisuals(0);
    }
}

void RailsGame::PlanTurboStarts() {
    // The indices below go up to 4, so a race without the full set of computers gets no planned
    // turbo starts.
    if (aiPlayers.size() != kMostComputers) return;
    // The first computer is marked in 75% of races, else the second. One of the last two is marked
    // as well in 60% of races, which makes 30% for each of them.
    aiPlayers[engine::Random::Unit() < 0.75f ? 0 : 1]->markForTurboStart = true;
    if (engine::Random::Unit() < 0.6f) aiPlayers[engine::Random::Unit() < 0.5f ? 3 : 4]->markForTurboStart = true;
}

// Sets the karts free and starts the music. The tutorial returns early: its karts get no starting
// speed or turbo, and TutorialManager takes over.
void RailsGame::OnRaceStart() {
    started = true;
    SApplication::PlayBgWithIntro(TrackMusic(true), TrackMusic(false), 1);
    for (const engine::Owned<Vehicle>& vehicle : vehicles) vehicle->Stopped(false);
    if (mode == Mode::Tutorial) {
        if (tutManager) tutManager->Start();
        return;
    }
    const float startingSpeed = config.VehicleCommon().startingSpeed;
    for (const engine::Owned<Vehicle>& vehicle : vehicles) {
        // Only ever raises the speed, so a kart that is already faster keeps its own.
        vehicle->currentSpeed = std::max(vehicle->currentSpeed, startingSpeed);
    }
    for (const std::unique_ptr<AIInstance>& ai : aiPlayers) {
        if (ai->markForTurboStart) ai->ActivateTurbo();
    }
    // Finish must come before the reset, while the timeline still exists. There is none when the
    // intro was skipped.
    if (timelineManager) timelineManager->Finish();
    timelineManager.reset();
}

std::string RailsGame::TrackMusic(bool intro) const { return Global::TrackMusic(Global::Race().track, intro); }

// `dt` is in milliseconds; the parts below work in seconds, apart from SGame::Update.
void RailsGame::Update(float dt) {
    const float dts = dt / 1000;
    // Runs even when paused or after the finish, since the fade-in of the music after the race is
    // played from here, as is the outro through the timeline.
    actMan.Update(dts);
    if (timelineManager) timelineManager->Update(dts);
    if (tutManager) {
        tutManager->Update(dts);
        if (!instance()) return;  // The tutorial has ended the race.
    }
    if (paused || raceOver) return;
    SGame::Update(dt);

    // Must come before the rubber band and the loop over the karts: the first takes the foremost
    // computer from this order, the second turns the index into RacePos.
    std::ranges::sort(vehicles, [](const engine::Owned<Vehicle>& x, const engine::Owned<Vehicle>& y) {
        return Vehicle::Comparer{}(x.Get(), y.Get());
    });
    track->Update(dts);
    if (!aiPlayers.empty() && player) UpdateRubberBand();
    if (started) {
        for (const std::unique_ptr<AIInstance>& ai : aiPlayers) ai->Update(dts);
    }
    // The finish clears the karts from inside a kart's own update.
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        Vehicle& kart = *vehicles[i];
        kart.RacePos = static_cast<int>(i) + 1;
        kart.Update(dts);
    }
    // Objects added during these updates wait in `temporaryToAdd`, so this vector doesn't grow
    // while it is walked. They join at the end and get their first update in the next unpaused
    // frame.
    for (std::size_t i = 0; i < temporaryObjects.size(); ++i) temporaryObjects[i]->Update(dts);
    std::erase_if(temporaryObjects, [](engine::Owned<Interactable>& object) {
        if (!object->Deleted()) return false;
        object->DestroySceneObject();
        return true;
    });
    for (engine::Owned<Interactable>& object : temporaryToAdd) temporaryObjects.push_back(std::move(object));
    temporaryToAdd.clear();
    // `raceOver` is tested again because a kart's update above may have finished the race in this
    // very frame.
    if (ttManager && started && !raceOver) ttManager->Update(dts);
}

void RailsGame::UpdateRubberBand() {
    const int difficulty = Global::Race().difficulty;
    // The karts are sorted, so the first one that isn't the child's is the best placed computer.
    // The child's distance is weighed against that one alone.
    const auto leader = std::ranges::find_if(vehicles, [](const engine::Owned<Vehicle>& v) { return !v->isPlayer; });
    if (leader == vehicles.end()) return;
    const DataRubberband::Result band = config.Rubberband().Evaluate(
        difficulty, player->TotalRaceDistance(), (*leader)->TotalRaceDistance(), track->TotalLapDistance(), numLaps);
    RBFactor = band.factor;
    RBDistance = band.distance;
}

// `lap` counts from 0 and only the child's laps matter. With three laps, 0 plays the second lap's
// sound, 1 starts the last lap's music and 2 ends the race. OnRaceOver comes last because it hides
// the display and clears the time trial's elements.
void RailsGame::OnLapComplete(const Vehicle& vehicle, int lap) {
    if (!vehicle.isPlayer || lap < 0 || lap >= numLaps) return;
    if (const auto hud = Hud()) hud->OnLapComplete(lap, true);
    if (ttManager) ttManager->OnLapEnd();
    if (lap == 1) StartLastLap();
    if (lap == 0) SApplication::PlaySound(Global::SND_LAP2, 1);
    if (lap >= numLaps - 1) OnRaceOver();
}

// Fades the music out in 0.5 seconds, waits 1 second, then restarts the track's tune from its
// beginning, faster and higher at pitch 1.14. It returns at once; the steps play through `actMan`.
void RailsGame::StartLastLap() {
    SApplication::PlaySound(Global::SND_LAP3, 1);
    Pavo::Script(*this)
        .Tween(kLastLapFade, [this](float fraction) { SetMusicVolumeFactor(ID_LAP_FACTOR, 1 - fraction); })
        .Wait(kLastLapPause)
        .Then([this] {
            SetMusicVolumeFactor(ID_LAP_FACTOR, 1);
            SApplication::PlaySound(TrackMusic(false), 1);
            if (const auto music = SApplication::soundManager()->GetMusicChannel(kMusicChannel)) {
                music->SetTime(0);
                music->pitch = kLastLapPitch;
            }
        })
        .RunOn(actMan);
}

// The order is strict: coins, results and the outro all read the child's kart, so
// ClearRaceElements must come last. The places are those of the current order of `vehicles`.
void RailsGame::OnRaceOver() {
    raceOver = true;
    for (const engine::Owned<Vehicle>& vehicle : vehicles) {
        if (const auto sounds = vehicle->AudioSource()) sounds->StopAllSounds();
    }
    save.AddCoins(player->totalCoins);
    GuiEndLevel::RaceResults& results = GuiEndLevel::Results();
    results.coins = player->totalCoins;
    if (const auto router = GuiManager::instance()) router->SetDebugText("");

    bool won = true;
    if (Global::Race().gameMode != Mode::Time) {
        // The results object isn't local to this race, so old names are blanked first and unused
        // entries stay empty.
        results.results.fill({});
        for (std::size_t i = 0; i < vehicles.size() && i < results.results.size(); ++i) {
            results.results[i] = vehicles[i]->Data().vehicleId;
        }
        results.resultCount = static_cast<int>(vehicles.size());
        const auto place = std::ranges::find_if(vehicles, [](const engine::Owned<Vehicle>& v) { return v->isPlayer; });
        Global::Race().playerPlace = static_cast<int>(place - vehicles.begin());
        // `playerPlace` counts from 0, so of six karts the places 0, 1 and 2 are a win. A time
        // trial skips this and counts as won.
        won = Global::Race().playerPlace < static_cast<int>(vehicles.size()) / 2;
    }
    if (const auto hud = Hud()) hud->Show(false);
    save.Save();

    // The lowest factor wins, so 0 for the lap silences the music whatever the others are. After
    // 3.5 seconds it rises to 1 over 2 seconds, and the environment's factor may still hold the
    // volume lower.
    SetMusicVolumeFactor(ID_SUPERCHARGE_FACTOR, 1);
    SetMusicVolumeFactor(ID_PAUSE_FACTOR, 1);
    SetMusicVolumeFactor(ID_LAP_FACTOR, 0);
    if (const auto music = SApplication::soundManager()->GetMusicChannel(kMusicChannel)) music->pitch = 1;
    SApplication::PlaySound(won ? Global::MUS_WIN : Global::MUS_LOSE, 1);
    Pavo::Script(*this)
        .Wait(kWinMusicDelay)
        .Tween(kMusicFadeIn, [this](float fraction) { SetMusicVolumeFactor(ID_LAP_FACTOR, fraction); })
        .RunOn(actMan);

    if (timelineManager) timelineManager->Finish();
    timelineManager = std::make_unique<OutroManager>(*this, player->Data(), Global::Race().playerPlace,
                                                     player->horizontal, player->Upgrades().Level());
    timelineManager->Start();
    ClearRaceElements();
}

std::vector<engine::Owned<FakeVehicle>> RailsGame::CreateFakeVehicles() {
    constexpr float kPortion = 1.4f, kRoadEdge = 5.3f, kLeft = -3.55f, kRight = 6, kPlayerLeft = 2.325f,
                    kPlayerRight = 0.1f, kLaneInset = 0.7f, kGap = 0.2f;
    std::vector<engine::Owned<FakeVehicle>> copies;
    const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("OutroCutscene");
    if (!player || !root) return copies;
    Intervals free(kPortion);
    free.Reset(-kRoadEdge, kRoadEdge);
    const float h = std::clamp(player->horizontal, kLeft, kRight);
    free.Remove(h - kPlayerLeft, h + kPlayerRight);
    if (free.Count() == 0) return copies;
    // Takes the side of the first free stretch that lies nearer to the child. With the child at 0,
    // a stretch that ends at -2.325 gives lane -3.025, and one that starts at 0.1 gives lane 0.8.
    const float lane = free.Max(0) > h ? free.Min(0) + kLaneInset : free.Max(0) - kLaneInset;
    const float lap = track->TotalLapDistance();
    for (const engine::Owned<Vehicle>& kart : vehicles) {
        if (kart->isPlayer) continue;
        const std::string& id = kart->Data().vehicleId;
        const auto model =
            AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::GAME_KART, id, "endlevel_" + id);
        if (!model) continue;
        engine::SceneObject& copy = engine::Clone(*model);
        // The last argument tells whether the kart has already covered the full length of the
        // race.
        copies.push_back(engine::MakeOwned<FakeVehicle>(track->rails(), copy, kart->halfWidth, kart->frontLength,
                                                        kart->backLength, kart->Distance(), lane,
                                                        kart->TotalRaceDistance() >= numLaps * lap));
        copy.transform().SetParent(root->transform());
    }
    for (std::size_t i = 1; i < copies.size(); ++i) {
        const FakeVehicle& prev = *copies[i - 1];
        FakeVehicle& cur = *copies[i];
        // The copies share a lane, so each is pushed back until it clears the one ahead. With the
        // one ahead at 100, a room of 2.7 and this one at 99, the gap of 1 is too small and it
        // moves to 97.3. The next is measured against the moved copy, so a shift passes down the
        // line.
        const float gap = prev.LapDist().Distance(cur.Distance(), CircularFloat::Side::LEFT);
        const float room = prev.backLength + cur.frontLength + kGap;
        if (gap < room) cur.Distance(prev.Distance() - room);
        cur.LocateSceneObject(true, true);
    }
    return copies;
}

void RailsGame::ClearRaceElements() {
    for (const engine::Owned<Vehicle>& vehicle : vehicles) vehicle->DestroySceneObject();
    // While the karts last to the frame's end: a boomerang that vanishes gives its owner's power-up back.
    for (const engine::Owned<Interactable>& object : temporaryObjects) PutAwayAtFinish(*object);
    // Clears what refers to the karts along with the karts: a null `player` turns warping and
    // FinishInPlace into no-ops, and the camera loses its target.
    vehicles.clear();
    if (ttManager) ttManager->ClearElements();
    player = nullptr;
    if (vehicleCam) vehicleCam->tgVehicle = nullptr;
}

// Each kind vanishes in its own way, and kinds not named here are left as they are. Nothing is
// erased from `temporaryObjects`, since the caller is still walking it; Update drops the deleted
// ones.
void RailsGame::PutAwayAtFinish(Interactable& object) {
    if (object.Deleted()) return;  // gone already, and its look with it
    if (auto* missile = dynamic_cast<Missile*>(&object)) {
        missile->Disappear(true);
    } else if (dynamic_cast<GumballHazard*>(&object)) {
        object.Delete();
    } else if (auto* bomb = dynamic_cast<SmokeBomb*>(&object)) {
        bomb->Explode();
    }
}

void RailsGame::AddTemporaryObject(engine::Owned<Interactable> object) { temporaryToAdd.push_back(std::move(object)); }

// Stores one cause's factor and applies the lowest of them all, not their product. With pause at
// 0.3 and lap at 0.5 the music plays at 0.3, and at 0.5 once pause is back at 1. Unknown ids are
// ignored.
void RailsGame::SetMusicVolumeFactor(const std::string& id, float value) {
    const auto factor = musicVolumeFactors.find(id);
    if (factor == musicVolumeFactors.end()) return;
    factor->second = value;
    const auto quietest =
        std::ranges::min_element(musicVolumeFactors, {}, [](const auto& entry) { return entry.second; });
    SApplication::soundManager()->SetMusicVolumeFactor(quietest->second, SoundManager::kAllChannels);
}

// Ends the running timeline, such as the outro, and replaces it with the podium. Outside a cup it
// only ends the timeline.
void RailsGame::EndCupSequence() {
    if (timelineManager) timelineManager->Finish();
    timelineManager.reset();
    const std::shared_ptr<CupManager> cup = Global::Race().cupMan;
    if (!cup) return;
    timelineManager = std::make_unique<PodiumManager>(*this, *cup);
    timelineManager->Start();
}

// Null unless the running timeline is the podium's.
const PodiumManager* RailsGame::Podium() const { return dynamic_cast<const PodiumManager*>(timelineManager.get()); }

// Needs a camera with a target, so it mustn't be called after ClearRaceElements.
Vehicle& RailsGame::GetActiveVehicle() const { return *vehicleCam->tgVehicle; }

void RailsGame::SwitchCameraTarget() {
    if (vehicles.empty() || !vehicleCam) return;
    // The index stands for a place, not a fixed kart, because Update keeps sorting `vehicles`:
    // going from 0 to 1 shows whoever is second now. It wraps from the last to the first.
    activePlayerIndex = (activePlayerIndex + 1) % static_cast<int>(vehicles.size());
    vehicleCam->tgVehicle = vehicles[static_cast<std::size_t>(activePlayerIndex)].ref();
}

void RailsGame::WarpPlayer(bool next) {
    if (!player) return;
    const WaypointManager& way = track->Waypoints();
    // The warp is looked up from the kart's present distance, before ResetState and the move
    // change it.
    const WarpPoint& warp = next ? way.GetNextWarp(player->Distance()) : way.GetPrevWarp(player->Distance());
    player->ResetState(true);
    player->Distance(warp.distance);
    player->horizontal = warp.horizontal;
}

void RailsGame::WarpPlayer(int index) {
    if (!player) return;
    const WarpPoint& warp = track->Waypoints().GetWarp(index);
    player->ResetState(true);
    player->Distance(warp.distance);
    player->horizontal = warp.horizontal;
}

// Ends the race at once with the child in `place`, counted from 1; a place out of range does
// nothing. It reorders `vehicles` and reports the last lap, so OnRaceOver reads the wanted place:
// 3 puts the kart at index 2.
void RailsGame::FinishInPlace(int place) {
    if (!player || place < 1 || place > static_cast<int>(vehicles.size())) return;
    if (const auto& cup = Global::Race().cupMan) cup->SetAsFinished();
    const auto at = std::ranges::find_if(vehicles, [](const engine::Owned<Vehicle>& v) { return v->isPlayer; });
    engine::Owned<Vehicle> kart = std::move(*at);
    vehicles.erase(at);
    // After the erase the list is one shorter, yet the last place still fits: for 6 of 6 the kart
    // goes in at index 5, the end.
    vehicles.insert(vehicles.begin() + (place - 1), std::move(kart));
    OnLapComplete(*player, numLaps - 1);
}

// Refills `result` with the other karts whose front is ahead of this kart's back by at most
// `distance`. With the back at 50 and a distance of 10, fronts at 55 and 60 count, those at 50 and
// 61 don't. Karts alongside can therefore count too.
void RailsGame::GetVehiclesNear(std::vector<engine::Ref<Vehicle>>& result, const Vehicle& vehicle,
                                float distance) const {
    result.clear();
    for (const engine::Ref<Vehicle>& other : AsRefs(vehicles)) {
        if (other.Get() == &vehicle) continue;
        const float gap = other->LapFront() - vehicle.LapBack();
        if (gap > 0 && gap <= distance) result.push_back(other);
    }
}

// Takes the race down: scene objects and karts first, then the managers, then the sounds of the
// kart and common bundles. The instance is cleared last, and Update checks for it after the
// tutorial's step so as not to go on with a race that has been freed.
void RailsGame::Free() {
    if (vehicleCam) engine::Destroy(vehicleCam->object());
    for (const engine::Owned<Vehicle>& vehicle : vehicles) vehicle->DestroySceneObject();
    vehicles.clear();
    timelineManager.reset();
    tutManager.Reset();
    ttManager.Reset();
    std::vector<std::string> bundles = AssetManager::GetAllVehicleBundles(Zipwick::BundleKinds::UI_KART, false);
    std::ranges::copy(AssetManager::GetAllVehicleBundles(Zipwick::BundleKinds::GAME_KART, false),
                      std::back_inserter(bundles));
    bundles.emplace_back(Zipwick::BundleNames::AB_GAME_COMMON_ASSETS);
    SApplication::UnloadAudioClipsFromBundles(bundles);
    SGame::Free();
    ClearInstance();
}

}  // namespace Zipwick
