/*
 * Keeps the player's choice of hero and takes it into the level. OnCharacterSelect stores the
 * index and turns the play button on; OnClickPlay hands the index to ApplicationManager, loads the
 * level named by LevelID and reports the choice. Play and back share hasClick, so whichever comes
 * first shuts out the other.
 */
#include "games/herorunner/ui/CharacterSelectorWindow.h"

#include "container/Platform.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"

namespace Kestro {
namespace {

constexpr std::string_view kCharacterEvent = "KestroZaptorDashCharacter_";

void PlaySound(const VYK::AudioValue& sound) {
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(sound);
}

}  // namespace

void CharacterSelectorWindow::Describe(engine::Type<CharacterSelectorWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("charactersAnimator", &CharacterSelectorWindow::charactersAnimator)
        .Field("confirmationButton", &CharacterSelectorWindow::confirmationButton)
        .Field("playBtn", &CharacterSelectorWindow::playBtn)
        .Field("buttonAnimator", &CharacterSelectorWindow::buttonAnimator)
        .Field("LevelID", &CharacterSelectorWindow::LevelID)
        .Method("OnCharacterSelect", &CharacterSelectorWindow::OnCharacterSelect)
        .Method("OnClickPlay", &CharacterSelectorWindow::OnClickPlay)
        .Method("OnClickBack", &CharacterSelectorWindow::OnClickBack);
}

// Index 2 and any other value, -1 included, share the last name, so a further hero needs a case of
// its own here.
std::string CharacterSelectorWindow::CharacterName(int index) {
    switch (index) {
        case 0: return "Kestro";
        case 1: return "Torvel";
        default: return "Nimbra-Drevik";
    }
}

void CharacterSelectorWindow::OnStart() {
    if (playBtn) playBtn->SetActive(false);
}

void CharacterSelectorWindow::OnCharacterSelect(int index) {
    if (buttonAnimator) buttonAnimator->SetTrigger("CharSelected");
    PlaySound(AudioEnum::UI_Menu_Confirm);
    if (confirmationButton) confirmationButton->SetActive(true);
    // Every portrait learns that a choice was made, but the chosen one alone gets Selected. Empty
    // slots are skipped without shifting the others, as the position in the list is the hero's
    // index.
    for (int i = 0; i < std::ssize(charactersAnimator); ++i) {
        if (!charactersAnimator[i]) continue;
        charactersAnimator[i]->SetBool("FirstSelectionDone", true);
        charactersAnimator[i]->SetBool("Selected", i == index);
    }
    // A newer choice's line cuts an older one, as its priority is higher.
    static const VYK::AudioValue* const lines[] = {&AudioEnum::VO_CharacterSelectScreen_Quorrin_01,
                                                   &AudioEnum::VO_CharacterSelectScreen_Quorrin_03,
                                                   &AudioEnum::VO_CharacterSelectScreen_Quorrin_02};
    if (index >= 0 && index < std::ssize(lines)) AudioUtils::PlayVO(*lines[index], currentSelectionPriority);
    wantedKestroIndex = index;
    ++currentSelectionPriority;
    if (playBtn) playBtn->SetActive(true);
}

void CharacterSelectorWindow::OnClickPlay() {
    PlaySound(AudioEnum::UI_Menu_Button);
    // The index is tested first, so a press without a choice does not use up hasClick. In the
    // other order it would block both play and back from then on.
    if (wantedKestroIndex < 0 || std::exchange(hasClick, true)) return;
    Close(false);
    if (ApplicationManager::Exists()) {
        ApplicationManager& application = *ApplicationManager::Instance();
        // Comes before LoadLevel, so the choice is in place when loading begins.
        application.SetWantedKestro(wantedKestroIndex);
        if (application.GameData()) application.GameData()->LoadLevel(LevelID, false);
    }
    SendAnalytics();
}

// For index 1 the event is named "KestroZaptorDashCharacter_Torvel".
void CharacterSelectorWindow::SendAnalytics() const {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent(
        {std::string(kCharacterEvent) + CharacterName(wantedKestroIndex)});
}

void CharacterSelectorWindow::Back() {
    // Once play or back was chosen, a level or the map is already on its way.
    if (std::exchange(hasClick, true)) return;
    Close(false);
    WindowEnum::LevelSelector.Open();
}

void CharacterSelectorWindow::OnClickBack() {
    PlaySound(AudioEnum::UI_Menu_Button);
    Back();
}

// Makes no click sound, unlike the button on screen, and returns true even when Back was ignored.
bool CharacterSelectorWindow::OnBackButton() {
    Back();
    return true;
}

}  // namespace Kestro
