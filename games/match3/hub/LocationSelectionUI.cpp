/*
 * Shows the locations as a strip of cards that is swiped sideways, and holds the small components
 * that start a location's scene. OnCreate sorts the records and clones one card for each; OnStart
 * then chooses the card to centre and measures it for swipes. From there each frame either glides
 * the strip towards m_LocationIndex or reads touches, never both. The records and the cards are
 * parallel lists, so one index serves both.
 */
#include "games/match3/hub/LocationSelectionUI.h"

#include <algorithm>
#include <cmath>

#include "frameworks/common/TextLabels.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/EntryButtons.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/hub/PopAnimation.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"

namespace Match3 {
namespace {

// The location's name must match its scene file: BRISAS_STUDIO gives
// "Assets/Scenes/BRISAS_STUDIO.orvant".
std::string LocationScenePath(LocationId location) { return "Assets/Scenes/" + NameOf(location) + ".orvant"; }

// Shrinking is always animated; `animate` matters only for popping, where false puts the card at
// its popped state directly. Missing cards, and cards without the animation, are left alone.
void ShowCardScale(const engine::Ref<engine::SceneObject>& card, bool popped, bool animate) {
    if (!card) return;
    const engine::Ref<PopAnimation> pop = card->GetComponent<PopAnimation>();
    if (!pop) return;
    if (!popped) {
        pop->Shrink();
    } else if (animate) {
        pop->Pop();
    } else {
        pop->SetPopped();
    }
}

/// The content's text for the location, under its name; the name itself where the content has none.
std::string CardTitle(LocationId location) {
    const std::string name = NameOf(location);
    const std::string title = Content().uiStrings.getUiString(name);
    return title.empty() ? name : title;
}

/// Every location of the game's own order but the overlook is complete. A game whose content orders all the
/// locations asks the same as the save; one that has fewer places does not wait for places that it lacks.
bool OverlookUnlocked() {
    const LocationOrderData& order = Content().locationOrder;
    // `NONE` marks the end of the order, so the list needs no separate length.
    for (int index = 0; order.GetLocation(index) != LocationId::NONE; ++index) {
        const LocationId location = order.GetLocation(index);
        // The overlook is left out because it would otherwise wait for its own completion and
        // never unlock.
        if (location != LocationId::OVERLOOK && !VarnelSave().IsLocationComplete(static_cast<int>(location)))
            return false;
    }
    return true;
}

}  // namespace

void LocationSelect::Describe(engine::Type<LocationSelect>& type) {
    type.Field("m_image", &LocationSelect::m_image)
        .Field("m_sprite", &LocationSelect::m_sprite)
        .Field("m_title", &LocationSelect::m_title)
        .Field("m_titleText", &LocationSelect::m_titleText);
}

void LocationSelect::SetSprite(engine::Ref<engine::Sprite> sprite) {
    // The sprite is remembered even when there is no image to show it.
    m_sprite = sprite;
    if (m_image) m_image->sprite = sprite;
}

std::string LocationSelect::TitleText() const { return m_title ? m_title->text : std::string(); }

void LocationSelect::SetTitleText(const std::string& title) {
    m_titleText = title;
    Common::SetText(m_title, title);
}

void LocationImageComponents::Describe(engine::Type<LocationImageComponents>& type) {
    type.Base<LocationSelect>()
        .Field("LocationButton", &LocationImageComponents::LocationButton)
        .Field("LockIcon", &LocationImageComponents::LockIcon)
        .Field("LockButton", &LocationImageComponents::LockButton)
        .Field("QuestComplete", &LocationImageComponents::QuestComplete);
}

void LocationImageComponents::ToggleLocked(bool locked) {
    SetShown(LockIcon, locked);
    SetShown(LockButton, locked);
}

void LocationImageComponents::ToggleComplete(bool complete) { SetShown(QuestComplete, complete); }

void LocationObject::Describe(engine::Type<LocationObject>& type) {
    type.Field("m_location", &LocationObject::m_location)
        .Field("m_sprite", &LocationObject::m_sprite)
        .Field("m_order", &LocationObject::m_order);
}

void LocationSelectionUI::Describe(engine::Type<LocationSelectionUI>& type) {
    type.Field("m_LocationObjects", &LocationSelectionUI::m_LocationObjects)
        .Field("m_LocationImagePrefab", &LocationSelectionUI::m_LocationImagePrefab)
        .Field("m_camera", &LocationSelectionUI::m_camera)
        .Field("m_audiosource", &LocationSelectionUI::m_audiosource)
        .Field("m_swipeclip", &LocationSelectionUI::m_swipeclip)
        .Field("m_clickSfx", &LocationSelectionUI::m_clickSfx)
        .Field("m_hudElementsToHide", &LocationSelectionUI::m_hudElementsToHide)
        .Method("CycleIP", &LocationSelectionUI::CycleIP)
        .Method("OnClickLocation", &LocationSelectionUI::OnClickLocation)
        .Method("SetLocationIndex", &LocationSelectionUI::SetLocationIndex);
}

void LocationSelectionUI::OnCreate() {
    m_parentTransform = &object();
    // The distance has to be known before BuildStrip, which places the cards by it.
    if (m_LocationImagePrefab) m_seperationDistance = m_LocationImagePrefab->rect().size().x + SPACE_BETWEEN_IMAGES;
    BuildStrip();
    for (const engine::Ref<engine::SceneObject>& hidden : m_hudElementsToHide) SetShown(hidden, false);
}

void LocationSelectionUI::BuildStrip() {
    // The order is copied into each record first, since the sort reads only m_order. This happens
    // even without a prefab, so the records are sorted although no cards are made.
    for (LocationObject& card : m_LocationObjects) card.m_order = Content().locationOrder.GetOrder(card.m_location);
    std::ranges::sort(m_LocationObjects, {}, &LocationObject::m_order);
    if (!m_LocationImagePrefab) return;
    for (std::size_t index = 0; index < m_LocationObjects.size(); ++index) {
        const LocationObject& record = m_LocationObjects[index];
        engine::SceneObject& made = engine::Clone(*m_LocationImagePrefab, transform());
        made.SetActive(true);
        // Cards stand at multiples of the distance: with 700, at 0, 700 and 1400.
        made.rect().SetAnchoredPosition({m_seperationDistance * static_cast<float>(index), 0});
        const engine::Ref<LocationImageComponents> card = made.GetComponent<LocationImageComponents>();
        // A null card is added too; skipping it would shift every later card against its record.
        m_LocationImages.push_back(card);
        if (!card) continue;
        card->SetSprite(record.m_sprite);
        card->SetTitleText(CardTitle(record.m_location));
        // The handler captures the location by value, because `record` ends with this pass of the
        // loop while the click comes much later.
        if (card->LocationButton)
            card->LocationButton->onClick.Add(this,
                                              [this, location = record.m_location] { OnClickLocation(location); });
        // Kept so that OnStart can lock or unlock this card without searching for it.
        if (record.m_location == LocationId::OVERLOOK) m_overlook = card;
        card->ToggleComplete(VarnelSave().IsLocationComplete(static_cast<int>(record.m_location)));
    }
}

// Looks for the first unfinished location if the current one is complete, else for the current one
// itself. If the current location and the first two cards are complete and the third is not, the
// result is 2. It is empty when every card is complete, or when the current location has no card;
// OnStart then centres card 0.
std::optional<int> LocationSelectionUI::CardToCentre() const {
    const LocationId current = CurrentLocation();
    const bool currentDone = VarnelSave().IsLocationComplete(static_cast<int>(current));
    for (std::size_t index = 0; index < m_LocationObjects.size(); ++index) {
        const LocationId location = m_LocationObjects[index].m_location;
        const bool done = VarnelSave().IsLocationComplete(static_cast<int>(location));
        if (currentDone ? !done : location == current) return static_cast<int>(index);
    }
    return {};
}

void LocationSelectionUI::OnStart() {
    if (m_overlook) m_overlook->ToggleLocked(!OverlookUnlocked());
    const std::optional<int> chosen = CardToCentre();
    m_LocationIndex = chosen.value_or(0);
    // A finished location hands the hub on to the first unfinished one, in memory only.
    if (chosen && VarnelSave().IsLocationComplete(VarnelSave().Location))
        VarnelSave().Location = static_cast<int>(m_LocationObjects[static_cast<std::size_t>(*chosen)].m_location);
    // Snapping puts the strip in place before the first touch is read and before the picture's
    // corners are measured.
    Transition(true);
    ShowCardScale(CentredCard(), true, false);
    const engine::Ref<engine::SceneObject> card = CentredCard();
    const engine::Ref<engine::Image> picture =
        card ? card->GetComponentInChildren<engine::Image>(engine::Inactive::Include) : nullptr;
    if (!picture) return;
    m_centerImageCorners = picture->rect().WorldCorners();
    // Corners 0 and 2 are opposite, so their x difference is the width in world units, the same
    // units as touch points converted by the camera.
    m_centerImageWidth = m_centerImageCorners[2].x - m_centerImageCorners[0].x;
}

// Null covers an index outside the strip, an empty strip and a card without its component, so
// callers need only one check.
engine::Ref<engine::SceneObject> LocationSelectionUI::CentredCard() const {
    if (m_LocationIndex < 0 || m_LocationIndex >= static_cast<int>(m_LocationImages.size())) return nullptr;
    const engine::Ref<LocationImageComponents>& card = m_LocationImages[static_cast<std::size_t>(m_LocationIndex)];
    return card ? engine::Ref<engine::SceneObject>(&card->object()) : nullptr;
}

void LocationSelectionUI::OnUpdate() {
    // Touches are not read during a glide. A finger that goes down then is ignored until it is
    // lifted, because StartTouch never saw it begin.
    if (m_isTransitioning) {
        Transition(false);
    } else {
        ParseInput();
    }
}

// Moves the strip so that the card at m_LocationIndex is centred. The strip goes the opposite way
// to the index: card 2 at a distance of 700 needs x = -1400.
void LocationSelectionUI::Transition(bool forceSnap) {
    engine::RectTransform& strip = rect();
    const engine::Vec2 at = strip.anchoredPosition();
    const float target = -(m_seperationDistance * static_cast<float>(m_LocationIndex));
    // Each step covers only a part of what is left, so the glide needs this distance at which it
    // counts as arrived.
    if (!forceSnap && std::abs(target - at.x) >= SNAP_DISTANCE) {
        // The clamp stops a long frame from overshooting. From 0 to -700 with a step of 0.25, the
        // strip goes to -175, then to -306.25.
        const float step = std::clamp(engine::Time::Delta() * TRANSITION_LERP_SPEED, 0.f, 1.f);
        strip.SetAnchoredPosition({at.x + (target - at.x) * step, at.y});
        return;
    }
    strip.SetAnchoredPosition({target, at.y});
    // The card pops only on arrival; a forced snap shows it popped without the animation.
    ShowCardScale(CentredCard(), true, !forceSnap);
    m_isTransitioning = false;
}

void LocationSelectionUI::ParseInput() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // The depth tells the camera on which plane to place the touch, so that its movement can be
    // applied to the strip directly.
    const engine::Vec3 screen{touch.position.x, touch.position.y, HUD_PLANE_DISTANCE};
    const engine::Vec3 point = m_camera ? m_camera->ScreenToWorldPoint(screen) : screen;
    switch (touch.phase) {
        case engine::TouchPhase::Began: StartTouch(point); return;
        case engine::TouchPhase::Moved: HoldTouch(point); return;
        case engine::TouchPhase::Ended: EndTouch(point); return;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: return;
    }
}

// Both start positions are kept, so that HoldTouch works from the whole movement and no error
// builds up from frame to frame.
void LocationSelectionUI::StartTouch(engine::Vec3 point) {
    m_transitionStartPosition = transform().position();
    m_touchStartPosition = point;
    m_recievingTouchInput = true;
}

void LocationSelectionUI::HoldTouch(engine::Vec3 point) {
    if (!m_recievingTouchInput) return;
    const float dx = m_touchStartPosition.x - point.x;
    // Stays set until the touch ends, even if the finger comes back; OnClickLocation ignores
    // clicks meanwhile.
    if (std::abs(dx) > DRAG_DISTANCE) m_isDragging = true;
    const int last = static_cast<int>(m_LocationImages.size()) - 1;
    const bool single = last <= 0;
    // A positive dx is a finger moving left, towards higher indexes. The first card follows only
    // that way and the last only the other, so the strip cannot be pulled past its ends. A single
    // card follows both ways.
    const bool follows = single || (m_LocationIndex == 0 ? dx >= 0 : m_LocationIndex == last ? dx <= 0 : true);
    if (!follows) return;
    // The strip keeps its depth in front of the camera, so that it stays drawn.
    engine::Vec3 position = m_transitionStartPosition;
    position.x -= dx;
    transform().SetPosition(position);
}

// A swipe longer than the threshold moves by as many cards as it spans, rounded to the nearest; a
// shorter one puts the strip back at once. With a width of 4, a dx of 5 is 1.25 cards and moves
// one, a dx of 7 moves two, and a dx of -5 goes back one.
void LocationSelectionUI::EndTouch(engine::Vec3 point) {
    if (!m_recievingTouchInput) return;
    m_recievingTouchInput = false;
    m_isDragging = false;
    const float dx = m_touchStartPosition.x - point.x;
    const float threshold = m_centerImageWidth * SWIPE_DISTANCE_FRACTION;
    if (std::abs(dx) > threshold && m_centerImageWidth > 0) {
        const int steps = static_cast<int>(std::nearbyint(dx / m_centerImageWidth));
        // Even when the steps round to 0 this starts a glide, which brings the strip back to the
        // same card.
        SetLocationIndex(m_LocationIndex + steps);
        PlayClip(m_swipeclip);
    } else if (std::abs(dx) < threshold) {
        transform().SetPosition(m_transitionStartPosition);
    }
}

void LocationSelectionUI::SetLocationIndex(int index) {
    m_isTransitioning = true;
    // Must come before the index changes, since CentredCard reads it and the old card is the one
    // to shrink.
    ShowCardScale(CentredCard(), false, true);
    // Out of range requests stop at the ends: with four cards, 3 + 1 stays 3. The inner max keeps
    // the upper bound at 0 for an empty strip, as std::clamp needs bounds in order.
    m_LocationIndex = std::clamp(index, 0, std::max(0, static_cast<int>(m_LocationImages.size()) - 1));
}

void LocationSelectionUI::CycleIP(int delta) {
    // Repeated presses during a glide are dropped, not queued.
    if (m_isTransitioning) return;
    SetLocationIndex(m_LocationIndex + delta);
    PlayClip(m_swipeclip);
}

void LocationSelectionUI::PlayClip(const engine::Ref<engine::AudioClip>& clip) {
    if (m_audiosource && clip) m_audiosource->PlayOneShot(clip);
}

void LocationSelectionUI::OnClickLocation(LocationId location) {
    if (m_isTransitioning || m_isDragging) return;
    // The rule is asked again at the click, so it does not depend on the lock that OnStart
    // displayed.
    if (location == LocationId::OVERLOOK && !OverlookUnlocked()) return;
    PlayClip(m_clickSfx);
    // The location is stored before the load because components of the new scene read the current
    // location when they start.
    VarnelSave().SetLocation(static_cast<int>(location));
    LoadSceneThroughLoadingScreen(LocationScenePath(location));
}

void HandlePlayButton::Describe(engine::Type<HandlePlayButton>& type) {
    type.Method("HandlePlayButtonClick", &HandlePlayButton::HandlePlayButtonClick);
}

// The first press leads to the prologue, later ones to the location selection. The prologue is
// marked as done when it is launched, not when it ends, and its plaza counts as complete from then
// on, so the overlook does not wait for it.
void HandlePlayButton::HandlePlayButtonClick() {
    if (VarnelSave().IsTutorialComplete(PROLOGUE_TUTORIAL)) {
        LoadSceneThroughLoadingScreen(LOCATION_SELECT_SCENE);
        return;
    }
    constexpr int kPrologue = static_cast<int>(LocationId::QUENDRY_PLAZA);
    VarnelSave().SetLocation(kPrologue);
    LoadSceneThroughLoadingScreen(PROLOGUE_SCENE);
    VarnelSave().SetTutorialComplete(PROLOGUE_TUTORIAL);
    VarnelSave().SetLocationComplete(kPrologue, true);
}

void GoToLocation::Describe(engine::Type<GoToLocation>& type) {
    type.Field("Transition", &GoToLocation::Transition)
        .Field("Location", &GoToLocation::Location)
        .Method("GoToCurrentLocation", &GoToLocation::GoToCurrentLocation)
        .Method("GoToParamLocation", &GoToLocation::GoToParamLocation);
}

void GoToLocation::GoToCurrentLocation() {
    if (!Transition) return;
    // The scene is given by the bare location name here, not by a path as in LocationScenePath.
    Transition->scene = NameOf(CurrentLocation());
    Transition->PerformTransition();
}

void GoToLocation::GoToParamLocation() {
    // Changes the location even when there is no Transition to perform.
    VarnelSave().Location = static_cast<int>(Location);
    GoToCurrentLocation();
}

void UpdateBackgroundToLocation::Describe(engine::Type<UpdateBackgroundToLocation>& type) {
    type.Field("m_backgrounds", &UpdateBackgroundToLocation::m_backgrounds);
}

void UpdateBackgroundToLocation::OnStart() {
    const std::string current = NameOf(CurrentLocation());
    for (const engine::Ref<engine::Image>& background : m_backgrounds) {
        // Backgrounds are matched by object name, which must equal the location's name exactly; if
        // none matches, all are hidden.
        if (background) background->object().SetActive(background->name() == current);
    }
}

}  // namespace Match3
