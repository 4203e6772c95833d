#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/portals/content/WorldData.h"
#include "games/portals/rounds/RoundTally.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Portals {

class Interactable;
class Reticle;
class ReticleFill;
class WendleController;

using InteractbleInteractEvent = engine::Event<Interactable&>;

/// A hiding spot of a round. It reports its first activation only.
class Interactable final : public engine::Component {
public:
    static void Describe(engine::Type<Interactable>& type);

    void GetInteractable();
    void InitInteractable(InteractableData& data) { interactableData = data; }

    std::vector<engine::Ref<engine::Animator>> animators;  ///< Each is told "interact" at the activation.
    bool wasRetrieved = false;
    engine::Ref<InteractableData> interactableData;
    InteractbleInteractEvent OnInteractComplete;
    engine::Ref<engine::SceneObject> instanceRef;
    engine::Event<> onInteractComplete;
    engine::Ref<engine::SceneObject> coinSpawnGO;  ///< Where an empty spot's coins appear.
    std::string audioClip;                         ///< An effect of the spot's own, played after its events.
};

/// The rounds of the world being played: it lays out the round's hiding spots and its tray, shows the intro, and
/// collects what the child finds, into the counter and the save record, up to the round's end.
class InteractableController final : public engine::Component {
public:
    static void Describe(engine::Type<InteractableController>& type);

    InteractableController();

    void InitializeInteractableController();
    void OnInteractComplete(Interactable& spot);
    void KillObjectsFoundTween() { objectsFoundTween.Kill(); }
    void HideEndOfRoundPanel();
    void PopulateShowWorldIntro(float delay);
    void ResetIC();

    engine::Ref<Interactable> currentInteractable;  ///< The spot under the reticle.
    engine::Ref<engine::SceneObject> itemBannerGO;
    engine::Ref<engine::Text> itemCounter;
    engine::Ref<engine::Text> itemNameSlot;
    engine::Ref<CollectibleData> emptyCD;  ///< Given to the spots whose collectible was found before.
    engine::Ref<engine::SceneObject> itemTray;
    std::vector<engine::Ref<engine::Image>> itemTrayImgLst;
    std::vector<engine::Ref<engine::Image>> worldIntroImgLst;
    engine::Ref<engine::SceneObject> worldIntroGO;
    std::vector<engine::Ref<engine::Image>> roundCompleteImgLst;
    engine::Ref<engine::SceneObject> roundCompleteGO;
    engine::Ref<engine::SceneObject> objectsFoundGO;  ///< Its first child is the closing message.
    engine::Ref<engine::SceneObject> doorsIconGO;
    engine::Ref<engine::SceneObject> emptyMsgBoxGO;  ///< Read by nothing.
    std::vector<std::string> collectedFXLst;
    std::vector<std::string> emptyFXLst;  ///< Read by nothing.
    engine::Ref<Reticle> reticle;
    engine::Ref<ReticleFill> reticleFill;
    engine::Ref<WendleController> wendleController;
    std::vector<engine::Ref<engine::SceneObject>> coinBurstGOLst;  ///< Drawn from at each burst, where given.
    engine::Ref<engine::SceneObject> coinBurst;  ///< The burst in use: set by the scene where it gives no list.
    std::vector<std::string> wendleCollectedVO;
    engine::Ref<engine::SceneObject> congratulationsGO;
    float
        startRoundBannerDelay;  ///< Seconds before a new round's world intro; the edition's, where the scene sets none.

    // The visit.
    std::vector<engine::Ref<InteractableData>> interactablesLst;
    int targetItemCount = 0;
    int currentItemCount = 0;
    int collectedCount = 0;
    std::string worldName;

private:
    /// The flight of one found item to the counter, and what its find did to the record.
    struct Flight {
        engine::Ref<engine::SceneObject> item;
        engine::Ref<CollectibleData> collectible;
        FindRecord find;
        int visit = 0;  ///< The visit in which it was found: a later one keeps its own counter.
        engine::Vec3 spawnPos;
        bool toPlayer = true;
        bool toCorner = false;
    };

    void OnUpdate() override;
    void BeginVisit(WorldData& world);
    void LayOutSpot(InteractableData& data);
    void SayFindLine();
    void SpinItem();
    void HideItem();
    void UpdateCounter();
    void ShowCount();
    void PopulateRoundCompletePanel(int slots);
    void ShowEndOfRoundPanel();
    void ShowObjectsFoundPanel(float delay, const std::string& words);
    void StartCongratulations();
    void CongratulationsOver();
    void RoundStarts();
    void HideWorldIntro();
    void BurstCoins(const Interactable& spot);
    void AllowReticle() const;
    engine::Routine DelayWorldIntro(float delay);
    engine::Routine DelayRoundStarting();
    engine::Routine DelayReticleEnable();

    std::optional<RoundTally> tally;
    std::optional<Flight> flight;
    engine::Ref<engine::SceneObject> anchor;
    engine::Tween objectsFoundTween;
    int visit = 0;
    int trayIncrementor = 0;
    int worldIntroIncrementor = 0;
    int completedWorlds = 0;
    bool firstTime = false;
};

/// The quick-collect button: while the reticle fills over a target, a tap activates it at once.
class TapToCollect final : public engine::Component {
public:
    static void Describe(engine::Type<TapToCollect>& type);

    void ClickFunctionality();

    engine::Ref<ReticleFill> reticleFill;
    bool isOverObject = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Portals
