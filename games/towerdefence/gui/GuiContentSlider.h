#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "platform/core/Event.h"

namespace Kz9Tower {

/// A row of screens side by side, masked to a rectangle, that a finger swipes left and right. The item at the centre
/// is whole; its neighbours shrink and fade with their distance. A swipe of more than 200 units moves to the nearest
/// item; after every release the row eases for 750 ms until an item stands at the centre. It owns its items.
class ContentSlider : public Pavo::SScreen, public Pavo::InputHandler {
public:
    enum class SliderState { NEUTRAL = 0, SNAP = 1, FREE = 2 };
    static constexpr std::string_view TM_ADJUST = "tm_adjust";
    static constexpr float SNAP_MS = 750;
    static constexpr float SWIPE_TO_MOVE = 200;

    ContentSlider(engine::Vec2 size, std::vector<engine::Owned<Pavo::SScreen>> screens);

    /// `dt` in milliseconds.
    void Update(float dt) override;
    void Free() override;

    void SetIndex(int index);
    /// To the item `offset` along, if there is one; otherwise nothing, and nobody is told.
    void NextItem(int offset);
    void SnapTo(int index);
    void SnapBack();
    int GetIndex() const { return m_currIndex; }
    int Count() const { return static_cast<int>(m_screens.size()); }
    float XOffset() const { return m_xOffset; }
    SliderState State() const { return state; }

    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2, int) override {}
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2 momentum) override;

    float neighborAlphaDelta = 0.4f;
    float neighborScaleDelta = 0.35f;
    int itemDistance = 150;
    engine::Event<int> OnChangeIndex;

protected:
    engine::Ref<Pavo::SScreen> ElementAt(int index) const {
        return m_screens.at(static_cast<std::size_t>(index)).ref();
    }

private:
    void OnCreate() override;
    void OnSnapComplete();
    void PlaceItems();

    engine::Vec2 m_size;
    SliderState state = SliderState::NEUTRAL;
    Pavo::TimerComponent timerComp;
    std::unique_ptr<Pavo::InputControl> m_inputControl;
    std::vector<engine::Owned<Pavo::SScreen>> m_screens;
    float m_oldX = 0;
    float m_xOffset = 0;
    int m_currIndex = 0;
};

/// The slider over items of one kind.
template <class T>
class GuiContentSlider final : public ContentSlider {
public:
    using ContentSlider::ContentSlider;
    engine::Ref<T> GetElementAt(int index) const { return ElementAt(index).template As<T>(); }
};

}  // namespace Kz9Tower
