/*
 * Shows one door at a time, makes the world behind the chosen door and takes it away again. A
 * spawn trigger asks HubDoors for the world, which is cloned under the container; HubFlow then
 * decides whether play starts at once or when WorldEnterTrigger notices the crossing. The kill
 * trigger undoes those steps and ends in the rules that move the onboarding on. `index` ties it
 * all together: it picks the door, the world data and the leaving rules, so it must not change
 * between making a world and leaving it.
 */
#include "games/portals/hub/HubDoors.h"

#include <algorithm>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kPopSeconds = 0.35f;
constexpr std::string_view kFirstWorld = "World 1";
constexpr std::string_view kTrophyRoomWelcome = "vo-wendle-tr-first-time";
constexpr std::string_view kWorldFigure = "WendleSpr_Global";
constexpr std::string_view kNoArCamera = "NoAR Camera";

// May hold nothing, so the callers here test it before use.
Ref<PlayController> Play() { return PlayController::Instance(); }

/// The first object of that name at or below `top`, inactive ones included, depth first.
Ref<SceneObject> FindBelow(SceneObject& top, std::string_view name) {
    // An object is tested before its children, and one child's whole branch before the next child:
    // of two objects with the same name, the one in the earlier branch wins even if it lies
    // deeper.
    if (top.name() == name) return top;
    for (const Ref<Transform>& child : top.transform().Children()) {
        if (const Ref<SceneObject> found = FindBelow(child->object(), name)) return found;
    }
    return nullptr;
}

// Does nothing where the scene has no such camera or the camera carries no SkyboxController.
void SetClearMode(int flag) {
    const Ref<SceneObject> camera = SceneObject::Find(kNoArCamera);
    if (!camera) return;
    if (const Ref<SkyboxController> sky = camera->GetComponent<SkyboxController>()) sky->ChangeCameraClearFlags(flag);
}

// Passed as plain integers and cast to ClearMode in ChangeCameraClearFlags, so both have to match
// that enum's values.
constexpr int kSkybox = 1;
constexpr int kSolidColour = 2;

/// A door walked into makes the world behind it; its play starts once the camera is past the portal.
class PastThePortal final : public HubFlow {
public:
    // The spawn trigger then ignores the camera, and its CreateWorld has to be called from
    // elsewhere, as by a door.
    bool SpawnTriggerMakesWorld() const override { return false; }
    void WorldMade(HubDoors& hub) const override;
    void WorldEntered(HubDoors& hub) const override { hub.StartGameLogicOncePastPortalFX(); }
    bool TrophyRoomGuideGreetsEveryVisit() const override { return false; }
};

/// The spawn trigger just past the door makes the world and starts its play at once; the guide of the Trophy Room
/// welcomes on every visit and answers taps.
class AtTheSpawnTrigger final : public HubFlow {
public:
    bool SpawnTriggerMakesWorld() const override { return true; }
    void WorldMade(HubDoors& hub) const override { hub.StartGameLogicOncePastPortalFX(); }
    void WorldEntered(HubDoors&) const override {}
    bool TrophyRoomGuideGreetsEveryVisit() const override { return true; }
};

// Neither flow holds state, so one constant of each is enough, and the references that Current()
// hands out stay valid while the game runs.
constexpr PastThePortal kPastThePortal;
constexpr AtTheSpawnTrigger kAtTheSpawnTrigger;
}  // namespace

const HubFlow& HubFlow::Current() {
    // A kind of world start without a case of its own would end in the PastThePortal flow.
    switch (CurrentEdition().worldStart) {
        case WorldStart::AtTheSpawnTrigger: return kAtTheSpawnTrigger;
        case WorldStart::PastThePortal: break;
    }
    return kPastThePortal;
}

// Until its play starts, the world's guide stays out of sight.
void PastThePortal::WorldMade(HubDoors& hub) const {
    const Ref<SceneObject> figure = hub.WorldFigure();
    if (!figure || !hub.wendleController) return;
    if (const Ref<SpriteRenderer> sprite = figure->GetComponent<SpriteRenderer>()) {
        sprite->color = hub.wendleController->hiddenColor;
    }
}

bool IsCamera(const Collider& collider) { return collider.object().tag() == "MainCamera"; }

void HubDoors::Describe(Type<HubDoors>& type) {
    // The current world, the two guide controllers and the start scales are not listed: OnCreate
    // and CreateWorld fill them at run time.
    type.Field("worldContainer", &HubDoors::worldContainer)
        .Field("worldPlaceTrigger", &HubDoors::worldPlaceTrigger)
        .Field("doorGOs", &HubDoors::doorGOs)
        .Field("worldGOs", &HubDoors::worldGOs)
        .Field("arrowSelect", &HubDoors::arrowSelect)
        .Field("portalFX", &HubDoors::portalFX)
        .Field("pucksGO", &HubDoors::pucksGO)
        .Field("puckHandler", &HubDoors::puckHandler)
        .Field("puckController", &HubDoors::puckController)
        .Field("index", &HubDoors::index)
        .Method("LeftArrow", &HubDoors::LeftArrow)
        .Method("RightArrow", &HubDoors::RightArrow)
        .Method("HideShowDoor", &HubDoors::HideShowDoor)
        .Method("HideDoors", &HubDoors::HideDoors)
        .Method("HideSelectDoors", &HubDoors::HideSelectDoors)
        .Method("CreateWorld", &HubDoors::CreateWorld)
        .Method("DestroyWorld", &HubDoors::DestroyWorld);
}

HubDoors::HubDoors() : index(CurrentEdition().firstDoorIndex) {}

void HubDoors::OnCreate() {
    if (const Ref<SceneObject> found = SceneObject::Find("WendleController")) {
        wendleController = found->GetComponent<WendleController>();
    }
    if (const Ref<SceneObject> found = SceneObject::Find("WendleTapController")) {
        wendleTapController = found->GetComponent<WendleTapController>();
    }
    // An empty slot still gets an entry, so that doorStartScale[i] belongs to doorGOs[i]. The
    // scales are taken here, before HideShowDoor first animates a door from zero.
    for (const Ref<SceneObject>& door : doorGOs)
        doorStartScale.push_back(door ? door->transform().localScale() : Vec3::One);
}

// With four doors, -1 from door 0 gives 3, and +1 from door 3 gives 0. A longer step does not
// carry over: -2 from door 0 also gives 3. With no doors the result may be -1 or 0, which
// HideShowDoor turns away by its range check.
int HubDoors::UpdateIndex(int direction) const {
    const int count = static_cast<int>(doorGOs.size());
    const int next = index + direction;
    if (next < 0) return count - 1;
    return next > count - 1 ? 0 : next;
}

void HubDoors::Select(int door) {
    index = door;
    HideShowDoor();
}

// Hides the doors and, where the edition asks for it, puts back their start scale. HideShowDoor
// relies on that: it reads the scale afterwards as the goal of its pop, which would otherwise be
// whatever size an interrupted pop had reached.
void HubDoors::HideDoors() {
    const DoorScaleRestore restore = CurrentEdition().doorScaleRestore;
    for (std::size_t i = 0; i < doorGOs.size(); ++i) {
        const Ref<SceneObject> door = doorGOs[i];
        if (!door) continue;
        door->SetActive(false);
        // The size check covers doors added to the list after OnCreate, for which no start scale
        // was kept.
        if (restore == DoorScaleRestore::Untouched || i >= doorStartScale.size()) continue;
        const Vec3 start = doorStartScale[i];
        // A door that started at (2, 3, 1) goes back to exactly that with WholeScale; with the
        // other restoring choice its x serves for all three axes, giving (2, 2, 2).
        door->transform().SetLocalScale(restore == DoorScaleRestore::WholeScale ? start : Vec3::One * start.x);
    }
}

void HubDoors::HideShowDoor() {
    HideDoors();
    // An index out of range or an empty slot leaves every door hidden.
    if (index < 0 || index >= static_cast<int>(doorGOs.size()) || !doorGOs.at(static_cast<std::size_t>(index))) return;
    SceneObject& door = *doorGOs.at(static_cast<std::size_t>(index));
    door.SetActive(true);
    // Read before the tween is set up, since the tween starts the door from zero. OutBack
    // overshoots the full size a little before it settles.
    const Vec3 scale = door.transform().localScale();
    Tween::Scale(door.transform(), scale, kPopSeconds).From(Value(Vec3::Zero)).SetEase(Ease::OutBack);
}

// The chosen door is left as it is, shown or hidden, and no scale is put back, unlike in
// HideDoors.
void HubDoors::HideSelectDoors() {
    for (std::size_t i = 0; i < doorGOs.size(); ++i) {
        if (static_cast<int>(i) != index) SetActive(doorGOs[i], false);
    }
}

// Finds the part by its place in the door's hierarchy: second child, then first child, then first
// child again. Reordering a door's children therefore changes what gets hidden. A door with too
// few children gives null, and WorldEnterTrigger then does nothing.
Ref<SceneObject> HubDoors::GetCurrentDoorSceneObject() const {
    if (index < 0 || index >= static_cast<int>(doorGOs.size()) || !doorGOs.at(static_cast<std::size_t>(index))) {
        return nullptr;
    }
    const Transform& door = doorGOs.at(static_cast<std::size_t>(index))->transform();
    if (door.ChildCount() < 2) return nullptr;
    const Transform& frame = door.Child(1);
    if (frame.ChildCount() < 1 || frame.Child(0).ChildCount() < 1) return nullptr;
    return frame.Child(0).Child(0).object();
}

// Null for an index without a world; both callers give up before changing anything in that case.
WorldData* HubDoors::SelectedWorld() const {
    if (index < 0 || index >= static_cast<int>(worldGOs.size())) return nullptr;
    return worldGOs.at(static_cast<std::size_t>(index)).Get();
}

bool HubDoors::HasPlayedWorld(std::string_view val) const { return Progress().HasPlayedWorld(val); }

WorldProgressData* HubDoors::GetWorldProgressData(std::string_view val) const { return Progress().World(val); }

Ref<SceneObject> HubDoors::WorldFigure() const {
    return currentWorld ? FindBelow(*currentWorld, kWorldFigure) : nullptr;
}

// Makes the chosen world and points the game at it. All that is needed is checked first, so a call
// that cannot succeed leaves the lobby as it was.
void HubDoors::CreateWorld() {
    const Ref<GameManager> manager = GameManager::Instance();
    WorldData* const world = SelectedWorld();
    if (!manager || !world || !world->prefab || !worldContainer) return;
    manager->isLobby = false;
    SetActive(pucksGO, false);
    SceneObject& made = Clone(*world->prefab, worldContainer->transform());
    currentWorld = made;
    manager->worldSceneObjectReference = made;
    manager->activeWorld = *world;
    // The Trophy Room keeps the hub's music playing. Other worlds remove the "Audio" object and
    // start their own track, which is why DestroyWorld brings back the hub's music for those
    // alone.
    if (index != kTrophyRoomIndex) {
        if (const Ref<SceneObject> audio = SceneObject::Find("Audio")) Destroy(*audio);
        AudioManager::Instance().PlayMusic(world->musicName);
        manager->isTrophyRoom = false;
    } else {
        manager->isTrophyRoom = true;
    }
    SaveData& data = Progress();
    // World 1 was entered before, but its first round was never finished, so justWorld1 is still
    // set: the onboarding starts over from zero. unlockedItems is emptied as a whole. The progress
    // entry is used without a null test because HasPlayedWorld has just vouched for it.
    if (data.cookies.justWorld1 && index == kFirstWorldIndex && HasPlayedWorld(kFirstWorld)) {
        data.unlockedItems.clear();
        WorldProgressData& first = *GetWorldProgressData(kFirstWorld);
        first.roundProgress = 0;
        first.itemProgress = 0;
        first.portraitProgress = 0;
        SaveProgress();
    }
    if (const Ref<PlayController> play = Play()) play->CreateWorldObjects();
    // Has to come last: a flow that starts play here goes straight into
    // StartGameLogicOncePastPortalFX, which needs currentWorld and the manager's activeWorld to be
    // set.
    HubFlow::Current().WorldMade(*this);
}

// Called by the flow once for a world, either from WorldMade or from WorldEntered. A world without
// a guide figure goes without the spoken lines but still gets its interface and its level event.
void HubDoors::StartGameLogicOncePastPortalFX() {
    const Ref<GameManager> manager = GameManager::Instance();
    WorldData* const world = SelectedWorld();
    if (!manager || !world) return;
    const Ref<SceneObject> figure = WorldFigure();
    const Cookies& cookies = Progress().cookies;
    if (wendleController && figure) {
        // While justWorld1 is set, the usual welcome is left out; World 1 gets the onboarding
        // lines further down instead.
        if (index != kTrophyRoomIndex && !cookies.justWorld1) {
            wendleController->InitGlobalWendle(*figure, world->globalWendlePhrasesLst, GlobalWendleType::WORLD_GLOBAL);
            wendleController->PlayWelcome(world->wendleIntro);
        }
        if (index == kTrophyRoomIndex) GreetInTrophyRoom(*figure, *world);
    }
    const Ref<PlayController> play = Play();
    if (play) play->ShowWorldUI(true);
    if (index != kTrophyRoomIndex) {
        if (play) play->ShowPlayableWorldUI(true);
        // The first part is spoken as the welcome, while parts two to five are handed over
        // beforehand as the series for the guide's later lines.
        if (index == kFirstWorldIndex && Progress().cookies.justWorld1 && wendleController && figure) {
            std::vector<std::string> series;
            for (const Phrases part : {Phrases::VANTOREL_PART_2, Phrases::VANTOREL_PART_3, Phrases::VANTOREL_PART_4,
                                       Phrases::VANTOREL_PART_5}) {
                series.push_back(WendleOnboardingPhrases::Phrase(part));
            }
            wendleController->InitGlobalWendle(*figure, series, GlobalWendleType::ONBOARDING);
            wendleController->PlayWelcome(WendleOnboardingPhrases::Phrase(Phrases::VANTOREL_PART_1));
        }
        if (index == kOceanWorldIndex) {
            Progress().cookies.enteredOceanWorld = true;
            SaveProgress();
        }
    }
    if (manager->activeWorld) Analytics::TrackEvent(Analytics::EventType::Level, manager->activeWorld->analyticsStr);
}

// The caller has made sure that wendleController is set. During the onboarding each edition plays
// the fixed welcome; after it, only editions that greet on every visit play the room's own intro,
// and the others stay silent.
void HubDoors::GreetInTrophyRoom(SceneObject& figure, const WorldData& room) {
    wendleController->InitGlobalWendle(figure, room.globalWendlePhrasesLst, GlobalWendleType::TROPHY_ROOM);
    const bool everyVisit = HubFlow::Current().TrophyRoomGuideGreetsEveryVisit();
    if (Progress().cookies.onBoarding) {
        wendleController->PlayWelcome(std::string(kTrophyRoomWelcome));
        // Started after the welcome, because the routine measures the clip that the voice holds at
        // that moment.
        StartRoutine(EnableWendleTapOnFinish(), "EnableWendleTapOnFinish");
    } else if (everyVisit) {
        wendleController->PlayWelcome(room.wendleIntro);
    }
    if (!everyVisit || !wendleTapController) return;
    if (const Ref<WendleInteraction> interaction = figure.GetComponent<WendleInteraction>()) {
        wendleTapController->InitWendleTapController(*interaction);
    }
}

Routine HubDoors::EnableWendleTapOnFinish() {
    const Ref<AudioClip> clip = AudioManager::Instance().voice().clip();
    // The length is taken once, before the wait. Without a clip the wait is zero seconds and the
    // guide becomes tappable straight away.
    co_await Seconds(clip ? clip->length() : 0);
    Progress().cookies.isWendleTappable = true;
    SaveProgress();
}

// Undoes CreateWorld and returns the hub to the lobby. `index` still names the world being left,
// which the door, the music and the final rules depend on.
void HubDoors::DestroyWorld() {
    const Ref<GameManager> manager = GameManager::Instance();
    SetActive(arrowSelect, true);
    if (currentWorld) Destroy(*currentWorld);
    SetActive(worldPlaceTrigger, true);
    SetActive(pucksGO, true);
    // Shows the part that WorldEnterTrigger hid. This also readies that trigger for the next
    // visit, as it acts only while the part is active.
    SetActive(GetCurrentDoorSceneObject(), true);
    if (const Ref<PlayController> play = Play()) {
        play->ShowWorldUI(false);
        play->ShowPlayableWorldUI(false);
        play->LeavingWorldCleanup();
        play->HideItemTray();
    }
    if (manager) manager->isLobby = true;
    if (const Ref<PlayController> play = Play()) {
        play->DisallowReticle();
        play->AllowReticle();
        play->ResetWendleRepeating();
    }
    if (index != kTrophyRoomIndex) {
        Studio::AudioManager& audio = AudioManager::Instance();
        audio.StopAllAudio();
        audio.StopAllRoutines();
        audio.PlayMusic(CurrentEdition().hubMusic);
    }
    LeaveWorldRules();
}

// The onboarding ends in two steps: the first round of World 1, then the first visit to the Trophy Room after it.
void HubDoors::LeaveWorldRules() {
    SaveData& data = Progress();
    Cookies& cookies = data.cookies;
    // Null for a world never played, which counts as no round finished. A roundProgress of 0 does
    // not count either; from 1 on it does.
    const WorldProgressData* const first = GetWorldProgressData(kFirstWorld);
    const bool playedARound = first && first->roundProgress >= 1;
    // Ends the onboarding. Leaving the Trophy Room before a round of World 1 is finished changes
    // nothing, so the next visit plays the fixed welcome again.
    if (index == kTrophyRoomIndex && playedARound && cookies.onBoarding) {
        cookies.isWendleTappable = true;
        SaveProgress();
        if (wendleController) wendleController->StartRoutine(wendleController->PlayHubWendle(), "PlayHubWendle");
        cookies.onBoarding = false;
        SaveProgress();
        PointTo(&PuckController::GetRightParticleFX);
    }
    // Clears justWorld1, so the block below is skipped on this same exit and CreateWorld no longer
    // resets World 1's progress.
    if (index == kFirstWorldIndex && playedARound && cookies.justWorld1) {
        cookies.justWorld1 = false;
        cookies.puckLstLimited = false;
        const Ref<GameManager> manager = GameManager::Instance();
        if (manager && manager->isAR) cookies.viewedARHelp = true;
        SaveProgress();
        ShowThePucksAgain();
        if (wendleController) wendleController->StartRoutine(wendleController->PlayHubWendle(), "PlayHubWendle");
    }
    // Reached with the flag still set only when World 1 was left without a finished round. On the
    // next entry CreateWorld then clears what progress there is.
    if (index == kFirstWorldIndex && cookies.justWorld1) {
        cookies.tappedDoorOnce = false;
        SaveProgress();
    }
}

// The toggle shows the Trophy Room's puck; the carousel takes all its pucks back and points towards the Trophy Room.
void HubDoors::ShowThePucksAgain() {
    if (puckHandler) {
        puckHandler->EnablePuckInteraction();
        puckHandler->ShowTrophyRoomPuck();
    }
    if (puckController) {
        puckController->ResetPuckLst();
        PointTo(&PuckController::GetLeftParticleFX);
    }
}

// `hint` chooses which of the carousel's two effects to show. A hub with no carousel shows none,
// so callers need no test of their own.
void HubDoors::PointTo(Ref<SceneObject> (PuckController::*hint)() const) {
    if (puckController) SetActive(((*puckController).*hint)(), true);
}

void HubWorldSpawnTrigger::Describe(Type<HubWorldSpawnTrigger>& type) {
    type.Field("OnWorldCreate", &HubWorldSpawnTrigger::OnWorldCreate)
        .Field("hubDoors", &HubWorldSpawnTrigger::hubDoors)
        .Field("hubWorldKillTrigger", &HubWorldSpawnTrigger::hubWorldKillTrigger)
        .Field("lobbyGO", &HubWorldSpawnTrigger::lobbyGO)
        .Field("worldCreated", &HubWorldSpawnTrigger::worldCreated)
        .Method("CreateWorld", &HubWorldSpawnTrigger::CreateWorld);
}

void HubWorldSpawnTrigger::OnTriggerEnter(Collider& other) {
    if (HubFlow::Current().SpawnTriggerMakesWorld() && IsCamera(other)) CreateWorld();
}

// A trigger that makes the world itself is disarmed before the scene hears of the world; one that a door asks waits.
void HubWorldSpawnTrigger::CreateWorld() {
    const bool reactsItself = HubFlow::Current().SpawnTriggerMakesWorld();
    // The hub makes the world before OnWorldCreate is raised, so that listeners find it in place.
    // The kill trigger is armed in between, ready for the way back.
    if (hubDoors) hubDoors->CreateWorld();
    SetActive(hubWorldKillTrigger, true);
    if (reactsItself) object().SetActive(false);
    OnWorldCreate.Raise();
    const Ref<GameManager> manager = GameManager::Instance();
    // Without a manager the game is treated as not in AR. In AR the lobby object and the camera's
    // clear mode are left alone; KillWorld makes the same choice when it restores them.
    if (!manager || !manager->isAR) {
        SetClearMode(kSolidColour);
        SetActive(lobbyGO, false);
    }
    if (!reactsItself) object().SetActive(false);
}

void HubWorldKillTrigger::Describe(Type<HubWorldKillTrigger>& type) {
    type.Field("OnWorldDestroyed", &HubWorldKillTrigger::OnWorldDestroyed)
        .Field("hubDoors", &HubWorldKillTrigger::hubDoors)
        .Field("portalFX", &HubWorldKillTrigger::portalFX)
        .Field("lobbyGO", &HubWorldKillTrigger::lobbyGO)
        .Field("camGO", &HubWorldKillTrigger::camGO)
        .Method("KillWorld", &HubWorldKillTrigger::KillWorld);
}

// Editions whose trigger stays armed take any contact while a world stands.
void HubWorldKillTrigger::OnTriggerEnter(Collider& other) {
    if (!CurrentEdition().killTriggerStaysArmed) {
        if (IsCamera(other)) KillWorld();
        return;
    }
    if (hubDoors && hubDoors->currentWorld) KillWorld();
}

// The world is taken down first, so OnWorldDestroyed reaches its listeners when the hub is already
// back in its lobby state.
void HubWorldKillTrigger::KillWorld() {
    if (hubDoors) hubDoors->DestroyWorld();
    // CreateWorld of the spawn trigger switches it on again for the next world.
    if (!CurrentEdition().killTriggerStaysArmed) object().SetActive(false);
    if (const Ref<SceneObject> counter = SceneObject::Find("ItemCounter")) {
        if (const Ref<Text> text = counter->GetComponent<Text>()) text->text.clear();
    }
    SetActive(portalFX, false);
    OnWorldDestroyed.Raise();
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->isAR) {
        SetClearMode(kSkybox);
        SetActive(lobbyGO, true);
    }
}

void WorldEnterTrigger::Describe(Type<WorldEnterTrigger>& type) {
    type.Field("hubDoors", &WorldEnterTrigger::hubDoors);
}

// Once a crossing: the door's inner part hides here, and shows again only when the world is left.
void WorldEnterTrigger::OnTriggerEnter(Collider&) {
    if (!hubDoors) return;
    const Ref<SceneObject> inner = hubDoors->GetCurrentDoorSceneObject();
    // The active part is the mark that this crossing has not been handled yet. A second contact
    // finds it hidden and stops here, so play does not start twice. It is hidden before the flow
    // is told, as WorldEntered expects.
    if (!inner || !inner->activeSelf()) return;
    inner->SetActive(false);
    HubFlow::Current().WorldEntered(*hubDoors);
}

void SkyboxController::Describe(Type<SkyboxController>& type) {
    type.Method("ChangeCameraClearFlags", &SkyboxController::ChangeCameraClearFlags);
}

void SkyboxController::OnStart() { cam = GetComponent<Camera>(); }

void SkyboxController::ChangeCameraClearFlags(int flag) {
    // Covers a call that arrives before OnStart has run.
    if (!cam) cam = GetComponent<Camera>();
    if (cam) cam->clearMode = static_cast<ClearMode>(flag);
}

}  // namespace Portals
