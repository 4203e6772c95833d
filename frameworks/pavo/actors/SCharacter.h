#pragma once

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

/// A figure with named states, each played by a clip of its own. See also `SActorCharacter`.
///
///     fox->AddState("run", "fox_run");
///     fox->OnEndAnimation = {this, &Chase::OnFoxCycle};
///     fox->GoToState("run");
///
/// The callbacks may change the state. Free the last `clip()` when you drop the character.
class SCharacter : public engine::Object {
public:
    using States = engine::OrderedMap<std::string, std::string>;

    /// Each state's clip becomes a child of `canvas`, at (x, y).
    explicit SCharacter(DisplayObject& canvas, float x = 0, float y = 0) : m_x(x), m_y(y), m_canvas(canvas) {}

    void AddState(const std::string& state, std::string nameClip);
    bool ExistsState(std::string_view state) const { return m_states.contains(state); }
    /// Loops the state's clip from its start, and reports the next frame whatever its number.
    void GoToState(const std::string& state);
    void GoToState(const std::string& state, bool loop);
    void Update(float dt);  ///< In milliseconds.

    const States& states() const { return m_states; }
    const std::string& state() const { return m_state; }
    const std::string& oldState() const { return m_oldState; }
    engine::Ref<DisplayObject> canvas() const { return m_canvas; }
    engine::Ref<SAnimation> clip() const { return m_clip; }  ///< Absent before the first state.

    engine::Callback<std::string> OnEndAnimation;          ///< With the state, as each cycle ends.
    engine::Callback<std::string, int> OnUpdateAnimation;  ///< With the state and each new frame, counted from 0.

protected:
    float m_x;
    float m_y;
    std::string m_state;
    std::string m_oldState;
    States m_states;
    engine::Owned<SAnimation> m_clip;
    engine::Ref<DisplayObject> m_canvas;

private:
    static constexpr int kNoFrame = -1;

    int m_currentFrame = kNoFrame;  ///< The last one reported.
};

}  // namespace Pavo
