#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "platform/core/Event.h"

namespace TrvHidden {

/// A screen that a slider lays out. It hears how far it is from the current position, in items.
class IContentItem {
public:
    virtual void NeighborAction(float distanceFactor) = 0;

protected:
    ~IContentItem() = default;
};

/// Lays out item screens along one axis inside a rectangular mask, lets a finger drag them, and eases to the
/// nearest item when the finger lifts. Times are milliseconds; distances canvas units.
///
///     auto slider = Pavo::MakeScreen<GuiContentSlider>(1000, 418, cells, GuiContentSlider::Mode::LateralLimited);
///     slider->itemDistance = 108;
///     slider->OnEndSlide.Add(this, &Panel::OnEndSlide);
class GuiContentSlider final : public Pavo::SScreen, public Pavo::InputHandler {
public:
    enum class Mode { Circular, Lateral, LateralLimited };
    enum class SliderState { NEUTRAL, SNAP, FREE };
    static constexpr const char* TM_ADJUST = "tm_adjust";

    GuiContentSlider(float maskWidth, float maskHeight, std::vector<engine::Ref<Pavo::SScreen>> items, Mode mode);

    void Update(float dt) override;
    void Free() override;

    float SnapDuration() const { return snapDuration; }
    void SetSnapDuration(float duration);
    void SetIndex(int index);
    void AddXOffset(float value) { m_xOffset += value; }
    void NextItem(int offset) { SnapTo(m_currIndex + offset); }
    int GetIndex() const { return NormalizedIndex(); }
    void SnapTo(int index);
    void SnapBack();
    float GetPercOffset() const { return m_xOffset / static_cast<float>(itemDistance); }
    int NormalizedIndex() const;
    int GetClosestIndex(float& offset) const;
    bool IsBusy() const { return state != SliderState::NEUTRAL && m_hasSwiped; }
    void SetBlockedByUI(bool blocked) { m_inputControl->ignoreUI = !blocked; }
    void AddUIBlocker(engine::SceneObject& blocker) { m_inputControl->AddUIBlocker(blocker); }
    void AddUIAllower(engine::SceneObject& allower) { m_inputControl->AddUIAllower(allower); }
    engine::Ref<Pavo::SScreen> GetElementAt(int index) const { return m_screens.at(static_cast<std::size_t>(index)); }
    float xOffset() const { return m_xOffset; }

    // The input control's reports, in screen pixels.
    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2 position, int touchId) override;
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2 momentum) override;

    float neighborAlphaDelta = 0.4f;
    float neighborScaleDelta = 0.35f;
    float displayOffset = 0;
    int itemDistance = 150;
    int itemShownMax = 0;
    int neighborDisplayLimit = 0;
    bool TouchEnabled = true;
    SliderState state = SliderState::NEUTRAL;

    engine::Event<int> OnChangeIndex;  ///< With the normalised index.
    engine::Event<> OnStartSlide;
    engine::Event<> OnEndSlide;

private:
    void OnCreate() override;
    void LayOut();
    void Place(Pavo::SScreen& item, float y, float distance);
    float CanvasUnitsPerOwnUnit() const;
    void OnStopFreeMovement();
    void OnSnapComplete();

    float m_maskWidth;
    float m_maskHeight;
    Mode mode;
    std::vector<engine::Ref<Pavo::SScreen>> m_screens;
    std::unique_ptr<Pavo::InputControl> m_inputControl;
    Pavo::TimerComponent timerComp;
    float m_oldX = 0;
    float m_xOffset = 0;
    int m_currIndex = 0;
    bool m_hasSwiped = false;
    float snapDuration = 500;
};

}  // namespace TrvHidden
