/*
 * Plays skill announcements one at a time on a banner driven by the frame update. The skill check
 * enqueues items and then calls Ready; from there OnUpdate alternates between ShowNext, which
 * fills the banner from the front of the queue, and StopAnimation, which ends the item once its
 * time is up. `_isReady` says that a series is running and `_isActive` that an item is on show. An
 * empty queue ends the series, switches the object off and raises the complete event.
 */
#include "games/lanedefence/skills/SkillNotification.h"

#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/skills/SkillData.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Wobbletons {

void UISkillNotification::Describe(engine::Type<UISkillNotification>& type) {
    type.Field("_canvasGroup", &UISkillNotification::_canvasGroup)
        .Field("_characterImage", &UISkillNotification::_characterImage)
        .Field("_skillIcon", &UISkillNotification::_skillIcon)
        .Field("_textSkillName", &UISkillNotification::_textSkillName)
        .Field("_textSkillMessage", &UISkillNotification::_textSkillMessage)
        .Field("_duration", &UISkillNotification::_duration)
        .Field("_animationList", &UISkillNotification::_animationList)
        .Field("_levelSelectController", &UISkillNotification::_levelSelectController)
        .Field("EventSkillNotifcation", &UISkillNotification::EventSkillNotifcation)
        .Field("EventSkillNotificationStart", &UISkillNotification::EventSkillNotificationStart)
        .Field("EventSkillNotificationComplete", &UISkillNotification::EventSkillNotificationComplete)
        .Method("Ready", &UISkillNotification::Ready)
        .Method("StopAnimation", &UISkillNotification::StopAnimation);
}

// As it is made, so that a check of the skills in the scene's first frame already finds it hidden and waiting.
void UISkillNotification::OnCreate() {
    SetShown(false);
    _isFirst = true;
}

// Alpha alone would leave an invisible banner still taking presses, so input and raycasts follow
// it.
void UISkillNotification::SetShown(bool shown) {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = shown ? 1.f : 0.f;
    _canvasGroup->interactable = shown;
    _canvasGroup->blocksRaycasts = shown;
}

void UISkillNotification::Enqueue(CharacterData& character, SkillData& skill, bool isNew) {
    _skillNotificationQueue.push_back({character, skill, isNew});
}

// Clearing `_isActive` makes the next update call ShowNext; called in mid-series, this cuts the
// item on show short.
void UISkillNotification::Ready() {
    _isReady = true;
    _isActive = false;
    SetShown(true);
}

void UISkillNotification::OnUpdate() {
    if (!_isReady) return;
    if (!_isActive) return ShowNext();
    // The frame that shows an item adds no time. With a duration of 1 and frames of 0.4 s the sum
    // runs 0.4, 0.8, 1.2, so the third update stops it and the one after shows the next.
    _currentTime += engine::Time::Delta();
    if (_currentTime >= _duration) StopAnimation();
}

void UISkillNotification::ShowNext() {
    _currentTime = 0;
    _isActive = true;
    if (_skillNotificationQueue.empty()) {
        SetShown(false);
        _isReady = false;
        object().SetActive(false);
        EventSkillNotificationComplete.Raise();
        return;
    }
    // Only OnCreate sets `_isFirst`, so the start event comes once in the banner's life, not once
    // a series.
    if (std::exchange(_isFirst, false)) EventSkillNotificationStart.Raise();
    // A copy, since pop_front destroys the element that a reference would name.
    const SkillNotificationItem item = _skillNotificationQueue.front();
    _skillNotificationQueue.pop_front();
    Show(item);
    for (const engine::Ref<engine::TweenAnimation>& animation : _animationList)
        if (animation) animation->Restart();
    if (_levelSelectController) _levelSelectController->SetActive(false);
    EventSkillNotifcation.Raise();
}

void UISkillNotification::Show(const SkillNotificationItem& item) {
    if (_characterImage && item.characterData) {
        _characterImage->sprite = item.characterData->_portraitLarge;
        _characterImage->SetNativeSize();
    }
    if (!item.skillData) return;
    if (_skillIcon) _skillIcon->sprite = item.skillData->_icon;
    Common::SetText(_textSkillName, item.skillData->_skillName);
    Common::SetText(_textSkillMessage, item.isNew ? "Unlocked!" : "Level Up!");
}

void UISkillNotification::StopAnimation() {
    _isActive = false;
    for (const engine::Ref<engine::TweenAnimation>& animation : _animationList)
        if (animation) animation->Rewind();
}

}  // namespace Wobbletons
