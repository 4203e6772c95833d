/*
 * Shows a button as one clip per state and delays the report of a click. A click starts the press
 * clip and a countdown; Update drives both, and they end independently, the clip in OnEndAnimation
 * and the countdown in OnTimerEvent. The on/off button adds a second set of clips and swaps the
 * two sets when it toggles. Update has to be called for either to advance.
 */
#include "frameworks/pavo/gui/GuiButtonState.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/EmptyGraphic.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/ui/CanvasGroup.h"

namespace Pavo {
namespace {

using namespace engine;

const ControlTraits& Traits() { return ScreenTraits::Current().controls; }

}  // namespace

GuiButtonState::GuiButtonState(DisplayObject& display, std::string name, const std::string& clipName)
    : GuiButton(display, std::move(name)), m_delayTime(Traits().clickDelay) {
    type = TYPE_ANI_BUTTON;
    m_clips = CreateClips(clipName, Traits().overClip,
                          DisabledSuffix(clipName, Traits().disabledClip, Traits().disabledFallback));
    // The clips must exist by now, as the hit area takes its size from the normal one.
    CreateHitArea();
    GoToState(STATE_ENABLED);
}

std::string GuiButtonState::DisabledSuffix(const std::string& clipName, const std::string& suffix,
                                           const std::string& fallback) {
    // The fallback is used only if there is one and the first choice does not exist: "_off" gives
    // way to it when "sound_off" is missing. Whether the fallback's own clip exists is not
    // checked.
    return fallback.empty() || SApplication::ExistsAnimation(clipName + suffix) ? suffix : fallback;
}

GuiButtonState::StateClips GuiButtonState::CreateClips(const std::string& clipName, const std::string& overClip,
                                                       const std::string& disabledClip) {
    const std::pair<int, std::string> suffixes[] = {{STATE_ENABLED, "_on"},
                                                    {STATE_OVER, overClip},
                                                    {STATE_OUT, "_out"},
                                                    {STATE_SELECTED, "_press"},
                                                    {STATE_DISABLED, disabledClip}};
    StateClips clips;
    for (const auto& [state, suffix] : suffixes) {
        Owned<SAnimation> clip = AddClip(clipName + suffix);
        // A state without a clip is left out of the map, which is why the other methods look
        // before they play.
        if (!clip) continue;
        clip->SetAnimationCallback({this, &GuiButtonState::OnEndAnimation});
        clip->SetVisible(false);
        CanvasGroup& group = clip->gameObject()->GetOrAddComponent<CanvasGroup>();
        // The clips let the pointer through, so that only the hit area receives it.
        group.blocksRaycasts = false;
        group.interactable = false;
        clips[state] = std::move(clip);
    }
    return clips;
}

void GuiButtonState::FreeClips(StateClips& clips) {
    // The map is emptied first, so nothing that runs during the loop can find a clip already
    // freed.
    for (auto& [state, clip] : std::exchange(clips, {})) clip->Free();
}

void GuiButtonState::CreateHitArea() {
    const auto normal = m_clips.find(STATE_ENABLED);
    // Without a normal clip the area is an empty Rect. The size is set just this once:
    // ChangeStates and ToggleState keep it for their clips.
    const Rect area =
        normal == m_clips.end() ? Rect{} : normal->second->GetCollisionRectangle(DataLayer::kDefaultCollisionName);
    m_canvasButton = gameObject()->AddChild("CanvasButton");
    m_canvasButton->AddComponent<EmptyGraphic>();
    m_canvasButton->rect().SetSizeDelta(area.size());
    ListenOn(*m_canvasButton);
}

void GuiButtonState::ShowCurrentClip() {
    for (const auto& [state, clip] : m_clips) clip->SetVisible(state == m_currentState);
}

void GuiButtonState::GoToState(int state) {
    m_currentState = state;
    ShowCurrentClip();
    // The clip starts over even if the button was in this state already.
    if (m_clips.contains(state)) m_clips.at(state)->GotoAndPlay(1);
}

void GuiButtonState::ChangeStates(const std::string& clipName) {
    FreeClips(m_clips);
    // These suffixes are fixed, unlike those in the constructor, and the disabled look is a second
    // copy of the "_on" clip.
    m_clips = CreateClips(clipName, "_over", "_on");
    GoToState(STATE_ENABLED);
}

void GuiButtonState::SetClip(const std::string& clipName) {
    Traits().extendPlainButtons ? GuiButton::SetClip(clipName) : GuiControl::SetClip(clipName);
}

void GuiButtonState::SetEnabled(bool enabled) {
    if (Traits().extendPlainButtons) {
        GuiButton::SetEnabled(enabled);
    } else {
        // Unlike GuiButton::SetEnabled, this branch leaves m_state alone.
        m_enabled = enabled;
        SetInteractive(enabled);
    }
    GoToState(enabled ? STATE_ENABLED : STATE_DISABLED);
}

void GuiButtonState::Update(float dt) {
    if (m_clips.contains(m_currentState)) m_clips.at(m_currentState)->Update(dt);
    // A time of 0 or less means that no countdown runs, so the event comes once per click. A delay
    // of 200 with steps of 16 runs out in the 13th step, at -8.
    if (m_time <= 0) return;
    m_time -= dt;
    if (m_time <= 0) OnTimerEvent();
}

bool GuiButtonState::TakesClicks() const {
    // Where a click ends with its report, the button refuses further clicks until then, even if
    // the press clip is already over.
    return m_currentState != STATE_SELECTED && !(Traits().clickEndsWithReport && IsReportPending());
}

void GuiButtonState::OnClick(EventData) {
    if (!TakesClicks()) return;
    m_time = m_delayTime;
    GoToState(STATE_SELECTED);
}

void GuiButtonState::OnOver(EventData eventData) { Hover(STATE_OVER, OnPointerOver, eventData); }

void GuiButtonState::OnOut(EventData eventData) { Hover(STATE_OUT, OnPointerOut, eventData); }

void GuiButtonState::Hover(int state, const PointerCallback& report, EventData eventData) {
    // A hover never interrupts the press clip.
    if (m_currentState == STATE_SELECTED || (!m_enabled && !Traits().hoversWhileDisabled)) return;
    // The order decides who has the last word: after an early report, GoToState overrides a state
    // that the listener set. After a late one, the listener's state stays.
    if (Traits().reportsHoverFirst) {
        report(*this, eventData);
        GoToState(state);
    } else {
        GoToState(state);
        report(*this, eventData);
    }
}

void GuiButtonState::OnEndAnimation() {
    if (m_currentState == STATE_SELECTED && stopOnSelected) {
        SetEnabledNoChangeAnim(false);
    } else if (m_currentState == STATE_SELECTED || m_currentState == STATE_OUT) {
        // After a press the button returns to its normal look, even with the pointer still over
        // it. The ends of the other states' clips change nothing.
        GoToState(m_enabled ? STATE_ENABLED : STATE_DISABLED);
    }
}

void GuiButtonState::Free() {
    // Cancels a report that is still pending.
    m_time = -1;
    FreeClips(m_clips);
    Common::DestroyAndNull(m_canvasButton);
    GuiButton::Free();
}

GuiOnOffButtonState::GuiOnOffButtonState(DisplayObject& display, std::string name, const std::string& clipNameOn,
                                         const std::string& clipNameOff)
    : GuiButtonState(display, std::move(name), clipNameOn),
      m_otherClips(CreateClips(clipNameOff, "_over", DisabledSuffix(clipNameOff, "_off", Traits().offSetFallback))) {
    // Replaces the type that the base constructor has set.
    type = TYPE_BUTTON;
}

void GuiOnOffButtonState::ToggleState() {
    // The hiding must come before the swap, because ShowCurrentClip goes through the new set only
    // and would leave an old clip on screen.
    for (const auto& [state, clip] : m_clips) clip->SetVisible(false);
    std::swap(m_clips, m_otherClips);
    // Only the clip of the state shows: the whole face at once would lie five clips over each other until the next
    // change of state.
    ShowCurrentClip();
}

void GuiOnOffButtonState::OnClick(EventData eventData) {
    // Only a click that will be reported may toggle, or the button would contradict its screen. A short press clip can
    // end before the report, and a click then would swallow the one that is pending.
    if (!TakesClicks() || IsReportPending()) return;
    // Toggling first makes the press clip come from the new set.
    if (!Traits().clickEndsWithReport) ToggleState();
    GuiButtonState::OnClick(eventData);
}

void GuiOnOffButtonState::OnTimerEvent() {
    // Here the press clip still came from the old set, and the swap comes just before the base
    // class handles the event.
    if (Traits().clickEndsWithReport) ToggleState();
    GuiButtonState::OnTimerEvent();
}

void GuiOnOffButtonState::Free() {
    // After an odd number of toggles this is the set that the button began with. The base class
    // frees the other.
    FreeClips(m_otherClips);
    GuiButtonState::Free();
}

}  // namespace Pavo
