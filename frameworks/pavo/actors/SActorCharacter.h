#pragma once

#include <map>

#include "frameworks/pavo/actors/SActor.h"

namespace Pavo {

/// A function that a character calls when its clip passes a frame.
struct FunctionFrame {
    engine::Callback<> ptrFunction;
    int frameTarget = 0;  ///< Counted from 0, which itself is never passed.
};

/// A figure with numbered states, played by an actor, which can call the game at given frames. See also `SCharacter`.
///
///     robot->AddState(ST_PUNCH, "robot_punch", {{{this, &Robot::Hit}, 6}});
///     robot->GotoState(ST_PUNCH, false);
///
/// The callbacks may change the state, or free the character.
class SActorCharacter : public engine::Object {
public:
    static constexpr int kNoState = -1;

    SActorCharacter(float x, float y, engine::Ref<engine::SceneObject> canvas) : m_x(x), m_y(y), m_canvas(canvas) {}

    /// Replaces what the state had before. Functions whose frames one step passes run in the order given.
    void AddState(int idState, std::string idSymbol, std::vector<FunctionFrame> functionsInFrame = {});
    /// A state with the current clip's name keeps that clip. Throws `AssertionFailure` for an unknown state.
    void GotoState(int idState, bool isLoop = true, bool resetAnimation = true);
    void Update(float dt);  ///< In milliseconds.
    void Free();

    int state() const { return m_currentState; }
    const std::map<int, std::string>& States() const { return m_states; }
    std::string GetStateSymbol(int idState) const;                ///< Its clip's name, or "".
    engine::Ref<SActor> actor() const { return m_currentActor; }  ///< Absent before the first state.

    float x() const { return m_x; }
    float y() const { return m_y; }
    void SetX(float value) { SetPosition(value, m_y); }
    void SetY(float value) { SetPosition(m_x, value); }
    void SetPosition(float px, float py);
    /// Shows from the next update on.
    void Rotate(float angleInDegrees);
    void SetFrame(int frame);
    void ChangeCanvas(engine::Ref<engine::SceneObject> canvas);

    engine::Callback<int> OnEndAnimation;  ///< With the state, as each cycle ends.

private:
    void ReplaceActor(const std::string& clipName);
    void CallFunctionsBetween(int after, int upTo);

    int m_currentState = kNoState;
    engine::Owned<SActor> m_currentActor;
    float m_x;
    float m_y;
    std::map<int, std::string> m_states;
    std::map<int, std::vector<FunctionFrame>> m_functions;
    engine::Ref<engine::SceneObject> m_canvas;
    float m_rotation = 0;
    bool m_dirtyRotation = false;
};

}  // namespace Pavo
