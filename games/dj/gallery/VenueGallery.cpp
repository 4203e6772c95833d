/*
 * Makes a button for each venue after the first and starts the game scene on the one picked. The
 * gallery works out the unlocked items from the saved stars, keeps the venues among them and hands
 * that list to each button, which sets its own picture, lock and new mark from it.
 */
#include "games/dj/gallery/VenueGallery.h"

#include <algorithm>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

}  // namespace

void VenueButton::Describe(engine::Type<VenueButton>& type) {
    type.Field("m_gameScene", &VenueButton::m_gameScene)
        .Field("m_venueSprites", &VenueButton::m_venueSprites)
        .Field("m_buttonImage", &VenueButton::m_buttonImage)
        .Field("m_button", &VenueButton::m_button)
        .Field("m_new", &VenueButton::m_new)
        .Method("LoadVenue", &VenueButton::LoadVenue);
}

void VenueButton::Initialize(int venue, const std::vector<UnlockItem>& venueUnlocks) {
    m_venueIndex = venue;
    const std::string name(StageName(venue));
    // The pictures start at venue 1, so venue 3 shows `m_venueSprites[2]`. A venue without a
    // picture keeps the one it was cloned with.
    if (m_buttonImage && venue >= 1 && venue - 1 < static_cast<int>(m_venueSprites.size()))
        m_buttonImage->sprite = m_venueSprites[venue - 1];
    // The item's value must equal the stage name letter for letter, in the spelling of
    // `kStageNames`.
    const bool unlocked =
        std::ranges::any_of(venueUnlocks, [&name](const UnlockItem& item) { return item.m_value == name; });
    if (m_button) m_button->SetInteractable(unlocked);
    if (m_new) m_new->SetActive(unlocked && SaveGame::SaveData().GetNewFlag(name));
}

void VenueButton::LoadVenue() {
    // Set before the load, because the choice has to be in place when the game scene starts.
    GameManager::SetLevelStage(static_cast<GameStageEnum>(m_venueIndex));
    // Without a loaded save the flag is left alone and the venue still opens.
    if (SaveGame::IsLoaded()) SaveGame::SaveData().SetNewFlag(std::string(StageName(m_venueIndex)), false);
    LoadDjScene(m_gameScene);
}

void VenueGallery::Describe(engine::Type<VenueGallery>& type) {
    type.Field("m_venueButton", &VenueGallery::m_venueButton)
        .Field("m_venueParent", &VenueGallery::m_venueParent)
        .Field("m_storyProgression", &VenueGallery::m_storyProgression)
        .Field("m_unlocks", &VenueGallery::m_unlocks);
}

void VenueGallery::OnStart() {
    if (!m_venueButton || !m_venueParent || !m_storyProgression || !m_unlocks) return;
    std::vector<UnlockItem> venues =
        Progression::GetAllUnlockedItems(m_unlocks->m_unlocks, *m_storyProgression, SavedStars());
    // The buttons compare only an item's value, so other types must go here: one that shared a
    // venue's name would otherwise unlock it.
    std::erase_if(venues, [](const UnlockItem& item) { return item.m_unlockType != UnlockType::Venue; });
    // Locked venues get a button too, one that cannot be clicked.
    for (int venue = 1; venue < static_cast<int>(kStageNames.size()); ++venue) {
        engine::SceneObject& made = engine::Clone(*m_venueButton, m_venueParent->transform());
        made.SetName(std::string(StageName(venue)));
        made.SetActive(true);
        if (const engine::Ref<VenueButton> button = made.GetComponent<VenueButton>()) button->Initialize(venue, venues);
    }
}

}  // namespace Dj
