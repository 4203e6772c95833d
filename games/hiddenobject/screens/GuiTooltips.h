#pragma once

#include <string>

#include "frameworks/pavo/screens/SScreen.h"
#include "frameworks/pavo/tween/TweenEasing.h"

namespace Pavo {
class Interpolate;
}

namespace TrvHidden {

class HiddenInfo;

/// A bubble over a strip cell with the landmark of the zone where the cell's thing stands. It pops in, stays two
/// seconds and shrinks; then it waits, `isAwaitingDelete`, for its host to free it.
///
///     tooltip = MakeScreen<GuiTooltips>(nameObject, info);
///     tooltip->OnAppear();
class GuiTooltips final : public Pavo::SScreen {
public:
    static constexpr const char* kClip = "mcGuiHint";
    static constexpr const char* kLandmarks = "gui_hud_hint_landmarks";  ///< A frame for each zone.
    static constexpr float kStayMs = 2000;

    /// `info` tells where the thing stands; without it, or without its slot, the bubble shows no zone.
    GuiTooltips(std::string nameClip, const HiddenInfo* info);
    ~GuiTooltips() override;

    void OnAppear();
    /// Also while it pops in: the shrink starts at once.
    void OnDisappear();
    /// Eases the canvas's scale; does nothing while the current tween is still running.
    void AddComponents(int timeMs, float from, float to, Pavo::TweenEasing::FunctionTween easing);
    void OnDestroyTween();
    void Update(float dt) override;
    void Free() override;

    bool isAwaitingDelete = false;
    bool activeDelete = true;  ///< Until the shrink starts: only such a bubble is asked to leave.

private:
    void OnCreate() override;
    void NewTween(bool appearing);

    bool m_activeTooltips = false;
    std::string m_nameClip;
    int m_zone = 0;
    float m_time = 0;
    engine::Owned<Pavo::Interpolate> m_tween;
};

/// The number of a slot's zone: "Z04" is 4. 0 for a zone that is not written so.
int ZoneNumber(std::string_view zone);

}  // namespace TrvHidden
