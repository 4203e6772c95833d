#pragma once

#include "platform/ui/Button.h"

namespace Pavo {

class SAnimation;

/// A button that shows its state as one of four frames of a clip, or as one of four sprites. It owns neither.
class SButton final : public engine::Button {
public:
    using ButtonCallback = engine::Callback<const engine::PointerEvent&>;

    /// Refused once the button has a clip.
    void SetSpritesAsStates(engine::Ref<engine::Sprite> enabled, engine::Ref<engine::Sprite> over,
                            engine::Ref<engine::Sprite> pressed, engine::Ref<engine::Sprite> disabled);
    /// Moves the clip under the button. Frames count from 1.
    void SetAnimationWithStates(SAnimation& animation, int enabled, int over, int pressed, int disabled);
    void SetStateEnabled(bool enabled);
    void AddClickEvent(engine::Callback<> clickEvent) { onClick.Add(std::move(clickEvent)); }
    /// Drops the listeners and the clip, and locks the button.
    void Free();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

    /// Called in place of the button's own handling, where `DisplayTraits::buttonForwardsPointer` says so.
    ButtonCallback onButtonDown, onButtonUp, onButtonEnter, onButtonExit;

private:
    /// One value for each state that has a look of its own.
    template <class T>
    struct Looks {
        T enabled{}, over{}, pressed{}, disabled{};

        T For(engine::ControlState state) const;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnStateChanged(engine::ControlState state, bool instant) override;
    void HideFace();
    void FitToSprite(engine::ControlState state);

    engine::Ref<engine::Image> face;
    engine::Ref<SAnimation> clip;
    Looks<int> frames;
    bool forwardsPointer = false;
};

}  // namespace Pavo
