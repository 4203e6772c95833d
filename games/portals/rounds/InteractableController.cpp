/*
 * Runs a world's rounds of hidden finds, from laying out the spots to the closing panels. A visit
 * starts in InitializeInteractableController, which clones the saved round's spots and listens to
 * each one's OnInteractComplete. A find is recorded and saved at once, then handed to `flight`,
 * which OnUpdate and a chain of tween callbacks carry to the camera, through a spin and into the
 * counter. The landing updates the counter and, when the round is full, opens the panels one after
 * another. `visit` ties a flight to the world it began in, and `tally` exists only while the
 * current world has rounds. A button can also activate the spot under the reticle while its fill
 * is running.
 */
#include "games/portals/rounds/InteractableController.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/content/ObjectReference.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "games/portals/utilities/Analytics.h"
#include "games/portals/utilities/FullTurns.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/StoredSettings.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kToAnchorSpeed = 500;  ///< Units a second, from the spot to the slot before the camera.
constexpr float kToCornerSpeed = 45;   ///< ... and from there into the counter.
// In world units: OnUpdate takes an item nearer to the slot than this as arrived and starts its
// spin.
constexpr float kArrived = 0.1f;
constexpr float kBannerSeconds = 0.4f;
constexpr float kSpinSeconds = 2;
constexpr int kSpinLoops = 2;
constexpr Vec3 kSpinFrom{0, -200, 0};
constexpr Vec3 kSpinTo{0, -160, 0};
// Editions whose items turn full circles: six turns of 0.75 s each.
constexpr float kTurnSeconds = 0.75f;
constexpr int kTurns = 6;
constexpr float kShrinkSeconds = 0.45f;
constexpr float kBannerAwayScale = 2;
constexpr float kBannerAwaySeconds = 0.55f;
constexpr float kPopSeconds = 0.5f;
constexpr float kRoundPanelStay = 2;
// The round panel is gone after 2 + 0.5 = 2.5 s, so the congratulations open half a second later.
constexpr float kCongratulationsDelay = 3;
constexpr float kCongratulationsStay = 5;
constexpr float kFinalMessageDelay = 0.5f;
// Equal to kRoundPanelStay plus kPopSeconds (2 + 0.5), so this panel starts to slide in just as
// the round panel has shrunk away. Change the three together.
constexpr float kObjectsFoundDelay = 2.5f;
constexpr Vec3 kObjectsFoundShown{0, 105, 0};
constexpr float kObjectsFoundAwayY = -1900;
constexpr float kIntroStay = 1.5f;
constexpr float kBoundIntroDelay = 0.5f;  ///< A scene's call of the world intro without a delay of its own.
constexpr float kRoundStartDelay = 2;
constexpr float kCoinGrowSeconds = 0.75f;
constexpr float kCoinShrinkDelay = 0.15f;
constexpr float kCoinShrinkSeconds = 0.25f;
constexpr std::string_view kCounterSlot = "Collectible_Slot";

// While this is set, no visit counts as the first, so BeginVisit starts no world intro, and
// RoundStarts shows the tray without releasing the reticle.
bool JustWorld1() { return Progress().cookies.justWorld1; }

std::string CounterText(int count, int target) { return fmt::format("{} / {}", count, target); }

// Returns the running tween so that the caller can hang the next step on its completion; the round
// panel and the world intro both go on that way.
Tween PopIn(SceneObject& panel) {
    panel.transform().SetLocalScale(Vec3::One);
    panel.SetActive(true);
    return Tween::Scale(panel.transform(), 1.f, kPopSeconds).From(Value(Vec3::Zero)).SetEase(Ease::OutBack);
}
/// Why a world's record cannot be one that the game wrote: it names a round that the world does not have, or holds as
/// many finds as its round or more, when the find that reaches the round's count completes it and starts the count
/// again.
std::optional<std::string> BeyondTheWorld(const WorldProgressData& entry, const WorldData& world) {
    const std::string name = engine::Strings::Excerpt(world.name);
    // Has to come before the index below. Rounds count from 0, so a world of three rounds accepts
    // 0 to 2 and refuses 3.
    if (entry.roundProgress >= std::ssize(world.worldRounds))
        return fmt::format("{} has no round {}", name, entry.roundProgress);
    const int target = world.worldRounds[static_cast<std::size_t>(entry.roundProgress)].availabileCollectibles;
    // In a round of 5, a count of 4 passes and 5 is refused. The first test lets a count of 0
    // through even where the round's target is 0.
    if (entry.itemProgress > 0 && entry.itemProgress >= target)
        return fmt::format("{} holds {} finds in a round of {}", name, entry.itemProgress, target);
    return std::nullopt;
}

}  // namespace

// Two events are registered whose names differ only in the case of the first letter:
// OnInteractComplete hands over the spot, onInteractComplete hands over nothing.
void Interactable::Describe(Type<Interactable>& type) {
    type.Field("animators", &Interactable::animators)
        .Field("interactableData", &Interactable::interactableData)
        .Field("OnInteractComplete", &Interactable::OnInteractComplete)
        .Field("onInteractComplete", &Interactable::onInteractComplete)
        .Field("coinSpawnGO", &Interactable::coinSpawnGO)
        .Field("audioClip", &Interactable::audioClip)
        .Method("GetInteractable", &Interactable::GetInteractable);
}

void Interactable::GetInteractable() {
    // The flag is set before the events are raised, so a second activation, even one made from
    // inside a listener, returns here and the spot reports its find once.
    if (std::exchange(wasRetrieved, true)) return;
    OnInteractComplete.Raise(*this);
    onInteractComplete.Raise();
    if (!audioClip.empty()) AudioManager::Instance().PlaySFX(audioClip);
}

void InteractableController::Describe(Type<InteractableController>& type) {
    type.Field("itemBannerGO", &InteractableController::itemBannerGO)
        .Field("itemCounter", &InteractableController::itemCounter)
        .Field("itemNameSlot", &InteractableController::itemNameSlot)
        .Field("emptyCD", &InteractableController::emptyCD)
        .Field("itemTray", &InteractableController::itemTray)
        .Field("itemTrayImgLst", &InteractableController::itemTrayImgLst)
        .Field("worldIntroImgLst", &InteractableController::worldIntroImgLst)
        .Field("worldIntroGO", &InteractableController::worldIntroGO)
        .Field("roundCompleteImgLst", &InteractableController::roundCompleteImgLst)
        .Field("roundCompleteGO", &InteractableController::roundCompleteGO)
        .Field("objectsFoundGO", &InteractableController::objectsFoundGO)
        .Field("doorsIconGO", &InteractableController::doorsIconGO)
        .Field("emptyMsgBoxGO", &InteractableController::emptyMsgBoxGO)
        .Field("collectedFXLst", &InteractableController::collectedFXLst)
        .Field("emptyFXLst", &InteractableController::emptyFXLst)
        .Field("reticle", &InteractableController::reticle)
        .Field("reticleFill", &InteractableController::reticleFill)
        .Field("wendleController", &InteractableController::wendleController)
        .Field("coinBurstGOLst", &InteractableController::coinBurstGOLst)
        .Field("coinBurst", &InteractableController::coinBurst)
        .Field("wendleCollectedVO", &InteractableController::wendleCollectedVO)
        .Field("congratulationsGO", &InteractableController::congratulationsGO)
        .Field("startRoundBannerDelay", &InteractableController::startRoundBannerDelay)
        .Method("HideEndOfRoundPanel", &InteractableController::HideEndOfRoundPanel)
        .Method("PopulateShowWorldIntro", &InteractableController::PopulateShowWorldIntro)
        .Method("PopulateShowWorldIntro",
                [](InteractableController& rounds) { rounds.PopulateShowWorldIntro(kBoundIntroDelay); })
        .Method("ResetIC", &InteractableController::ResetIC)
        .Method("KillObjectsFoundTween", &InteractableController::KillObjectsFoundTween);
}

InteractableController::InteractableController() : startRoundBannerDelay(CurrentEdition().roundBannerDelay) {}

// Ends the DisallowReticle of InitializeInteractableController: at once in the trophy room,
// through DelayReticleEnable in a completed world, and otherwise through RoundStarts.
void InteractableController::AllowReticle() const {
    if (const Ref<PlayController> play = PlayController::Instance()) play->AllowReticle();
}

// Hiding the tray slots and setting trayIncrementor to 0 belong together, because LayOutSpot fills
// and shows the slots again from the first. A flight still under way is left alone; UpdateCounter
// sorts it out by its visit number.
void InteractableController::ResetIC() {
    worldIntroIncrementor = 0;
    trayIncrementor = 0;
    firstTime = false;
    for (const Ref<Image>& slot : itemTrayImgLst) SetActive(slot ? Ref<SceneObject>(slot->object()) : nullptr, false);
    SetActive(objectsFoundGO, false);
    completedWorlds = 0;
    collectedCount = 0;
}

void InteractableController::InitializeInteractableController() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->activeWorld) return;
    // A flight keeps the number it started with, so from here on an item of an earlier visit no
    // longer matches and cannot change this world's counter.
    ++visit;
    // BeginVisit returns early for a world without rounds. Without this reset, finds there would
    // be counted by the previous world's tally.
    tally.reset();
    ResetIC();
    if (const Ref<PlayController> play = PlayController::Instance()) play->DisallowReticle();
    WorldData& world = *manager->activeWorld;
    if (world.name == WorldData::kTrophyRoom) AllowReticle();
    BeginVisit(world);
}

void InteractableController::BeginVisit(WorldData& world) {
    SaveData& data = Progress();
    worldName = world.name;
    if (const WorldProgressData* entry = data.World(worldName)) {
        // A count of 0 also occurs when a later round is about to begin, so the intro plays for
        // that round too, until the portrait has reached its last stage.
        firstTime = entry->itemProgress == 0 && entry->portraitProgress != kPortraitStages && !JustWorld1();
        // A completed world has nothing left to collect into the tray, so the tray is hidden and
        // just the reticle comes back, after two seconds.
        if (entry->worldComplete) {
            SetActive(itemTray, false);
            StartRoutine(DelayReticleEnable(), "DelayReticleEnable");
        }
        // A round resumed with finds in it has no intro to wait for, so the tray and reticle come
        // by this timer. On a first visit the end of the intro brings them.
        if (!firstTime && !JustWorld1() && entry->itemProgress >= 1) {
            StartRoutine(DelayRoundStarting(), "DelayRoundStarting");
        }
    } else {
        firstTime = !JustWorld1();
        // Creates the record, which the unchecked lookups of data.World(worldName) further down
        // depend on.
        data.WorldOrNew(worldName);
        SaveProgress();
    }
    // Looked up anew for the visit. Both legs of the flight in OnUpdate need it; without it an
    // item stays where it is.
    anchor = SceneObject::Find(kCounterSlot);
    currentItemCount = data.World(worldName)->itemProgress;
    // A world without rounds ends here, with no tally, spots or counter text. Its finds are then
    // unlocked but not counted.
    if (world.worldRounds.empty()) return;

    WorldProgressData& entry = *data.World(worldName);
    if (const std::optional<std::string> beyond = BeyondTheWorld(entry, world)) {
        // This is no progress that the game wrote: the record is kept aside, and this world starts over.
        engine::StoredSettings::SetAside(GameManager::Instance()->playerProgress->Key(), *beyond);
        // Assigned in place, so `entry` stays a valid reference to the new record. The round
        // number is read only after this check for that reason. SetAside has to run before
        // SaveProgress, which writes the progress anew.
        entry = {.worldName = worldName};
        currentItemCount = 0;
        SaveProgress();
    }
    const int round = entry.roundProgress;
    // Has to run before the spot list is read below, so that the tray, the spots and the intro
    // work from the list as it stands after the draw.
    world.RandomizeInteractables(round, CurrentEdition().keepsLittleDoorEmpty);
    const Rounds& layout = world.worldRounds.at(static_cast<std::size_t>(round));
    interactablesLst = layout.interactableDataLst;
    targetItemCount = layout.availabileCollectibles;
    tally = RoundTally::Begin(data, worldName, targetItemCount, static_cast<int>(world.worldRounds.size()));
    ShowCount();
    // The intro reads interactablesLst once its delay is over, so the list must be set by now.
    // Clearing the flag here keeps it from starting the intro twice.
    if (std::exchange(firstTime, false)) StartRoutine(DelayWorldIntro(startRoundBannerDelay), "DelayWorldIntro");
    // The order of the list decides the tray: each spot with something to find takes the next free
    // slot.
    for (const Ref<InteractableData>& spot : interactablesLst) {
        if (spot) LayOutSpot(*spot);
    }
}

// Clones one spot into the world, gives it its data, fills a tray slot for it and listens for its
// find. The manager is used unchecked because InitializeInteractableController has already tested
// it.
void InteractableController::LayOutSpot(InteractableData& data) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!data.prefab || !manager->worldSceneObjectReference) return;
    SceneObject& instance = Clone(*data.prefab, manager->worldSceneObjectReference->transform());
    const Ref<Interactable> spot = instance.GetComponent<Interactable>();
    if (!spot) {
        Debug::LogError(
            fmt::format("The hiding spot {} has no Interactable.", engine::Strings::Excerpt(instance.name())));
        // The clone stays in the world, but it takes no tray slot and nothing listens to it.
        return;
    }
    spot->instanceRef = instance;
    spot->interactableData = data;
    const Ref<CollectibleData> collectible = data.collectibleData;
    // Takes the next tray slot and returns it, or null when the slots have run out; the spot is
    // laid out all the same. An empty reference in the list still uses up its index.
    const auto fillSlot = [&](const Ref<Sprite>& picture) -> Ref<Image> {
        if (trayIncrementor >= static_cast<int>(itemTrayImgLst.size())) return nullptr;
        const Ref<Image> slot = itemTrayImgLst.at(static_cast<std::size_t>(trayIncrementor++));
        if (!slot) return nullptr;
        slot->sprite = picture;
        slot->object().SetActive(true);
        return slot;
    };
    // An item found earlier goes into the tray with its collected picture, and if it stood in
    // plain sight its spot is hidden.
    if (collectible && Progress().IsUnlocked(collectible->name)) {
        fillSlot(collectible->images.collected);
        if (collectible->plainSight) instance.SetActive(false);
        // The data is copied before its collectible is swapped for the empty one. The original
        // belongs to the world's round list, which the intro also reads, and would otherwise lose
        // its collectible.
        InteractableData& emptied = Clone(data);
        emptied.collectibleData = emptyCD;
        spot->interactableData = emptied;
    } else if (collectible && collectible->name != SaveData::kNothing) {
        if (const Ref<Image> slot = fillSlot(collectible->images.uncollected)) {
            if (const Ref<ItemSlotReference> name = slot->GetComponent<ItemSlotReference>()) {
                // UpdateCounter compares this name to find the slot whose picture changes when the
                // item lands.
                name->interactableNameReference = collectible->name;
            }
        }
    }
    // Spots that are empty or already emptied are listened to as well, since they still play their
    // animators and may burst coins.
    spot->OnInteractComplete.Add(this, &InteractableController::OnInteractComplete);
}

void InteractableController::ShowCount() {
    Common::SetText(itemCounter, CounterText(currentItemCount, targetItemCount));
}

// The find is written and counted here, at the activation, for this visit's world: the flight that follows only shows
// it, so leaving the world or stopping the app during it loses nothing.
void InteractableController::OnInteractComplete(Interactable& spot) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !spot.interactableData) return;
    const Ref<CollectibleData> collectible = spot.interactableData->collectibleData;
    if (!collectible) return;
    const Edition& edition = manager->edition();
    Ref<SceneObject> item;
    if (collectible->HasItem()) {
        Analytics::TrackEvent(Analytics::EventType::Unlock, collectible->analyticsStr);
        // The reticle goes out of use here and comes back in UpdateCounter, because `flight` has
        // room for a single item.
        if (reticle) reticle->SetUse(false);
        if (collectible->plainSight) SetActive(spot.instanceRef, false);
        if (manager->worldSceneObjectReference) {
            item = Clone(*collectible->prefab, Placement{.parent = manager->worldSceneObjectReference->transform(),
                                                         .position = spot.transform().position(),
                                                         .rotation = Quat::Identity});
            item->transform().SetLocalScale(Vec3::One * edition.foundItemScale.For(manager->isAR));
        }
        const InteractableData& data = *spot.interactableData;
        if (!data.interactFX.empty()) AudioManager::Instance().PlaySFX(data.interactFX);
        if (reticle) reticle->DisableReticleUse();
        if (reticleFill) reticleFill->ResetReticleFill();
        if (!data.wendleFX.empty() && wendleController && wendleController->globalWendle) {
            wendleController->PlayWendleOneShot(*wendleController->globalWendle, data.wendleFX);
        }
        // Raised before SayFindLine, which takes a count of 1 as the first find since ResetIC.
        ++collectedCount;
        SayFindLine();
    }
    for (const Ref<Animator>& animator : spot.animators) {
        if (animator) animator->SetBool("interact", true);
    }
    FindRecord find;
    if (tally) {
        find = tally->Find(Progress(), collectible->name, collectible->HasItem());
    } else {
        find.unlocked = Progress().Unlock(collectible->name);
    }
    // A find that neither unlocked nor counted anything has left the progress unchanged, so
    // nothing is written.
    if (find.unlocked || find.count != FindRecord::Count::None) SaveProgress();
    if (item) {
        // As a child of the camera the item moves with the view. Its starting position is read
        // after the change of parent.
        if (const Ref<Camera> camera = Camera::Main()) item->transform().SetParent(camera->transform());
        flight = Flight{.item = item,
                        .collectible = collectible,
                        .find = find,
                        .visit = visit,
                        .spawnPos = item->transform().position()};
    }
    if (collectible->name == SaveData::kNothing) BurstCoins(spot);
}

// With JustWorld1 set, the first find gets the edition's own line and later ones a random line;
// otherwise each line is random and cuts off the voice that is speaking. An empty
// wendleCollectedVO silences them all, the first line included.
void InteractableController::SayFindLine() {
    if (!wendleController || !wendleController->globalWendle || wendleCollectedVO.empty()) return;
    SceneObject& figure = *wendleController->globalWendle;
    if (!JustWorld1()) {
        AudioManager::Instance().voice().Stop();
        wendleController->PlayWendleOneShot(figure, Random::Pick(wendleCollectedVO));
    } else if (collectedCount == 1) {
        wendleController->PlayWendleOneShot(figure, std::string(CurrentEdition().firstTreasureLine));
    } else {
        wendleController->PlayWendleOneShot(figure, Random::Pick(wendleCollectedVO));
    }
}

// Moves the found item in two legs: to the slot before the camera while toPlayer is set, and into
// the counter once HideItem sets toCorner. Between them the spin tween has the item to itself.
void InteractableController::OnUpdate() {
    if (!flight || !flight->item) return;
    Transform& item = flight->item->transform();
    const Ref<Camera> camera = Camera::Main();
    if (flight->toCorner && itemCounter && anchor && camera) {
        const Vec3 counter = itemCounter->transform().position();
        // The counter's position is used as a screen point, with the anchor's local z added as
        // depth: a counter at z 0 and an anchor at local z 5 give a depth of 5. It is worked out
        // each frame because the camera may move.
        const Vec3 target =
            camera->ScreenToWorldPoint({counter.x, counter.y, counter.z + anchor->transform().localPosition().z});
        // This leg ends with the shrinking, not on arrival: in 0.45 s at 45 units a second the
        // item covers at most about 20 units.
        item.SetPosition(MoveTowards(item.position(), target, kToCornerSpeed * Time::Delta()));
    }
    if (flight->toPlayer && anchor) {
        // The position is kept apart from the transform because the item hangs on the camera,
        // whose movement would otherwise be added to the flight.
        flight->spawnPos =
            MoveTowards(flight->spawnPos, anchor->transform().position(), kToAnchorSpeed * Time::Delta());
        item.SetPosition(flight->spawnPos);
        if (Distance(item.position(), anchor->transform().position()) < kArrived) {
            // Cleared before the spin starts, so that the next frame neither moves the item nor
            // starts a second spin.
            flight->toPlayer = false;
            SpinItem();
        }
    }
}

void InteractableController::SpinItem() {
    if (CurrentEdition().spinPlaysSound && !collectedFXLst.empty()) {
        // With one sound in the list, size minus one would be 0; the lower limit of 1 keeps the
        // range from being empty.
        const int below = std::max(1, static_cast<int>(collectedFXLst.size()) - 1);
        AudioManager::Instance().PlaySFX(collectedFXLst.at(static_cast<std::size_t>(Random::Range(0, below))));
    }
    if (flight->collectible) Common::SetText(itemNameSlot, flight->collectible->name);
    if (itemBannerGO) Tween::Scale(itemBannerGO->transform(), 1.f, kBannerSeconds).SetEase(Ease::Linear);
    Transform& item = flight->item->transform();
    // The lambda is called on the spot, so both branches yield a tween. Full circles take 6 x 0.75
    // = 4.5 s; the swing takes two passes of 2 s. HideItem follows when the tween completes.
    const Tween turn = CurrentEdition().itemsTurnFullCircles ? TurnRound(item, kTurnSeconds, kTurns) : [&] {
        item.SetLocalEulerAngles(kSpinFrom);
        return Tween::LocalRotate(item, kSpinTo, kSpinSeconds).SetLoops(kSpinLoops, LoopType::Yoyo);
    }();
    turn.SetEase(Ease::Linear).OnComplete({this, &InteractableController::HideItem});
}

void InteractableController::HideItem() {
    // The item may have gone during the seconds of the spin, so both are tested again before its
    // transform is used.
    if (!flight || !flight->item) return;
    flight->toCorner = true;
    Tween::Scale(flight->item->transform(), 0.f, kShrinkSeconds)
        .OnComplete({this, &InteractableController::UpdateCounter});
}

void InteractableController::UpdateCounter() {
    if (!flight) return;
    // Emptying `flight` first stops OnUpdate from moving the item, while the local copy keeps the
    // find for the steps below.
    const Flight landed = *std::exchange(flight, std::nullopt);
    SetActive(landed.item, false);
    // Stands before the test of the visit, so that an item landing from an earlier visit gives the
    // reticle back too.
    if (reticle) {
        reticle->SetUse(true);
        reticle->EnableReticleUse();
    }
    for (const Ref<Image>& slot : itemTrayImgLst) {
        const Ref<ItemSlotReference> name = slot ? slot->GetComponent<ItemSlotReference>() : nullptr;
        if (name && landed.collectible && name->interactableNameReference == landed.collectible->name) {
            slot->sprite = landed.collectible->images.collected;
        }
    }
    if (itemBannerGO) {
        Tween::Scale(itemBannerGO->transform(), kBannerAwayScale, kBannerAwaySeconds).SetEase(Ease::OutBack);
    }
    // A find of an earlier visit was counted for its own world; this visit's counter shows only its own.
    if (landed.visit != visit || landed.find.count == FindRecord::Count::None) return;
    // The count comes from the find's own record and not from the save, where a find that
    // completes the round has already started the count again.
    currentItemCount = landed.find.itemCount;
    ShowCount();
    if (landed.find.count == FindRecord::Count::RoundComplete) PopulateRoundCompletePanel(currentItemCount);
}

// Copies the pictures from the tray, so it relies on UpdateCounter having already put the last
// find's collected picture there.
void InteractableController::PopulateRoundCompletePanel(int slots) {
    if (!roundCompleteGO) return;
    PopIn(*roundCompleteGO).OnComplete({this, &InteractableController::ShowEndOfRoundPanel});
    for (const Ref<Image>& slot : roundCompleteImgLst)
        SetActive(slot ? Ref<SceneObject>(slot->object()) : nullptr, false);
    // The shortest of the three wins: 5 finds, 4 panel slots and 6 tray slots show 4 pictures, and
    // neither list is read past its end.
    const int shown =
        std::min({slots, static_cast<int>(roundCompleteImgLst.size()), static_cast<int>(itemTrayImgLst.size())});
    for (int i = 0; i < shown; ++i) {
        const Ref<Image> slot = roundCompleteImgLst.at(static_cast<std::size_t>(i));
        const Ref<Image> tray = itemTrayImgLst.at(static_cast<std::size_t>(i));
        if (!slot || !tray) continue;
        slot->sprite = tray->sprite;
        slot->object().SetActive(true);
    }
}

void InteractableController::ShowEndOfRoundPanel() {
    if (JustWorld1() && wendleController && wendleController->globalWendle) {
        wendleController->PlayWendleOneShot(*wendleController->globalWendle,
                                            WendleOnboardingPhrases::Phrase(Phrases::VANTOREL_COMPLETE));
    }
    AudioManager::Instance().PlaySFX("sfx-level-up");
    if (roundCompleteGO) {
        Tween::Scale(roundCompleteGO->transform(), 0.f, kPopSeconds).SetEase(Ease::InBack).SetDelay(kRoundPanelStay);
    }
    SaveData& data = Progress();
    completedWorlds = 0;
    for (const WorldProgressData& entry : data.worldProgressData) {
        // The state is read through a lookup by name: should two records share a name, the one
        // that World returns decides for both, and each adds one.
        if (const WorldProgressData* first = data.World(entry.worldName); first && first->worldComplete) {
            ++completedWorlds;
        }
    }
    // Tested for equality, so with a number of 3 the panel opens while exactly three worlds are
    // complete and not once there are four.
    if (completedWorlds == CurrentEdition().congratulatedCompleteWorlds && congratulationsGO) {
        congratulationsGO->transform().SetLocalScale(Vec3::Zero);
        Tween::Scale(congratulationsGO->transform(), 1.f, kPopSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(kCongratulationsDelay)
            .OnStart({this, &InteractableController::StartCongratulations})
            .OnComplete({this, &InteractableController::CongratulationsOver});
        // The objects-found panel is not skipped: CongratulationsOver opens it once the
        // congratulations have gone.
        return;
    }
    ShowObjectsFoundPanel(kObjectsFoundDelay, "");
}

// Called by the tween that ShowEndOfRoundPanel sets up, which has already tested
// congratulationsGO, so neither this nor CongratulationsOver tests it again.
void InteractableController::StartCongratulations() {
    AudioManager::Instance().PlaySFX("sfx-congrats");
    congratulationsGO->SetActive(true);
}

void InteractableController::CongratulationsOver() {
    Tween::Scale(congratulationsGO->transform(), 0.f, kPopSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kCongratulationsStay)
        .OnComplete({this, [this] { ShowObjectsFoundPanel(kFinalMessageDelay, "final msg"); }});
}

// The text of `words` is not shown; what counts is whether it is empty. Any other value switches
// on the panel's first child.
void InteractableController::ShowObjectsFoundPanel(float delay, const std::string& words) {
    if (!objectsFoundGO) return;
    if (!words.empty() && objectsFoundGO->transform().ChildCount() > 0) {
        objectsFoundGO->transform().Child(0).object().SetActive(true);
    }
    objectsFoundGO->SetActive(true);
    objectsFoundGO->transform().SetLocalPosition(kObjectsFoundShown);
    objectsFoundTween = Tween::LocalMoveY(objectsFoundGO->transform(), kObjectsFoundShown.y, kPopSeconds)
                            .From(Value(kObjectsFoundAwayY))
                            .SetEase(Ease::InOutBack)
                            .SetDelay(delay)
                            .OnStart({this, [this] { SetActive(doorsIconGO, true); }});
}

// Slides the panel off to y -1900 but leaves it active; ResetIC switches it off.
void InteractableController::HideEndOfRoundPanel() {
    if (objectsFoundGO) {
        Tween::LocalMoveY(objectsFoundGO->transform(), kObjectsFoundAwayY, kPopSeconds).SetEase(Ease::InOutBack);
    }
}

void InteractableController::PopulateShowWorldIntro(float delay) { StartRoutine(DelayWorldIntro(delay)); }

Routine InteractableController::DelayWorldIntro(float delay) {
    co_await Seconds(delay);
    // Tested after the wait, since the object may have gone in the meantime.
    if (!worldIntroGO) co_return;
    PopIn(*worldIntroGO).OnComplete({this, &InteractableController::HideWorldIntro});
    for (const Ref<Image>& slot : worldIntroImgLst) SetActive(slot ? Ref<SceneObject>(slot->object()) : nullptr, false);
    for (const Ref<InteractableData>& spot : interactablesLst) {
        const Ref<CollectibleData> collectible = spot ? spot->collectibleData : nullptr;
        // Spots with nothing in them and items already unlocked take no picture, so the intro
        // shows what is still to be found.
        if (!collectible || collectible->name == SaveData::kNothing || Progress().IsUnlocked(collectible->name))
            continue;
        if (worldIntroIncrementor >= static_cast<int>(worldIntroImgLst.size())) break;
        const Ref<Image> slot = worldIntroImgLst.at(static_cast<std::size_t>(worldIntroIncrementor++));
        if (!slot) continue;
        slot->sprite = collectible->images.uncollected;
        slot->object().SetActive(true);
    }
}

// The intro takes 0.5 s to open, stays for 1.5 s and shrinks in 0.5 s, so the round starts 2.5 s
// after it appears.
void InteractableController::HideWorldIntro() {
    Tween::Scale(worldIntroGO->transform(), 0.f, kPopSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kIntroStay)
        .OnComplete({this, &InteractableController::RoundStarts});
}

void InteractableController::RoundStarts() {
    if (!JustWorld1()) AllowReticle();
    SetActive(itemTray, true);
}

Routine InteractableController::DelayRoundStarting() {
    co_await Seconds(kRoundStartDelay);
    RoundStarts();
}

Routine InteractableController::DelayReticleEnable() {
    co_await Seconds(kRoundStartDelay);
    AllowReticle();
}

void InteractableController::BurstCoins(const Interactable& spot) {
    // An empty list leaves coinBurst as it was, so a single burst object set in that field is
    // enough.
    if (!coinBurstGOLst.empty()) coinBurst = Random::Pick(coinBurstGOLst);
    if (!coinBurst) return;
    const Edition& edition = CurrentEdition();
    Transform& coins = coinBurst->transform();
    coins.SetPosition(spot.coinSpawnGO ? spot.coinSpawnGO->transform().position() : spot.transform().position());
    coins.SetRotation(Quat::Identity);
    coinBurst->SetActive(true);
    // The callback at the end of a burst switches this child off, so it has to be switched on
    // again when the object is reused.
    if (coins.ChildCount() > 0) coins.Child(0).object().SetActive(true);
    if (const Ref<Rigidbody> body = coinBurst->GetComponent<Rigidbody>()) {
        body->angularDrag = 0;
        // The object is used again and again; speed or spin left from its last burst would add to
        // the new push.
        body->SetVelocity(Vec3::Zero);
        body->SetAngularVelocity(Vec3::Zero);
        // The rotation was set to identity above, so the push goes straight up. The turn towards
        // the camera comes later and does not tilt it.
        body->AddForce(coins.rotation() * Vec3{0, edition.coinForceUp, 0});
    }
    coins.SetLocalScale(Vec3::Zero);
    if (edition.coinBurstFacesCamera) {
        if (const Ref<Camera> camera = Camera::Main()) coins.LookAt(camera->transform().position());
    }
    // The callback holds this object itself, because another find may put a different one into
    // coinBurst before the tween ends. The whole burst takes 0.75 + 0.15 + 0.25 = 1.15 s.
    const Ref<SceneObject> burst = coinBurst;
    Tween::Scale(coins, edition.coinBurstScale, kCoinGrowSeconds)
        .OnComplete({this, [burst] {
                         if (!burst) return;
                         if (burst->transform().ChildCount() > 0) burst->transform().Child(0).object().SetActive(false);
                         Tween::Scale(burst->transform(), 0.f, kCoinShrinkSeconds).SetDelay(kCoinShrinkDelay);
                     }});
    AudioManager::Instance().PlaySFX("sfx-ding");
}

void TapToCollect::Describe(Type<TapToCollect>& type) {
    type.Field("reticleFill", &TapToCollect::reticleFill)
        .Method("ClickFunctionality", &TapToCollect::ClickFunctionality);
}

void TapToCollect::OnStart() {
    if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &TapToCollect::ClickFunctionality);
}

// Copied once a frame, so a click is judged by the state of the last update.
void TapToCollect::OnUpdate() { isOverObject = reticleFill && reticleFill->isIncrementing; }

void TapToCollect::ClickFunctionality() {
    // The fill is tested again here because it may have gone since isOverObject was set.
    if (!isOverObject || !reticleFill) {
        Debug::LogWarning("you are clicking the quick collect BUT you arent interacting with anything");
        return;
    }
    reticleFill->ActivateTargets();
}

}  // namespace Portals
