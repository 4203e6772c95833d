/*
 * Passes key input on to the game. Control keys start an event when pressed and end it when
 * released, while the digit keys run developer actions once per press. IsOnlyDownHeld asks for the
 * held state instead and changes nothing.
 */
#include "games/blocks/engine/input/Keyboard.h"

#include "container/Debug.h"
#include "games/blocks/engine/rules/Game.h"
#include "platform/input/Input.h"

namespace BlockBoard {
namespace {

using engine::Input;
using engine::Key;

constexpr int kEnergyGift = 2000;

constexpr std::pair<Key, Game::Event> kControls[] = {
    {Key::Left, Game::MOVE_LEFT}, {Key::A, Game::MOVE_LEFT},    {Key::Right, Game::MOVE_RIGHT},
    {Key::D, Game::MOVE_RIGHT},   {Key::Down, Game::MOVE_DOWN}, {Key::S, Game::MOVE_DOWN},
    {Key::Up, Game::ROTATE_CW},   {Key::W, Game::ROTATE_CW},    {Key::Space, Game::DROP},
};

// Takes a Game only to fit the table of developer keys, and does nothing while there is no save
// manager.
void ResetSave(Game&) {
    if (!Plinkett::SaveManager::instance()) return;
    Debug::Log("RESET DATA");
    Plinkett::SaveManager::instance()->ResetData();
}

// Lambdas without captures convert to plain function pointers, which lets them share a constexpr
// table with ResetSave.
constexpr std::pair<Key, void (*)(Game&)> kDeveloperKeys[] = {
    {Key::Digit1, [](Game& game) { game.OnHideBoard(!game.IsBoardHidden()); }},
    {Key::Digit2, [](Game& game) { game.OnActivatePowerup(Powerup::TANTRUM); }},
    {Key::Digit3, [](Game& game) { game.OnEventStart(Game::DROP_CELLS); }},
    {Key::Digit4, [](Game& game) { game.SetEnergy(game.Energy() + kEnergyGift); }},
    {Key::Digit5, [](Game& game) { game.SpawnHazard(HazardType::MOAR_BLOCKS); }},
    {Key::Digit6, [](Game& game) { game.SpawnHazard(HazardType::HIDE_BLOCKS); }},
    {Key::Digit7, [](Game& game) { game.SpawnHazard(HazardType::INVERT_CONTROLS); }},
    {Key::Digit8, [](Game& game) { game.SpawnHazard(HazardType::INVISIBILITY); }},
    {Key::Digit9, ResetSave},
    {Key::Digit0, [](Game& game) { game.OnNextLevel(); }},
};

}  // namespace

void ProcessKeys(Game& game) {
    for (const auto& [key, event] : kControls) {
        if (Input::KeyDown(key)) game.OnEventStart(event);
    }
    // Ends come after starts, so if a key's press and release are both reported in one call, its
    // event does not stay active.
    for (const auto& [key, event] : kControls) {
        if (Input::KeyUp(key)) game.OnEventEnd(event);
    }
    for (const auto& [key, act] : kDeveloperKeys) {
        if (Input::KeyDown(key)) act(game);
    }
}

bool IsOnlyDownHeld() { return Input::KeyHeld(Key::Down) && !Input::KeyHeld(Key::Left) && !Input::KeyHeld(Key::Right); }

}  // namespace BlockBoard
