/*
 * Runs the intro as a chain of slides, and composes a DJ name from two word lists in a second,
 * independent component. OnStart fills the avatar buttons and opens the first slide; AdvanceState
 * then moves the state on and CrossFade starts the Fade routine. A shared flag, set by CrossFade
 * and cleared at the end of Fade, holds back further moves meanwhile. Choices go into the loaded
 * save as they are made, and StartFirstLevel sets up GameManager before it loads the game scene.
 */
#include "games/dj/intro/IntroSequence.h"

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/util/Utils.h"
#include "frameworks/common/TextLabels.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

/// The chosen avatar jumps: ten swings in a fifth of a second.
constexpr engine::Vec3 kAvatarPunch{1.5f, 1.5f, 1.5f};
constexpr float kAvatarPunchSeconds = 0.2f;
constexpr engine::Swing kAvatarSwing{50, 1};

// Gives null for an absent slide or one without a canvas group; Fade then skips the alpha and the
// slide is merely switched on or off.
engine::Ref<engine::CanvasGroup> GroupOf(const engine::Ref<engine::SceneObject>& slide) {
    return slide ? slide->GetComponent<engine::CanvasGroup>() : nullptr;
}

void SetShown(const engine::Ref<engine::SceneObject>& slide, bool shown) {
    if (slide) slide->SetActive(shown);
}

void PlayClick(const engine::Ref<engine::AudioSource>& audio, const engine::Ref<engine::AudioClip>& click) {
    if (audio && click) audio->PlayOneShot(click);
}

}  // namespace

void IntroSequence::Describe(engine::Type<IntroSequence>& type) {
    type.Field("m_introFarlo", &IntroSequence::m_introFarlo)
        .Field("m_introZella", &IntroSequence::m_introZella)
        .Field("m_selectName", &IntroSequence::m_selectName)
        .Field("m_selectAvatar", &IntroSequence::m_selectAvatar)
        .Field("m_introDone", &IntroSequence::m_introDone)
        .Field("m_gameScene", &IntroSequence::m_gameScene)
        .Field("m_progression", &IntroSequence::m_progression)
        .Field("m_avatars", &IntroSequence::m_avatars)
        .Field("m_nameEntry", &IntroSequence::m_nameEntry)
        .Field("m_avatarButtonPrefab", &IntroSequence::m_avatarButtonPrefab)
        .Field("m_avatarButtonParent", &IntroSequence::m_avatarButtonParent)
        .Field("m_avatarIcon", &IntroSequence::m_avatarIcon)
        .Field("m_audio", &IntroSequence::m_audio)
        .Field("m_clickSFX", &IntroSequence::m_clickSFX)
        .Method("AdvanceState", &IntroSequence::AdvanceState)
        .Method("SelectRandomName", &IntroSequence::SelectRandomName);
}

void IntroSequence::OnStart() {
    for (const auto& slide : {m_selectName, m_selectAvatar, m_introZella, m_introFarlo}) SetShown(slide, false);
    // Fade starts from a group's current alpha, so a slide left at 1 would appear at once instead
    // of fading in.
    for (const auto& slide : {m_introFarlo, m_introZella})
        if (const auto group = GroupOf(slide)) group->alpha = 0;
    if (m_avatars) {
        m_nameShuffleBag = Quillstep::ShuffleBag<std::string>(m_avatars->m_avatarNames);
        const engine::Ref<IntroSequence> self = *this;
        for (const engine::Ref<DJAvatar>& avatar : m_avatars->m_avatarIcons) {
            if (!avatar || !m_avatarButtonPrefab || !m_avatarButtonParent) continue;
            engine::SceneObject& made = engine::Clone(*m_avatarButtonPrefab, m_avatarButtonParent->transform());
            made.SetName("Avatar " + avatar->name());
            // The prefab is inactive, so its copy has to be switched on to be seen.
            made.SetActive(true);
            if (const engine::Ref<AvatarButton> button = made.GetComponent<AvatarButton>()) {
                button->Setup(*avatar, [self](AvatarButton& chosen) {
                    if (self) self->SelectAvatar(chosen);
                });
            }
        }
        if (m_nameEntry && !m_avatars->m_avatarNames.empty()) m_nameEntry->SetText(m_avatars->m_avatarNames.front());
    }
    if (!m_inTransition) SetState(IntroState::SLIDE_ZELLA);
}

void IntroSequence::Click() { PlayClick(m_audio, m_clickSFX); }

void IntroSequence::AdvanceState() {
    Click();
    // This test stands before the fade check, so a running fade does not hold back a press in the
    // closing state.
    if (m_state == IntroState::SLIDE_ALL_SET) return StartFirstLevel();
    // Without this, a second press would start another fade over the first and skip past a slide.
    // The click sound has already played by then.
    if (m_inTransition) return;
    switch (m_state) {
        // The slides run Zella, Farlo, name, avatar, closing, which is not the order of the
        // enumerators. The state changes as the fade starts, so State() already names the incoming
        // slide.
        case IntroState::SLIDE_ZELLA: m_state = IntroState::SLIDE_FARLO; return CrossFade(m_introZella, m_introFarlo);
        case IntroState::SLIDE_FARLO: m_state = IntroState::SELECT_NAME; return CrossFade(m_introFarlo, m_selectName);
        case IntroState::SELECT_NAME:
            m_state = IntroState::SELECT_AVATAR;
            return CrossFade(m_selectName, m_selectAvatar);
        case IntroState::SELECT_AVATAR:
            m_state = IntroState::SLIDE_ALL_SET;
            return CrossFade(m_selectAvatar, m_introDone);
        case IntroState::SLIDE_ALL_SET: return;
    }
}

void IntroSequence::SetState(IntroState state) {
    // A request during a fade is dropped, not queued, and the state stays as it was.
    if (m_inTransition) return;
    m_state = state;
    switch (state) {
        case IntroState::SLIDE_FARLO: return CrossFade(m_introZella, m_introFarlo);
        // The opening slide replaces nothing, so the outgoing Ref is empty and the helpers skip
        // it.
        case IntroState::SLIDE_ZELLA: return CrossFade({}, m_introZella);
        case IntroState::SELECT_NAME: return CrossFade(m_introZella, m_selectName);
        case IntroState::SELECT_AVATAR: return CrossFade(m_selectName, m_selectAvatar);
        case IntroState::SLIDE_ALL_SET: return CrossFade(m_selectAvatar, m_introDone);
    }
}

void IntroSequence::StartFirstLevel() {
    if (SaveGame::IsLoaded()) SaveGame::SaveData().m_playerCompletedIntro = true;
    // With an absent or empty progression GameManager keeps the level it had, but the mode is
    // still set and the scene still loads.
    if (m_progression && !m_progression->m_levels.empty()) {
        const LevelData& first = m_progression->m_levels.front();
        GameManager::SetLevelData(first);
        GameManager::SetLevelStage(first.m_stage);
    }
    GameManager::SetGameMode(GameplayTypeEnum::Story);
    LoadDjScene(m_gameScene);
}

void IntroSequence::SelectRandomName() {
    if (!m_nameEntry || m_nameShuffleBag.Array().empty()) return;
    std::string name = m_nameShuffleBag.GetNext();
    // Draws once more if the field already shows this name, so that a press usually brings a
    // visible change. There is just one retry, so a list with a single name, or with repeats, can
    // still give the same one.
    if (name == m_nameEntry->text()) name = m_nameShuffleBag.GetNext();
    m_nameEntry->SetText(std::move(name));
}

void IntroSequence::SelectAvatar(AvatarButton& button) {
    const engine::Ref<DJAvatar> avatar = button.Avatar();
    if (!avatar) return;
    // The save keeps the asset name, which AvatarList::Find can turn back into the avatar. This
    // comes before the icon check, so the choice is stored even without a preview image.
    if (SaveGame::IsLoaded()) SaveGame::SaveData().m_djAvatarName = avatar->name();
    if (!m_avatarIcon) return Click();
    m_avatarIcon->sprite = avatar->m_icon;
    Click();
    engine::Transform& icon = m_avatarIcon->transform();
    // A quick second pick can arrive while the last punch still runs. Ending that tween and
    // resetting the scale makes the new punch start from 1; otherwise it would start from a scale
    // caught in mid-swing.
    engine::Tween::KillAll(icon);
    icon.SetLocalScale({1, 1, 1});
    engine::Tween::PunchScale(icon, kAvatarPunch, kAvatarPunchSeconds, kAvatarSwing);
}

void IntroSequence::CrossFade(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to) {
    // Set before the routine starts, so no other move can slip in between. The incoming slide is
    // switched on first because its alpha can only be seen on an active object.
    m_inTransition = true;
    SetShown(to, true);
    StartRoutine(Fade(std::move(from), std::move(to)));
}

// The Refs are taken by value so that they live in the coroutine across its waits; references to
// CrossFade's parameters would dangle once it returned.
engine::Routine IntroSequence::Fade(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to) {
    // Both groups move together over the fade's length; the new slide is whole when it ends.
    const engine::Ref<engine::CanvasGroup> outGroup = GroupOf(from), inGroup = GroupOf(to);
    const float outStart = outGroup ? outGroup->alpha : 0, inStart = inGroup ? inGroup->alpha : 0;
    // With a length of 0 the body never runs, so the division by it is never reached. With a
    // longer fade, halfway through, an outgoing alpha of 1 is at 0.5 and an incoming one that
    // began at 0.2 is at 0.6.
    for (float t = 0; t < SlideAlphaLerpSeconds; t += engine::Time::Delta()) {
        const float share = std::clamp(t / SlideAlphaLerpSeconds, 0.0f, 1.0f);
        if (outGroup) outGroup->alpha = outStart * (1 - share);
        if (inGroup) inGroup->alpha = inStart + (1 - inStart) * share;
        co_await engine::NextFrame();
    }
    // The loop stops before the share is sure to have reached 1, so the end values are set
    // outright.
    if (outGroup) outGroup->alpha = 0;
    if (inGroup) inGroup->alpha = 1;
    // The final alphas stand for a frame before the old slide goes. The flag is cleared last, so
    // the next move finds that slide already off.
    co_await engine::NextFrame();
    SetShown(from, false);
    m_inTransition = false;
}

void DJNameSpinner::Describe(engine::Type<DJNameSpinner>& type) {
    type.Field("m_djToggle", &DJNameSpinner::m_djToggle)
        .Field("m_stringsLeft", &DJNameSpinner::m_stringsLeft)
        .Field("m_stringsRight", &DJNameSpinner::m_stringsRight)
        .Field("m_leftText", &DJNameSpinner::m_leftText)
        .Field("m_rightText", &DJNameSpinner::m_rightText)
        .Field("m_confirmText", &DJNameSpinner::m_confirmText)
        .Field("m_audio", &DJNameSpinner::m_audio)
        .Field("m_clickSFX", &DJNameSpinner::m_clickSFX)
        .Method("UpdateDJName", &DJNameSpinner::UpdateDJName)
        .Method("NextLeftString", &DJNameSpinner::NextLeftString)
        .Method("NextRightString", &DJNameSpinner::NextRightString);
}

std::string DJNameSpinner::Compose(bool prefixed, const std::string& left, const std::string& right) {
    return (prefixed ? "DJ " : "") + left + " " + right;
}

void DJNameSpinner::OnStart() {
    // Keeps the confirm text with its placeholder before the first Compose overwrites it; each
    // later name is filled into this copy.
    if (m_confirmText) m_initialConfirmText = m_confirmText->text;
    Compose();
}

void DJNameSpinner::Compose() {
    // With either list empty there is no word to pick, and at() would throw; the labels and the
    // saved name stay untouched.
    if (m_stringsLeft.empty() || m_stringsRight.empty()) return;
    const std::string& left = m_stringsLeft.at(m_leftStringIndex);
    const std::string& right = m_stringsRight.at(m_rightStringIndex);
    Common::SetText(m_leftText, left);
    Common::SetText(m_rightText, right);
    // A missing toggle counts as off, so the name gets no prefix.
    if (SaveGame::IsLoaded()) SaveGame::SaveData().m_djName = Compose(m_djToggle && m_djToggle->isOn(), left, right);
    Common::SetText(m_confirmText,
                    Quillstep::Utils::DoTextReplacement(m_initialConfirmText, SaveGame::SaveData().m_djName));
}

void DJNameSpinner::Click() { PlayClick(m_audio, m_clickSFX); }

// Keeps both words and composes again, which picks up the toggle's current state.
void DJNameSpinner::UpdateDJName() {
    Click();
    Compose();
}

void DJNameSpinner::NextLeftString() {
    Click();
    // Wraps round at the end: with three words, index 2 goes to 3 % 3 = 0. The check for an empty
    // list also prevents a modulo by zero.
    if (!m_stringsLeft.empty()) m_leftStringIndex = (m_leftStringIndex + 1) % static_cast<int>(m_stringsLeft.size());
    Compose();
}

void DJNameSpinner::NextRightString() {
    Click();
    // The right word moves on its own index, so each left word can be paired with each right one.
    if (!m_stringsRight.empty())
        m_rightStringIndex = (m_rightStringIndex + 1) % static_cast<int>(m_stringsRight.size());
    Compose();
}

}  // namespace Dj
