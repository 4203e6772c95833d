#pragma once

#include "frameworks/pavo/gui/GuiControl.h"

namespace Pavo {

/// Shows a clip, which plays while it is visible. Frames count from 1.
class GuiClip : public GuiControl {
public:
    GuiClip(DisplayObject& display, std::string name);

    void GotoAndStop(int frame);
    void GotoAndPlay(int frame, bool loop = true);
    /// `SetClip`, unless that clip is shown already.
    void ChangeChild(const std::string& clipName);

    void SetClip(const std::string& clipName) override;
    void RemoveChild() override;
    void Update(float dt) override;

private:
    std::string m_clipName;
};

}  // namespace Pavo
