#pragma once

namespace Wobbletons {

/// The clip frame that a play of an attack state has reached: whole frames, counting on through repeats.
int ClipFrame(float normalizedTime, float clipSeconds, float framesPerSecond);

/// Fires an attack clip's attack once a play. A positive frame fires on the first update at or past it, so a slow
/// frame that jumps over it still attacks, also when the same frame carries the state past its end; 0 fires when the
/// state is left; a negative frame never fires.
class AttackFrame {
public:
    void Enter(int attackFrame);
    /// Answers whether the attack fires now.
    bool Update(int clipFrame);
    /// `clipFrame` is the frame that the play had reached as the state was left.
    bool Exit(int clipFrame);

private:
    int frame = -1;
    bool fired = true;
};

}  // namespace Wobbletons
