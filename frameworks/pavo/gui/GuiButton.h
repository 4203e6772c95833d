#pragma once

#include "frameworks/pavo/gui/GuiControl.h"

namespace Pavo {

class SButton;

/// A button on one clip, whose frames 1 to 4 are its looks: normal, over, pressed and disabled.
class GuiButton : public GuiControl {
public:
    using ButtonCallback = engine::Callback<const engine::PointerEvent&>;

    GuiButton(DisplayObject& display, std::string name);

    /// The component that shows the looks. Absent until there is a clip.
    engine::Ref<SButton> Button() const { return m_button; }
    // For games whose `SButton` passes its pointer events on.
    void SetPressedCallback(ButtonCallback callback);
    void SetReleasedCallback(ButtonCallback callback);
    void SetEnterCallback(ButtonCallback callback);
    void SetExitCallback(ButtonCallback callback);

    void SetClip(const std::string& clipName) override;
    void SetEnabled(bool enabled) override;
    void Free() override;

protected:
    engine::Ref<SButton> m_button;
};

}  // namespace Pavo
