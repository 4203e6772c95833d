/*
 * Lays a brand's frames out as slots on a strip and slides the strip as the player swipes.
 * SpawnFrames turns identifiers into frames and passes them to loadFramesFromBundle, which fills
 * the slot list. From then on each update in the selfie mode either reads the touch or, while
 * m_isTransitioning is set, glides the strip to the slot at m_IPIndex. A touch is taken up only as
 * it begins; its end starts the glide, through CycleIP if it went far enough.
 */
#include "games/selfie/meme/FrameSelection.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "games/selfie/meme/StickerDrag.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Selectable.h"

namespace Selfie {
namespace {

constexpr int kFrameLayer = 10;

bool InSelfieMode() { return Quillstep::selfieGlobals->currentSelfieMode == Quillstep::SelfieMode::MakeASelfie; }
int CurrentBrand() { return Quillstep::App::Of("ARSelfieApp").currentBrand; }

/// The reference width of the canvas that the object lies on.
float ReferenceWidth(const engine::SceneObject& object) {
    // The search starts at the object itself and takes the nearest scaler upwards. Without one the
    // width is 0, and the slots lie only SPACE_BETWEEN_UI_IMAGES apart.
    for (engine::Ref<engine::Transform> at = object.transform(); at; at = at->parent())
        if (const auto scaler = at->object().GetComponent<engine::CanvasScaler>())
            return scaler->referenceResolution().x;
    return 0;
}

}  // namespace

void FrameInfo::Describe(engine::Type<FrameInfo>& type) {
    type.Field("m_frameSprite", &FrameInfo::m_frameSprite)
        .Field("m_frameUIPrefab", &FrameInfo::m_frameUIPrefab)
        .Field("m_frameScaleRatio", &FrameInfo::m_frameScaleRatio)
        .Field("m_marginFromTop", &FrameInfo::m_marginFromTop)
        .Field("m_goOverride", &FrameInfo::m_goOverride);
}

void FrameSelectionUI::Describe(engine::Type<FrameSelectionUI>& type) {
    type.Field("bottomPanel", &FrameSelectionUI::bottomPanel)
        .Field("m_hudFrameParent", &FrameSelectionUI::m_hudFrameParent)
        .Field("m_camera", &FrameSelectionUI::m_camera)
        .Field("SWIPE_DISTANCE_FRACTION", &FrameSelectionUI::SWIPE_DISTANCE_FRACTION)
        .Field("m_audiosource", &FrameSelectionUI::m_audiosource)
        .Field("m_swipeclip", &FrameSelectionUI::m_swipeclip)
        .Field("m_brandToAnalyticKeywoardScriptableObject",
               &FrameSelectionUI::m_brandToAnalyticKeywoardScriptableObject)
        .Method("SetFramePosition", &FrameSelectionUI::SetFramePosition)
        .Method("ResetFrames", &FrameSelectionUI::ResetFrames)
        .Method("SendFilterAnalytic", &FrameSelectionUI::SendFilterAnalytic);
}

void FrameSelectionUI::loadFramesFromBundle(const std::vector<engine::Ref<FrameInfo>>& frames) {
    if (!InSelfieMode()) return;
    if (!m_hudFrameParent) return Debug::LogError("Trying to spawn UI frames but no parent is specified");
    const std::size_t n = frames.size();
    if (n == 0) return;
    m_frameGameObjects.assign(n + 2, nullptr);
    m_separationUIDistance = ReferenceWidth(*m_hudFrameParent) + SPACE_BETWEEN_UI_IMAGES;
    for (std::size_t i = 0; i < n + 2; ++i) {
        // With three frames the slots hold frames 2, 0, 1, 2, 0.
        const engine::Ref<FrameInfo>& frame = i == 0 ? frames[n - 1] : i == n + 1 ? frames[0] : frames[i - 1];
        // A null frame or one without a template still gets an object, so that slot numbers keep
        // matching the frames.
        engine::SceneObject& slot = frame && frame->m_frameUIPrefab
                                        ? engine::Clone(*frame->m_frameUIPrefab, m_hudFrameParent->transform())
                                        : engine::SceneObject::Create("Camera Frame");
        // Slot 1 must sit at 0, as Advance and OnEnable count from it. A reference width of 1080
        // puts slots 1180 apart: slot 0 at -1180, slot 3 at 2360.
        slot.rect().SetAnchoredPosition({m_separationUIDistance * (static_cast<float>(i) - 1), 0});
        slot.SetLayer(kFrameLayer);
        slot.SetName("Camera Frame: " + std::to_string(i));
        slot.SetActive(false);
        m_frameGameObjects[i] = slot;
    }
}

void FrameSelectionUI::OnEnable() {
    // Slot 1 lies at 0, so the number and the position have to be set back together.
    m_IPIndex = 1;
    SetFramePosition(0);
}

float FrameSelectionUI::FrameParentX() const {
    return m_hudFrameParent ? m_hudFrameParent->rect().anchoredPosition().x : 0;
}

void FrameSelectionUI::SetFramePosition(float x) {
    if (!m_hudFrameParent) return;
    engine::RectTransform& strip = m_hudFrameParent->rect();
    strip.SetAnchoredPosition({x, strip.anchoredPosition().y});
}

void FrameSelectionUI::ResetFrames() {
    if (m_hudFrameParent) m_hudFrameParent->rect().SetAnchoredPosition({0, 0});
}

void FrameSelectionUI::SendFilterAnalytic() {
    if (!m_brandToAnalyticKeywoardScriptableObject) return;
    AnalyticBuilder::SendModeAnalytic(
        m_brandToAnalyticKeywoardScriptableObject.Get(), CurrentBrand(),
        static_cast<AnalyticBuilder::GameMode>(Quillstep::selfieGlobals->currentSelfieMode),
        AnalyticBuilder::SubGameMode::Filters);
}

void FrameSelectionUI::OnUpdate() {
    if (!InSelfieMode() || m_frameGameObjects.empty()) return;
    if (m_isTransitioning) return Advance();
    ReadTouch();
}

// True leaves the touch to the strip. With no bottom panel, or a point that cannot be put in the
// panel's space, nothing more can refuse it.
bool FrameSelectionUI::OnSelector(engine::Vec2 screen) const {
    // A touch that lands on a button or a sticker is theirs, and one on the bottom panel is the panel's.
    for (const engine::PointerHit& hit : engine::Pointers::HitsAt(screen))
        if (hit.object && (hit.object->GetComponentInParent<engine::Selectable>() ||
                           hit.object->GetComponentInParent<DraggedStickerFromOverlayBehavior>()))
            return false;
    // So does one on an interactive object of the 2D world, such as a crown's jewel.
    if (m_camera) {
        const engine::Vec3 world = m_camera->ScreenToWorldPoint({screen.x, screen.y, HUD_PLANE_DISTANCE});
        if (!engine::Physics2D::OverlapPoint({world.x, world.y}).empty()) return false;
    }
    if (!bottomPanel) return true;
    const std::optional<engine::Vec2> point = engine::ScreenSpace::ToLocal(bottomPanel->transform(), screen, nullptr);
    return !point || !bottomPanel->rect().rect().Contains(*point);
}

void FrameSelectionUI::ReadTouch() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // Swipes are measured in the strip's canvas units, as its slots are laid out.
    const float scale = m_hudFrameParent ? m_hudFrameParent->transform().worldScale().x : 1;
    // At a scale of 0.5, pixel 300 is 600 units. A scale of 0 or less counts as 1, which also
    // avoids dividing by zero.
    const float x = touch.position.x / (scale > 0 ? scale : 1);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Decided once, as the touch begins: a drag that later crosses a button goes on, and
            // one that began on a button does not move the strip.
            m_recievingTouchInput = OnSelector(touch.position);
            m_transitionStartX = FrameParentX();
            m_touchStartX = x;
            return;
        case engine::TouchPhase::Moved:
            // Measured from where the touch began, so the strip keeps to the finger. With the
            // strip at -1180 and the finger going from 600 to 400, it moves to -1380.
            if (m_recievingTouchInput) SetFramePosition(m_transitionStartX + (x - m_touchStartX));
            return;
        case engine::TouchPhase::Ended: {
            if (!m_recievingTouchInput) return;
            m_recievingTouchInput = false;
            // Positive when the finger went left, which asks for the next frame.
            const float d = m_touchStartX - x;
            m_centerImageWidth = static_cast<float>(engine::Screen::Width()) / (scale > 0 ? scale : 1);
            // A 1080 pixel screen at scale 0.5 is 2160 units wide, so at the default share a swipe
            // must pass 756.
            if (std::abs(d) > m_centerImageWidth * SWIPE_DISTANCE_FRACTION) return CycleIP(d > 0);
            // Too short a swipe: the index stays, and Advance glides the strip back to the same
            // slot.
            m_isTransitioning = true;
            return;
        }
        default: return;
    }
}

// Switching the slot alone would leave a child that is itself inactive hidden. Only direct
// children are reached; deeper objects keep their own state.
void FrameSelectionUI::SetShownWithChildren(const engine::Ref<engine::SceneObject>& slot, bool shown) {
    if (!slot) return;
    slot->SetActive(shown);
    for (int i = 0; i < slot->transform().ChildCount(); ++i) slot->transform().Child(i).object().SetActive(shown);
}

void FrameSelectionUI::CycleIP(bool isRight) {
    // Two copies and at least one frame make three slots; with fewer, the at() calls below could
    // go out of range.
    if (m_isTransitioning || m_frameGameObjects.size() < 3) return;
    const int n = static_cast<int>(m_frameGameObjects.size()) - 2;
    // Hiding comes before showing: with a single frame both calls reach slot 1, and the other
    // order would leave it hidden.
    SetShownWithChildren(m_frameGameObjects.at(static_cast<std::size_t>(m_IPIndex)), false);
    m_isTransitioning = true;
    m_IPIndex += isRight ? 1 : -1;
    // With three frames, 4 becomes 1 and 0 becomes 3, so the copies in slots 0 and 4 are never
    // selected.
    if (m_IPIndex >= n + 1) m_IPIndex = 1;
    if (m_IPIndex < 1) m_IPIndex = n;
    SetShownWithChildren(m_frameGameObjects.at(static_cast<std::size_t>(m_IPIndex)), true);
    if (m_audiosource && m_swipeclip) m_audiosource->PlayOneShot(m_swipeclip);
}

void FrameSelectionUI::Advance() {
    // The strip moves opposite to the slot's own position: with slots 1180 apart, slot 3 needs the
    // strip at -2360.
    const float target = -m_separationUIDistance * static_cast<float>(m_IPIndex - 1);
    const float x = FrameParentX();
    // Each step covers a share of what is left, so the last few units are jumped; without this the
    // glide could trail on and keep touches from being read.
    if (std::abs(target - x) < SNAP_DISTANCE) {
        SetFramePosition(target);
        m_isTransitioning = false;
        if (m_brandToAnalyticKeywoardScriptableObject)
            AnalyticBuilder::SendModeAnalytic(
                m_brandToAnalyticKeywoardScriptableObject.Get(), CurrentBrand(),
                static_cast<AnalyticBuilder::GameMode>(Quillstep::selfieGlobals->currentSelfieMode),
                AnalyticBuilder::SubGameMode::Frames);
        return;
    }
    // The share is capped at 1, so a long frame lands on the target instead of passing it. At 0.02
    // seconds it is 0.2: 500 units left become 400.
    SetFramePosition(x + (target - x) * engine::Math::Clamp01(engine::Time::Delta() * TRANSITION_LERP_SPEED));
}

void SpawnFrames::Describe(engine::Type<SpawnFrames>& type) {
    type.Field("guids", &SpawnFrames::guids)
        .Field("guidTable", &SpawnFrames::guidTable)
        .Field("frameSelectionControllerSelfie", &SpawnFrames::frameSelectionControllerSelfie)
        .Field("frameSelectionControllerDecoration", &SpawnFrames::frameSelectionControllerDecoration);
}

void SpawnFrames::OnExecute() {
    // A default FrameInfo has no template; placed first, it lands in slot 1, where OnEnable
    // starts. It also keeps the list from being empty when no identifier is found.
    std::vector<engine::Ref<FrameInfo>> frames{engine::Ref(&engine::MakeAsset<FrameInfo>())};
    const engine::Ref<Quillstep::GuidTable> table = Read(guidTable);
    for (const std::string& guid : Read(guids)) {
        const engine::Ref<engine::Object> found = table ? table->GetObjectWithGuid(guid) : nullptr;
        if (!found) {
            Debug::LogErrorFormat("No GUID: {0} for character in spreadsheet!", engine::Strings::Excerpt(guid));
        } else if (const engine::Ref<FrameInfo> frame = found.As<FrameInfo>()) {
            frames.push_back(frame);
        } else {
            Debug::LogErrorFormat("Entry for GUID: {0} is not a FrameInfo!", engine::Strings::Excerpt(guid));
        }
    }
    for (const auto& controller : {Read(frameSelectionControllerSelfie), Read(frameSelectionControllerDecoration)})
        if (controller) controller->loadFramesFromBundle(frames);
    // Identifiers that could not be resolved were logged and left out; the task still succeeds.
    EndAction(true);
}

}  // namespace Selfie
