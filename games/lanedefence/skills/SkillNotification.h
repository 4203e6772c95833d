#pragma once

#include <deque>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

namespace Wobbletons {

class CharacterData;
class LevelSelectController;
class SkillData;

/// One announcement: a hero's skill that opened (new) or rose a level.
struct SkillNotificationItem {
    engine::Ref<CharacterData> characterData;
    engine::Ref<SkillData> skillData;
    bool isNew = true;
};

/// The map's banner for skills that the saga opened: once ready, it shows the queued announcements one after
/// another, each for `_duration` seconds of game time, with the level choice off; then it hides.
class UISkillNotification final : public engine::Component {
public:
    static void Describe(engine::Type<UISkillNotification>& type);

    void Enqueue(CharacterData& character, SkillData& skill, bool isNew);
    /// Starts the series; with nothing queued the banner hides again on the next frame.
    void Ready();
    /// Ends the announcement on show; the next frame shows the next.
    void StopAnimation();

    bool isReady() const { return _isReady; }
    bool isActive() const { return _isActive; }

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::Image> _skillIcon;
    engine::Ref<engine::Text> _textSkillName;
    engine::Ref<engine::Text> _textSkillMessage;
    float _duration = 1;
    std::vector<engine::Ref<engine::TweenAnimation>> _animationList;
    engine::Ref<LevelSelectController> _levelSelectController;  ///< May be absent.

    engine::Event<> EventSkillNotifcation;
    engine::Event<> EventSkillNotificationStart;
    engine::Event<> EventSkillNotificationComplete;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowNext();
    void Show(const SkillNotificationItem& item);
    void SetShown(bool shown);

    bool _isReady = false;
    bool _isActive = false;
    float _currentTime = 0;
    bool _isFirst = true;
    std::deque<SkillNotificationItem> _skillNotificationQueue;
};

}  // namespace Wobbletons
