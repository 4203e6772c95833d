#pragma once

#include "games/dance/Forward.h"
#include "games/dance/tour/HelpDialogue.h"
#include "games/dance/tour/Pointer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"

namespace Tressol::Nivra::Managers {

/// One step of the tour.
struct OnboardingData {
    static void Describe(engine::Type<OnboardingData>& type);

    std::string FriendlyName;                               ///< For the content's authors.
    engine::Ref<engine::RectTransform> spotlightPosition;   ///< What the step is about. May be absent.
    engine::Ref<engine::RectTransform> secondarySpotlight;  ///< With it, the pointer glides between the two.
    UI::PointerPosition pointerPosition = UI::PointerPosition::top;
    engine::Ref<engine::RectTransform> tooltipHoldingRect;
    std::string helpDialogue;                  ///< Empty hides the bubble.
    engine::Ref<engine::AudioClip> helpAudio;  ///< May be absent.
    std::vector<engine::Ref<engine::AudioClip>> CompleteAudioOptions;
    std::vector<engine::Ref<engine::AudioClip>> InactivePrompt;
    engine::Event<> OnStepEvent;
    std::string EventCompleteName;  ///< Empty shows the skip button.
};

/// The guided tour. Each step waits for an event of the `EventManager`, or for the skip button.
class OnBoardingController final : public engine::Component {
public:
    static void Describe(engine::Type<OnBoardingController>& type);

    /// Begins at the first step, also if the tour is under way.
    void OpenOnboarding();
    void CloseOnboarding();
    /// Past the last step the tour closes; at -1 it waits for nothing.
    void SwitchToStep(int step);
    void NextStep() { SwitchToStep(CurrentStep + 1); }
    /// Shows the element, and draws its canvas over the tour's shade until the tour closes.
    void BringObjectIntoFocus(engine::RectTransform& element);

    const OnboardingData& activeScreen() const { return Screens.at(CurrentStep); }

    std::vector<OnboardingData> Screens;
    engine::Ref<UI::Pointer> pointer;
    engine::Ref<UI::HelpDialogue> dialogue;
    engine::Event<> onClose;
    engine::Ref<DanceTracks::DanceController> danceController;
    int CurrentStep = 0;
    bool isOnBoarding = false;

private:
    void OnStart() override { OpenOnboarding(); }
    bool IsAtAStep() const { return CurrentStep >= 0 && CurrentStep < std::ssize(Screens); }
    void SetupScreen(const OnboardingData& step);
    void ShowBubble(const OnboardingData& step);
    void PointAt(const OnboardingData& step);
    void OnStepComplete();
    /// Drops the step's listener, its reminder and a completion that is under way.
    void StopWaiting();
    void RemoveListeners();
    engine::Routine iQueuePromptAudio();
    engine::Routine iStepCompleted();
};

}  // namespace Tressol::Nivra::Managers
