/*
 * Stages the end of a cup in phases: a transition over the race, the podium's timeline, then the
 * end-of-cup screen. Start finds the timeline and prepares the model and effects, but does not
 * play it. The end of the first clip calls FadeOutEnded, which swaps the outro for the podium,
 * adds the popup and plays the timeline. Update drives it all by stepping the clip and the delayed
 * voice, and shows the popup's body once the timeline stops. The star count, fixed at
 * construction, picks the timeline, pose, trophy and effects.
 */
#include "games/kart/race/cutscenes/PodiumManager.h"

#include <algorithm>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/screens/GuiCupSelect.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Zipwick {
namespace {

using namespace Pavo;

/// The podium model's pose by the stars: cheering, pleased, or disappointed.
int PoseFor(int stars) { return stars == CupManager::kMostStars ? 3 : stars > 0 ? 2 : 1; }

// Searches depth first and leaves `root` itself out, so the first match in child order wins,
// however deep it lies; null when no descendant has the name.
engine::Ref<engine::SceneObject> Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (child->object().name() == name) return child->object();
        if (auto found = Below(child->object(), name)) return found;
    }
    return nullptr;
}

// An unknown cup id gives an empty name, which PlacePodiumModel takes as no trophy to show.
std::string CupPrefabOf(int cupId) {
    const std::vector<DataCup>& cups = Settings::data().GetCups();
    const auto cup = std::ranges::find(cups, cupId, &DataCup::id);
    return cup == cups.end() ? std::string() : cup->cupPrefab;
}

}  // namespace

// Takes all it needs from the cup here and keeps no reference to it. The racer's index in the
// standings, 0 for the first, decides the stars; `playerId` is already set by then, because
// members are initialised before the body runs.
PodiumManager::PodiumManager(RailsGame& race, const CupManager& cup)
    : TimelineManager(race), playerId(cup.PlayerId()), cupPrefab(CupPrefabOf(cup.cupId)) {
    const std::vector<CupManager::CupRacer> standings = cup.Standings();
    const auto mine = std::ranges::find(standings, playerId, &CupManager::CupRacer::racerId);
    stars = CupManager::StarsFor(static_cast<int>(mine - standings.begin()));
}

void PodiumManager::Start() {
    phase = State::FadingOut;
    actMan = std::make_unique<ActionManager>();
    if (const engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("PodiumCutscene")) {
        const DataVehicle* racer = Settings::data().GetDataVehicle(playerId);
        const std::string cutscene = racer ? racer->podiumCutscene : std::string();
        // The top result has a timeline of its own, named with a suffix: a racer whose cutscene is
        // "Abc" gets "Abc1st" with the most stars and plain "Abc" with fewer.
        FindTimeline(*root, stars == CupManager::kMostStars ? cutscene + "1st" : cutscene);
        if (root->transform().ChildCount() > 1) {
            // The trigger reads `fx` when its object is enabled, so the number has to be there
            // before the timeline, started in FadeOutEnded, reaches that object.
            if (const auto trigger = root->transform().Child(1).object().GetComponent<PodiumFxTrigger>()) {
                trigger->fx = stars;
            }
        }
    }
    fadeClip = Transition("gui_transition_EndCup_In");
    // The race owns this cutscene, and only this cutscene steps the clip.
    if (fadeClip) fadeClip->SetAnimationCallback({&race, [this](SAnimation& clip) { FadeOutEnded(clip); }});
    CreatePodiumFx("aniFxPodiumIn");
    SApplication::PlaySound(Global::SND_PODIUM_CONFETI, 1);
    PlacePodiumModel();
}

// Needs the race screen to hold the clip; without one the result is empty, and callers test for
// that before using it.
engine::Owned<SAnimation> PodiumManager::Transition(const std::string& name) const {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    const engine::Ref<engine::SceneObject> holder = screen ? screen->gameObject() : nullptr;
    if (!holder) return {};
    // Over the whole screen, from its middle.
    engine::Owned<SAnimation> clip = Common::AddClip(name, *holder, {}, Global::LAYER_UI);
    clip->GotoAndPlay(1, false);
    return clip;
}

// Under the HUD's camera, so that it stands in front of whatever the race shows.
void PodiumManager::CreatePodiumFx(const std::string& name) {
    // The rig's first child carries the HUD's camera. No camera or no child means no effect, and
    // the podium goes on without it.
    const engine::Ref<GameCamera> camera = race.Camera();
    if (!camera || camera->transform().ChildCount() == 0) return;
    race.Track().CreateEffect(AssetType::GAME_COMMON, name, engine::Vec3{}, &camera->transform().Child(0), false, 1,
                              -1);
}

// The racer's own podium model, with the cup's trophy for a winner.
void PodiumManager::PlacePodiumModel() {
    // Two lookups go by the racer's id: for "abc" the asset is "podium_abc", and the place is the
    // child "abc" of CharacterPositions. If either is absent, no model is made.
    const auto prefab = AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::GAME_KART, playerId,
                                                                            "podium_" + playerId);
    const engine::Ref<engine::SceneObject> positions = engine::SceneObject::Find("CharacterPositions");
    const engine::Ref<engine::SceneObject> place = positions ? positions->FindChild(playerId) : nullptr;
    if (!prefab || !place) return;
    engine::SceneObject& model = engine::Clone(*prefab, place->transform());
    if (stars == CupManager::kMostStars && !cupPrefab.empty()) {
        // The trophies are parts of the racer's model, so winning one means enabling the renderer
        // of the part named after the cup, not creating an object.
        if (const auto trophy = Below(model, cupPrefab)) {
            if (const auto renderer = trophy->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
        }
    }
    // Clears the clone's own offset and turn, so that it stands exactly on its place.
    model.transform().SetLocalPosition({});
    model.transform().SetLocalRotation(engine::Quat::Identity);
    if (const auto animator = model.GetComponent<engine::Animator>()) animator->SetInteger("Animation", PoseFor(stars));
}

// Runs from inside fadeClip's Update, when the first transition ends. The second clip gets no
// callback, so this happens once.
void PodiumManager::FadeOutEnded(SAnimation& /*clip*/) {
    phase = State::Cutscene;
    if (const auto outro = engine::SceneObject::Find("OutroCutscene")) outro->SetActive(false);
    race.Track().HideCoinsAndPowerupBoxes();
    // The clip that calls this is freed at the end of the frame, not under its own call.
    if (fadeClip) fadeClip->Free();
    fadeClip = Transition("gui_transition_EndCup_Out");
    CreatePodiumFx("aniFxPodiumOut");
    if (const engine::Ref<engine::SceneObject> podium = engine::SceneObject::Find("PodiumPrefab")) {
        if (podium->transform().ChildCount() > 0) podium->transform().Child(0).object().SetActive(true);
        if (stars > 0) {
            // The stars sit in groups named by their number: 2 stars turn on the children of
            // "2Star", and 0 stars turn on nothing.
            if (const auto won = podium->FindChild(std::to_string(stars) + "Star")) {
                for (const engine::Ref<engine::Transform>& star : won->transform().Children()) {
                    star->object().SetActive(true);
                }
            }
        }
    }
    // For the racer "abc" the sound is "VO_ABC_PODIUM". The action keeps its own copy of the name,
    // as it runs after this method has returned.
    const std::string voice = "VO_" + engine::Strings::Upper(playerId) + "_PODIUM";
    Pavo::Script(race).After(kVoiceAfter, [voice] { SApplication::PlaySound(voice, 1); }).RunOn(*actMan);
    if (const auto uiCamera = engine::SceneObject::Find("UICamera")) {
        const auto router = GuiManager::instance();
        const auto holder = router ? router->canvasObject() : nullptr;
        const auto canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
        const auto camera = uiCamera->GetComponent<engine::Camera>();
        if (canvas && camera) canvas->SetWorldCamera(camera);
    }
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) {
        // The old popup has to go before the new one is added, or the drop would take the
        // end-of-cup screen.
        screen->DropPopup();
        screen->AddPopup(MakeScreen<GuiEndCup>());
    }
    if (timeline) timeline->Play();
}

// Clips are stepped in milliseconds and actions in seconds: a frame of 0.05 becomes 50 for the
// clip and stays 0.05 for the voice's delay.
void PodiumManager::Update(float deltaTime) {
    const float ms = deltaTime * 1000;
    if (phase != State::Finished && fadeClip) fadeClip->Update(ms);
    // Comes after the clip's step, which may have just entered this phase and started the
    // timeline. With no timeline IsPlaying is false, so the end-of-cup screen shows in that same
    // frame.
    if (phase == State::Cutscene && !IsPlaying()) {
        phase = State::Finished;
        if (const engine::Ref<GuiGame> screen = GuiGame::instance()) {
            if (const auto cupEnd = screen->popup()) {
                if (const auto body = cupEnd->clip()) body->SetVisible(true);
            }
        }
    }
    if (actMan) actMan->Update(deltaTime);
}

void PodiumFxTrigger::Describe(engine::Type<PodiumFxTrigger>& type) { type.Field("fx", &PodiumFxTrigger::fx); }

// Looks up the effect by the star count, so 2 plays the particles of "Fx2Star". The range check
// keeps the default 0 from searching for an effect.
void PodiumFxTrigger::OnEnable() {
    if (fx < 1 || fx > CupManager::kMostStars) return;
    const auto effect = engine::SceneObject::Find("Fx" + std::to_string(fx) + "Star");
    if (const auto particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
}

}  // namespace Zipwick
