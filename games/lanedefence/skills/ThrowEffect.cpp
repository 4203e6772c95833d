/*
 * Throws one lassoed enemy onto another, times a special's sequence, and picks the enemies the
 * lasso strikes. The skill aims at the board, adds a throw to the caught enemy and starts it if
 * there is a second one to throw at. The throw then runs by itself, frame by frame, through
 * waiting, rising and falling until it removes itself. Both the throw and the sequence count
 * unscaled time, so they go on while the sequence holds the game's clock at zero.
 */
#include "games/lanedefence/skills/ThrowEffect.h"

#include <algorithm>

#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyStatus.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/skills/Lasso.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

void ThrowEffect::Describe(engine::Type<ThrowEffect>&) {}

void ThrowEffect::Initialize(EnemyActor& target) {
    const engine::Ref<EnemyActor> thrown = GetComponent<EnemyActor>();
    // A boss is never thrown: the component removes itself at once, and nothing after this may
    // touch it.
    if (!thrown || (thrown->enemyData() && thrown->enemyData()->_isBoss)) {
        engine::DestroyNow(*this);
        return;
    }
    thrown->Face(target.direction());
    thrown->StopHop();
    _isLocationChanged = false;
    _target = target;
    _currentTime = 0;
    _delayTime = kDelaySeconds;
    _isActive = false;
    _mode = Mode::Waiting;
    // The height is fixed here, from where the enemy stands now, so the rise heads for one point
    // however long it takes.
    _targetY = transform().position().y + kFlyDistance;
}

void ThrowEffect::OnUpdate() {
    const float step = engine::Time::UnscaledDelta();
    switch (_mode) {
        case Mode::Idle: return;
        case Mode::Waiting:
            _delayTime -= step;
            // The flag makes the lasso appear once, although this condition stays true for the
            // rest of the wait.
            if (_delayTime <= kLassoShownAt && !_isActive) {
                if (const engine::Ref<EnemyLassoed> lasso = GetComponent<EnemyLassoed>()) lasso->Activate();
                _isActive = true;
            }
            if (_delayTime <= 0) _mode = Mode::Rising;
            return;
        case Mode::Rising: Rise(step); return;
        case Mode::Falling: Fall(step); return;
        case Mode::Done: engine::Destroy(*this); return;
    }
}

void ThrowEffect::Rise(float step) {
    _currentTime += step;
    const float progress = _currentTime / kLaunchSeconds;
    const float t = std::clamp(progress, 0.f, 1.f);
    const engine::Vec3 at = transform().position();
    // Each frame covers the fraction t of the distance still left, not of the whole way, so the
    // motion is faster than linear. With frames at 0.25, 0.5 and 0.75 of the time, about 9 percent
    // remains; at 1 it lands exactly on x 0 and the target height.
    transform().SetPosition({at.x + (0 - at.x) * t, at.y + (_targetY - at.y) * t, 0});
    if (progress < 1) return;
    _currentTime = 0;
    _mode = Mode::Falling;
}

void ThrowEffect::Fall(float step) {
    // The goal is read anew each frame, so the fall follows a target whose height changes.
    const engine::Vec3 goal = _target ? _target->transform().position() : transform().position();
    // Only the first frame of a fall drops the lasso and jumps to a point above the target.
    if (!std::exchange(_isLocationChanged, true)) {
        if (const engine::Ref<EnemyLassoed> lasso = GetComponent<EnemyLassoed>()) lasso->Deactivate();
        transform().SetPosition({goal.x, goal.y + kFlyDistance, goal.z});
    }
    _currentTime += step;
    const float progress = _currentTime / kFallSeconds;
    const float t = std::clamp(progress, 0.f, 1.f);
    // Read after the jump, so the first step already starts from above the target.
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + (goal.y - at.y) * t, at.z});
    if (progress < 1) return;
    _currentTime = 0;
    _mode = Mode::Done;
}

void TimeFreezeSequencePlayer::Describe(engine::Type<TimeFreezeSequencePlayer>& type) {
    type.Field("_duration", &TimeFreezeSequencePlayer::_duration)
        .Field("_isTimeFrozenDuringSequence", &TimeFreezeSequencePlayer::_isTimeFrozenDuringSequence)
        .Method("StopSequence", &TimeFreezeSequencePlayer::StopSequence);
}

void TimeFreezeSequencePlayer::PlaySequence(engine::Callback<> onEnd) {
    _isAnimationActive = true;
    _currentDuration = _duration;
    // Kept until the end; a sequence of zero length also ends in an update, not inside this call.
    ended = onEnd;
    if (_isTimeFrozenDuringSequence) engine::Time::SetScale(0);
}

// The end comes on the first frame after the time has run out.
void TimeFreezeSequencePlayer::OnUpdate() {
    // While held, the remaining time stands still and the count later goes on from there.
    if (!_isAnimationActive || held) return;
    if (_currentDuration <= 0) {
        StopSequence();
        return;
    }
    _currentDuration -= engine::Time::UnscaledDelta();
}

void TimeFreezeSequencePlayer::StopSequence() {
    // Clearing the flag first lets the callback run once per play, even if it calls back into this
    // method or a stop follows the natural end.
    if (!std::exchange(_isAnimationActive, false)) return;
    // Calling a local copy keeps the callback intact if it starts another sequence and so replaces
    // the stored one. It runs before the clock is set back to 1.
    const engine::Callback<> call = ended;
    if (call) call();
    if (_isTimeFrozenDuringSequence) engine::Time::SetScale(1);
}

void SkillSpecialOrlaineLassoDance::Describe(engine::Type<SkillSpecialOrlaineLassoDance>&) {}

void SkillSpecialOrlaineLassoDance::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

std::vector<engine::Ref<engine::Component>> SkillSpecialOrlaineLassoDance::PrepareSkillTargets(Direction direction) {
    const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
    if (!_laneSystem || !enemies) return {};
    const std::optional<LassoAim> aim = AimLasso(_laneSystem->board(), direction);
    // Turns a footing into the enemy holding that tile; a missing lane, tile or enemy each gives
    // null.
    const auto holder = [this, &enemies](const Footing& footing) -> EnemyActor* {
        LaneTiles* lane = footing.lane ? _laneSystem->board().LaneOf(*footing.lane) : nullptr;
        const Tile* tile = lane ? lane->GetTile(footing.tile) : nullptr;
        return tile ? enemies->Find(tile->Holder()) : nullptr;
    };
    EnemyActor* caught = aim ? holder(aim->caught) : nullptr;
    // Cleared when nobody is caught, so the target of an earlier aim does not linger.
    _target = caught ? engine::Ref<engine::Transform>(caught->transform()) : engine::Ref<engine::Transform>();
    if (!caught) return {};
    std::vector<engine::Ref<engine::Component>> targets{*caught};
    _throwEffect = caught->object().AddComponent<ThrowEffect>();
    if (EnemyActor* second = aim->thrownAt ? holder(*aim->thrownAt) : nullptr) {
        // This may remove the throw again, as for a boss, yet both enemies are still struck.
        if (_throwEffect) _throwEffect->Initialize(*second);
        targets.emplace_back(*second);
    }
    return targets;
}

}  // namespace Wobbletons
