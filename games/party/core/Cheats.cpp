/*
 * Polls the keyboard on each update and turns key changes into shortcuts, player taps and
 * releases, and item gifts. Shortcuts come first, and an update in which one fires skips the
 * player keys. The item keys are read last and on their own, while both a minigame and a party
 * mode manager exist, so one key can do two jobs in the same update.
 */
#include "games/party/core/Cheats.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/SaveManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointers.h"

namespace QEL {
namespace {

using engine::Input;
using engine::Key;

constexpr int kCheatGems = 50;
// The position in this list is the player slot, counted from 0: Digit3 sits at index 2 and taps
// for slot 2.
constexpr std::array kPlayerKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
/// The item that each number key hands out on the board.
constexpr std::array<std::pair<Key, PartyBoard::ItemType>, 5> kItemKeys{{{Key::Digit1, PartyBoard::ItemType::Double},
                                                                         {Key::Digit2, PartyBoard::ItemType::Triple},
                                                                         {Key::Digit3, PartyBoard::ItemType::AllIn},
                                                                         {Key::Digit4, PartyBoard::ItemType::Teleport},
                                                                         {Key::Digit5, PartyBoard::ItemType::Thief}}};

bool TypingInAField() {
    const engine::Ref<engine::SceneObject> selected = engine::Pointers::Selected();
    return selected && selected->GetComponent<engine::InputField>();
}

}  // namespace

void Cheats::OnUpdate() {
    // The selection matters when some key goes down, so a button let go while a text field is
    // selected still gets its release and does not stay held.
    if (Input::AnyKeyDown() && TypingInAField()) return;
    if (!Shortcuts()) {
        for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
            if (Input::KeyDown(kPlayerKeys[i])) EvaluatePress(true, static_cast<int>(i));
            if (Input::KeyUp(kPlayerKeys[i])) EvaluatePress(false, static_cast<int>(i));
        }
    }
    if (BaseMinigame::instance() && PartyBoard::PartyModeManager::instance()) InGameCheats();
}

// At most one shortcut runs per call, the first match in this order. True tells `OnUpdate` to
// leave the player keys alone.
bool Cheats::Shortcuts() {
    if (Input::KeyDown(Key::Digit5)) {
        Pavo::SApplication::toggleCollision();
    } else if (Input::KeyDown(Key::A)) {
        if (Achievements* achievements = Achievements::instance()) achievements->OnCheatCompleted(false);
    } else if (Input::KeyDown(Key::R)) {
        if (SaveManager* save = SaveManager::instance()) save->ResetData();
    } else if (Input::KeyDown(Key::M)) {
        if (SaveManager* save = SaveManager::instance()) {
            Pavo::AppLog::Warn("[CHEAT] Total gems: " +
                               std::to_string(save->AddRegister(SaveManager::REG_GEMS_SAVED, kCheatGems)));
        }
    } else if (Input::KeyDown(Key::D)) {
        const int points = ++Global::Shared().cheatDiceValue;
        Pavo::AppLog::Log("You have " + std::to_string(points) + " dice points");
    } else if (Input::KeyDown(Key::L)) {
        Pavo::AssetBundleManager::LogLoadedBundles();
    } else {
        return false;
    }
    return true;
}

// Acts on changes of state: a press while already held, or a release without a press, does
// nothing. An index outside `m_pressed` is ignored.
void Cheats::EvaluatePress(bool bPressed, int i) {
    if (i < 0 || i >= static_cast<int>(m_pressed.size())) return;
    bool& held = m_pressed[static_cast<std::size_t>(i)];
    BaseMinigame* game = BaseMinigame::instance();
    if (bPressed && !held) {
        // Recorded with or without a running minigame, so the matching release is still recognised
        // later.
        held = true;
        if (game) game->OnInitialPlayerTap(i);
    } else if (!bPressed && held) {
        held = false;
        if (game) game->OnInitialPlayerRelease(i);
    }
}

// The caller must have checked that the `PartyModeManager` exists, since it is dereferenced here
// without a test.
void Cheats::InGameCheats() {
    for (const auto& [key, item] : kItemKeys) {
        if (Input::KeyDown(key)) PartyBoard::PartyModeManager::instance()->GivePlayersItem(item);
    }
}

}  // namespace QEL
