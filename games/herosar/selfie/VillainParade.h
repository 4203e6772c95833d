#pragma once

#include <vector>

#include "games/herosar/session/Picks.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/scene/RectTransform.h"

namespace com::lantermoss::kestroar {

class CharacterSelectOverlayControl;

struct VillainDefinition {
    static void Describe(engine::Type<VillainDefinition>& type);

    engine::Ref<engine::RectTransform> rectTransform;
    VillainPick villainType = VillainPick::NONE;
};

/// The overlay's villains. Each press of their button brings the next in a random order, and after the last none. The
/// one that is out pops from spot to spot.
class VillainParade {
public:
    explicit VillainParade(CharacterSelectOverlayControl& overlay) : overlay(overlay) {}

    void Start() { ShowCurrent(); }
    void Next();
    void Roam();
    bool IsOn() const { return curVillain >= 0; }
    VillainPick current() const;

private:
    int DrawVillain();
    void PopInAndThenShow(int which);
    void ShowCurrent();
    bool IsBesideRobot(int spot) const;

    CharacterSelectOverlayControl& overlay;
    int curVillain = -1;
    int curVillainSpot = 0;
    float curVillainSpotTime = 0;
    std::vector<int> villainPicks;  ///< Those still to come in this round.
};

}  // namespace com::lantermoss::kestroar
