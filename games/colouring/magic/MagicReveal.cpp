/*
 * Hides the objects of a magic page, reveals them by region name and plays them when tapped. The
 * controller walks its direct children and passes hiding, revealing and colouring on to their
 * elements. A tap on an element goes through TakeTap, which may refuse it, then shows an animation
 * and ends with PlayNextSound. Timers bring back the highlight and, where a delay is set, the
 * response to taps.
 */
#include "games/colouring/magic/MagicReveal.h"

#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/painting/TutorialManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/render/SpriteRenderer.h"

namespace VelmoraColoring {

using namespace engine;

namespace {
constexpr float kHighlightReturnSeconds = 60;
constexpr Vec3 kHintOffset{60, 25, 0};
}  // namespace

void MagicElement::Describe(Type<MagicElement>& type) {
    type.Field("anim", &MagicElement::anim)
        .Field("highlight", &MagicElement::highlight)
        .Field("colorElement", &MagicElement::colorElement)
        .Field("colorRenderer", &MagicElement::colorRenderer)
        .Field("sfx", &MagicElement::sfx)
        .Field("enableDelayTime", &MagicElement::enableDelayTime)
        .Method("MagicButtonPressed", &MagicElement::MagicButtonPressed)
        .Method("RevealHighlight", &MagicElement::RevealHighlight)
        .Method("HideAnim", &MagicElement::HideAnim)
        .Method("EnableButton", &MagicElement::EnableButton)
        .Method("EnableHighlight", &MagicElement::EnableHighlight);
}

// Collects the animators that a tap restarts: the one on the animation object itself and those on
// its direct children that are active now. A child switched on later is not picked up.
void MagicElement::OnCreate() {
    touchEnabled = true;
    colorSet = false;
    m_Animator.clear();
    if (anim) {
        if (const Ref<Animator> own = anim->GetComponent<Animator>()) m_Animator.push_back(own);
        for (const Ref<Transform>& child : anim->transform().Children()) {
            if (!child->object().activeSelf()) continue;
            if (const Ref<Animator> animator = child->object().GetComponent<Animator>()) m_Animator.push_back(animator);
        }
    }
    sfxItems = sfx.empty() ? std::vector<std::string>{} : Strings::Split(sfx, ',');
    sfxCount = 0;
}

// Without a highlight the tutorial is not told of the region either, as the hand's place is worked
// out from the highlight.
void MagicElement::RevealHighlight() {
    if (!highlight) return;
    highlight->SetActive(true);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->WandRegionActivated(tutorial->HandPlaceOf(highlight->transform()) + kHintOffset);
    }
}

// The first colour sticks: later calls return at once. An element with neither an image nor a
// renderer never counts as coloured.
void MagicElement::SetColor(Color color) {
    if (colorSet) return;
    if (colorElement) colorElement->color = color;
    if (const Ref<SpriteRenderer> renderer = colorRenderer.As<SpriteRenderer>()) renderer->color = color;
    colorSet = colorElement || colorRenderer;
}

void MagicElement::HideAnim() {
    if (anim) anim->SetActive(false);
}

// With a delay above 0, further taps are refused until EnableButton runs; with 0, touch stays on.
bool MagicElement::TakeTap() {
    if (!touchEnabled) return false;
    if (enableDelayTime > 0) {
        touchEnabled = false;
        Timer::After(enableDelayTime, {this, &MagicElement::EnableButton}, "EnableButton");
    }
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->ProgressTutorial("MagicWand,usewand");
    return true;
}

void MagicElement::PlayNextSound() {
    if (sfxItems.empty()) return;
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(sfxItems.at(sfxCount));
    // Wraps round to the first sound: three sounds play as 0, 1, 2, 0. The count moves on even
    // when there is no audio manager.
    sfxCount = (sfxCount + 1) % static_cast<int>(sfxItems.size());
}

void MagicElement::EnableHighlight() {
    if (highlight) highlight->SetActive(true);
}

void MagicElement::MagicButtonPressed() {
    if (!TakeTap()) return;
    if (anim) {
        if (highlight) highlight->SetActive(false);
        anim->SetActive(true);
        m_CurrentClipLength = 0;
        for (const Ref<Animator>& animator : m_Animator) {
            // Plays the current state again from time 0, so a tap in the middle of an animation
            // starts it over.
            if (animator) animator->Play(animator->CurrentState().name, Animator::kAnyLayer, 0.f);
        }
        // The earlier timer must go first, so that the wait counts from the last tap: after taps
        // at 0 and 50 seconds the highlight returns at 110, not at 60.
        Timer::Cancel(*this, "EnableHighlight");
        Timer::After(kHighlightReturnSeconds, {this, &MagicElement::EnableHighlight}, "EnableHighlight");
    }
    PlayNextSound();
}

void MagicMultiElement::Describe(Type<MagicMultiElement>& type) {
    type.Base<MagicElement>()
        .Field("animContainer", &MagicMultiElement::animContainer)
        .Field("anims", &MagicMultiElement::anims)
        .Field("prevAnimCount", &MagicMultiElement::prevAnimCount);
}

void MagicMultiElement::MagicButtonPressed() {
    if (!TakeTap()) return;
    if (animContainer) animContainer->SetActive(true);
    if (!anims.empty()) {
        if (const Ref<SceneObject> shown = anims.at(animCount)) shown->SetActive(true);
        // prevAnimCount starts at 2, which may lie past a short list, hence the range test. The
        // second test keeps a lone animation from being hidden as soon as it is shown. With three,
        // the first tap shows 0 and hides 2, the next shows 1 and hides 0.
        if (prevAnimCount < static_cast<int>(anims.size()) && prevAnimCount != animCount) {
            if (const Ref<SceneObject> hidden = anims.at(prevAnimCount)) hidden->SetActive(false);
        }
        prevAnimCount = animCount;
        animCount = (animCount + 1) % static_cast<int>(anims.size());
    }
    PlayNextSound();
}

// The container and the counters are left alone, so the next tap goes on with the turn where it
// stopped.
void MagicMultiElement::HideAnim() {
    for (const Ref<SceneObject>& shown : anims) {
        if (shown) shown->SetActive(false);
    }
}

void MagicRevealController::Describe(Type<MagicRevealController>& type) {
    type.Method("HideMagic", &MagicRevealController::HideMagic)
        .Method("RevealRegion", &MagicRevealController::RevealRegion)
        .Method("SetColor", &MagicRevealController::SetColor);
}

void MagicRevealController::HideMagic() {
    for (const Ref<Transform>& child : transform().Children()) {
        // The animation is switched off on its own as well, so that activating the child again in
        // RevealRegion does not bring it back before a tap.
        if (const Ref<MagicElement> element = child->object().GetComponent<MagicElement>()) element->HideAnim();
        child->object().SetActive(false);
    }
}

// The search does not stop at the first match, so children that share a name are revealed
// together.
void MagicRevealController::RevealRegion(const std::string& name) {
    for (const Ref<Transform>& child : transform().Children()) {
        if (child->object().name() != name) continue;
        child->object().SetActive(true);
        if (const Ref<MagicElement> element = child->object().GetComponent<MagicElement>()) element->RevealHighlight();
    }
}

void MagicRevealController::SetColor(Color color) {
    for (const Ref<Transform>& child : transform().Children()) {
        if (const Ref<MagicElement> element = child->object().GetComponent<MagicElement>()) element->SetColor(color);
    }
}

}  // namespace VelmoraColoring
