/*
 * Runs a search from the first silhouette to the last find. Init gathers the scene's things, fills
 * the notebook, builds the aids and only then subscribes to events. A pick arrives at
 * OnSelectItem, which treats it as a snack, a wanted thing or an extra one, and all three paths
 * animate the one shared collectedItem. Wanted finds raise `collected`, and the last starts a
 * countdown in Update that ends in eventAllItemsFound. eventAllowRaycast switches picking on and
 * off.
 */
#include "games/detective/search/ScreenClues.h"

#include "frameworks/qzv/random/Random.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "games/detective/stage/MysteryWorld.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace NivraOstrell {
namespace {

constexpr int kMostSlots = 20;
constexpr int kSlotsInARow = 4;
constexpr float kAllFoundSeconds = 1.5f;
constexpr engine::Color kSilhouette{0, 0, 0, 0.5f};

Sprites WantedPictures() {
    const LevelScript* level = Mystery().currentLevel();
    if (!level) return Mystery().currentHiddenObjects;
    Sprites pictures;
    for (const HiddenObject& thing : level->hiddenObjects) pictures.push_back(thing.objectSprite);
    return pictures;
}

engine::Ref<engine::Sprite> PictureOf(const ViewObject& thing) {
    return Mystery().isRandomMystery ? thing.RequireComponent<engine::SpriteRenderer>().sprite : thing.objectSprite;
}

/// The marks in use, of which only the first shows yet.
std::vector<engine::Ref<Tween>> LayTrail(const MysteryWorld& world) {
    // Inactive spots are skipped, so with A inactive and B and C active, B keeps its scale and C
    // drops to 0. Without a level, or in one of another type, the trail is empty.
    std::vector<engine::Ref<Tween>> trail;
    const LevelScript* level = Mystery().currentLevel();
    if (!level || level->gameplayType != GameplayType::TRAIL) return trail;
    for (const Spot& spot : world.pathLocations) {
        if (!spot->object().activeSelf()) continue;
        trail.emplace_back(TweenOf(spot->object()));
        if (trail.size() > 1) trail.back()->SetScale(0);
    }
    return trail;
}

}  // namespace

void ScreenClues::Describe(engine::Type<ScreenClues>& type) {
    type.Base<ScreenBase>()
        .Field("reticle", &ScreenClues::reticle)
        .Field("bookImage", &ScreenClues::bookImage)
        .Field("objectSlots", &ScreenClues::objectSlots)
        .Field("objectImages", &ScreenClues::objectImages);
}

// Whole names are compared, so "item12" is not mistaken for "item1" and gives 11, while "item21"
// is past the last slot and gives 0.
int ScreenClues::SlotOf(std::string_view objName) {
    for (int number = 1; number <= kMostSlots; ++number) {
        if (objName == fmt::format("item{}", number) || objName == fmt::format("special-item{}", number))
            return number - 1;
    }
    return 0;
}

void ScreenClues::Init() {
    ScreenBase::Init();
    holder = object().FindChild("holder")->rect();
    glow = TweenAt(*holder, "glow");
    collectedItem = TweenAt(*holder, "collectedItem");
    glow->SetAlpha(0);
    collectedItem->SetAlpha(0);
    TweenAt(*holder, "wrongX").SetAlpha(0);
    snackCam = engine::FindComponent<SnacksCamera>();
    // Must be filled before StartAids, which picks the wanted things out of it.
    viewObjects = engine::FindComponents<ViewObject>();

    FillNotebook();
    StartAids();
    SlideMagnifierIn();

    Events().eventSelectItem.Add(this, &ScreenClues::OnSelectItem);
    Events().eventAnimEnd.Add(this, &ScreenClues::OnAnimEnd);
    Events().eventAllowRaycast.Add(this, &ScreenClues::AllowPickup);
    Hub().eventTransitionFinished.Add(this, [] { NivraSoundManager::PlayEncourageVO(); });
}

void ScreenClues::FillNotebook() {
    const Sprites pictures = WantedPictures();
    wantedCount = static_cast<int>(pictures.size());
    // Hiding every slot first leaves those beyond wantedCount hidden.
    for (const auto& slot : objectSlots) slot->SetActive(false);
    for (int i = 0; i < wantedCount; ++i) {
        objectImages.at(i)->sprite = pictures[i];
        TweenOf(objectImages[i]->object()).SetColor(kSilhouette);
        objectSlots.at(i)->SetActive(true);
    }
    if (wantedCount > kSlotsInARow) return;
    // The empty second row sinks below the screen's edge.
    bookImage->SetPivot({0.5f, 0.43f});
    bookImage->SetAnchoredPosition({});
}

void ScreenClues::StartAids() {
    std::vector<engine::Ref<Tween>> wanted;
    for (const auto& thing : viewObjects) {
        if (thing->requiredObject) wanted.emplace_back(thing->tween());
    }
    const auto& world = engine::SceneObject::Find("Main Camera")->RequireComponent<MysteryWorld>();
    aids.emplace(world.transform(), TweenAt(*holder, "hintHand"), std::move(wanted), LayTrail(world));
}

void ScreenClues::SlideMagnifierIn() {
    Tween& mirror = TweenAt(*reticle, "mirror");
    mirror.SetAlpha(0);
    mirror.rect().SetAnchoredPosition({-300, -400});
    mirror.SetRotationZ(50);
    // Runs after this method has returned. `mirror` refers to the scene's tween and not to a
    // local, so the capture still holds then.
    const auto putAway = [&mirror] {
        mirror.object().SetActive(false);
        NivraSoundManager::PlayNotebookVO();
    };
    tweener.Tween({mirror, 2, Ease::BackOut, 1}, {{"alpha", 1}, {"anchoredX", 0}, {"anchoredY", 0}, {"rotationZ", 0}});
    tweener.Tween({mirror, 0.5f, Ease::In, 0.5f, kQueue}, {{"scale", 2}, {"alpha", 0}}).OnComplete({mirror, putAway});
}

void ScreenClues::Update(float dt) {
    ScreenBase::Update(dt);
    if (StageKit::MainBase::PAUSED() || !aids) return;
    Spin(*glow, 30 * dt);
    aids->Update(tweener, dt);
    // The first test keeps the event from repeating: once the count reaches 0 or less, nothing
    // more is subtracted. From 1.5 with steps of 0.5, it is raised on the third update.
    if (secondsToAllFound > 0 && (secondsToAllFound -= dt) <= 0) Events().eventAllItemsFound.Raise();
}

void ScreenClues::OnSelectItem(const std::string& objName) {
    if (!allowInput) return;
    // Any name that contains "snack" leaves here, before the aids or viewObjects are consulted.
    if (engine::Strings::Contains(objName, "snack")) return SnackObtained();
    aids->OnPick(tweener);
    const auto picked =
        std::ranges::find_if(viewObjects, [&](const auto& thing) { return thing && thing->objName == objName; });
    if (picked == viewObjects.end()) return;
    const ViewObject& thing = **picked;
    thing.requiredObject ? CollectRequiredItem(thing) : CollectExtraItem(thing);
}

void ScreenClues::CollectRequiredItem(const ViewObject& thing) {
    collected = std::min(collected + 1, wantedCount);
    if (collected == wantedCount) secondsToAllFound = kAllFoundSeconds;
    Present(PictureOf(thing));
    // Negative shares go down: with a holder 1000 high, -0.4 ends at -400, and the 0.4 of an extra
    // item at 400.
    FlyAway(-0.4f);
    Flash(tweener, *glow);
    ColourSlot(SlotOf(thing.objName));

    NivraSoundManager::ClearVOQueue();
    NivraSoundManager::PlayPickupSFX();
    if (const LevelScript* level = Mystery().currentLevel(); level && !level->correctVO.empty()) {
        NivraSoundManager::Say(QZV::Random::RandomObject(level->correctVO));
    } else {
        NivraSoundManager::PlayCorrectItemVO(collected, static_cast<int>(Mystery().currentHiddenObjects.size()));
    }
}

// Shrinks the silhouette away in 0.3 seconds, waits one, then pops it up at double size and
// settles it, 1.7 seconds in all. Red, green and blue go to 1 to lift the black tint that
// FillNotebook gave it.
void ScreenClues::ColourSlot(int slot) {
    Tween& picture = TweenOf(objectImages.at(slot)->object());
    tweener.Tween({picture, 0.3f, Ease::BackOut}, {{"scale", 0.5f}, {"alpha", 0}});
    tweener.Tween({picture, 0.2f, Ease::Out, 1, kQueue},
                  {{"scale", 2}, {"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}});
    tweener.Tween({picture, 0.2f, Ease::BackOut, 0, kQueue}, {{"scale", 1}});
}

void ScreenClues::CollectExtraItem(const ViewObject& thing) {
    Present(PictureOf(thing));
    FlyAway(0.4f);
    NivraSoundManager::PlayWrongSFX();
    NivraSoundManager::Interrupt("Nivra_Hmm_I_Dont_Think");
}

void ScreenClues::SnackObtained() {
    // With no snacks the test stops before the exchange, so the flag is set only when a snack is
    // really shown, and that happens once.
    if (Mystery().currentHiddenSnacks.empty() || std::exchange(snackHasPlayed, true)) return;
    // AllowPickup hears this too, so picks are ignored until OnAnimEnd gets "Hide_Character".
    Events().eventAllowRaycast.Raise(false);
    Present(Mystery().currentHiddenSnacks.front());
    tweener.Tween({collectedItem, 0.75f, Ease::BackOut, 0.1f, kQueue},
                  {{"scale", 50}, {"anchoredY", -0.075f * holder->size().y}, {"alpha", 0}});
    snackCam->ShowMongoose();
}

// Position, alpha and scale are reset because the last picture left them where its exit ended. The
// sprite goes in before SetNativeSize, which takes its size from it.
void ScreenClues::Present(engine::Ref<engine::Sprite> picture) {
    auto& image = collectedItem->RequireComponent<engine::Image>();
    image.sprite = picture;
    image.SetNativeSize();
    collectedItem->transform().SetLocalEulerAngles({0, 180, 0});
    collectedItem->SetPos({0, 0, collectedItem->z()});
    collectedItem->SetAlpha(0);
    collectedItem->SetScale(50);
    tweener.Tween({collectedItem, 0.4f, Ease::BackOut}, {{"scale", 100}, {"alpha", 1}});
}

// Call it after Present: the move queues behind the 0.4 second pop, holds for 0.5 and takes 0.7,
// so the picture is gone after 1.6 seconds.
void ScreenClues::FlyAway(float share) {
    tweener.Tween({collectedItem, 0.7f, Ease::BackIn, 0.5f, kQueue},
                  {{"alpha", 0}, {"anchoredX", 0}, {"anchoredY", share * holder->size().y}, {"scale", 30}});
}

void ScreenClues::OnAnimEnd(const std::string& message) {
    if (message == "Hide_Snack") {
        snackCam->PlayChewing();
    } else if (message == "Hide_Character") {
        snackCam->HideMongoose();
        Events().eventAllowRaycast.Raise(true);
    }
}

void ScreenClues::AllowPickup(bool allow) {
    allowInput = allow;
    reticle->color = engine::Color::White.WithAlpha(allow ? 1 : 0.25f);
}

}  // namespace NivraOstrell
