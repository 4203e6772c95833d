#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/dj/intro/Avatars.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Dj {

/// The first run: two character slides, a DJ name, an avatar and a closing slide, and then the first story level.
class IntroSequence final : public engine::Component {
public:
    enum class IntroState { SLIDE_FARLO, SLIDE_ZELLA, SELECT_NAME, SELECT_AVATAR, SLIDE_ALL_SET };
    /// A slide's fade; at 0 it completes in its first step.
    static constexpr float SlideAlphaLerpSeconds = 0;

    static void Describe(engine::Type<IntroSequence>& type);

    /// The continue buttons: each moves one slide on, once a fade has ended; the last starts the first level.
    void AdvanceState();
    void SetState(IntroState state);
    void SelectRandomName();
    void SelectAvatar(AvatarButton& button);
    IntroState State() const { return m_state; }

    engine::Ref<engine::SceneObject> m_introFarlo, m_introZella, m_selectName, m_selectAvatar, m_introDone;
    std::string m_gameScene;
    engine::Ref<StoryProgression> m_progression;
    engine::Ref<AvatarList> m_avatars;
    engine::Ref<engine::InputField> m_nameEntry;
    engine::Ref<engine::SceneObject> m_avatarButtonPrefab;  ///< Inactive, carrying an `AvatarButton`.
    engine::Ref<engine::SceneObject> m_avatarButtonParent;
    engine::Ref<engine::Image> m_avatarIcon;
    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_clickSFX;

private:
    void OnStart() override;
    void Click();
    void CrossFade(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to);
    engine::Routine Fade(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to);
    void StartFirstLevel();

    IntroState m_state = IntroState::SLIDE_ZELLA;
    bool m_inTransition = false;
    Quillstep::ShuffleBag<std::string> m_nameShuffleBag;
};

/// Composes the DJ name from two word lists, with "DJ " in front while the toggle is on, and stores it in the save
/// each time.
class DJNameSpinner final : public engine::Component {
public:
    static void Describe(engine::Type<DJNameSpinner>& type);

    void UpdateDJName();
    void NextLeftString();
    void NextRightString();
    /// "DJ Night Owl", or "Night Owl" without the prefix.
    static std::string Compose(bool prefixed, const std::string& left, const std::string& right);

    engine::Ref<engine::Toggle> m_djToggle;
    std::vector<std::string> m_stringsLeft, m_stringsRight;
    engine::Ref<engine::Text> m_leftText, m_rightText, m_confirmText;
    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_clickSFX;

private:
    void OnStart() override;
    void Compose();
    void Click();

    int m_leftStringIndex = 0, m_rightStringIndex = 0;
    std::string m_initialConfirmText;
};

}  // namespace Dj
