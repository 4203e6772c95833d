/*
 * Polls the keyboard on every update and turns single key presses into debug actions on the level,
 * the mini-game, the save, the sound and the global flags. The checks are separate, so several
 * keys pressed in one frame all act, and a key whose target is not there does nothing.
 */
#include "games/hiddenobject/Cheats.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/level/GameCamera.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/input/Input.h"

namespace TrvHidden {
namespace {

using engine::Input;
using engine::Key;

constexpr float kFullVolume = 1;
constexpr float kHalfVolume = 0.5f;

/// The mini-game while one is open, else the level.
engine::Ref<HiddenGame> CurrentGame() {
    // An open mini-game decides the answer even if its own game is null; the level is not tried
    // then.
    if (const auto miniGame = GuiMiniGame::Instance()) return miniGame->game();
    const auto screen = GuiGame::Instance();
    return screen ? screen->game() : nullptr;
}

}  // namespace

void Cheats::Describe(engine::Type<Cheats>&) {}

void Cheats::OnUpdate() {
    const engine::Ref<GuiGame> screen = GuiGame::Instance();
    // Keys 2 and N act on this game, so they reach an open mini-game, while M, L and T go to the
    // level's screen.
    const engine::Ref<HiddenGame> game = CurrentGame();
    if (Input::KeyDown(Key::Digit1)) Pavo::SApplication::toggleCollision();
    if (Input::KeyDown(Key::Digit2) && game && game->world()) game->world()->onDebugShowCollisionHidden();
    if (Input::KeyDown(Key::N) && game && game->hudGame()) game->hudGame()->OnCheatNextLevel();
    if (Input::KeyDown(Key::E)) Global::Current().cheatForceShowEndGame = true;
    // The loop reads one entry for each country, so MAX_COUNTRIES must not exceed the four keys
    // here. Countries count from 1 and entries from 0: Keypad3 is entry 2 and picks country 3.
    const Key keypad[] = {Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4};
    for (int country = 1; country <= Global::MAX_COUNTRIES; ++country)
        if (Input::KeyDown(keypad[country - 1])) Global::Current().country = country;
    if (Input::KeyDown(Key::M) && screen) screen->OnCreateMiniGame(nullptr);
    if (Input::KeyDown(Key::L) && screen) screen->OnDestroyMiniGame(true);
    if (Input::KeyDown(Key::Space)) {
        SaveManager::SaveNow();
    }
    if (Input::KeyDown(Key::P)) Global::Current().cheatForceClones = Global::NAME_GRUBNIK;
    // Up wins if both arrows go down in the same frame.
    if (Input::KeyDown(Key::Up)) {
        Pavo::SApplication::SetEffectsVolume(kFullVolume);
    } else if (Input::KeyDown(Key::Down)) {
        Pavo::SApplication::SetEffectsVolume(kHalfVolume);
    }
    if (Input::KeyDown(Key::T) && screen && screen->camera()) screen->camera()->GoToItemPosition(0, 0);
}

}  // namespace TrvHidden
