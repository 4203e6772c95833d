#pragma once

#include <functional>
#include <vector>

#include "games/dj/music/AudioLoop.h"
#include "games/dj/progress/Progression.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Dj {

class SongButton;

/// The songs that an endless or freestyle game can change to, one button each.
class SongPanel final : public engine::Component {
public:
    static void Describe(engine::Type<SongPanel>& type);

    void Initialize(const std::vector<SongData>& songs, std::function<void(const SongData&)> selected,
                    const std::vector<UnlockItem>& unlocked);
    void ClickedSongButton(SongButton& button);

    engine::Ref<engine::SceneObject> m_songButtonPrefab;  ///< An inactive button carrying a `SongButton`.

private:
    std::function<void(const SongData&)> m_songSelectionCallback;
};

/// One song of the panel. A song that is not unlocked by default needs a Song item of its name.
class SongButton final : public engine::Component {
public:
    static void Describe(engine::Type<SongButton>& type);

    static bool IsUnlocked(const SongData& song, const std::vector<UnlockItem>& unlocked);
    void Initialize(std::function<void(SongButton&)> clicked, SongData song, const std::vector<UnlockItem>& unlocked);
    void SelectSong();
    const SongData& Song() const { return song; }

    engine::Ref<engine::Text> m_songName;
    engine::Ref<engine::SceneObject> m_locked;

private:
    SongData song;
    std::function<void(SongButton&)> m_clickCallback;
};

}  // namespace Dj
