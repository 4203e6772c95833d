/*
 * Ties a named layer of a screen to an optional clip, to pointer events and to a canvas group that
 * governs touches and opacity. `SetClip` fills the layer, `SetListeners` then picks the object to
 * listen on, and each event runs a virtual operation that ends in the matching callback.
 * `ControlTraits` decide per game which events are heard and what disabling does. After `Free` the
 * layer and group are null: visibility, opacity and interactivity calls tolerate that, but the
 * position and scale accessors do not.
 */
#include "frameworks/pavo/gui/GuiControl.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/SEventTriggerHandler.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "platform/core/Strings.h"
#include "platform/ui/CanvasGroup.h"

namespace Pavo {
namespace {

using namespace engine;

const ControlTraits& Traits() { return ScreenTraits::Current().controls; }

// With both safe area bits set the value is 3; clearing `H_RELATIVE` (2) leaves 1, so the vertical
// setting survives.
int WithBit(int bits, int bit, bool set) { return set ? bits | bit : bits & ~bit; }

}  // namespace

GuiControl::GuiControl(DisplayObject& canvas, std::string name)
    : m_canvas(canvas), m_renderer(canvas.gameObject()->GetOrAddComponent<CanvasGroup>()), m_name(std::move(name)) {
    // The layer may already have had a canvas group, so its touch settings are put into a known
    // state.
    SetInteractive(true);
}

void GuiControl::Free() {
    // Events stop first, so none can reach the control while its clip and layer are being let go.
    if (const Owned<SEventTriggerHandler> handler = std::move(m_eventHandler)) handler->Free();
    FreeClip(m_clip);
    m_renderer = nullptr;
    m_canvas = nullptr;
}

Ref<SceneObject> GuiControl::gameObject() const { return m_canvas ? m_canvas->gameObject() : nullptr; }

// The layout moves the layer within the screen's clip, whose transform is the layer's parent.
Vec3 GuiControl::LayoutOffsetInWorld() const {
    const Ref<SceneObject> object = gameObject();
    const Ref<Transform> clip = object ? object->transform().parent() : nullptr;
    if (!clip) return Vec3::Zero;
    // Subtracting the transformed origin cancels the clip's position and leaves its scale and
    // rotation. With a clip scaled by 2, an offset of (10, 0) becomes (20, 0) in an unrotated
    // world.
    return clip->TransformPoint({layoutOffset.x, layoutOffset.y, 0}) - clip->TransformPoint(Vec3::Zero);
}

Owned<SAnimation> GuiControl::AddClip(const std::string& clipName) {
    Owned<SAnimation> clip = SApplication::GetAnimation(clipName);
    if (clip) m_canvas->AddChild(*clip);
    return clip;
}

void GuiControl::FreeClip(Owned<SAnimation>& clip) {
    if (const Owned<SAnimation> old = std::move(clip)) old->Free();
}

void GuiControl::SetClip(const std::string& clipName) {
    // The old clip goes before the new one is looked up, so a name that yields no clip leaves the
    // control without one.
    FreeClip(m_clip);
    m_clip = AddClip(clipName);
    if (m_clip && Traits().listensOnCollisions) m_clip->SetRaycastTarget(true);
}

void GuiControl::RemoveChild() { FreeClip(m_clip); }

void GuiControl::SetListeners() {
    // The collision layer belongs to the current clip. After `SetClip` replaces that clip, this
    // must be called again to listen on the new one.
    const Ref<SceneObject> collision = m_clip ? m_clip->GetCollision() : nullptr;
    ListenOn(collision ? *collision : *gameObject());
}

void GuiControl::ListenOn(SceneObject& target) {
    // Without this the earlier object would go on reporting to the control as well.
    if (m_eventHandler) m_eventHandler->Free();
    m_eventHandler = MakeOwned<SEventTriggerHandler>(Ref(target));

    const auto listen = [this](PointerEventType event, void (GuiControl::*operation)(EventData)) {
        // Calling through a member pointer still dispatches virtually, so a derived control's
        // override runs even though the base operation is named here.
        m_eventHandler->AddEventListener(
            event, {this, [this, operation](const PointerEvent& finger) { (this->*operation)(finger); }});
    };
    if (Traits().reports == ControlTraits::Reports::Everything) {
        listen(PointerEventType::PointerDown, &GuiControl::OnStartPress);
        listen(PointerEventType::PointerUp, &GuiControl::OnFinishPress);
    }
    listen(PointerEventType::PointerClick, &GuiControl::OnClick);
    listen(PointerEventType::PointerEnter, &GuiControl::OnOver);
    listen(PointerEventType::PointerExit, &GuiControl::OnOut);
}

void GuiControl::OnClick(EventData eventData) {
    if (Traits().logsClicks) SApplication::Info("OnClick - " + engine::Strings::Excerpt(m_name));
    OnPointerClick(*this, eventData);
}

void GuiControl::SetEnabled(bool enabled) {
    // The base class only records the flag and does not test it in `OnClick`. Where disabled
    // controls keep their touches, a derived class has to check it to refuse a click.
    m_enabled = enabled;
    if (Traits().disabledLetsTouchesThrough) SetInteractive(enabled);
}

void GuiControl::SetInteractive(bool interactive) {
    if (!m_renderer) return;
    m_renderer->blocksRaycasts = interactive;
    if (Traits().listensOnCollisions) m_renderer->interactable = interactive;
}

bool GuiControl::visible() const { return m_canvas && m_canvas->visible(); }

void GuiControl::SetVisible(bool visible) {
    if (m_canvas) m_canvas->SetVisible(visible);
}

void GuiControl::SetAlpha(float alpha) {
    // The group is written only when the value changes, so repeating the same opacity each frame
    // costs nothing there. After `Free` the value is still stored but not applied.
    if (std::exchange(m_alpha, alpha) != alpha && m_renderer) m_renderer->alpha = alpha;
}

float GuiControl::x() const { return m_canvas->x(); }
float GuiControl::y() const { return m_canvas->y(); }
void GuiControl::SetX(float value) { m_canvas->SetX(value); }
void GuiControl::SetY(float value) { m_canvas->SetY(value); }
float GuiControl::scaleX() const { return m_canvas->scaleX(); }
float GuiControl::scaleY() const { return m_canvas->scaleY(); }
void GuiControl::SetScaleX(float value) { m_canvas->SetScaleX(value); }
void GuiControl::SetScaleY(float value) { m_canvas->SetScaleY(value); }
void GuiControl::SetScale(float value) { m_canvas->SetScale(value); }
float GuiControl::GetX() const { return gameObject()->transform().localPosition().x; }
float GuiControl::GetY() const { return gameObject()->transform().localPosition().y; }

void GuiControl::SetIgnoreHorzSafeArea(bool ignore) { ignoreSafeArea = WithBit(ignoreSafeArea, H_RELATIVE, ignore); }
void GuiControl::SetIgnoreVertSafeArea(bool ignore) { ignoreSafeArea = WithBit(ignoreSafeArea, V_RELATIVE, ignore); }

}  // namespace Pavo
