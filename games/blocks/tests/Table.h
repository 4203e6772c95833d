#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/blocks/Register.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/tests/Drawing.h"
#include "platform/render/Camera.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace BlockBoard {

inline constexpr engine::Vec2 kReferenceScreen{720, 1280};
/// A phone of 19.5:9, narrower than the standard camera fits.
inline constexpr engine::Vec2 kTallScreen{1080, 2340};

/// The sample on an upright screen, by default of the reference size. At its level 0 no hazard comes by itself.
class Table : public testing::Test {
protected:
    static constexpr Plinkett::SaveObject kVeteran{
        .isTutorialDone = true, .hazardsRegistered = 15, .powerUpsRegistered = 7};

    explicit Table(engine::Vec2 screen = kReferenceScreen) : rig(Plinkett::Register, rig::ScreenOf(screen)) {
        rig.host.landscape = false;
    }

    static Game& game() { return *Game::instance(); }
    static Plinkett::SaveObject Saved() { return Plinkett::SaveManager::Load("blocks/save.dat").value(); }
    static engine::Vec2 PointOf(int col, int row) {
        return engine::Camera::Main()->WorldToScreenPoint(WorldOf(col, row)).xy();
    }

    void Launch(const Plinkett::SaveObject& save = kVeteran) {
        Plinkett::SaveManager::Save(save, "blocks/save.dat");
        rig.Launch("blocks");
    }
    /// Lets the screen come to rest before, and the press take effect after.
    void Press(const std::string& button) {
        rig.RunUntilShown(button);
        rig.RunFor(0.4f);
        rig.Tap(button);
        rig.RunFor(0.25f);
    }
    void Begin(const Plinkett::SaveObject& save = kVeteran) {
        Launch(save);
        Press("mcGuiBtnPlay");
        WaitForPiece();
    }
    void WaitForPiece() {
        rig.RunUntil([] { return Game::instance() && (game().IsInPlay() || game().isOver()); });
    }
    void DismissAdvice() {
        rig.RunFor(1.2f);
        rig.Tap(rig.ScreenPoint(0.5f, 0.3f));
        rig.RunFor(0.2f);
    }

    rig::Rig rig;
};

}  // namespace BlockBoard
