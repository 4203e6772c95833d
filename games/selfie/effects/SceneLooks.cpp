/*
 * Gives scene objects small behaviours that are set up at start or driven by an animation, a mode
 * or the player's face. The classes share no state and work separately. Most of them act once when
 * their object starts; the car's mouth is redrawn on each update, and the party horn reacts to
 * each face report. References that are not found are mostly skipped, so an object lacking a part
 * simply does less.
 */
#include "games/selfie/effects/SceneLooks.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/gui/Gui.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ScrollView.h"

namespace Selfie {
namespace {

constexpr std::string_view kCarName = "Car";
constexpr std::string_view kMouthPivot = "Armature/pivot_mouth";
constexpr std::string_view kMouthMaterial = "Mouth";

// A case-sensitive match anywhere in the name: "RedCar" contains "Car", "car" does not.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// The first renderer, depth first from the root, that is on and lies on an object named after a car.
engine::Ref<engine::Renderer> CarRenderer(engine::SceneObject& root) {
    for (const engine::Ref<engine::Renderer>& renderer : root.GetComponentsInChildren<engine::Renderer>())
        if (renderer && renderer->enabled() && Contains(renderer->object().name(), kCarName)) return renderer;
    return nullptr;
}

}  // namespace

void RandomAnimationOffset::Describe(engine::Type<RandomAnimationOffset>& type) {
    type.Field("m_RangeMin", &RandomAnimationOffset::m_RangeMin)
        .Field("m_RangeMax", &RandomAnimationOffset::m_RangeMax);
}

void RandomAnimationOffset::OnStart() {
    // Drawn once per object, so copies of the same character idle out of step with one another.
    if (const engine::Ref<engine::Animator> animator = object().GetComponentInChildren<engine::Animator>())
        animator->SetFloat("IdleAnimOffset", engine::Random::Range(m_RangeMin, m_RangeMax));
}

void RandomAnimationDelay::Describe(engine::Type<RandomAnimationDelay>& type) {
    type.Field("m_animator", &RandomAnimationDelay::m_animator)
        .Field("m_randomRange", &RandomAnimationDelay::m_randomRange);
}

void RandomAnimationDelay::OnStart() { StartRoutine(Delay()); }

engine::Routine RandomAnimationDelay::Delay() {
    if (m_animator) m_animator->SetEnabled(false);
    co_await engine::Seconds(engine::Random::Range(m_randomRange.x, m_randomRange.y));
    // Checked again because the animator may have gone during the wait. With a range of 1 to 3, it
    // stays off for between one and three seconds.
    if (m_animator) m_animator->SetEnabled(true);
}

void GuiFix::OnStart() { engine::Scenes::KeepAcrossLoads(object()); }

void GuiFix::OnGui() {
    engine::Gui::Area("GuiFix", {0, 0, 1, 1}, engine::Gui::Background::None, [] { engine::Gui::Label(" ", {}); });
}

void ResizeSelfieButtonPanel::Describe(engine::Type<ResizeSelfieButtonPanel>& type) {
    type.Field("scrollRect", &ResizeSelfieButtonPanel::scrollRect)
        .Field("contentHolder", &ResizeSelfieButtonPanel::contentHolder)
        .Field("viewport", &ResizeSelfieButtonPanel::viewport);
}

void ResizeSelfieButtonPanel::OnExecute() {
    const engine::Ref<engine::RectTransform> content = Read(contentHolder);
    const engine::Ref<engine::RectTransform> view = Read(viewport);
    // The width test decides everything: a row of 300 in a view of 400 is centred and stops
    // scrolling, while one of 400 or more keeps its pivot and its scrolling.
    if (content && view && content->rect().width < view->rect().width) {
        content->SetPivot({0.5f, 1});
        if (const engine::Ref<engine::ScrollView> scroll = Read(scrollRect)) scroll->SetEnabled(false);
    }
    // Outside the test on purpose of the flow: the task ends with success even if a reference is
    // missing or the row is wide, so the graph does not wait on it.
    EndAction(true);
}

void TextureAnimation::Describe(engine::Type<TextureAnimation>& type) {
    type.Field("offSetMaterial", &TextureAnimation::offSetMaterial)
        .Method("SetChangeMaterial", &TextureAnimation::SetChangeMaterial);
}

// Pictures count from 1, so the first has no offset. With -0.125 per picture, picture 3 lies at
// -0.125 * 2 = -0.25.
float TextureAnimation::OffsetFor(int z, float offsetPerPicture) {
    return z > 0 ? offsetPerPicture * static_cast<float>(z - 1) : 0;
}

void TextureAnimation::OnStart() {
    const engine::Ref<engine::Renderer> car = CarRenderer(object());
    if (!car) return;
    // The path is looked up below the car renderer's own transform, not below this object. If it
    // is not found, OnUpdate does nothing, though SetChangeMaterial can still change the picture.
    mouthPivot = car->transform().Find(kMouthPivot);
    for (const engine::Ref<engine::Material>& material : car->materials())
        if (material && Contains(material->name(), kMouthMaterial)) {
            mouthMaterial = material;
            break;
        }
}

void TextureAnimation::OnUpdate() {
    if (!mouthPivot) return;
    // The cast cuts off the fraction, so a scale of 2.9 while the pivot moves between keys still
    // shows picture 2.
    currentZ = static_cast<int>(mouthPivot->localScale().z);
    Show(currentZ);
}

void TextureAnimation::SetChangeMaterial(int newZ) {
    // Values below 1 leave the current picture in place. While a mouth pivot exists, the next
    // OnUpdate replaces the picture chosen here with the pivot's.
    if (newZ >= 1) Show(newZ);
}

void TextureAnimation::Show(int z) {
    if (mouthMaterial) mouthMaterial->SetMainTextureOffset({0, OffsetFor(z, offSetMaterial)});
}

void HideInSelfieMode::Describe(engine::Type<HideInSelfieMode>& type) {
    type.Field("m_modeToHideIn", &HideInSelfieMode::m_modeToHideIn);
}

void HideInSelfieMode::OnCreate() {
    // Tested once, at creation, so a later change of mode does not hide the object. selfieGlobals
    // must exist by then.
    if (Quillstep::selfieGlobals->currentSelfieMode == m_modeToHideIn) object().SetActive(false);
}

void Holiday_PartyHatInteraction::Describe(engine::Type<Holiday_PartyHatInteraction>& type) {
    type.Base<FaceController>()
        .Field("m_animator", &Holiday_PartyHatInteraction::m_animator)
        .Field("m_audioSource", &Holiday_PartyHatInteraction::m_audioSource);
}

void Holiday_PartyHatInteraction::updateFromFaceData(const FaceData& face) {
    // An open mouth only arms the horn, however many reports it lasts. The first shut report after
    // that blows and disarms it: shut, open, open, shut, shut gives one blow, at the fourth
    // report.
    if (face.isMouthOpen()) {
        ready = true;
        return;
    }
    if (!ready) return;
    if (m_animator) m_animator->SetTrigger("Blow");
    if (m_audioSource) m_audioSource->Play();
    ready = false;
}

}  // namespace Selfie
