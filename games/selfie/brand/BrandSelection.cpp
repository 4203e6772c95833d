/*
 * Runs the hub, where the player swipes along a strip of brand tiles and taps the centred one to
 * open the mode menu. IPSelectionUI alternates between reading touches and sliding to the chosen
 * tile, and writes the choice to the shell's currentBrand. ModeSelectMenu hides the strip while it
 * is enabled, then records the chosen mode in selfieGlobals, reports it and loads the next scene.
 * A flag held outside both components decides whether the hub opens with the menu already showing.
 */
#include "games/selfie/brand/BrandSelection.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"

namespace Selfie {
namespace {

constexpr const char* kApp = "ARSelfieApp";

// Read by IPSelectionUI::OnStart to decide whether to open the mode menu straight away. It starts
// false, so the first hub of a launch shows the brand strip unless something sets it earlier.
struct HubMemory {
    bool defaultShowModeMenu = false;
};
engine::PerLaunch<HubMemory> hub;

Quillstep::App& Shell() { return Quillstep::App::Of(kApp); }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void IPImageComponents::Describe(engine::Type<IPImageComponents>& type) {
    type.Field("m_IPImage", &IPImageComponents::m_IPImage)
        .Field("m_gameIcon", &IPImageComponents::m_gameIcon)
        .Field("m_IPSprite", &IPImageComponents::m_IPSprite)
        .Field("m_showGameIcon", &IPImageComponents::m_showGameIcon);
}

// Stores the sprite even when there is no image to draw it, so the field always holds the last
// sprite set.
void IPImageComponents::SetIPSprite(const engine::Ref<engine::Sprite>& sprite) {
    m_IPSprite = sprite;
    if (m_IPImage) m_IPImage->sprite = sprite;
}

void IPImageComponents::SetShowGameIcon(bool shown) {
    m_showGameIcon = shown;
    if (m_gameIcon) m_gameIcon->SetEnabled(shown);
}

void IPObject::Describe(engine::Type<IPObject>& type) {
    type.Field("m_IPName", &IPObject::m_IPName)
        .Field("m_sprite", &IPObject::m_sprite)
        .Field("m_background", &IPObject::m_background)
        .Field("m_song", &IPObject::m_song)
        .Field("MicrogameGUIDs", &IPObject::MicrogameGUIDs);
}

bool IPSelectionUI::DefaultShowModeMenu() { return hub->defaultShowModeMenu; }
void IPSelectionUI::SetDefaultShowModeMenu(bool shown) { hub->defaultShowModeMenu = shown; }

void IPSelectionUI::Describe(engine::Type<IPSelectionUI>& type) {
    type.Field("m_IPObjects", &IPSelectionUI::m_IPObjects)
        .Field("m_IPImagePrefab", &IPSelectionUI::m_IPImagePrefab)
        .Field("m_spaceBetweenImages", &IPSelectionUI::m_spaceBetweenImages)
        .Field("m_background1", &IPSelectionUI::m_background1)
        .Field("m_background2", &IPSelectionUI::m_background2)
        .Field("m_brandToAnalyticKeywoardScriptableObject", &IPSelectionUI::m_brandToAnalyticKeywoardScriptableObject)
        .Field("m_modeSelectMenu", &IPSelectionUI::m_modeSelectMenu)
        .Field("m_audiosource", &IPSelectionUI::m_audiosource)
        .Field("m_swipeclip", &IPSelectionUI::m_swipeclip)
        .Field("m_musicSource", &IPSelectionUI::m_musicSource)
        .Field("m_maxTouchTime", &IPSelectionUI::m_maxTouchTime)
        .Field("m_maxSwipeDistForTouch", &IPSelectionUI::m_maxSwipeDistForTouch)
        .Method("CycleIP", &IPSelectionUI::CycleIP);
}

// Moves brands the player may not use out of m_IPObjects. A brand unknown to the unlockables
// counts as locked, and a SPRIG profile also loses brands rated CHANNEL. The index advances only
// past kept entries, since erasing pulls the next one into the same slot: in [A, locked B, C], C
// moves to 1 and is checked there.
void IPSelectionUI::RemoveLockedBrands() {
    const Unlockables& unlocks = Unlockables::Current();
    const bool junior = Shell().userProfileMode == Quillstep::BrandGroup::SPRIG;
    for (std::size_t i = 0; i < m_IPObjects.size();) {
        const UnlockBrandID* brand = unlocks.GetBrandWithId(m_IPObjects[i].m_IPName);
        const bool locked = !brand || brand->m_brandUnlockStatus == UnlockStatus::LOCKED ||
                            (junior && brand->m_brandAgeRating == Quillstep::BrandGroup::CHANNEL);
        if (!locked) {
            ++i;
            continue;
        }
        m_lockedIPObjects.push_back(m_IPObjects[i]);
        m_IPObjects.erase(m_IPObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void IPSelectionUI::OnCreate() {
    // Must come before the tiles are made, because a brand and its tile are matched by having the
    // same index in m_IPObjects and m_IPImages.
    RemoveLockedBrands();
    if (!m_IPImagePrefab)
        return Debug::LogError("No brand tile template on " + engine::Strings::Excerpt(object().name()));
    const engine::Ref<engine::RectTransform> tile = m_IPImagePrefab->GetComponent<engine::RectTransform>();
    const engine::Vec2 tileSize = tile ? tile->rect().size() : engine::Vec2{};
    // The distance from one tile's origin to the next, and so the slide for one brand. With tiles
    // 300 wide and a gap of 50 it is 350, which puts tile 2 at x = 700.
    m_seperationDistance = tileSize.x + m_spaceBetweenImages;
    if (!m_brandToAnalyticKeywoardScriptableObject)
        Debug::LogError("No brand keywords on " + engine::Strings::Excerpt(object().name()));
    for (std::size_t i = 0; i < m_IPObjects.size(); ++i) {
        engine::SceneObject& made = engine::Clone(*m_IPImagePrefab, transform());
        if (const auto rect = made.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({m_seperationDistance * static_cast<float>(i), 0});
        if (const auto components = made.GetComponent<IPImageComponents>()) {
            components->SetIPSprite(m_IPObjects[i].m_sprite);
            components->SetShowGameIcon(false);
            const engine::Ref<engine::Sprite>& sprite = m_IPObjects[i].m_sprite;
            if (components->m_IPImage && sprite) {
                components->m_IPImage->rect().SetPivot(sprite->pivot);
                components->m_IPImage->rect().SetAnchoredPosition({0, 0});
            }
        }
        m_IPImages.emplace_back(made);
    }
    // Stores the tap area as a lower corner and a size around the strip's resting point: at (0, 0)
    // with tiles of 300 by 400 it starts at (-150, -200). It has to be taken before OnStart shifts
    // the strip, or it would follow the selected tile's offset.
    const engine::Vec2 at = rect().anchoredPosition();
    m_centerImage = {at.x - tileSize.x / 2, at.y - tileSize.y / 2, tileSize.x, tileSize.y};
}

// Reopens the strip at the brand the shell remembers. If that brand is no longer listed, m_IPIndex
// keeps its value, and currentBrand is then overwritten with the brand actually shown.
void IPSelectionUI::OnStart() {
    if (m_IPObjects.empty()) return;
    for (std::size_t i = 0; i < m_IPObjects.size(); ++i)
        if (static_cast<int>(m_IPObjects[i].m_IPName) == Shell().currentBrand) {
            m_IPIndex = static_cast<int>(i);
            break;
        }
    Shell().currentBrand = static_cast<int>(CurrentIPObject().m_IPName);
    if (const auto animation = m_IPImages.at(static_cast<std::size_t>(m_IPIndex))->GetComponent<IPImageAnimation>())
        animation->SetPopped();
    for (const auto& background : {m_background1, m_background2})
        if (background) background->sprite = CurrentIPObject().m_background;
    // The second background starts fully transparent above the same picture, ready to fade in on
    // the first slide.
    if (m_background2) m_background2->color = {1, 1, 1, 0};
    m_isBackground2Visible = false;
    const engine::Vec2 at = rect().anchoredPosition();
    // The strip moves left by one step per brand, so index 2 with a step of 350 puts it at x =
    // -700 and tile 2 in the centre.
    rect().SetAnchoredPosition({-m_seperationDistance * static_cast<float>(m_IPIndex), at.y});
    PlaySong();
    // The flag is read before it is set. From then on the hub opens with the menu, unless a trip
    // to the gallery scene clears the flag again.
    if (hub->defaultShowModeMenu) SetShown(m_modeSelectMenu, true);
    hub->defaultShowModeMenu = true;
}

void IPSelectionUI::PlaySong() {
    if (!m_musicSource) return;
    m_musicSource->SetClip(CurrentIPObject().m_song);
    m_musicSource->Play();
}

// Touches are not read during a slide, so a finger that lands then never registers its start, and
// its later phases are ignored.
void IPSelectionUI::OnUpdate() {
    if (m_IPObjects.empty()) return;
    if (m_isTransitioning) return Advance();
    ReadTouch();
}

// Converts to the space of the strip's parent, which stays still while the strip is dragged;
// measuring in the strip's own space would make the finger's position shift with it. Falls back to
// the screen point when there is no parent or no conversion.
engine::Vec2 IPSelectionUI::TouchPoint(engine::Vec2 screen) const {
    const engine::Ref<engine::Transform> parent = transform().parent();
    if (!parent) return screen;
    return engine::ScreenSpace::ToLocal(*parent, screen, nullptr).value_or(screen);
}

// The edges are excluded, so an area of zero size contains no point.
bool IPSelectionUI::InCentre(engine::Vec2 point) const {
    return point.x > m_centerImage.x && point.x < m_centerImage.x + m_centerImage.width && point.y > m_centerImage.y &&
           point.y < m_centerImage.y + m_centerImage.height;
}

void IPSelectionUI::ReadTouch() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const engine::Vec2 point = TouchPoint(touch.position);
    const int last = static_cast<int>(m_IPObjects.size()) - 1;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // The strip's position before the drag, from which the drag is measured and to which a
            // failed swipe returns.
            m_transitionStartX = rect().anchoredPosition().x;
            m_recievingTouchInput = true;
            m_touchStartPosition = point;
            m_touchStartTime = engine::Time::Now();
            m_touchingCenterImage = InCentre(point);
            return;
        case engine::TouchPhase::Moved: {
            if (!m_recievingTouchInput) return;
            // Positive when the finger has moved left, which is towards the next brand.
            const float d = m_touchStartPosition.x - point.x;
            // At the ends the strip follows the finger only towards a neighbour: the first brand
            // drags left, the last drags right. With a single brand both end cases apply, so it
            // drags either way and returns on release.
            const bool inside = m_IPIndex > 0 && m_IPIndex < last;
            if (inside || (d <= 0 && m_IPIndex == last) || (d >= 0 && m_IPIndex == 0))
                rect().SetAnchoredPosition({m_transitionStartX - d, rect().anchoredPosition().y});
            return;
        }
        case engine::TouchPhase::Ended: {
            if (!m_recievingTouchInput) return;
            const float d = m_touchStartPosition.x - point.x;
            // A tap must start and end on the centre tile, be short and hardly move; failing one
            // of these, the touch can still count as a swipe.
            if (m_touchingCenterImage && InCentre(point) && engine::Time::Now() - m_touchStartTime < m_maxTouchTime &&
                std::abs(d) < m_maxSwipeDistForTouch)
                OnTapped();
            m_recievingTouchInput = m_touchingCenterImage = false;
            // The swipe threshold scales with the tile: a fraction of 0.2 on a tile 300 wide would
            // ask for more than 60 units of travel.
            const float swipe = SWIPE_DISTANCE_FRACTION * m_centerImage.width;
            if (std::abs(d) > swipe && d > 0) CycleIP(true);
            if (std::abs(d) > swipe && d <= 0 && m_IPIndex > 0) CycleIP(false);
            // A swipe that goes nowhere (past the only brand, say) lets the strip slide back.
            if (!m_isTransitioning) rect().SetAnchoredPosition({m_transitionStartX, rect().anchoredPosition().y});
            return;
        }
        default: return;
    }
}

// Reports the brand here because opening the menu is what counts as choosing it; swiping past a
// brand sends no event.
void IPSelectionUI::OnTapped() {
    hub->defaultShowModeMenu = true;
    SetShown(m_modeSelectMenu, true);
    AnalyticBuilder::SendPropertyAnalytic(m_brandToAnalyticKeywoardScriptableObject.Get(), Shell().currentBrand);
}

// Starts a slide but does not move the strip, which Advance does frame by frame. It checks the
// ends and a running slide itself, since it is also registered as a method that can be called by
// name.
void IPSelectionUI::CycleIP(bool isRight) {
    const int last = static_cast<int>(m_IPObjects.size()) - 1;
    if (m_isTransitioning || (isRight && m_IPIndex >= last) || (!isRight && m_IPIndex <= 0)) return;
    m_isTransitioning = true;
    if (const auto animation = m_IPImages.at(static_cast<std::size_t>(m_IPIndex))->GetComponent<IPImageAnimation>())
        animation->Shrink();
    // The outgoing picture goes to the first background while m_IPIndex still names the old brand;
    // the second gets the new picture after the index changes. Swapping these steps would lose the
    // crossfade.
    if (m_background1) m_background1->sprite = CurrentIPObject().m_background;
    m_IPIndex += isRight ? 1 : -1;
    if (m_background2) m_background2->sprite = CurrentIPObject().m_background;
    // Set when the slide starts, not when it ends, so a reader during the slide already sees the
    // new brand.
    Shell().currentBrand = static_cast<int>(CurrentIPObject().m_IPName);
    if (m_audiosource && m_swipeclip) m_audiosource->PlayOneShot(*m_swipeclip);
}

void IPSelectionUI::Advance() {
    const float target = -m_seperationDistance * static_cast<float>(m_IPIndex);
    const engine::Vec2 at = rect().anchoredPosition();
    // Each step covers only part of the remaining distance, so the strip would creep towards the
    // target without landing. Within SNAP_DISTANCE it is placed exactly, the tile pops, touches
    // are read again and the new song starts.
    if (std::abs(target - at.x) < SNAP_DISTANCE) {
        rect().SetAnchoredPosition({target, at.y});
        if (const auto animation = m_IPImages.at(static_cast<std::size_t>(m_IPIndex))->GetComponent<IPImageAnimation>())
            animation->Pop();
        m_isTransitioning = false;
        PlaySong();
        return;
    }
    // The clamp keeps a long frame from overshooting the target. With a factor of 0.1, a strip at
    // 0 heading for -350 moves to -35.
    const float x = at.x + (target - at.x) * engine::Math::Clamp01(engine::Time::Delta() * TRANSITION_LERP_SPEED);
    rect().SetAnchoredPosition({x, at.y});
    // The share of one step still to go. With a step of 350, a target of -700 and x at -420, t is
    // 0.8, so the incoming background has an alpha of 0.2 while m_isBackground2Visible is false.
    const float t = engine::Math::Clamp01(std::abs(-target + x) / m_seperationDistance);
    if (m_background2) m_background2->color = {1, 1, 1, m_isBackground2Visible ? t : 1 - t};
}

void ModeSelectMenu::Describe(engine::Type<ModeSelectMenu>& type) {
    type.Field("m_ipSelectManager", &ModeSelectMenu::m_ipSelectManager)
        .Field("m_topLevelButtons", &ModeSelectMenu::m_topLevelButtons)
        .Field("m_hubTutorialController", &ModeSelectMenu::m_hubTutorialController)
        .Field("m_photoScene", &ModeSelectMenu::m_photoScene)
        .Field("m_galleryScene", &ModeSelectMenu::m_galleryScene)
        .Field("m_brandToAnalyticKeywoardScriptableObject", &ModeSelectMenu::m_brandToAnalyticKeywoardScriptableObject)
        .Field("m_makeAFaceButton", &ModeSelectMenu::m_makeAFaceButton)
        .Field("m_takeASelfieButton", &ModeSelectMenu::m_takeASelfieButton)
        .Method("GoToMakeASelfie", &ModeSelectMenu::GoToMakeASelfie)
        .Method("GoToMakeAMeme", &ModeSelectMenu::GoToMakeAMeme)
        .Method("GoToMakeAScene", &ModeSelectMenu::GoToMakeAScene)
        .Method("GoToMakeAFace", &ModeSelectMenu::GoToMakeAFace)
        .Method("GoToFaceCollection", &ModeSelectMenu::GoToFaceCollection)
        .Method("GoToGalleryScene", &ModeSelectMenu::GoToGalleryScene)
        .Method("GoToPhotoScene", &ModeSelectMenu::GoToPhotoScene)
        .Method("CloseModeSelect", &ModeSelectMenu::CloseModeSelect);
}

// Only reports missing references; OnEnable skips an absent button, and events are still sent
// without a keyword table.
void ModeSelectMenu::OnCreate() {
    if (!m_brandToAnalyticKeywoardScriptableObject)
        Debug::LogError("No brand keywords on " + engine::Strings::Excerpt(object().name()));
    if (!m_makeAFaceButton)
        Debug::LogError("Error in " + engine::Strings::Excerpt(object().name()) +
                        ", Missing reference to m_makeAFaceButton");
    if (!m_takeASelfieButton)
        Debug::LogError("Error in " + engine::Strings::Excerpt(object().name()) +
                        ", Missing reference to m_takeASelfieButton");
}

// Takes over the screen from the strip, and OnDisable gives it back. Camera permission is read on
// each enable, so a change made while the menu was closed shows up when it next opens.
void ModeSelectMenu::OnEnable() {
    if (m_ipSelectManager) m_ipSelectManager->object().SetActive(false);
    SetShown(m_topLevelButtons, false);
    if (m_hubTutorialController) m_hubTutorialController->StopPlayback();
    const bool camera = CheckPlatformPermissions::HasCameraPermissions();
    for (const auto& button : {m_makeAFaceButton, m_takeASelfieButton})
        if (button) button->SetInteractable(camera);
}

void ModeSelectMenu::OnDisable() {
    if (m_ipSelectManager) m_ipSelectManager->object().SetActive(true);
    SetShown(m_topLevelButtons, true);
}

void ModeSelectMenu::Report(AnalyticBuilder::GameMode mode) const {
    AnalyticBuilder::SendModeAnalytic(m_brandToAnalyticKeywoardScriptableObject.Get(), Shell().currentBrand, mode);
}

// Modes and the hub flag are written before the scene is loaded, so the next scene finds them in
// place. This mode also picks the selfie collection for the gallery, while the meme and scene
// modes leave the gallery mode unchanged.
void ModeSelectMenu::GoToMakeASelfie() {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeASelfie;
    Quillstep::selfieGlobals->currentGalleryMode = Quillstep::GalleryMode::SELFIE_COLLECTION;
    IPSelectionUI::SetDefaultShowModeMenu(true);
    Report(AnalyticBuilder::GameMode::Selfie);
    GoToPhotoScene();
}

void ModeSelectMenu::GoToMakeAMeme() {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAMeme;
    IPSelectionUI::SetDefaultShowModeMenu(true);
    Report(AnalyticBuilder::GameMode::Meme);
    GoToPhotoScene();
}

void ModeSelectMenu::GoToMakeAScene() {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAScene;
    IPSelectionUI::SetDefaultShowModeMenu(true);
    Report(AnalyticBuilder::GameMode::Scene);
    GoToPhotoScene();
}

// Goes to the gallery scene's face collection, not to the photo scene as the other three modes do.
void ModeSelectMenu::GoToMakeAFace() {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAFace;
    Report(AnalyticBuilder::GameMode::Face);
    GoToFaceCollection();
}

// Clears the hub flag, so the next hub opens on the brand strip instead of the mode menu.
void ModeSelectMenu::GoToFaceCollection() {
    Quillstep::selfieGlobals->currentGalleryMode = Quillstep::GalleryMode::FACE_COLLECTION;
    IPSelectionUI::SetDefaultShowModeMenu(false);
    Quillstep::LoadNextScene(Shell(), m_galleryScene);
}

// Loads the same scene as the face collection; currentGalleryMode is what tells the two apart.
void ModeSelectMenu::GoToGalleryScene() {
    Quillstep::selfieGlobals->currentGalleryMode = Quillstep::GalleryMode::GALLERY;
    IPSelectionUI::SetDefaultShowModeMenu(false);
    Quillstep::LoadNextScene(Shell(), m_galleryScene);
}

void ModeSelectMenu::GoToPhotoScene() { Quillstep::LoadNextScene(Shell(), m_photoScene); }

// Only restarts the hub tutorials that OnEnable stopped; the strip and top buttons come back
// through OnDisable.
void ModeSelectMenu::CloseModeSelect() {
    if (m_hubTutorialController) m_hubTutorialController->PlayMainHubTutorials();
}

}  // namespace Selfie
