/*
 * Holds the base constructor, which hands a derived game its mini-game, world, HUD and difficulty,
 * and starts nothing by itself.
 */
#include "games/hiddenobject/minigames/TemplateMinigame.h"

#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"

namespace TrvHidden {

TemplateMinigame::TemplateMinigame(MiniGame& minigame, HiddenWorld& world, HudMinigame& hud, int difficulty)
    : m_minigame(minigame), m_hudMinigame(hud), m_world(world), m_difficulty(difficulty) {}

TemplateMinigame::~TemplateMinigame() = default;

}  // namespace TrvHidden
