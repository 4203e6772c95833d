#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace Pavo {
class GuiEffect;
}

namespace TrvHidden {

/// One trophy of the "config" resource's "achievements".
struct TrophyData {
    std::string type;  ///< The counter that it watches.
    int idData = 0;    ///< 1 to 12: its number, and its place in the stored progress.
    int progress = 0;
    int objective = 0;
    bool completed = false;
    bool isRunning = false;  ///< Its panel is showing.
};

/// The twelve trophies: counters of the child's actions, the progress stored with the save, and a panel for each
/// trophy earned, one after another. One lives for the launch, made once the content has loaded.
///
///     GuiManager::instance()->achievementGame->OnCount(Achievements::TYPE_FIRST_HIDDEN);
class Achievements final : public engine::Object {
public:
    static constexpr const char* TYPE_FIRST_HIDDEN = "first_hidden";
    static constexpr const char* TYPE_TOTAL_HIDDEN = "total_hidden_tobbin";
    static constexpr const char* TYPE_OBJECTS = "click_objects";
    static constexpr const char* TYPE_CHARACTERS = "click_characters";
    static constexpr const char* TYPE_INTERACT_LANDMARKS = "interact_landmarks";
    static constexpr const char* TYPE_MINIGAME_TILDY = "minigame_tildy";
    static constexpr const char* TYPE_MINIGAME_HARVICK = "minigame_harvick";
    static constexpr const char* TYPE_MINIGAME_BOFFLIN = "minigame_bofflin";
    static constexpr const char* TYPE_UNLOCKED_COUNTRY_CHARACTERS = "country_all_characters";
    static constexpr const char* TYPE_UNLOCKED_COUNTRY_COMPLETED = "country_completed";
    static constexpr const char* TYPE_UNLOCKED_ALL_CHARACTERS = "unlock_total_characters";
    static constexpr const char* TYPE_UNLOCK_ALL_AREA = "unlock_all_area";

    static constexpr const char* kPanelClip = "mcGuiPanelTrophies";

    /// `config` is the "config" resource; its "achievements" is required.
    explicit Achievements(engine::Json config);

    /// Counts one event on the router's trophies, when they exist.
    static void Count(std::string_view key);

    /// Rebuilds the trophies and counters from the configuration and the stored progress.
    void Initialize();
    void OnCount(std::string_view key);
    void AddToList(TrophyData& trophy);
    /// Moves the queue on when the showing panel went with its screen, before it could end.
    void Update(float dt);
    void Free() {}

    const std::vector<TrophyData>& data() const { return m_data; }
    int counter(std::string_view key) const { return counters.at(key); }
    /// The earned trophies whose panels have yet to end; the first is showing.
    const std::vector<int>& queue() const { return m_list; }
    /// The panel that shows now; absent between panels.
    engine::Ref<Pavo::GuiEffect> panel() const { return m_panel; }

private:
    void CreatePanel(int trophy);
    void OnDestroyPanel(Pavo::GuiEffect& panel);
    void ShowNext();
    void OnPlayVO();
    TrophyData* Find(int trophy);

    engine::Json m_config;
    std::vector<TrophyData> m_data;
    engine::OrderedMap<std::string, int> counters;
    std::vector<int> m_list;  ///< Trophy numbers.
    engine::Ref<Pavo::GuiEffect> m_panel;
};

}  // namespace TrvHidden
