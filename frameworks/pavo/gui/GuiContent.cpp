/*
 * Sets up a holder inside the control's layer and puts a game's objects, or a clip, into it. The
 * traits of the current screen choose the holder once, in the constructor: a plain object for
 * centred layouts, otherwise an empty clip kept in `m_clip`. The other methods tell the two cases
 * apart by whether `m_emptyObject` is set.
 */
#include "frameworks/pavo/gui/GuiContent.h"

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/ui/Image.h"

namespace Pavo {

using namespace engine;

GuiContent::GuiContent(DisplayObject& display, std::string name) : GuiControl(display, std::move(name)) {
    type = TYPE_CONTENT;
    if (ScreenTraits::Current().layout.centred) {
        m_emptyObject = gameObject()->AddChild("CONTENT_" + this->name());
    } else {
        m_clip = MakeOwned<SAnimation>("CONTENT", ClipOptions{.isEmpty = true});
        display.AddChild(*m_clip);
    }
}

void GuiContent::SetParentOf(Ref<SceneObject> obj) {
    if (!obj) return;
    const Ref<SceneObject> holder = m_emptyObject ? m_emptyObject : m_clip->gameObject();
    obj->transform().SetParent(holder->transform(), Keep::Local);
}

Image& GuiContent::SetOrvantImage(Texture& tex) {
    // The component is made once and reused, so a later call only swaps the sprite. It sits on the
    // control's layer, not in the holder.
    if (!orvantImage) orvantImage = gameObject()->AddComponent<Image>();
    orvantImage->sprite = Sprite::Create(tex);
    return *orvantImage;
}

void GuiContent::ClearOrvantImage() { Destroy(std::exchange(orvantImage, nullptr)); }

void GuiContent::SetClip(const std::string& clipName) {
    GuiControl::SetClip(clipName);
    // The base class adds the clip to the layer itself; this moves it into the plain holder,
    // beside the game's objects.
    if (m_clip && m_emptyObject) m_clip->SetParent(m_emptyObject);
}

void GuiContent::Update(float dt) {
    // A holder that is a clip runs on while the control is hidden.
    if (m_emptyObject && !visible()) return;
    if (m_clip && m_clip->visible()) m_clip->Update(dt);
}

void GuiContent::Free() {
    // The clip may be a child of the holder, so it is freed before the holder is destroyed.
    GuiControl::Free();
    Common::DestroyAndNull(m_emptyObject);
}

}  // namespace Pavo
