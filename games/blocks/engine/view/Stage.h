#pragma once

#include <string_view>
#include "games/blocks/engine/board/Cell.h"
#include "platform/particles/ParticleSystem.h"

// Where the board stands in the scene, and the scene's own effects.
namespace BlockBoard {

// The middle of the top-left cell. A cell is one unit wide.
inline constexpr int BOARD_X = -4;
inline constexpr int BOARD_Y = 11;
inline constexpr int BOARD_Z = 17;

constexpr engine::Vec3 WorldOf(int col, int row) {
    return {static_cast<float>(col + BOARD_X), static_cast<float>(BOARD_Y - row), BOARD_Z};
}
constexpr engine::Vec3 WorldOf(Position at) { return WorldOf(at.col, at.row); }

// Each throws if the scene has no active object of that name: such a scene is broken.
engine::SceneObject& SceneObjectNamed(std::string_view name);
engine::ParticleSystem& SceneFx(std::string_view name);

void StopAndClear(engine::ParticleSystem& fx);
void PlayOrClear(engine::ParticleSystem& fx, bool play);
void PlayOrStop(engine::ParticleSystem& fx, bool play);

}  // namespace BlockBoard
