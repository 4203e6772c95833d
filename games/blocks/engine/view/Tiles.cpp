/*
 * Gives tiles a counter and, for hazards, a blocked state shown by swapping two particle effects.
 * `OnCreate` finds the children that the other methods use.
 */
#include "games/blocks/engine/view/Tiles.h"

#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Stage.h"
#include "platform/ui/Text.h"

namespace BlockBoard {

using namespace engine;
using Pavo::Common::FindChild;

void CounterTile::OnCreate() {
    fxNormal = FindChild(transform(), "fxNormal")->object().GetComponent<ParticleSystem>();
    text = FindChild(transform(), "CounterCanvas")->Child(0).object().GetComponent<Text>();
    text->object().SetActive(false);
}

void CounterTile::ShowCounter(bool show, int number) {
    text->object().SetActive(show);
    text->text = std::to_string(number);
}

void HazardTile::OnCreate() {
    // The base class finds `fxNormal`, which `SetBlocked` needs.
    CounterTile::OnCreate();
    fxBlocked = FindChild(transform(), "aniFxHazardBlocked")->object().GetComponent<ParticleSystem>();
}

void HazardTile::SetBlocked(bool blocked) {
    // The playing effect serves as the stored state, so the game is told only when a tile becomes
    // blocked, not on every drawing.
    if (blocked == fxBlocked->IsPlaying()) return;
    PlayOrStop(*fxNormal, !blocked);
    PlayOrStop(*fxBlocked, blocked);
    if (blocked) Game::instance()->UpdateHazardBlockState();
}

}  // namespace BlockBoard
