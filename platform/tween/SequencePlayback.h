#pragma once

#include <vector>

#include "platform/tween/Playback.h"

namespace engine {

/// Plays other playbacks, each from its own start time. Private to this folder.
class SequencePlayback final : public Playback {
public:
    SequencePlayback() { ease = Ease::Linear; }

    void Insert(double time, std::shared_ptr<Playback> step);
    /// Makes room at the beginning.
    void Shift(double seconds);
    void Extend(double seconds);

    double duration() const override { return length; }
    void ForgetStartValues() override;

    double lastStart = 0;  ///< Where the latest appended step begins.

private:
    struct Step {
        double start;
        std::shared_ptr<Playback> playback;
    };

    void Show(double time, int laps, bool quiet) override;
    void RestartLoop() override;
    bool Contains(const Playback& other) const;

    std::vector<Step> steps;  ///< By start time, then in the order added.
    double length = 0;
    double shownTime = kBeforeStart;
};

}  // namespace engine
