#pragma once

#include <cstdint>

#include "platform/flow/GraphTask.h"
#include "platform/ui/Button.h"

namespace Variables {

/// Whether a step of `diff` from `index` stays within the range: what the interval tasks below agree on.
struct IntervalStep {
    std::int32_t min = 0, max = 0, index = 0, diff = 0;

    // In 64 bits: content may put any 32-bit numbers in the slots.
    std::int64_t Forward() const { return static_cast<std::int64_t>(index) + diff; }
    std::int64_t Back() const { return static_cast<std::int64_t>(index) - diff; }
    bool CanGoForward() const { return Forward() <= max; }
    bool CanGoBack() const { return Back() >= min; }
};

/// The common part of the interval tasks: the four slots.
class IntervalTask : public engine::ActionTask {
public:
    static void Describe(engine::Type<IntervalTask>& type);

    engine::GraphValue<std::int32_t> min, max, index, diff;

protected:
    IntervalStep Step() const { return {Read(min), Read(max), Read(index), Read(diff)}; }
};

/// Below `min` it becomes `min`; otherwise above `max` it becomes `max`.
class ClampIntToRange final : public engine::ActionTask {
public:
    static void Describe(engine::Type<ClampIntToRange>& type);

    engine::GraphValue<std::int32_t> integer, min, max;

private:
    void OnExecute() override;
};

/// Wraps round: above `max` it becomes `min`; otherwise below `min` it becomes `max`.
class KeepIntInRange final : public engine::ActionTask {
public:
    static void Describe(engine::Type<KeepIntInRange>& type);

    engine::GraphValue<std::int32_t> target, min, max;

private:
    void OnExecute() override;
};

/// Adds `diff` to `index` when that stays at or below `max`; otherwise leaves it.
class IncrementInterval final : public IntervalTask {
public:
    static void Describe(engine::Type<IncrementInterval>& type) { type.Base<IntervalTask>(); }

private:
    void OnExecute() override;
};

/// Takes `diff` from `index` when that stays at or above `min`; otherwise leaves it.
class DecrementInterval final : public IntervalTask {
public:
    static void Describe(engine::Type<DecrementInterval>& type) { type.Base<IntervalTask>(); }

private:
    void OnExecute() override;
};

/// Lets each button be pressed exactly when a step its way would move `index`.
class SetInteractableFromInterval final : public IntervalTask {
public:
    static void Describe(engine::Type<SetInteractableFromInterval>& type);

    engine::GraphValue<engine::Ref<engine::Button>> leftButton, rightButton;

private:
    void OnExecute() override;
};

}  // namespace Variables
