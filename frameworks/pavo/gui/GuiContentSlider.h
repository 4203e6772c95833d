#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/gui/ContentStrip.h"
#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace engine {
class Canvas;
}

namespace Pavo {

/// An item of a content slider: it is told each frame how far it stands from the front.
class IContentItem {
public:
    /// 0 in front; in a lateral slider the distance in items, on a ring 1 - cos of its angle (2 at the back).
    virtual void NeighborAction(float distance) = 0;

protected:
    ~IContentItem() = default;
};

/// A swipe carousel of screens, masked to its view: a finger drags the strip and lets it glide to the nearest item,
/// or the owner steps it. A lateral strip shows the items near the current one; a ring shows them all, the front one
/// drawn over the others. Both wrap round. The arithmetic is `ContentStrip`'s; this screen reads the finger, places
/// its items and tells each how far it stands. The owner keeps and updates the items, and calls `Update` each frame.
/// It follows one finger: making it turns the engine's multi-touch off.
///
///     slider = MakeScreen<GuiContentSlider<Card>>(Vec2{1000, 800}, cards, ContentStrip::Mode::Lateral);
///     slider->strip().OnChangeIndex = {this, &Select::ChangeCard};
class ContentSliderScreen : public SScreen, public InputHandler {
public:
    using Mode = ContentStrip::Mode;

    ContentSliderScreen(engine::Vec2 size, std::vector<engine::Ref<SScreen>> screens, Mode mode);

    /// `dt` in milliseconds.
    void Update(float dt) override;
    void Free() override;

    ContentStrip& strip() { return m_strip; }
    const ContentStrip& strip() const { return m_strip; }
    void SetIndex(int index) { m_strip.SetIndex(index); }
    void NextItem(int offset) { m_strip.NextItem(offset); }
    int GetIndex() const { return m_strip.GetIndex(); }
    float GetPercOffset() const { return m_strip.GetPercOffset(); }
    bool IsBusy() const { return m_strip.IsBusy(); }
    void AddXOffset(float offset) { m_strip.AddXOffset(offset); }

    /// Whether the slider reads the finger itself; without, the owner feeds it.
    bool TouchEnabled = true;
    /// True: a press on the interface counts only where the blockers do not refuse it.
    void SetBlockedByUI(bool blocked);
    void AddUIBlocker(engine::SceneObject& object);

    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2, int) override { m_strip.OnRelease(); }
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2) override { m_strip.OnRelease(); }

protected:
    engine::Ref<SScreen> ElementAt(int index) const { return m_screens.at(static_cast<std::size_t>(index)); }

private:
    void OnCreate() override;
    void PlaceItems();

    engine::Vec2 m_size;
    std::vector<engine::Ref<SScreen>> m_screens;
    std::vector<engine::Ref<engine::Canvas>> m_canvases;  ///< On a ring: one for each item, which sorts it.
    ContentStrip m_strip;
    std::unique_ptr<InputControl> m_inputControl;
};

/// The slider over items of one kind.
template <class T>
class GuiContentSlider final : public ContentSliderScreen {
public:
    GuiContentSlider(engine::Vec2 size, const std::vector<engine::Ref<T>>& screens, Mode mode)
        : ContentSliderScreen(size, {screens.begin(), screens.end()}, mode) {}

    engine::Ref<T> GetElementAt(int index) const { return ElementAt(index).template As<T>(); }
};

}  // namespace Pavo
