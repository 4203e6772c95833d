/*
 * Passes frame commands to the control's own clip, runs it only while it is visible, and remembers
 * its name so that asking for the same clip again does not restart it.
 */
#include "frameworks/pavo/gui/GuiClip.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"

namespace Pavo {

GuiClip::GuiClip(DisplayObject& display, std::string name) : GuiControl(display, std::move(name)) {
    type = TYPE_CLIP;
    // Where disabled controls let touches through, a clip starts out disabled, so it does not take
    // touches meant for what lies behind it.
    if (ScreenTraits::Current().controls.disabledLetsTouchesThrough) GuiControl::SetEnabled(false);
}

void GuiClip::GotoAndStop(int frame) {
    if (!m_clip) return SApplication::Warn("GuiClip::GotoAndStop() - animation is null!");
    m_clip->GotoAndStop(frame);
}

void GuiClip::GotoAndPlay(int frame, bool loop) {
    if (!m_clip) return SApplication::Warn("GuiClip::GotoAndPlay() - animation is null!");
    m_clip->GotoAndPlay(frame, loop);
}

void GuiClip::ChangeChild(const std::string& clipName) {
    if (clipName != m_clipName) SetClip(clipName);
}

void GuiClip::SetClip(const std::string& clipName) {
    m_clipName = clipName;
    GuiControl::SetClip(clipName);
}

void GuiClip::RemoveChild() {
    // Otherwise `ChangeChild` with the removed clip's name would find it unchanged and show
    // nothing.
    m_clipName.clear();
    GuiControl::RemoveChild();
}

void GuiClip::Update(float dt) {
    if (m_clip && m_clip->visible()) m_clip->Update(dt);
}

}  // namespace Pavo
