#pragma once

#include "frameworks/pavo/gui/GuiControl.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace Pavo {

/// An empty place in a screen, for a game's own objects. The game updates what it puts there.
///
/// The holder is the control's `clip()`, or a plain object where the game's layout is centred.
class GuiContent : public GuiControl {
public:
    GuiContent(DisplayObject& display, std::string name);

    /// Puts an object into the holder, keeping its local placement.
    void SetParentOf(engine::Ref<engine::SceneObject> obj);

    /// Shows a whole texture in the control's rectangle.
    engine::Image& SetOrvantImage(engine::Texture& tex);
    engine::Ref<engine::Image> GetOrvantImage() const { return orvantImage; }
    void ClearOrvantImage();

    void SetClip(const std::string& clipName) override;
    void Update(float dt) override;
    void Free() override;

protected:
    engine::Ref<engine::SceneObject> m_emptyObject;

private:
    engine::Ref<engine::Image> orvantImage;
};

}  // namespace Pavo
