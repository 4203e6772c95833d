#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

/// `Highlighted` is a finger that slid on without pressing; `Selected` is an input field that takes the keys.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class Transition {
    None,
    ColorTint,   ///< Fades the target graphic to the state's colour.
    SpriteSwap,  ///< Overrides the target image's sprite with the state's, where there is one.
    Animation,   ///< Sets the trigger of the state's name ("Pressed") on an animator beside the control.
};

/// A control that shows its state on a target graphic. A subclass that overrides a hook or a handler calls this one's.
class Selectable : public Control,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable() const { return allowed; }
    void SetInteractable(bool value);
    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    ControlState state() const;
    /// The target graphic, if that is an image.
    Ref<Image> image() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Graphic> targetGraphic;  ///< If absent at creation, the graphic on the same object.
    Transition transition = Transition::ColorTint;

    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 1};  ///< Greyed, and as opaque as the control: nothing shows through.
    float fadeDuration = 0.1f;

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;

protected:
    /// Shows a state: whenever it has changed, and with `instant` as the control is enabled.
    virtual void OnStateChanged(ControlState state, bool instant);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    /// A finger that stayed over the control as it was disabled, or came while it was off, told it nothing: it enters
    /// now, through the handler, as it would if the object had come back under it.
    void EnterUnderFingers();
    void Refresh();
    Color TintFor(ControlState state) const;
    Ref<Sprite> SpriteFor(ControlState state) const;

    bool allowed = true;
    std::vector<int> over;  ///< Pointer ids.
    std::vector<int> pressing;
    ControlState shown = ControlState::Normal;
    float fadeLeft = 0;
};

}  // namespace engine
