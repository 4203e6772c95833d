#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Portals {

/// The kind of the guide figure of the world or room being played.
enum class GlobalWendleType { ONBOARDING = 0, TROPHY_ROOM = 1, WORLD_GLOBAL = 2 };

/// The scripted onboarding lines, by the number that content stores.
enum class Phrases {
    INITIAL_AR = 0,
    INITIAL_NONAR,
    VANTOREL_PART_1,
    VANTOREL_PART_2,
    VANTOREL_PART_3,
    VANTOREL_PART_4,
    VANTOREL_PART_5,
    VANTOREL_COMPLETE,
    TROPHY_ROOM_REMINDER,
};

/// The voice keys of the scripted onboarding lines, as the play scene gives them.
class WendleOnboardingPhrases final : public engine::Component {
public:
    static void Describe(engine::Type<WendleOnboardingPhrases>& type);

    /// The play scene's key for the phrase; empty before a play scene has given them.
    static std::string Phrase(Phrases phrase);
    std::string GetPhrase(Phrases phrase) const;

    std::map<Phrases, std::string> onboardingPhrases;
    /// The first world's lines, which editions name after their first world.
    std::string INITIAL_VO_AR, INITIAL_VO_NONAR, VANTOREL_PART_1_VO, VANTOREL_PART_2_VO, VANTOREL_PART_3_VO,
        VANTOREL_PART_4_VO, VANTOREL_PART_5_VO, VANTOREL_COMPLETE_VO, TROPHY_ROOM_REMINDER_VO;

private:
    void OnCreate() override;
};

/// Wendle, the guide: which line plays when and on which figure, the figure's talking, the companion picture that
/// slides in while Wendle speaks inside a world, and the scripted first visit, whose end raises `StartGame`.
class WendleController final : public engine::Component {
public:
    static void Describe(engine::Type<WendleController>& type);

    void InitWendleController();
    void InitGlobalWendle(engine::SceneObject& figure, const std::vector<std::string>& phrases, GlobalWendleType type);
    void PlayWelcome(const std::string& key);
    void PlayWendleOneShot(engine::SceneObject& figure, const std::string& key);
    void PlayTappedWendle(engine::SceneObject& figure, const std::string& key);
    void PlayWendleSeriesRandom(const std::string& key);
    void PlayWendleSeriesFixed();
    std::string GetRandomPhrase() const;
    void ResetWendleRepeating() { currentWendleHubRepeater = 0; }
    void RepeatInitialNonAr();
    void HideGlobalWendle(engine::SceneObject& figure) const;
    engine::Routine PlayHubWendle();
    /// Seconds until the next random line: between `minTick` and `maxTick`.
    float GetNewTick() const;
    void FadeOnWendle(engine::SceneObject& figure) const;
    void FadeOffWendle(engine::SceneObject& figure, float delay) const;
    void HideSilenceLastWendle(engine::SceneObject& figure) const { HideGlobalWendle(figure); }
    /// Once a second, perhaps a blink of the figure that talked last, while nobody speaks.
    void BlinkHandling();
    void AttemptBlink();
    void SlideCompanion(float to, float seconds, float delay = 0);
    void SlideCompanionInAndOut();

    engine::Event<> StartGame;
    engine::Event<> PreStartGame;
    engine::Event<> NonArInitialFinished;
    engine::Event<> NonArInitialRepeated;
    engine::Ref<engine::SceneObject> globalWendle;
    engine::Ref<engine::Image> quessaIMG;  ///< The companion picture; anchored x 0 is in sight, 690 out of it.
    GlobalWendleType globalWendleType = GlobalWendleType::ONBOARDING;
    engine::Ref<engine::SceneObject> hubWendle;
    engine::Ref<engine::SceneObject> wendle;
    engine::Ref<engine::SceneObject> lastWendle;
    engine::Ref<engine::SceneObject> wendleToAnimate;
    std::vector<std::string> wendlePhrases;
    int wendlePhraseIndex = 0;
    engine::Color hiddenColor{1, 1, 1, 0};
    engine::Color visibleColor{1, 1, 1, 1};
    float currentTick = 0;
    float targetTick = 0;
    float minTick = 14;
    float maxTick = 25;
    float blinkPercentChance = 0.5f;
    float targetBlinkTick = 1;  ///< Seconds between blink attempts.
    float currentBlinkTick = 0;
    float wendleHubRepeatRate = 15;
    float currentWendleHubRepeater = 0;
    bool wasKickedOff = false;
    bool nonARInitialFinished = false;

private:
    void OnUpdate() override;
    void StopLines();
    /// Says the key on the voice channel and lets the figure talk for as long as the line; gives that length.
    float Say(engine::SceneObject& figure, const std::string& key);
    void RandomWendlePhrase();
    void FixedWendlePhrase();
    static float VoiceLength();
    engine::Routine AnimateWendleTalk(engine::Ref<engine::SceneObject> figure, float duration);
    engine::Routine DelayStartGameInvoke();
    engine::Routine SetNonArInitialFalse(float delay);
};

class WendleInteraction;
using WendleInteractEvent = engine::Event<WendleInteraction&>;

/// A figure of Wendle that the child can aim at to hear a line; it rests 5 seconds after each.
class WendleInteraction final : public engine::Component {
public:
    static void Describe(engine::Type<WendleInteraction>& type);

    void Activate();

    bool wasActivated = false;
    WendleInteractEvent OnActivateComplete;

private:
    engine::Routine ActivatedCoolDown();
};

/// Answers an aimed-at Wendle with a random line of the current world.
class WendleTapController final : public engine::Component {
public:
    static void Describe(engine::Type<WendleTapController>& type);

    void OnActivateComplete(WendleInteraction& interaction);
    void InitWendleTapController(WendleInteraction& interaction);

    engine::Ref<WendleController> wendleController;
    engine::Ref<WendleInteraction> currentWendleInteraction;
};

/// Marks a figure of Wendle.
class Wendle final : public engine::Component {
public:
    static void Describe(engine::Type<Wendle>& type);

    engine::Ref<engine::Animator> animator;
};

/// The hint of the hub without AR that asks the child to double-tap the door.
class DoubleTapHandler final : public engine::Component {
public:
    static void Describe(engine::Type<DoubleTapHandler>& type);

    void ShowDoubleTap();
    void HideDoubleTap();
    void DisableDoubleTap();
    void DoDoubleTap();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> handAnimator;
    bool doDoubleTap = false;

private:
    void OnStart() override;
};

}  // namespace Portals
