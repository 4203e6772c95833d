/*
 * Runs the viewer from a queue of racer and clip pairs. The buttons mostly just fill or clear that
 * queue; `OnUpdate` takes one entry at a time, once the selected element reports that it is done,
 * and hands it to `SelectChar` and `SelectAnim`. Those two bring the element, the lists, the
 * labels, the camera and the optional parts into line with the entry. Racers are addressed
 * throughout by their index in the sorted `elements`, which the racer list mirrors.
 */
#include "games/kart/world/utils/AnimViewerManager.h"

#include <algorithm>
#include <regex>

#include "frameworks/common/TextLabels.h"
#include "games/kart/world/utils/AnimViewerElement.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Zipwick {
namespace {

/// Whether the expression matches anywhere in `name`. An expression that does not compile matches nothing.
bool Matches(const std::string& expression, const std::string& name) {
    try {
        return std::regex_search(name, std::regex(expression));
    } catch (const std::regex_error&) {
        engine::Log::Warning("The animation viewer's rule \"{}\" is no regular expression",
                             engine::Strings::Excerpt(expression));
        // A broken rule is thus passed over: the camera search goes on to the next rule, and the
        // optional parts stay visible as far as this one goes.
        return false;
    }
}

/// The part of a clip's name after its first "_", up to the next: "Bofflin_Wave_01" shows as "Wave".
std::string ShortName(const std::string& clipName) {
    const std::size_t start = clipName.find('_');
    if (start == std::string::npos) return clipName;
    const std::size_t end = clipName.find('_', start + 1);
    // For "Bofflin_Wave_01", `start` is 7 and `end` is 12, so 4 characters are taken from 8. With
    // no second "_", as in "Kart_Idle", the rest of the name is taken.
    return clipName.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

}  // namespace

void AnimViewerManager::CameraRule::Describe(engine::Type<CameraRule>& type) {
    type.Field("searchStr", &CameraRule::searchStr).Field("cameraIdx", &CameraRule::cameraIdx);
}

void AnimViewerManager::Describe(engine::Type<AnimViewerManager>& type) {
    type.Field("txtClipName", &AnimViewerManager::txtClipName)
        .Field("txtCharName", &AnimViewerManager::txtCharName)
        .Field("cboxChar", &AnimViewerManager::cboxChar)
        .Field("cboxAnim", &AnimViewerManager::cboxAnim)
        .Field("ifLoopTimes", &AnimViewerManager::ifLoopTimes)
        .Field("sidePanel", &AnimViewerManager::sidePanel)
        .Field("txtBtnPlay", &AnimViewerManager::txtBtnPlay)
        .Field("cameras", &AnimViewerManager::cameras)
        .Field("cameraRules", &AnimViewerManager::cameraRules)
        .Field("optionalPartRules", &AnimViewerManager::optionalPartRules)
        .Field("preferredAnimationOrder", &AnimViewerManager::preferredAnimationOrder)
        .Method("SelectChar", &AnimViewerManager::SelectChar)
        .Method("SelectAnim", &AnimViewerManager::SelectAnim)
        .Method("SelectCamera", &AnimViewerManager::SelectCamera)
        .Method("OnPressPlaySingleAnim", &AnimViewerManager::OnPressPlaySingleAnim)
        .Method("OnPressPlayCharacter", &AnimViewerManager::OnPressPlayCharacter)
        .Method("OnPressPlayAll", &AnimViewerManager::OnPressPlayAll)
        .Method("IFieldLoopTimesValueChanged", &AnimViewerManager::IFieldLoopTimesValueChanged);
}

void AnimViewerManager::OnStart() {
    ReadLoopTimes();
    // Inactive objects must be found too, as `SelectChar` keeps all but one racer's object
    // switched off.
    elements = engine::FindComponents<AnimViewerElement>(engine::Inactive::Include);
    // Sorting gives the racers an order that does not hang on how the scene lists them; racers
    // with equal names keep the order in which they were found.
    std::ranges::stable_sort(elements, {},
                             [](const engine::Ref<AnimViewerElement>& element) { return element->object().name(); });
    hasElements = !elements.empty();
    if (!hasElements) return;
    if (cboxChar) {
        cboxChar->options.clear();
        for (const engine::Ref<AnimViewerElement>& element : elements)
            cboxChar->options.push_back(element->object().name());
    }
    // The first racer is selected before its first clip is queued, so the first update finds it
    // already shown and only has to play.
    SelectChar(0);
    animationQueue.push_back({0, 0});
}

void AnimViewerManager::OnUpdate() {
    if (!hasElements) return;
    const engine::Ref<AnimViewerElement> selected = Selected();
    // A waiting entry counts as playing, so the button does not flick back to "Play" in the frame
    // between two clips.
    IsPlayingAnim(!animationQueue.empty() || (selected && !selected->IsDone()));
    if (engine::Input::KeyDown(engine::Key::H) && sidePanel) sidePanel->SetActive(!sidePanel->activeSelf());
    // The queue waits for the selected element. A negative `loopTimes` makes a clip repeat until
    // it is stopped, so entries behind it wait as long.
    if (animationQueue.empty() || (selected && !selected->IsDone())) return;

    const AnimQueueInfo next = animationQueue.front();
    animationQueue.pop_front();
    // The entry is already off the queue, so one with a bad racer index is dropped and the next
    // gets its turn on the following frame.
    if (next.charIdx < 0 || next.charIdx >= std::ssize(elements)) return;
    // This must come before `SelectAnim`, which plays on whichever racer is selected. It is
    // skipped for the same racer, so that the clip list is not rebuilt for each of its clips.
    if (next.charIdx != selCharIdx) SelectChar(next.charIdx);
    SelectAnim(next.animIdx);
}

void AnimViewerManager::SelectChar(int index) {
    if (index < 0 || index >= std::ssize(elements)) return;
    selCharIdx = index;
    for (int i = 0; i < std::ssize(elements); ++i) {
        // An element may be null here, so its place is kept and skipped: removing it would shift
        // the indices held in the queue and in the list.
        if (elements[static_cast<std::size_t>(i)])
            elements[static_cast<std::size_t>(i)]->object().SetActive(i == index);
    }
    const engine::Ref<AnimViewerElement> element = Selected();
    if (!element) return;
    Common::SetText(txtCharName, element->object().name());
    Common::SetText(txtClipName, element->GetAnimName(0));
    if (cboxChar) cboxChar->SetValue(index);
    if (cboxAnim) {
        cboxAnim->options.clear();
        for (int clip = 0; clip < element->ClipCount(); ++clip) cboxAnim->options.push_back(element->GetAnimName(clip));
        cboxAnim->SetValue(0);
    }
}

void AnimViewerManager::SelectAnim(int index) {
    const engine::Ref<AnimViewerElement> element = Selected();
    if (!element) return;
    // The element takes its own copy of the count, so a change to `loopTimes` reaches the next
    // clip and not the one that is running.
    element->GoToAnimation(index, loopTimes);
    if (cboxAnim) cboxAnim->SetValue(index);
    const std::string name = element->GetAnimName(index);
    Common::SetText(txtClipName, ShortName(name));
    SelectCamera(GetCameraIndexForAnim(name));
    element->ShowOptionalParts(GetOptionalPartVisibleForAnim(name));
}

void AnimViewerManager::SelectCamera(int index) {
    for (int i = 0; i < std::ssize(cameras); ++i) {
        // An index outside the list switches every listed camera off.
        if (cameras[static_cast<std::size_t>(i)]) cameras[static_cast<std::size_t>(i)]->SetEnabled(i == index);
    }
}

int AnimViewerManager::GetCameraIndexForAnim(const std::string& name) const {
    // The order of the rules matters: with "Wave" before "Wave_01", a clip named "Bofflin_Wave_01"
    // gets the camera of the first.
    const auto rule =
        std::ranges::find_if(cameraRules, [&](const CameraRule& rule) { return Matches(rule.searchStr, name); });
    return rule != cameraRules.end() ? rule->cameraIdx : 0;
}

bool AnimViewerManager::GetOptionalPartVisibleForAnim(const std::string& name) const {
    // With no rules at all the parts are visible for every clip.
    return std::ranges::none_of(optionalPartRules,
                                [&](const std::string& expression) { return Matches(expression, name); });
}

void AnimViewerManager::OnPressPlaySingleAnim() {
    if (isPlayingAnim) {
        // The queue is cleared along with the clip: stopping the element marks it done, and the
        // next update would otherwise start the entry behind it.
        animationQueue.clear();
        if (const engine::Ref<AnimViewerElement> element = Selected()) element->StopAnimation();
        return;
    }
    // Nothing starts here; the entry is played by the next `OnUpdate`, which also changes the
    // button's label.
    animationQueue.push_back({cboxChar ? cboxChar->value() : selCharIdx, cboxAnim ? cboxAnim->value() : 0});
}

void AnimViewerManager::OnPressPlayCharacter() {
    const int chosen = cboxChar ? cboxChar->value() : selCharIdx;
    QueueClipsOf(chosen, chosen);
}

void AnimViewerManager::OnPressPlayAll() { QueueClipsOf(0, static_cast<int>(elements.size()) - 1); }

void AnimViewerManager::QueueClipsOf(int firstChar, int lastChar) {
    // Besides emptying the queue, this marks the elements done, so the first new entry need not
    // wait for the old clip to end.
    StopEverything();
    // Racers with two clips and one clip give {0,0}, {0,1}, {1,0}. If `lastChar` is -1, as when
    // there are no elements or nothing is chosen, the loop does not run and the queue stays empty.
    for (int racer = std::max(firstChar, 0); racer <= lastChar && racer < std::ssize(elements); ++racer) {
        const engine::Ref<AnimViewerElement>& element = elements[static_cast<std::size_t>(racer)];
        for (int clip = 0; element && clip < element->ClipCount(); ++clip) animationQueue.push_back({racer, clip});
    }
}

void AnimViewerManager::StopEverything() {
    animationQueue.clear();
    for (const engine::Ref<AnimViewerElement>& element : elements) {
        if (element) element->StopAnimation();
    }
}

void AnimViewerManager::IFieldLoopTimesValueChanged(const std::string& /*text*/) { ReadLoopTimes(); }

// Text that is no whole number leaves the count as it was.
void AnimViewerManager::ReadLoopTimes() {
    if (!ifLoopTimes) return;
    if (const auto count = engine::Strings::ToInt(ifLoopTimes->text())) loopTimes = *count;
}

void AnimViewerManager::IsPlayingAnim(bool playing) {
    // `OnUpdate` calls this every frame; passing on only changes keeps the label from being set
    // again each time.
    if (playing == isPlayingAnim) return;
    isPlayingAnim = playing;
    OnChangePlayingState(playing);
}

void AnimViewerManager::OnChangePlayingState(bool playing) { Common::SetText(txtBtnPlay, playing ? "Stop" : "Play"); }

engine::Ref<AnimViewerElement> AnimViewerManager::Selected() const {
    // Callers have to check for null, which comes back for an empty list as well as for an element
    // that is gone.
    if (selCharIdx < 0 || selCharIdx >= std::ssize(elements)) return nullptr;
    return elements[static_cast<std::size_t>(selCharIdx)];
}

}  // namespace Zipwick
