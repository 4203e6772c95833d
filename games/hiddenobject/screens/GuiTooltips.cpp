/*
 * Scales a bubble up, holds it and scales it down, with one tween at a time. The end of the first
 * tween starts the clock in Update, which calls OnDisappear after kStayMs; the end of the second
 * sets isAwaitingDelete, and from then on the host has to free the bubble. The zone is looked up
 * once, in the constructor.
 */
#include "games/hiddenobject/screens/GuiTooltips.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/level/HiddenInfo.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr int kAppearMs = 300;
constexpr int kDisappearMs = 200;
constexpr float kClipScale = 0.7f;

}  // namespace

int ZoneNumber(std::string_view zone) {
    // The digits are the second and third characters, so a shorter text has none to read and gives
    // 0.
    if (zone.size() < 3) return 0;
    return Common::ParseInt(zone.substr(1, 2));
}

GuiTooltips::GuiTooltips(std::string nameClip, const HiddenInfo* info)
    : SScreen(kClip), m_nameClip(std::move(nameClip)) {
    if (!info) return;
    if (const std::shared_ptr<Slot> slot = info->FindSlotSelected(m_nameClip)) m_zone = ZoneNumber(slot->zone);
}

GuiTooltips::~GuiTooltips() = default;

void GuiTooltips::OnCreate() {
    SScreen::OnCreate();
    if (ExistsControl("mcGuiItem")) {
        const engine::Ref<GuiControl> item = GetControl("mcGuiItem");
        item->SetClip(kLandmarks);
        // The zone number is used directly as the landmark clip's frame.
        if (item->clip()) item->clip()->GotoAndStop(m_zone);
    }
    if (clip()) clip()->SetScale(kClipScale);
}

void GuiTooltips::NewTween(bool appearing) {
    // A new tween lets the shrink begin while the bubble still grows; AddComponents would turn
    // down one that is running.
    OnDestroyTween();
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->OnUpdate = {this, [this](Interpolate& tween) { canvas()->SetScale(tween.values.at("scale")); }};
    m_tween->OnCompleted = {this, [this, appearing](Interpolate&) {
                                if (appearing)
                                    m_activeTooltips = true;
                                else
                                    isAwaitingDelete = true;
                            }};
}

void GuiTooltips::OnAppear() {
    NewTween(true);
    AddComponents(kAppearMs, 0, 1, TweenEasing::BackOut);
}

void GuiTooltips::OnDisappear() {
    // From here the panel no longer asks this bubble to leave, so its shrink is not restarted from
    // full size.
    activeDelete = false;
    // Stops the stay clock, so Update does not call this again during the shrink.
    m_activeTooltips = false;
    NewTween(false);
    AddComponents(kDisappearMs, 1, 0, TweenEasing::BackIn);
}

void GuiTooltips::AddComponents(int timeMs, float from, float to, TweenEasing::FunctionTween easing) {
    if (!m_tween || !m_tween->hasComplete) return;
    m_tween->SetValues(timeMs, 0, {{"scale", from}}, {{"scale", to}}, easing);
    m_tween->Start();
}

void GuiTooltips::OnDestroyTween() {
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
}

void GuiTooltips::Update(float dt) {
    SScreen::Update(dt);
    if (isAwaitingDelete) return;
    if (m_activeTooltips && (m_time += dt) >= kStayMs) {
        m_time = 0;
        OnDisappear();
    }
    if (m_tween) m_tween->Update(dt);
}

void GuiTooltips::Free() {
    OnDestroyTween();
    SScreen::Free();
}

}  // namespace TrvHidden
