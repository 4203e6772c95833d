/*
 * Runs a screen from Build to Free: the root holds the clip, and a popup's root is added under it,
 * so popups form a chain of screens. Updates, pointer events and resolution changes pass down that
 * chain. The state moves between stopped, leaving and ended through the OnStopScreen,
 * OnResumeScreen and OnFinishScreen hooks. ScreenTraits varies many steps by game, above all how
 * popups are hidden, replaced and freed.
 */
#include "frameworks/pavo/screens/SScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/EdgeLayout.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

// A screen's life, popups and events. Its controls are in SScreenControls.cpp, its effects in SScreenEffects.cpp.
namespace Pavo {

using namespace engine;

SScreen::SScreen(std::string clipName) : m_clipName(std::move(clipName)) {}

// Must run after the constructor: during construction, typeid and the virtual OnCreate would still
// see the base class. The root comes first because the clip is added to it, and OnCreate last
// because it may use the controls.
void SScreen::Build() {
    const std::string fullName = ContentNameOf(typeid(*this));
    // Keeps what follows the last dot, so "Game.Menu" gives "Menu". Without a dot, rfind returns
    // npos, and adding 1 wraps to 0, which keeps the whole name.
    m_className = fullName.substr(fullName.rfind('.') + 1);
    CreateRoot();
    CreateClip();
    if (!m_clipName.empty()) ParseControls(*this, m_clipName);
    OnCreate();
}

void SScreen::CreateRoot() {
    const ScreenTraits& traits = ScreenTraits::Current();
    m_canvas = MakeOwned<DisplayObject>(
        "SScreen_" + m_className, traits.layout.centred ? DisplayObject::Style::Plain : DisplayObject::Style::Display);
    RectTransform& rect = gameObject()->rect();
    if (!traits.stretchesRoot) return;
    rect.Stretch();
    gameObject()->SetLayer(Layers::kUi);
}

void SScreen::CreateClip() {
    const ScreenTraits& traits = ScreenTraits::Current();
    if (!m_clipName.empty()) {
        m_clip = traits.usesStandInClips ? SApplication::GetAnimation(m_clipName) : MakeOwned<SAnimation>(m_clipName);
    } else if (traits.blankHasClip) {
        m_clip = MakeOwned<SAnimation>(DisplayTraits::Current().hasEmptyClips ? "" : "Empty");
    }
    // A screen with no clip name may have no clip at all, which is why later methods test m_clip
    // before using it.
    if (!m_clip) return;
    m_canvas->AddChild(*m_clip);
    m_clip->SetScreenLinked(this);
}

void SScreen::Update(float dt) {
    if (m_popup) m_popup->Update(dt);
    // The popup's update may have freed this screen, or let it go along with its holder, so
    // nothing below may run before this check.
    if (!IsHeld()) return;
    if (m_clip) m_clip->Update(dt);
    // By index: a control's report may empty the table.
    for (std::size_t i = 0; i < m_controls.size(); ++i) m_controls.begin()[i].second->Update(dt);
    UpdateEffects(dt);
}

void SScreen::Free() {
    ScreenTraits::Current().freesPopup ? ReleasePopup() : LetPopupsGo();
    FreeEffects();
    RemoveControls();
    // Moved into a local first, so m_clip is already empty while the clip is being freed. The root
    // goes the same way, after everything that stands in it.
    if (const Owned<SAnimation> clip = std::move(m_clip)) clip->Free();
    if (const Owned<DisplayObject> root = std::move(m_canvas)) root->Free();
}

Ref<SceneObject> SScreen::gameObject() const { return m_canvas ? m_canvas->gameObject() : nullptr; }

// The position methods use the root unchecked, so they are valid only between Build and Free.
float SScreen::x() const { return m_canvas->x(); }
float SScreen::y() const { return m_canvas->y(); }
void SScreen::SetX(float value) { m_canvas->SetX(value); }
void SScreen::SetY(float value) { m_canvas->SetY(value); }
void SScreen::SetPosition(float valueX, float valueY) { m_canvas->SetPosition(valueX, valueY); }

void SScreen::SetParent(Ref<SceneObject> parent, bool worldPositionStays) {
    if (m_canvas) m_canvas->SetParent(parent, worldPositionStays);
}

void SScreen::SetAlpha(float alpha) {
    if (const Ref<SceneObject> root = gameObject()) root->GetOrAddComponent<CanvasGroup>().alpha = alpha;
}

void SScreen::SetVisible(bool visible) {
    if (m_clip) m_clip->SetVisible(visible);
}

bool SScreen::IsVisible() const { return m_clip && m_clip->visible(); }

Ref<SScreen> SScreen::AddPopup(Owned<SScreen> popupScreen) {
    // The first choice runs a subclass's override of DropPopup, the second bypasses it.
    ScreenTraits::Current().replacingDropsPopup ? DropPopup() : SScreen::DropPopup();
    // A screen that was freed earlier in this frame has nowhere to show one.
    if (!m_canvas) {
        popupScreen->Free();
        return popupScreen;
    }
    m_popup = std::move(popupScreen);
    m_popup->parentScreen = this;
    m_canvas->AddChild(*m_popup->m_canvas);
    // Only a screen that is itself a popup hides. If A holds B and B opens C, B's clip disappears
    // while A's stays.
    if (parentScreen && ScreenTraits::Current().popupHidesPopup) SetVisible(false);
    SApplication::Info("SScreen::AddPopup(): New popup: [" + engine::Strings::Excerpt(m_popup->m_className) + "].");
    return m_popup;
}

void SScreen::DropPopup() {
    ReleasePopup();
    if (ScreenTraits::Current().popupHidesPopup) SetVisible(true);
}

void SScreen::LetPopupsGo() {
    // The chain stays unfreed, and its scene objects go with this screen's root.
    for (SScreen* popup = m_popup.Get(); popup; popup = popup->m_popup.Get()) popup->m_goneWithHolder = true;
    m_popup.Reset();
}

void SScreen::ReleasePopup() {
    // Emptied before the old popup is freed, so code that runs during its Free finds no popup
    // here. With none held, this does nothing.
    const Owned<SScreen> old = std::move(m_popup);
    if (!old) return;
    old->parentScreen = nullptr;
    if (ScreenTraits::Current().detachesScreens) old->SetParent(nullptr);
    old->Free();
}

void SScreen::OnStopScreen() {
    if (m_clip) m_clip->SetStop(true);
    m_state = ST_MAINFRAME;
}

void SScreen::OnResumeScreen() {
    if (m_clip) m_clip->SetStop(false);
    m_state = ST_TRANSITION_END;
}

void SScreen::OnFinishScreen() {
    // Where finishing only settles, ST_END is not set here: a screen still in ST_INIT comes to
    // rest, and one in any other state keeps it.
    if (!ScreenTraits::Current().finishOnlySettles) {
        m_state = ST_END;
    } else if (m_state == ST_INIT) {
        m_state = ST_MAINFRAME;
    }
}

void SScreen::OnMouseDown(Vec2 position) {
    if (m_popup) m_popup->OnMouseDown(position);
}

void SScreen::OnMouseMove(Vec2 position) {
    if (m_popup) m_popup->OnMouseMove(position);
}

void SScreen::OnMouseUp(Vec2 position) {
    if (m_popup) m_popup->OnMouseUp(position);
}

// True also during a transition, so keys are held back until the screen rests. With a popup the
// result is true whatever the popup answers.
bool SScreen::HandleKeyboardEvents() {
    if (!IsStopped()) return true;
    if (!m_popup) return false;
    m_popup->HandleKeyboardEvents();
    return true;
}

void SScreen::OnChangeResolution(int width, int height) {
    // Comes before the clip check, so the popup hears of the change even where this screen has no
    // clip.
    if (m_popup) m_popup->OnChangeResolution(width, height);
    if (!m_clip) return;
    const EdgeLayout layout = EdgeLayout::Measure();
    for (const auto& [name, control] : m_controls) {
        if (control->isLaidOut()) LayOut(*control, layout, EdgeLayout::Midline::Upper);
    }
}

void SScreen::OnUIPress(GuiControl& control, EventData) { OnClickControl(control); }

void SScreen::OnClickControl(GuiControl& control) { m_lastControlClicked = control.name(); }

}  // namespace Pavo
