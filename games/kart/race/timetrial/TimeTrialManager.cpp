/*
 * Runs a time trial on two clocks that `Update` advances together: `raceTimer`, which
 * `ModifyTimer` can shift, gives the lap times, and `absoluteTimer` drives the replay of the
 * record. Poses sampled on the way gather in `ghostData`. The last `OnLapEnd` compares that run
 * with `prevGhost`, saves and posts it if it is better, and fills the end screen.
 */
#include "games/kart/race/timetrial/TimeTrialManager.h"

#include <algorithm>
#include <numeric>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/DBDataManager.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

TimeTrialManager::TimeTrialManager(const Track& track, int laps, Vehicle& player, Mode mode)
    : track(track), mode(mode), player(player), numLaps(laps), ghostData(SAMPLING_RATE) {
    const auto save = SaveManager::instance();
    // A copy, so that saving a new record in `OnLapEnd` leaves this race's comparison and results
    // with the old one. Without a record the empty `racerId` of `prevGhost` marks that there is
    // none.
    if (const GhostData* record = save ? save->GetGhostData(Global::Race().track) : nullptr) prevGhost = *record;
    ghostData.lapTimes.assign(static_cast<std::size_t>(laps), 0);
    ghostData.racerId = player.Data().vehicleId;
    if (mode != Mode::Ghost || prevGhost.racerId.empty()) return;
    const auto model = Pavo::AssetManager::LoadVehicleAsset<engine::SceneObject>(
        Zipwick::BundleKinds::GAME_KART, prevGhost.racerId, "prefab_" + prevGhost.racerId + "_Ghost");
    if (model) ghost = engine::Clone(*model);
}

void TimeTrialManager::Update(float dt) {
    raceTimer = std::clamp(raceTimer + dt, 0.f, kLongestRace);
    absoluteTimer += dt;
    if (ghost) UpdateGhost(absoluteTimer);
    // Starts at 0, so the first update samples at once. An update takes one frame at most: a step
    // of 0.25 s brings the timer to -0.25, the sample to -0.15, and the next updates catch up.
    ghostSampleTimer -= dt;
    if (ghostSampleTimer <= 0) SampleGhostFrame();
}

// The replay and the sampling are not moved. The change lands in the current lap, since `OnLapEnd`
// subtracts the earlier laps from this clock.
void TimeTrialManager::ModifyTimer(float value) { raceTimer = std::clamp(raceTimer + value, 0.f, kLongestRace); }

// The overshoot is kept, so that the frames stay on the grid of the sampling rate.
void TimeTrialManager::SampleGhostFrame() {
    ghostSampleTimer += SAMPLING_RATE;
    const engine::Ref<engine::SceneObject> model = player.car;
    ghostData.AddFrame({.totalDist = player.TotalRaceDistance(),
                        .splinePos = player.LapDist().Value() / player.LapDist().Max(),
                        .height = player.PlatformVertical() + player.rampHeight,
                        .horizontal = player.horizontal,
                        .rotation = StoredRotation::From(model ? model->transform().rotation() : engine::Quat{})});
}

void TimeTrialManager::UpdateGhost(float time) {
    const std::optional<GhostFrame> frame = prevGhost.GetFrame(time);
    // Once the record's run has ended, the ghost stays where it was last put.
    if (!frame) return;
    const SplineNode node = track.rails().spline.GetNode(frame->splinePos);
    // Height and sideways offset were sampled relative to the rail, so they are laid along its own
    // axes; the rotation was stored in world space and needs no turning.
    const engine::Vec3 up = node.rotation * engine::Vec3::Up, right = node.rotation * engine::Vec3::Right;
    ghost->transform().SetPosition(node.position + up * frame->height + right * frame->horizontal);
    ghost->transform().SetRotation(frame->rotation.ToQuat());
}

float TimeTrialManager::GetGhostDist() const {
    if (const std::optional<GhostFrame> frame = prevGhost.GetFrame(absoluteTimer)) return frame->totalDist;
    return track.TotalLapDistance() * static_cast<float>(numLaps);
}

const DataVehicle* TimeTrialManager::GetGhostData() const {
    return prevGhost.racerId.empty() ? nullptr : Settings::data().GetDataVehicle(prevGhost.racerId);
}

void TimeTrialManager::OnLapEnd() {
    if (currLap >= numLaps) return;
    auto& laps = ghostData.lapTimes;
    // The clock covers the whole race, so a lap is what the earlier ones leave: after laps of 40
    // and 38.5 s, a clock at 120 s gives 41.5.
    const float earlier = std::accumulate(laps.begin(), laps.begin() + currLap, 0.f);
    laps.at(static_cast<std::size_t>(currLap)) = raceTimer - earlier;
    if (++currLap < numLaps) return;

    // A closing frame, taken whatever the sampling timer says, so that the ghost reaches the
    // finish. The coins must be in before the comparison, as they break a tie between equal
    // scores.
    SampleGhostFrame();
    ghostData.coins = player.totalCoins;
    const bool record = ghostData.CompareTo(prevGhost) < 0;
    if (record) {
        const std::string& trackId = Global::Race().track;
        if (const auto save = SaveManager::instance()) save->SetGhostData(trackId, ghostData);
        // The post outlives the race with the settings, which mark the record posted when it is taken.
        const DataTrack* data = Settings::data().GetTrack(trackId);
        if (const engine::Ref<Settings> settings = Settings::instance(); data && settings) {
            engine::StartRoutine(
                *settings, DBDataManager::PostHighScore(DBDataManager::GetBackendUrl(), settings->profile.id, data->id,
                                                        player.Data().id, ghostData.GetScore(), ghostData.coins,
                                                        {settings.Get(), &Settings::OnHighscorePost}));
        }
    }
    GuiEndLevelTT::Inputs& shown = GuiEndLevelTT::Shown();
    shown.playerPlace = record ? 1 : 2;
    // A solo run is shown first even when the record stands; `playerPlace` is then still 2.
    const bool runFirst = record || mode == Mode::Solo;
    shown.dataP1 = runFirst ? ghostData : prevGhost;
    shown.dataP2 = runFirst ? prevGhost : ghostData;
}

void TimeTrialManager::ClearElements() {
    if (ghost) engine::Destroy(*ghost);
    ghost = nullptr;
}

}  // namespace Zipwick
