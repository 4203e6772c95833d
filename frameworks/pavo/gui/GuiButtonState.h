#pragma once

#include "frameworks/pavo/gui/GuiButton.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

/// A button with a clip for each state: its name with "_on", "_over", "_out", "_press" and "_off". A click plays the
/// press clip, which needs two frames or more, and is reported a moment later. Until that clip ends it takes no other.
///
/// It takes touches in a rectangle as large as the normal clip's "mcCollision", centred on its layer.
class GuiButtonState : public GuiButton {
public:
    GuiButtonState(DisplayObject& display, std::string name, const std::string& clipName);

    /// Plays the clip of one of the `STATE_` values from its start. `STATE_SELECTED` is the press.
    void GoToState(int state);
    int currentState() const { return m_currentState; }
    /// Replaces all the clips. The hit area keeps its size.
    void ChangeStates(const std::string& clipName);
    void SetEnabledNoChangeAnim(bool enabled) { GuiButton::SetEnabled(enabled); }

    void SetClip(const std::string& clipName) override;
    void SetEnabled(bool enabled) override;
    void Update(float dt) override;
    void Free() override;

    bool stopOnSelected = false;  ///< The end of the press clip disables the button, and that clip stays.
    float m_delayTime;            ///< Milliseconds from the click to its report.

protected:
    using StateClips = engine::OrderedMap<int, engine::Owned<SAnimation>>;

    /// All hidden.
    StateClips CreateClips(const std::string& clipName, const std::string& overClip, const std::string& disabledClip);
    /// `fallback`, if there is one, stands in for a `suffix` that no clip has.
    static std::string DisabledSuffix(const std::string& clipName, const std::string& suffix,
                                      const std::string& fallback);
    static void FreeClips(StateClips& clips);
    void ShowCurrentClip();
    bool TakesClicks() const;
    bool IsReportPending() const { return m_time > 0; }

    void OnClick(EventData eventData) override;
    void OnOver(EventData eventData) override;
    void OnOut(EventData eventData) override;
    virtual void OnEndAnimation();
    /// Reports the click.
    virtual void OnTimerEvent() { GuiControl::OnClick(nullptr); }

    StateClips m_clips;
    int m_currentState = STATE_ENABLED;

private:
    void CreateHitArea();
    void Hover(int state, const PointerCallback& report, EventData eventData);

    engine::Ref<engine::SceneObject> m_canvasButton;
    float m_time = -1;  ///< Counts down to the report while it is positive.
};

/// A state button with two sets of clips. It begins with the on set, and each reported click changes to the other.
class GuiOnOffButtonState : public GuiButtonState {
public:
    GuiOnOffButtonState(DisplayObject& display, std::string name, const std::string& clipNameOn,
                        const std::string& clipNameOff);

    /// Without a press or a report.
    void ToggleState();
    void Free() override;

protected:
    void OnClick(EventData eventData) override;
    void OnTimerEvent() override;

private:
    StateClips m_otherClips;
};

}  // namespace Pavo
