#pragma once

#include "frameworks/pavo/tween/Tween.h"

namespace Pavo {

/// Plays tweens on one clock. It lasts as long as the longest of them.
class Timeline final : public Tweenable {
public:
    using ChangueCallback = engine::Callback<Timeline&>;
    using Tweens = std::vector<std::shared_ptr<Tween>>;

    /// Unless it is paused, it runs from the next tick.
    static std::shared_ptr<Timeline> Create(const Tweens& tweens, ChangueCallback onChange = {},
                                            ChangueCallback onEnd = {}, bool loop = false, bool paused = false);

    /// From now on only the timeline moves the tween.
    void AddTween(std::shared_ptr<Tween> tween);
    /// Returns whether it was there. The tween stays where it is.
    bool RemoveTween(const Tween& tween);
    void UpdateDuration();

    bool SetPosition(float value, ActionsMode actionsMode) override;

    const Tweens& tweens() const { return m_tweens; }

private:
    Timeline(ChangueCallback onChange, ChangueCallback onEnd, bool loop, bool paused);

    Tweens m_tweens;
    ChangueCallback m_onChangueCallback;
    ChangueCallback m_onEndCallback;
};

}  // namespace Pavo
