/*
 * Builds one button per song and reports the chosen song to the panel's owner.
 * SongPanel::Initialize clones the template and gives each SongButton a callback; a click runs
 * from SelectSong through ClickedSongButton to the owner's callback.
 */
#include "games/dj/menus/SongPanel.h"

#include <algorithm>

#include "frameworks/common/TextLabels.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Dj {

void SongPanel::Describe(engine::Type<SongPanel>& type) {
    type.Field("m_songButtonPrefab", &SongPanel::m_songButtonPrefab);
}

// Meant to be called once per panel, as each call adds a further set of buttons.
void SongPanel::Initialize(const std::vector<SongData>& songs, std::function<void(const SongData&)> selected,
                           const std::vector<UnlockItem>& unlocked) {
    m_songSelectionCallback = std::move(selected);
    if (!m_songButtonPrefab) return;
    const engine::Ref<SongPanel> self = *this;
    for (const SongData& song : songs) {
        // Clones become siblings of the template, which must therefore have a parent.
        engine::SceneObject& made = engine::Clone(*m_songButtonPrefab, *m_songButtonPrefab->transform().parent());
        made.SetName("Song " + song.name);
        made.SetActive(true);
        if (const engine::Ref<SongButton> button = made.GetComponent<SongButton>()) {
            button->Initialize(
                [self](SongButton& clicked) {
                    if (self) self->ClickedSongButton(clicked);
                },
                song, unlocked);
        }
    }
}

void SongPanel::ClickedSongButton(SongButton& button) {
    if (m_songSelectionCallback) m_songSelectionCallback(button.Song());
}

void SongButton::Describe(engine::Type<SongButton>& type) {
    type.Field("m_songName", &SongButton::m_songName)
        .Field("m_locked", &SongButton::m_locked)
        .Method("SelectSong", &SongButton::SelectSong);
}

bool SongButton::IsUnlocked(const SongData& song, const std::vector<UnlockItem>& unlocked) {
    // Type and name must both match: a song "A" is not opened by an item of another type with the
    // value "A". With no items, only default songs are open.
    return song.unlockedByDefault || std::ranges::any_of(unlocked, [&song](const UnlockItem& item) {
               return item.m_unlockType == UnlockType::Song && item.m_value == song.name;
           });
}

void SongButton::Initialize(std::function<void(SongButton&)> clicked, SongData chosen,
                            const std::vector<UnlockItem>& unlocked) {
    m_clickCallback = std::move(clicked);
    song = std::move(chosen);
    // Reads the field, because the parameter was moved from on the line before.
    Common::SetText(m_songName, song.name);
    const bool locked = !IsUnlocked(song, unlocked);
    if (m_locked) m_locked->SetActive(locked);
    if (const engine::Ref<engine::Button> button = object().GetComponent<engine::Button>())
        button->SetInteractable(!locked);
}

void SongButton::SelectSong() {
    // The lock object's own active flag doubles as the locked state, so hiding or showing it
    // elsewhere would change what can be selected.
    if (m_locked && m_locked->activeSelf()) return;
    if (m_clickCallback) m_clickCallback(*this);
}

}  // namespace Dj
