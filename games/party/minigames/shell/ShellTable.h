#pragma once

#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Renderer;
class SceneObject;
}  // namespace engine

namespace QEL::Shell {

class ShellMinigame;

/// One of the four shells: it is lowered over a token and lifted off it in a second, and swaps places with another
/// shell by swinging round it on a half circle. Positions are local to the shells' parent "Elements".
class ShellElement final : public engine::Component {
public:
    static void Describe(engine::Type<ShellElement>& type);

    /// Moves to `height` over the next second.
    void StartLift(float height);
    /// Swings to `destination`; `rotationSign` is -1 or 1, `speed` in radians a second.
    void StartMoving(engine::Vec3 destination, float rotationSign, float speed);
    /// A step of `s` seconds of whatever movement runs.
    void Step(float s);
    /// Plays the shell's "FxGood", moved down from where it stands by `drop`: the height of the shells' parent.
    void PlayGood(float drop);

    bool IsMoving() const { return m_isMoving; }
    bool InTransition() const { return m_onTransition; }
    bool IsDown() const { return m_hiddenToken; }

    int tokenId = -1;  ///< The slot whose token it hides.

private:
    void StepLift(float s);
    void StepSwing(float s);

    engine::Vec3 m_startPos, m_targetPos;
    float m_lerpT = 0;
    bool m_onTransition = false;
    bool m_hiddenToken = false;
    engine::Vec3 m_initPosition, m_destination;
    float m_finalRadius = 0, m_currentAngle = 0, m_currentSpeed = 0, m_rotationSign = 1;
    bool m_moveRight = false;
    bool m_isMoving = false;
};

/// A player's token on the table: a small copy of the player's character on a ring of its colour.
class ShellToken final : public engine::Component {
public:
    static void Describe(engine::Type<ShellToken>& type);

    void SetCharacter(int slot, int charId);
    void Show(bool on);
    void PlayWin();

    engine::Vec3 posOnTable{0, -0.716f, -0.175f};  ///< The height and depth at which tokens stand.
    engine::Vec3 turnRightEuler{0, 0, -23};        ///< Carried so that scenes load; no rule tilts a token.
    engine::Vec3 turnLeftEuler{0, 0, 23};
    int shellIndex = -1;  ///< The shell that hides it.

private:
    engine::Ref<engine::SceneObject> m_char;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::SceneObject> m_circle;
    engine::Ref<engine::SceneObject> m_fx;
};

/// A player's stand, "Player" 1 to 4: the character waits on it, and its arrow points at a table position.
class ShellAvatar final : public engine::Component {
public:
    static void Describe(engine::Type<ShellAvatar>& type);

    void Init(int slot, ShellMinigame& minigame);
    /// The character leaves the stand for the table (false) or comes back to it (true).
    void ShowCharacter(bool shown);
    void ShowArrow(bool shown);
    /// Puts the arrow over table position `index`, at the arrow's own height.
    void PointAt(int index, engine::Vec3 tablePosition);
    void PlayGood();
    float ArrowX() const;

    int currentIndex = 0;  ///< The arrow's table position, 0 to 3.

private:
    int m_playerId = 0;
    engine::Ref<engine::SceneObject> m_avatar;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;  ///< The character's, turned off while it is away.
    engine::Ref<engine::SceneObject> m_arrow;
    engine::Ref<engine::SceneObject> m_arrowPivot;
};

}  // namespace QEL::Shell
