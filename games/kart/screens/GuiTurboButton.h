#pragma once

#include "games/kart/screens/EmbeddedButton.h"

namespace Pavo {
class GuiClip;
}

namespace Zipwick {

/// The race's turbo button: an embedded button whose fill shows the turbo meter in sections. Any press on it reaches
/// the owner as a press of a control named `controlId`, in every state.
///
///     auto turbo = Pavo::MakeScreen<GuiTurboButton>(10, "mcGuiButtonAction1", "mcGuiBtnTurbo", callback);
///     turbo->PlaceIn(hud);
///     turbo->SetFill(0.35f);  // the fourth of its eleven frames
class GuiTurboButton final : public EmbeddedButton {
public:
    GuiTurboButton(int numSections, std::string clipName, std::string controlId, BtnAction pressCallback);

    /// `fraction` from 0 (frame 1) to 1 (the frame after the last section).
    void SetFill(float fraction);
    int FillFrame() const { return fillFrame; }
    /// The frame of the fill clip that shows `fraction` of `numSections`.
    static int FrameFor(int numSections, float fraction);

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

    const int numSections;
    engine::Ref<Pavo::GuiClip> fillClip;
    int fillFrame = 1;
};

}  // namespace Zipwick
