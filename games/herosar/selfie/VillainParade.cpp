/*
 * Keeps at most one villain out, and swaps or moves it by lowering the figure out of sight and
 * raising one at the current spot. Next and Roam change curVillain or curVillainSpot first and
 * then call PopInAndThenShow; ShowCurrent reads both once the descent is over. A round ends when
 * villainPicks is empty and curVillain goes to -1.
 */
#include "games/herosar/selfie/VillainParade.h"

#include <algorithm>
#include <utility>

#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SessionDataStorage.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {

// Indexes into villainSpots, so they depend on the order of that list.
constexpr int kSpotBesideLeftRobot = 1;
constexpr int kSpotBesideRightRobot = 0;

/// In the world: from where the figure stands to just out of sight.
Vec3 Descent(const RectTransform& figure) {
    return figure.transform().localToWorld().TransformVector(Vec3::Down * figure.size().y);
}

}  // namespace

void VillainDefinition::Describe(Type<VillainDefinition>& type) {
    type.Field("rectTransform", &VillainDefinition::rectTransform)
        .Field("villainType", &VillainDefinition::villainType);
}

VillainPick VillainParade::current() const {
    return IsOn() ? overlay.villains.at(curVillain).villainType : VillainPick::NONE;
}

void VillainParade::Next() {
    if (!IsOn()) villainPicks = Indices(overlay.villains.size());
    // With three villains, three presses empty villainPicks one by one; the fourth finds it empty,
    // sets -1 and sends the last figure down. The press after that refills the list.
    PopInAndThenShow(std::exchange(curVillain, villainPicks.empty() ? -1 : DrawVillain()));
}

int VillainParade::DrawVillain() {
    const auto session = SessionDataStorage::GetSessionStorage(overlay.storagePrefab);
    const bool isFresh = villainPicks.size() == overlay.villains.size();
    // With a single entry, holding it back would leave TakeAny an empty list.
    if (!isFresh || !session || villainPicks.size() == 1) return TakeAny(villainPicks);

    // The villain of the last photo does not open a round.
    const auto last = std::ranges::find(villainPicks, session->GetCurVillain(),
                                        [this](int index) { return overlay.villains[index].villainType; });
    if (last == villainPicks.end()) return TakeAny(villainPicks);
    const int heldBack = *last;
    villainPicks.erase(last);
    const int drawn = TakeAny(villainPicks);
    // Back in for later in the round: from 0, 1, 2 with 2 held back, drawing 0 leaves 1, 2.
    villainPicks.push_back(heldBack);
    return drawn;
}

void VillainParade::Roam() {
    curVillainSpotTime -= Time::Delta();
    if (curVillainSpotTime > 0) return;
    curVillainSpotTime = overlay.villainMoveTime;
    const int spot = Random::Range(0, static_cast<int>(overlay.villainSpots.size()));
    // The timer is already reset, so a rejected spot means another full villainMoveTime in place.
    if (spot == curVillainSpot || IsBesideRobot(spot)) return;
    curVillainSpot = spot;
    PopInAndThenShow(curVillain);
}

bool VillainParade::IsBesideRobot(int spot) const {
    return overlay.sidekick.IsShown() &&
           spot == (overlay.sidekick.IsOnLeft() ? kSpotBesideLeftRobot : kSpotBesideRightRobot);
}

void VillainParade::PopInAndThenShow(int which) {
    if (which < 0) return ShowCurrent();
    RectTransform& figure = *overlay.villains.at(which).rectTransform;
    Tween::KillAll(figure);
    Tween::Move(figure.transform(), figure.transform().position() + Descent(figure), overlay.villainPopTime)
        .SetEase(Ease::InCubic)
        .OnComplete({overlay, [this] { ShowCurrent(); }});
}

void VillainParade::ShowCurrent() {
    // At -1 no index matches, so every figure is hidden.
    for (const int i : Indices(overlay.villains.size()))
        overlay.villains[i].rectTransform->object().SetActive(i == curVillain);
    if (!IsOn()) return;
    curVillainSpotTime = overlay.villainMoveTime;
    overlay.audio().PlaySFX(overlay.audioList->villainSFX);

    const Transform& spot = overlay.villainSpots.at(curVillainSpot)->transform();
    RectTransform& figure = *overlay.villains[curVillain].rectTransform;
    Tween::KillAll(figure);
    // The rotation comes before the position, because Descent goes through the figure's own
    // transform and would otherwise point along the old tilt.
    figure.transform().SetRotation(spot.rotation());
    figure.transform().SetPosition(spot.position() + Descent(figure));
    Tween::Move(figure.transform(), spot.position(), overlay.villainPopTime).SetEase(Ease::OutCubic);
}

}  // namespace com::lantermoss::kestroar
