#include "games/hiddenobject/data/Achievements.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/screens/ScreenGame.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/core/Bounds.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {
namespace {

using Pavo::SApplication;

// The order in which the counters are listed.
constexpr const char* kKeys[] = {Achievements::TYPE_FIRST_HIDDEN,
                                 Achievements::TYPE_CHARACTERS,
                                 Achievements::TYPE_MINIGAME_BOFFLIN,
                                 Achievements::TYPE_INTERACT_LANDMARKS,
                                 Achievements::TYPE_MINIGAME_TILDY,
                                 Achievements::TYPE_MINIGAME_HARVICK,
                                 Achievements::TYPE_UNLOCKED_COUNTRY_COMPLETED,
                                 Achievements::TYPE_UNLOCKED_COUNTRY_CHARACTERS,
                                 Achievements::TYPE_OBJECTS,
                                 Achievements::TYPE_UNLOCK_ALL_AREA,
                                 Achievements::TYPE_TOTAL_HIDDEN,
                                 Achievements::TYPE_UNLOCKED_ALL_CHARACTERS};

int& StoredProgress(int trophy) {
    return DataManager::progress().achievementData.at(static_cast<std::size_t>(trophy - 1));
}

/// One trophy of the table, with no progress yet. A trophy counts taps and finds, which never pass a journal entry's
/// ceiling of finds: an objective beyond it, or below none, is no trophy that the child can earn.
TrophyData ReadTrophy(const engine::Json& entry) {
    return {.type = Pavo::Common::GetString(entry, "type"),
            .idData = engine::Bounded(Pavo::Common::GetInt(entry, "idData"), 1, DataManager::kAchievementsSize,
                                      "achievements", "idData"),
            .objective = engine::Bounded(Pavo::Common::GetInt(entry, "objective"), 0, DataManager::MOST_FOUND,
                                         "achievements", "objective")};
}

void SetTitle(Pavo::SScreen& panel, std::string_view control, std::string_view textId) {
    if (!panel.ExistsControl(control)) return;
    panel.SetControlText(control, textId);
    if (const auto text = panel.GetControl<Pavo::GuiText>(control)) text->strokeLine().effectDistance = {2, 2};
}

}  // namespace

void Achievements::Count(std::string_view key) {
    if (const auto router = GuiManager::instance(); router && router->achievementGame)
        router->achievementGame->OnCount(key);
}

Achievements::Achievements(engine::Json config) : m_config(std::move(config)) { Initialize(); }

void Achievements::Initialize() {
    m_data.clear();
    counters.clear();
    for (const char* key : kKeys) counters[key] = 0;
    for (const engine::Json& entry : m_config.At("achievements").items()) {
        TrophyData trophy = ReadTrophy(entry);
        trophy.progress = StoredProgress(trophy.idData);
        counters[trophy.type] = trophy.progress;
        trophy.completed = trophy.progress == trophy.objective;
        m_data.push_back(std::move(trophy));
    }
}

void Achievements::OnCount(std::string_view key) {
    for (TrophyData& trophy : m_data) {
        if (trophy.completed || trophy.type != key) continue;
        trophy.progress = ++counters[trophy.type];
        // Trophies that watch one counter each move it: a count may pass one's objective, and a trophy is read back
        // as earned only at its objective.
        const bool earned = trophy.progress >= trophy.objective;
        if (earned) trophy.progress = trophy.objective;
        StoredProgress(trophy.idData) = trophy.progress;
        if (earned) {
            trophy.completed = true;
            AddToList(trophy);
        }
        SaveManager::SaveNow();
    }
}

TrophyData* Achievements::Find(int trophy) {
    for (TrophyData& entry : m_data)
        if (entry.idData == trophy) return &entry;
    return nullptr;
}

void Achievements::AddToList(TrophyData& trophy) {
    m_list.push_back(trophy.idData);
    if (TrophyData* first = Find(m_list.front()); first && !first->isRunning) {
        first->isRunning = true;
        CreatePanel(first->idData);
    }
}

void Achievements::Update(float) {
    // A panel freed with its screen never finishes: the next one shows on whichever screen is current now.
    if (m_list.empty() || m_panel) return;
    if (const TrophyData* first = Find(m_list.front()); first && first->isRunning) ShowNext();
}

void Achievements::OnDestroyPanel(Pavo::GuiEffect&) { ShowNext(); }

void Achievements::ShowNext() {
    if (TrophyData* done = Find(m_list.front())) done->isRunning = false;
    m_list.erase(m_list.begin());
    m_panel = {};
    if (m_list.empty()) return;
    if (TrophyData* next = Find(m_list.front())) {
        next->isRunning = true;
        CreatePanel(next->idData);
    }
}

void Achievements::CreatePanel(int trophy) {
    const auto router = SApplication::guiManager();
    const engine::Ref<Pavo::SScreen> screen = router ? router->currentScreen() : nullptr;
    if (!screen) return;
    const auto game = screen.As<Pavo::ScreenGame>();
    const engine::Ref<Pavo::DisplayObject> canvas = game && game->canvasOver() ? game->canvasOver() : screen->canvas();
    m_panel = screen->CreateGuiEffect(kPanelClip, *canvas);
    if (!m_panel) return;
    const std::string number = std::to_string(trophy);
    SetTitle(*m_panel, "mcGuiTextTitle", "STR_REP_ACHIEVEMENT_NAME_" + number);
    SetTitle(*m_panel, "mcGuiTextTitle02", "STR_REP_ACHIEVEMENT_NAME_" + number);
    if (m_panel->ExistsControl("mcGuiTextInfo"))
        m_panel->SetControlText("mcGuiTextInfo", "STR_REP_ACHIEVEMENT_INFO_" + number);
    if (const auto picture = m_panel->GetControl("mcTrophy")) {
        picture->SetClip("mcGuiTrophy_" + number);
        if (const auto clip = picture->clip()) {
            if (const auto pin = clip->GetLayer("pin")) pin->SetAlpha(0);
        }
    }
    m_panel->CreateNanoEffect("guiFxGlow", "mcFx", 0, 0, false);
    m_panel->SetCallback({this, &Achievements::OnDestroyPanel});
    OnPlayVO();
}

void Achievements::OnPlayVO() {
    SApplication::PlaySound(Pavo::Common::RandomInt(0, 1) == 0 ? Sounds::HANDLE_SND_VO_GAMEPLAY14
                                                               : Sounds::HANDLE_SND_VO_GAMEPLAY15);
}

}  // namespace TrvHidden
