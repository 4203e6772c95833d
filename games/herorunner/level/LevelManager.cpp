/*
 * Builds a level scene in two steps and then keeps it going. Creation takes the loaded level's
 * data and the hero, which the start step and the updates then read; without level data the start
 * step lays nothing. The start step makes one room builder for the track and one for the terrain,
 * and each update refreshes both. Questions about rooms placed and pick-ups counted go on to the
 * track builder, and give zero, false or null while there is none.
 */
#include "games/herorunner/level/LevelManager.h"

#include <limits>

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/gameplay/Objectives.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/ui/TutorialWindow.h"
#include "platform/physics/Collider.h"

namespace Kestro {
namespace {

constexpr float kTargetReach = 100;
const engine::Vec3 kGroundSize{10, 1, 10};
// If the collider is centred on its object, a box 1 high placed at -0.5 has its top face at height
// 0.
constexpr float kGroundHeight = -0.5f;

}  // namespace

void ITargetable::Register() {
    if (LevelManager::Exists()) LevelManager::Instance()->RegisterTargetables(*this);
}

void ITargetable::UnRegister() {
    if (LevelManager::Exists()) LevelManager::Instance()->UnRegisterTargetables(*this);
}

void LevelManager::Describe(engine::Type<LevelManager>& type) {
    type.Field("objectiveSystem", &LevelManager::objectiveSystem)
        .Field("MainLight", &LevelManager::MainLight)
        .Field("MainLightIntensity", &LevelManager::MainLightIntensity)
        .Field("ShowSceneLightGlow", &LevelManager::ShowSceneLightGlow)
        .Field("BuildingWindowGlowColor", &LevelManager::BuildingWindowGlowColor)
        .Field("StreetGlowColor", &LevelManager::StreetGlowColor)
        .Field("HorizonGlowColor", &LevelManager::HorizonGlowColor)
        .Method("ZaptorOrberSpawned", &LevelManager::ZaptorOrberSpawned)
        .Method("GetSceneVisualData", &LevelManager::GetSceneVisualData);
}

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must leave before the rest, or the scene would get a second cloned hero and a
    // second request for music.
    if (IsDuplicate() || !ApplicationManager::Exists()) return;
    const engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
    if (const GameData::Level* level = application->LevelLoaded()) LevelData = level->data;
    const std::vector<engine::Ref<engine::SceneObject>>& heroes = application->Kestros();
    const int wanted = application->WantedKestro();
    // An index outside the list or an empty slot makes no hero: with three heroes, 0 to 2 can give
    // one, -1 or 3 cannot. The update and the target search therefore test Kestro first.
    if (wanted >= 0 && wanted < std::ssize(heroes) && heroes[wanted]) {
        engine::SceneObject& hero = engine::Clone(*heroes[wanted]);
        hero.SetActive(true);
        Kestro = hero.GetComponent<Player::Kestro>();
    }
    Zaptor = engine::FindComponent<Kestro::Zaptor>();
    if (LevelData && VYK::AudioManager::Exists()) {
        if (const VYK::AudioValue* music = LevelData->MusicBgm()) VYK::AudioManager::Instance()->PlayMusic({music});
    }
    if (!MainLight) MainLight = engine::FindComponent<engine::Light>();
}

engine::Transform& LevelManager::AddContainer(const std::string& name) {
    engine::SceneObject& container = object().AddChild(name);
    container.transform().SetLocalPosition({});
    container.transform().SetLocalRotation(engine::Quat{});
    return container.transform();
}

void LevelManager::OnStart() {
    if (!LevelData) return;
    RoomBuilder::Settings track;
    track.prefabs = &LevelData->rooms;
    track.range = LevelData->range;
    track.container = &AddContainer("tracks");
    track.first = LevelData->startingRoom;
    track.last = LevelData->endingRoom;
    // The start room counts towards this number. With a start room and 10 normal rooms the value
    // is 11: the start room brings the builder's count to 1, the ten rooms bring it to 11, and the
    // end room comes next.
    track.endingAt = LevelData->levelRoomAmount + 1;
    track.isMain = true;
    track.canisters = LevelData->webCanistersMeterMax;
    track.zaptorZorbers = LevelData->zaptorSorberMeterMax;
    track.levelData = LevelData;
    tracks = std::make_unique<RoomBuilder>(track);
    tracks->Initialize();

    RoomBuilder::Settings terrain;
    terrain.prefabs = &LevelData->terrainsPrefab;
    terrain.range = LevelData->range;
    terrain.container = &AddContainer("terrains");
    // Besides ruling out an end room, a negative value keeps SelectRooms from counting pick-ups in
    // the terrain pieces.
    terrain.endingAt = -1;
    terrain.levelData = LevelData;
    terrains = std::make_unique<RoomBuilder>(terrain);
    terrains->Initialize();

    engine::SceneObject& floor = engine::SceneObject::Create("Ground");
    floor.SetLayer(KestroUtils::TRACK_LAYER());
    floor.AddComponent<engine::BoxCollider>().size = kGroundSize;
    ground = &floor;

    // This comes after both chains are filled, so that glow objects inside the first rooms exist
    // when they are looked up by tag.
    GetSceneVisualData();
    if (objectiveSystem) {
        objectiveSystem->Initialize();
        for (const engine::Ref<ObjectiveData>& data : LevelData->objectives) {
            if (data) objectiveSystem->CreateObjective(*data);
        }
    }
    if (LevelData->isTutorialLevel && !WindowEnum::TutorialWindow.IsOpen() && VYK::WindowManager::Exists()) {
        tutorialWindow = WindowEnum::TutorialWindow.Open<TutorialWindow>(0);
    }
}

void LevelManager::OnUpdate() {
    if (ground && Kestro) ground->transform().SetPosition({0, kGroundHeight, Kestro->transform().position().z});
    if (tracks) tracks->Refresh();
    if (terrains) terrains->Refresh();
}

bool LevelManager::EndRoomSpawned() const { return tracks && tracks->EndRoomSpawned(); }

bool LevelManager::CanSpawnZaptorOrber() const {
    return LevelData && ZaptorOrberSpawnedAmount < LevelData->zaptorSorberMeterMax;
}

int LevelManager::NumberOfCanisters() const { return tracks ? tracks->NumberOfCanisters() : 0; }

// The rooms may hold more orbers than the level allows: 12 counted with a meter of 8 give 8.
// Collectible::OnEnable applies the same limit when orbers appear.
int LevelManager::NumberOfZaptorZorbers() const {
    if (!tracks || !LevelData) return 0;
    return std::min(tracks->NumberOfZaptorZorbers(), LevelData->zaptorSorberMeterMax);
}

float LevelManager::LevelCompletion() const { return tracks ? tracks->LevelCompletion() : 0.0f; }

void LevelManager::RegisterTargetables(ITargetable& targetable) { targetables.emplace_back(&targetable); }

void LevelManager::UnRegisterTargetables(ITargetable& targetable) {
    const auto found = std::ranges::find_if(
        targetables, [&](const engine::Ref<ITargetable>& each) { return each && each.Get() == &targetable; });
    if (found != targetables.end()) targetables.erase(found);
}

engine::Ref<Room> LevelManager::GetCurrentRoom(float distance) const {
    return tracks ? tracks->GetRoomAt(distance) : nullptr;
}

// Distance is measured along z only. With the hero at z 50 and targets at 45, 80 and 160, the
// differences are -5, 30 and 110, so the one at 80 is chosen; the others are behind or beyond
// reach.
engine::Ref<engine::Transform> LevelManager::GetClosestTargetable() const {
    if (!Kestro) return nullptr;
    const float heroZ = Kestro->transform().position().z;
    float best = std::numeric_limits<float>::infinity();
    engine::Ref<engine::Transform> chosen;
    for (const engine::Ref<ITargetable>& target : targetables) {
        // ITargetable has no transform, so the cast reaches the component that also implements it;
        // a target that is no component is passed over.
        const engine::Ref<engine::Component> component =
            target ? dynamic_cast<engine::Component*>(target.Get()) : nullptr;
        if (!component) continue;
        const float ahead = component->transform().position().z - heroZ;
        if (ahead > 0 && ahead <= kTargetReach && ahead < best) {
            best = ahead;
            chosen = component->transform();
        }
    }
    return chosen;
}

void LevelManager::GetSceneVisualData() {
    if (!LevelData) return;
    if (MainLight) MainLight->intensity = LevelData->MainLightIntensity;
    // A level that shows its glow leaves the tagged objects as they are; nothing here switches
    // them back on.
    if (LevelData->ShowSceneGlow) return;
    for (const engine::Ref<engine::SceneObject>& glow : engine::SceneObject::FindAllWithTag("LightGlow")) {
        if (glow) glow->SetActive(false);
    }
}

}  // namespace Kestro
