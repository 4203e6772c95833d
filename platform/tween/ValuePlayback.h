#pragma once

#include <optional>

#include "platform/tween/Playback.h"

namespace engine {

/// Moves one number, vector or colour. All of them are handled as four components. Private to this folder.
class ValuePlayback final : public Playback {
public:
    ValuePlayback(std::function<Value()> get, std::function<void(const Value&)> set, const Value& goal, float seconds);

    /// Jumps to the goal, to come back to the present value.
    void Reverse();
    void StartFrom(const Value& value);
    void SetRelative(bool value);
    /// A new goal; where it started and how long it takes stay.
    void ChangeEndValue(const Value& value);

    double duration() const override { return seconds; }
    void ForgetStartValues() override;

    bool isShortestTurn = false;
    /// Takes the place of the straight way to the goal: the value for a start value and an eased progress.
    std::function<Vec3(Vec3 start, float progress)> course;

private:
    void Show(double time, int laps, bool quiet) override;
    void FindEnds();
    void JumpToStart();
    void Write(Vec4 value) const;

    std::function<Value()> get;
    std::function<void(const Value&)> set;
    Value::Kind kind;
    Vec4 goal;
    float seconds;
    std::optional<Vec4> fixedStart;
    bool relative = false;
    bool reversed = false;
    bool hasEnds = false;
    Vec4 start, end;
};

}  // namespace engine
