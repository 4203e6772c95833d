#pragma once

namespace StageKit {

/// The stage's measures, and a pause that nests: time runs again when every `Pause` has had its `Unpause`.
/// It is apart from the pause screen's, which is `MainBase::PAUSED`.
struct ConstantsApp {
    static constexpr float STAGE_WIDTH = 480;
    static constexpr float STAGE_HEIGHT = 480;
    static constexpr float STAGE_CENTER_X = 240;
    static constexpr float STAGE_CENTER_Y = 240;

    static bool IsPaused();
    static void Pause();
    static void Unpause();
    static void UnpauseImmediate();
};

}  // namespace StageKit
