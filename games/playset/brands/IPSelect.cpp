/*
 * Runs a carousel of brand dioramas that the player turns by dragging or by tapping near a screen
 * edge, with a play button that enters the brand in the centre. Creation clones the dioramas and
 * takes up the saved index, start lays them out, and updates read the pointer only while no motion
 * is running. A release starts a turn or snaps the pieces back, through routines that share one
 * counter of running motions. Once the counter is back at zero after a turn, the play button is
 * bound to the new brand. The late update sets layers and background colours from where the centre
 * piece stands.
 */
#include "games/playset/brands/IPSelect.h"

#include <algorithm>
#include <cmath>

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace Playset {
namespace {

/// Seconds of one snap or slide.
constexpr float kSnapLength = 0.2f;
/// The neighbours wait this many carousel units from the centre.
constexpr float kModifyDistanceIp = 2.5f;
/// Pixels of ground beyond the view.
constexpr float kEdgeSize = 200;
/// The first dioramas are laid out this many carousel units apart, before the first turn parks them.
constexpr float kLayoutSpacing = 1.5f;
// Factors on the world position of the screen's corner, not sizes in themselves: with the corner
// at x = -4 the background is 8.4 units wide.
constexpr float kBackgroundWidth = 2.1f, kBackgroundHeight = 1.75f;
constexpr const char* kTopColorPass = "_SplitToningHighlightsColor";
constexpr const char* kBottomColorPass = "_SplitToningShadowsColor";

// Kept outside the component, so that the chosen brand outlasts the selection screen and is there
// when the screen is created again.
struct CarouselState {
    int ipIndex = 0;
};
engine::PerLaunch<CarouselState> carousel;

}  // namespace

// The strings are independent of the C++ member names, so renaming a member must not change its
// string. StartPosition and the two Transitioned flags are left out because they are worked out
// while the carousel runs.
void IPDiorama::Describe(engine::Type<IPDiorama>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_level", &IPDiorama::m_level)
        .Field("m_playsetName", &IPDiorama::m_playsetName)
        .Field("TopColor", &IPDiorama::TopColor)
        .Field("BottomColor", &IPDiorama::BottomColor)
        .Field("ParentPiece", &IPDiorama::ParentPiece)
        .Field("m_groundPiece", &IPDiorama::m_groundPiece)
        .Field("m_ipBGM", &IPDiorama::m_ipBGM)
        .Field("m_enterIPTransition", &IPDiorama::m_enterIPTransition)
        .Field("m_exitIPTransition", &IPDiorama::m_exitIPTransition)
        .Method("EnterIP", &IPDiorama::EnterIP)
        .Method("SetLayering", &IPDiorama::SetLayering)
        .Method("StartTouch", &IPDiorama::StartTouch)
        .Method("OnTransitionEnter", &IPDiorama::OnTransitionEnter)
        .Method("OnTransitionExit", &IPDiorama::OnTransitionExit);
}

void IPDiorama::OnCreate() {
    m_sortingGroup = GetComponent<engine::SortingGroup>();
    if (!m_sortingGroup)
        engine::Log::Error("No Sorting group on the IP Diorama! something went wrong on {}",
                           engine::Strings::Excerpt(name()));
    if (!m_ipBGM)
        engine::Log::Warning("m_ipBGM is missing on {}: the music of the brand before it goes on playing",
                             engine::Strings::Excerpt(name()));
}

// The analytic is sent whether or not there is a loading screen; without one, no scene is loaded.
void IPDiorama::EnterIP() {
    Quillstep::FerritAnalytics::SendPlaysetAnalytic(Shell(), m_playsetName);
    if (const engine::Ref<Quillstep::LoadingScreenSingleton> loading =
            Quillstep::LoadingScreenSingleton::Instance(Shell()))
        loading->LoadNextScene(m_level);
}

void IPDiorama::SetAndPlayBGM(engine::AudioSource& source) {
    if (!m_ipBGM) return;
    source.SetClip(m_ipBGM);
    source.Play();
}

// Only the width changes. The sum is done in pixels and then divided back into units: with 100
// pixels per unit and an edge at -4, it is (200 + 4 * 100 * 2.5) / 100 = 12 units. The absolute
// value is needed because the edge passed in may be negative.
void IPDiorama::UpdateGroundPieceSpriteSplicing(float screenEdge) {
    if (!m_groundPiece || !m_groundPiece->sprite) return;
    const float ppu = m_groundPiece->sprite->pixelsPerUnit;
    m_groundPiece->SetSize(
        {(kEdgeSize + std::abs(screenEdge) * ppu * kModifyDistanceIp) / ppu, m_groundPiece->size().y});
}

void IPDiorama::SetLayering(int order) {
    if (m_sortingGroup) m_sortingGroup->sortingOrder = order;
}

// Records where the piece stood when the press began. Dragging is measured from this position, and
// a release that does not turn the carousel brings the piece back to it.
void IPDiorama::StartTouch() {
    if (ParentPiece) StartPosition = ParentPiece->position();
}

// The event is raised before the flags change, so a listener that reads them still sees the
// previous state.
void IPDiorama::OnTransitionEnter() {
    m_enterIPTransition.Raise();
    TransitionedOut = false;
    TransitionedIn = true;
}

void IPDiorama::OnTransitionExit() {
    m_exitIPTransition.Raise();
    TransitionedOut = true;
    TransitionedIn = false;
}

void IP_Dioramas::Describe(engine::Type<IP_Dioramas>& type) { type.Field("IPDiorama", &IP_Dioramas::IPDiorama); }

// Returns a reference, so callers both read and write the saved index through it. The value may
// not fit the current list, which is why OnCreate clamps it.
int& IPSelect::IP_Index() { return carousel->ipIndex; }

void IPSelect::Describe(engine::Type<IPSelect>& type) {
    type.Base<Quillstep::ShellComponent>()
        .Field("m_tqbScene", &IPSelect::m_tqbScene)
        .Field("m_qbjbScene", &IPSelect::m_qbjbScene)
        .Field("m_dressingRoomScene", &IPSelect::m_dressingRoomScene)
        .Field("m_titleScene", &IPSelect::m_titleScene)
        .Field("m_edgeTapPercentage", &IPSelect::m_edgeTapPercentage)
        .Field("m_snapDistancePercentage", &IPSelect::m_snapDistancePercentage)
        .Field("m_tapMinimum", &IPSelect::m_tapMinimum)
        .Field("m_bgmPlayer", &IPSelect::m_bgmPlayer)
        .Field("m_sfxPlayer", &IPSelect::m_sfxPlayer)
        .Field("m_swapDioramaSFX", &IPSelect::m_swapDioramaSFX)
        .Field("m_mainCamera", &IPSelect::m_mainCamera)
        .Field("m_playButton", &IPSelect::m_playButton)
        .Field("m_ipList", &IPSelect::m_ipList)
        .Field("m_background", &IPSelect::m_background)
        .Field("m_onTransitionEnter", &IPSelect::m_onTransitionEnter)
        .Field("m_onTransitionExit", &IPSelect::m_onTransitionExit)
        .Method("GoToTitleScreen", &IPSelect::GoToTitleScreen)
        .Method("PlayTQB", &IPSelect::PlayTQB)
        .Method("PlayQBJB", &IPSelect::PlayQBJB)
        .Method("PlayDressingRoom", &IPSelect::PlayDressingRoom)
        .Method("StoreCurrentIpIndex", &IPSelect::StoreCurrentIpIndex)
        .Method("HoldingInput", &IPSelect::HoldingInput);
}

// Wraps round: with three dioramas, the one before 0 is 2 and the one after 2 is 0. The list must
// not be empty, since size() - 1 would then wrap to a huge number. With two dioramas, Previous and
// Next give the same index.
std::size_t IPSelect::Previous(std::size_t i) const { return i == 0 ? m_ipDioramas.size() - 1 : i - 1; }

std::size_t IPSelect::Next(std::size_t i) const { return i + 1 >= m_ipDioramas.size() ? 0 : i + 1; }

// The diorama's own event comes first, then the carousel's, which is the one that plays the swap
// sound.
void IPSelect::Enter(std::size_t i) {
    Diorama(i).OnTransitionEnter();
    m_onTransitionEnter.Raise();
}

void IPSelect::Exit(std::size_t i) {
    Diorama(i).OnTransitionExit();
    m_onTransitionExit.Raise();
}

void IPSelect::OnCreate() {
    if (!m_bgmPlayer)
        engine::Log::Error("Missing m_bgmPlayer of type AudioSourceon {}!", engine::Strings::Excerpt(name()));
    // For a camera on the origin this corner has a negative x, and the offsets built from it keep
    // that sign. With x = -4, the next brand waits at -10 and the previous one at +10. Code that
    // needs a distance must take the absolute value, as the drag threshold does.
    const engine::Vec3 corner = m_mainCamera ? m_mainCamera->ScreenToWorldPoint({1, 1, 0}) : engine::Vec3{};
    m_dioramaOffset = corner.x;
    m_screenOffset = {kModifyDistanceIp * corner.x, 0, 0};
    m_dragThreshold = std::abs(corner.x * m_snapDistancePercentage);
    // The corner is negative for a camera on the origin: the background is drawn by the size's length.
    if (m_background)
        m_background->SetSize({std::abs(kBackgroundWidth * corner.x), std::abs(kBackgroundHeight * corner.y)});

    // Grows only for dioramas that are kept, so a skipped entry leaves no gap. With an offset of
    // -4 the pieces stand at 0, -6, -12.
    float x = 0;
    if (m_ipList) {
        for (const engine::Ref<engine::SceneObject>& diorama : m_ipList->IPDiorama) {
            if (!diorama) continue;
            engine::SceneObject& copy = engine::Clone(*diorama, transform());
            const engine::Ref<IPDiorama> brand = copy.GetComponent<IPDiorama>();
            if (!brand) continue;
            if (brand->ParentPiece) brand->ParentPiece->SetPosition({x, 0, 0});
            brand->UpdateGroundPieceSpriteSplicing(m_dioramaOffset);
            m_ipDioramas.push_back(brand);
            x += kLayoutSpacing * m_dioramaOffset;
        }
    }
    // A saved index of 5 with three dioramas becomes 2. The empty case is tested first because the
    // upper bound would be -1, and clamp requires the lower bound not to exceed the upper one.
    if (!m_ipDioramas.empty()) m_currentIPIndex = std::clamp(IP_Index(), 0, static_cast<int>(m_ipDioramas.size()) - 1);
    m_lastIPIndex = m_currentIPIndex;
    if (m_playButton && !m_ipDioramas.empty()) {
        BindPlayButton(static_cast<std::size_t>(m_currentIPIndex));
        m_playButton->onClick.Add(this, &IPSelect::StoreCurrentIpIndex);
    }
    m_framesMouseHasBeenDown = 0;
}

void IPSelect::BindPlayButton(std::size_t i) {
    if (m_playButton) m_playButton->onClick.Add(Diorama(i), &IPDiorama::EnterIP);
}

void IPSelect::UnbindPlayButton(std::size_t i) {
    if (m_playButton) m_playButton->onClick.Remove(Diorama(i), &IPDiorama::EnterIP);
}

void IPSelect::OnStart() {
    if (m_ipDioramas.empty()) return;
    // The pieces are laid out before the first brand is entered, so its listeners find it in the
    // centre.
    LoopAround();
    Enter(static_cast<std::size_t>(m_currentIPIndex));
    // The sound is attached after the first Enter, so the opening brand appears without it and
    // later entries play it.
    if (m_swapDioramaSFX && m_sfxPlayer) {
        m_onTransitionEnter.Add(this, &IPSelect::PlaySwapSound);
    }
    if (m_bgmPlayer) Diorama(static_cast<std::size_t>(m_currentIPIndex)).SetAndPlayBGM(*m_bgmPlayer);
}

void IPSelect::PlaySwapSound() {
    if (m_sfxPlayer) m_sfxPlayer->PlayOneShot(m_swapDioramaSFX);
}

// Puts the current brand in the centre and its two neighbours off to the sides, and switches the
// rest off. The neighbour test comes first, and where both neighbours are the same diorama it goes
// to the next brand's side.
void IPSelect::LoopAround() {
    const std::size_t c = static_cast<std::size_t>(m_currentIPIndex);
    const std::size_t p = Previous(c), q = Next(c);
    for (std::size_t i = 0; i < m_ipDioramas.size(); ++i) {
        IPDiorama& diorama = Diorama(i);
        if (!diorama.ParentPiece) continue;
        engine::Transform& piece = *diorama.ParentPiece;
        if (i == q || i == p) {
            piece.SetPosition(i == q ? m_screenOffset : -m_screenOffset);
            diorama.StartPosition = piece.position();
            piece.object().SetActive(true);
            diorama.SetLayering(i == q ? 0 : 2);
        } else if (i == c) {
            piece.object().SetActive(true);
            piece.SetPosition({});
            diorama.SetLayering(1);
        } else {
            piece.object().SetActive(false);
        }
    }
}

void IPSelect::OnUpdate() {
    // Input is ignored while a piece is still moving, because a drag would set the same positions
    // that the routines are setting.
    if (m_transitoningCount == 0) HandleInput();
}

void IPSelect::HandleInput() {
    // This is the state from the last frame in which input was handled, not necessarily the frame
    // just before, as handling stops during a motion.
    m_mouseButtonStateLastFrame = m_mouseButtonState;
    m_mouseButtonDown = engine::Input::MouseDown(0);
    m_mouseButtonState = engine::Input::MouseHeld(0);
    m_mouseButtonUp = engine::Input::MouseUp(0);

    const engine::Vec2 pointer = engine::Input::MousePosition();
    const float width = static_cast<float>(engine::Screen::Width());
    const float strip = m_edgeTapPercentage * width;
    // The strip at low pixel values turns the carousel forward and the one at high values turns it
    // back. With a width of 1000 and a share of 0.1 they cover 0 to 100 and 900 to 1000, ends
    // excluded.
    m_inRightEdge = 0 < pointer.x && pointer.x < strip;
    m_inLeftEdge = width - strip < pointer.x && pointer.x < width;
    if (m_mainCamera) m_screenPosition = m_mainCamera->ScreenToWorldPoint(pointer.WithZ(m_mainCamera->nearClipPlane));

    // The second condition catches a press that began during a motion and is still held: its down
    // event was missed, but the held state has changed. The drag then starts from where the
    // pointer is now.
    if (m_mouseButtonDown || (m_mouseButtonState != m_mouseButtonStateLastFrame && !m_mouseButtonUp)) StartInput();
    if (m_mouseButtonState) {
        HandlePositions();
    } else if (m_mouseButtonUp) {
        EndInput();
    }
    // Updated last, because EndInput needs the number of frames held before it is cleared. A press
    // held for four frames is a tap when m_tapMinimum is 5.
    m_framesMouseHasBeenDown = m_mouseButtonState ? m_framesMouseHasBeenDown + 1 : 0;
}

void IPSelect::StartInput() {
    m_startTouchPosition = m_screenPosition;
    for (const engine::Ref<IPDiorama>& diorama : m_ipDioramas) diorama->StartTouch();
}

// Positions are worked out from StartPosition each time, not from the last frame, so rounding does
// not build up during a long drag. A single diorama does not follow the pointer.
void IPSelect::HandlePositions() {
    if (m_ipDioramas.size() < 2) return;
    const float d = DragDistance();
    for (const engine::Ref<IPDiorama>& diorama : m_ipDioramas) {
        if (diorama->ParentPiece) diorama->ParentPiece->SetPosition(diorama->StartPosition - engine::Vec3{d, 0, 0});
    }
    const std::size_t c = static_cast<std::size_t>(m_currentIPIndex);
    IPDiorama& current = Diorama(c);
    const float half = std::abs(m_dioramaOffset * 0.5f);
    const float x = current.ParentPiece ? current.ParentPiece->position().x : 0;
    // With an offset of -4 the limit is 2 units either side of the centre. Coming back inside it
    // enters the brand again only if it had been left, so the enter event is not raised on each
    // frame of the drag.
    if (x > half || x < -half) {
        Exit(c);
    } else if (current.TransitionedOut) {
        Enter(c);
    }
}

void IPSelect::EndInput() {
    if (m_ipDioramas.empty()) return;
    const float d = DragDistance();
    const bool tap = m_framesMouseHasBeenDown < m_tapMinimum;
    // The inequality of two booleans is an exclusive or: a turn needs either a long enough drag or
    // a tap in the matching strip, but not both at once.
    if ((d <= -m_dragThreshold) != (m_inRightEdge && tap)) {
        SlideIP(m_screenOffset, true);
    } else if ((d >= m_dragThreshold) != (m_inLeftEdge && tap)) {
        SlideIP(m_screenOffset, false);
    } else {
        const std::size_t c = static_cast<std::size_t>(m_currentIPIndex);
        for (std::size_t i = 0; i < m_ipDioramas.size(); ++i) {
            // Only the centre piece and its neighbours are brought back; the others are switched
            // off.
            if (i != Previous(c) && i != Next(c) && i != c) continue;
            IPDiorama& diorama = Diorama(i);
            if (!diorama.ParentPiece) continue;
            // Raised before the routine starts, because the routine lowers it when it ends. Each
            // start of a snap or slide needs its own increment, or input would open too early.
            ++m_transitoningCount;
            StartRoutine(SnapToPosition(diorama.StartPosition, diorama.ParentPiece));
        }
    }
}

// Sends the old brand out on one side while the new one comes to the centre, and brings in the
// brand after that as the new neighbour. Going forward from 0 among four, brand 1 is centred and
// brand 2 is placed at the offset. The index changes at once, although the pieces are still
// moving.
void IPSelect::SlideIP(engine::Vec3 offset, bool forward) {
    m_calledTransition = true;
    const std::size_t old = static_cast<std::size_t>(m_currentIPIndex);
    Exit(old);
    ++m_transitoningCount;
    StartRoutine(StartSlide(forward ? -offset : offset, Diorama(old).ParentPiece));

    // Kept for the length of the turn: the background follows this brand while it slides out, and
    // StoreCurrentIpIndex saves it.
    m_lastIPIndex = m_currentIPIndex;
    const std::size_t c = forward ? Next(old) : Previous(old);
    m_currentIPIndex = static_cast<int>(c);
    Enter(c);
    ++m_transitoningCount;
    StartRoutine(StartSlide({}, Diorama(c).ParentPiece));
    if (m_bgmPlayer) Diorama(c).SetAndPlayBGM(*m_bgmPlayer);

    const std::size_t opposite = forward ? Next(c) : Previous(c);
    if (const engine::Ref<engine::Transform> piece = Diorama(opposite).ParentPiece) {
        piece->object().SetActive(true);
        piece->SetPosition(forward ? offset : -offset);
    }
    // The button stays disabled until UpdatePlayButton has bound the new brand, so a click during
    // the turn cannot enter either one.
    if (m_playButton) m_playButton->SetInteractable(false);
    UnbindPlayButton(static_cast<std::size_t>(m_lastIPIndex));
    StartRoutine(UpdatePlayButton(opposite, forward ? 1 : -1));
}

// Wraps the snap in a flag that makes UpdateBackground follow the outgoing brand. The counter is
// lowered inside SnapToPosition, so it must not be lowered here as well.
engine::Routine IPSelect::StartSlide(engine::Vec3 target, engine::Ref<engine::Transform> piece) {
    m_slidingToNextIP = true;
    co_await SnapToPosition(target, piece);
    m_slidingToNextIP = false;
}

engine::Routine IPSelect::SnapToPosition(engine::Vec3 target, engine::Ref<engine::Transform> piece) {
    // A diorama without a piece still has to give back its count, or input and the play button
    // would wait for ever.
    if (!piece) {
        --m_transitoningCount;
        co_return;
    }
    const engine::Vec3 from = piece->position();
    float t = 0;
    co_await engine::NextFrame();
    // Moves in a straight line by elapsed time. With frames of 0.06 s the piece is placed at 0,
    // 30, 60 and 90 percent, then t reaches 0.24, passes 0.2 and the piece is set exactly on the
    // target. The piece is tested again on each pass because it may go away between frames; the
    // count is lowered in that case too.
    for (;;) {
        if (!piece) break;
        piece->SetPosition(from + (target - from) * std::clamp(t / kSnapLength, 0.0f, 1.0f));
        t += engine::Time::Delta();
        if (t > kSnapLength) {
            piece->SetPosition(target);
            break;
        }
        co_await engine::NextFrame();
    }
    --m_transitoningCount;
}

// Waits until both slides have ended, then finishes the turn. Going forward from 0 to 1 among
// four, brands 0, 1 and 2 are left alone as the centre and its neighbours, and brand 3 is switched
// off and parked on the side given by the direction.
engine::Routine IPSelect::UpdatePlayButton(std::size_t opposite, int direction) {
    co_await engine::NextFrame();
    while (m_transitoningCount >= 1) co_await engine::NextFrame();
    const std::size_t c = static_cast<std::size_t>(m_currentIPIndex);
    BindPlayButton(c);
    if (m_playButton) m_playButton->SetInteractable(true);
    for (std::size_t i = 0; i < m_ipDioramas.size(); ++i) {
        if (i == c || i == static_cast<std::size_t>(m_lastIPIndex) || i == opposite) continue;
        IPDiorama& diorama = Diorama(i);
        if (!diorama.ParentPiece) continue;
        diorama.ParentPiece->object().SetActive(false);
        diorama.ParentPiece->SetPosition(m_screenOffset * static_cast<float>(direction));
        diorama.StartPosition = diorama.ParentPiece->position();
    }
    // Cleared last; from here on StoreCurrentIpIndex saves the new brand instead of the old one.
    m_calledTransition = false;
}

void IPSelect::StoreCurrentIpIndex() { IP_Index() = m_calledTransition ? m_lastIPIndex : m_currentIPIndex; }

// Shared by the scene buttons below; without a loading screen the request is dropped.
void IPSelect::LoadScene(const std::string& scene) {
    if (const engine::Ref<Quillstep::LoadingScreenSingleton> loading =
            Quillstep::LoadingScreenSingleton::Instance(Shell()))
        loading->LoadNextScene(scene);
}

void IPSelect::GoToTitleScreen() { LoadScene(m_titleScene); }
void IPSelect::PlayTQB() { LoadScene(m_tqbScene); }
void IPSelect::PlayQBJB() { LoadScene(m_qbjbScene); }
void IPSelect::PlayDressingRoom() { LoadScene(m_dressingRoomScene); }

// Runs after the updates, so the colours and layers follow the positions that this frame's drag
// has set.
void IPSelect::OnLateUpdate() { UpdateBackground(); }

void IPSelect::UpdateBackground() {
    if (m_ipDioramas.empty() || !m_background) return;
    // The index already points to the new brand during a slide, so the outgoing one is used until
    // the slide ends. By then the blend has reached the neighbour's colours in full, and changing
    // over to the new brand at the centre shows no jump.
    const std::size_t c = static_cast<std::size_t>(m_slidingToNextIP ? m_lastIPIndex : m_currentIPIndex);
    const std::size_t p = Previous(c), q = Next(c);
    Diorama(p).SetLayering(0);
    Diorama(c).SetLayering(1);
    Diorama(q).SetLayering(2);
    const float x = Diorama(c).ParentPiece ? Diorama(c).ParentPiece->position().x : 0;
    const IPDiorama& n = x > 0 ? Diorama(q) : x < 0 ? Diorama(p) : Diorama(c);
    // The weight is half the distance in offsets, at most 1: with an offset of -4, a piece at x =
    // 4 gives 0.5 and one at x = 8 or beyond gives 1. The zero tests avoid a division by zero and
    // leave the current brand's colours unmixed.
    const float w = x == 0 || m_dioramaOffset == 0 ? 0 : std::min(std::abs(x / m_dioramaOffset) * 0.5f, 1.0f);
    const IPDiorama& current = Diorama(c);
    engine::Material& material = m_background->material();
    material.SetColor(kTopColorPass, current.BottomColor + (n.BottomColor - current.BottomColor) * w);
    material.SetColor(kBottomColorPass, current.TopColor + (n.TopColor - current.TopColor) * w);
}

}  // namespace Playset
