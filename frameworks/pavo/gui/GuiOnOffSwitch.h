#pragma once

#include "frameworks/pavo/gui/GuiControl.h"

namespace Pavo {

/// One clip for on and one for off. It begins on; a click changes it, and is then reported.
class GuiOnOffSwitch : public GuiControl {
public:
    /// The values of `state()`.
    static constexpr int ST_ON = 100;
    static constexpr int ST_OFF = 101;

    GuiOnOffSwitch(DisplayObject& container, std::string name);
    GuiOnOffSwitch(DisplayObject& container, std::string name, const std::string& on, const std::string& off);

    void SetOnClip(const std::string& clipName) { Replace(m_animationOn, clipName); }
    void SetOffClip(const std::string& clipName) { Replace(m_animationOff, clipName); }
    // Neither reports anything.
    void SetState(bool stateOn);
    void GotoState(int state);

    void Update(float dt) override;
    void Free() override;

protected:
    engine::Owned<SAnimation> m_animationOn;
    engine::Owned<SAnimation> m_animationOff;

private:
    void Replace(engine::Owned<SAnimation>& animation, const std::string& clipName);
    void ShowState();
    void canvasPressListener(EventData eventData);
};

}  // namespace Pavo
