#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace engine {
class CanvasGroup;
class PointerEvent;
class SceneObject;
}  // namespace engine

namespace Pavo {

class DisplayObject;
class SAnimation;
class SEventTriggerHandler;
class SScreen;

/// The finger behind a control's event. Absent when the control raises the event itself, as after a click's delay.
using EventData = engine::Ref<const engine::PointerEvent>;

/// What takes a token's place in a text: a number or another text.
struct Replacement {
    Replacement(int number) : text(std::to_string(number)) {}
    Replacement(std::string text) : text(std::move(text)) {}
    Replacement(const char* text) : text(text) {}

    std::string text;
};

/// Where a control of a screen laid out sideways stands on a screen held upright, which is taller than it is wide.
struct UprightPlace {
    /// From the middle of the screen's width, and from the height `anchor` (0 the bottom edge, 1 the top), in canvas
    /// units with y up. Absent: the control keeps its place, and the edges it follows.
    std::optional<engine::Vec2> at;
    float anchor = 0.5f;
    float scale = 1;  ///< Grows it evenly, round its own place.
    /// How much more it grows for each width of height that the screen has beyond the squarest upright screen's (3 by
    /// 4), standing that much farther from `pivot` (in the frame of `at`): a group of controls that fills the room
    /// a taller screen leaves, and still fits a squarer one.
    float tallGrowth = 0;
    engine::Vec2 pivot;
};

/// One named layer of a screen's clip. It may show a clip of its own there, and reports pointer events to its screen.
class GuiControl : public engine::Object {
public:
    using PointerCallback = engine::Callback<GuiControl&, EventData>;

    static constexpr std::string_view TYPE_TEXT = "text";
    static constexpr std::string_view TYPE_CLIP = "clip";
    static constexpr std::string_view TYPE_CLIP_MOUSE = "clipmouse";
    static constexpr std::string_view TYPE_BUTTON = "button";
    static constexpr std::string_view TYPE_ANI_BUTTON = "ani_button";
    static constexpr std::string_view TYPE_ON_OFF = "on_off";
    static constexpr std::string_view TYPE_ANI_ON_OFF = "ani_on_off";
    static constexpr std::string_view TYPE_CONTENT = "content";
    static constexpr std::string_view TYPE_CONTAINER = "container";

    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_DISABLED = 2;
    static constexpr int STATE_SELECTED = 3;
    static constexpr int STATE_COMINGSOON = 4;
    static constexpr int STATE_RELEASED = 5;
    static constexpr int STATE_OVER = 6;
    static constexpr int STATE_OUT = 7;

    /// The bits of `ignoreSafeArea`.
    static constexpr int V_RELATIVE = 1;
    static constexpr int H_RELATIVE = 2;

    /// The layer stays the screen's.
    GuiControl(DisplayObject& canvas, std::string name);

    virtual void Update(float /*dt*/) {}
    virtual void Free();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int state() const { return m_state; }
    // These are absent once the control is freed.
    engine::Ref<DisplayObject> canvas() const { return m_canvas; }
    engine::Ref<engine::SceneObject> gameObject() const;
    engine::Ref<SAnimation> clip() const { return m_clip.ref(); }

    /// Replaces the control's own clip.
    virtual void SetClip(const std::string& clipName);
    virtual void RemoveChild();
    /// Listens on the clip's "mcCollision" layer, or else on the control's own.
    void SetListeners();

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// A control that is not interactive lets touches through.
    void SetInteractive(bool interactive);
    virtual bool visible() const;
    virtual void SetVisible(bool visible);
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    // As the layer's display object has them.
    float x() const;
    float y() const;
    void SetX(float value);
    void SetY(float value);
    void AddX(float value) { SetX(x() + value); }
    void AddY(float value) { SetY(y() + value); }
    float scaleX() const;
    float scaleY() const;
    void SetScaleX(float value);
    void SetScaleY(float value);
    void SetScale(float value);
    // The local position, y up in every game.
    float GetX() const;
    float GetY() const;

    bool isRelative() const { return hRelative || vRelative; }
    /// Whether the screen's shape may move or grow it.
    bool isLaidOut() const { return isRelative() || upright.has_value(); }
    bool ignoreHorzSafeArea() const { return ignoreSafeArea & H_RELATIVE; }
    bool ignoreVertSafeArea() const { return ignoreSafeArea & V_RELATIVE; }
    void SetIgnoreHorzSafeArea(bool ignore);
    void SetIgnoreVertSafeArea(bool ignore);

    engine::Ref<SScreen> parentScreen;  ///< For games to set.
    std::string_view type = "UNKNOWN";
    bool hRelative = false;  ///< Follows the nearer of the left and right edges.
    bool vRelative = false;  ///< Follows the nearer of the top and bottom edges.
    int ignoreSafeArea = 0;
    std::optional<UprightPlace> upright;
    engine::Vec2 layoutOffset;  ///< How far the screen's layout moved it last, y up.
    /// `layoutOffset` in the world: for what stands beside the control in the reference layout, to move with it.
    engine::Vec3 LayoutOffsetInWorld() const;

    PointerCallback OnPointerClick;
    PointerCallback OnPointerPress;
    PointerCallback OnPointerOver;
    PointerCallback OnPointerOut;
    PointerCallback OnPointerStartPress;
    PointerCallback OnPointerFinishPress;

protected:
    // Each calls its callback. Overrides change the control's look first.
    virtual void OnClick(EventData eventData);
    virtual void OnPress(EventData eventData) { OnPointerPress(*this, eventData); }
    virtual void OnOver(EventData eventData) { OnPointerOver(*this, eventData); }
    virtual void OnOut(EventData eventData) { OnPointerOut(*this, eventData); }
    virtual void OnStartPress(EventData eventData) { OnPointerStartPress(*this, eventData); }
    virtual void OnFinishPress(EventData eventData) { OnPointerFinishPress(*this, eventData); }

    /// Sends the object's pointer events to the operations above, in place of any earlier object's.
    void ListenOn(engine::SceneObject& target);
    /// A new clip inside the control's layer. Empty in a game that has neither that clip nor a stand-in.
    engine::Owned<SAnimation> AddClip(const std::string& clipName);
    static void FreeClip(engine::Owned<SAnimation>& clip);

    engine::Ref<DisplayObject> m_canvas;
    engine::Owned<SAnimation> m_clip;
    engine::Owned<SEventTriggerHandler> m_eventHandler;
    engine::Ref<engine::CanvasGroup> m_renderer;
    int m_state = STATE_ENABLED;
    bool m_enabled = true;

private:
    std::string m_name;
    float m_alpha = 1;
};

}  // namespace Pavo
