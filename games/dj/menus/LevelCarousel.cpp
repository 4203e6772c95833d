/*
 * Lays the story levels out as pictures on a horizontal strip and turns touches into strip moves
 * or the start of a level. OnCreate clones the pictures and has LevelImageHandler fill them,
 * OnStart pops the centred one, and each OnUpdate then either slides the strip or reads the first
 * touch. m_imageIndex names the centred picture, and the strip rests at minus that index times the
 * picture spacing. CycleIP changes the index and opens a transition, which MoveStrip closes. A tap
 * on the centre goes to LevelImageHandler::Select, which fills GameManager before it loads the
 * scene.
 */
#include "games/dj/menus/LevelCarousel.h"

#include <algorithm>
#include <cmath>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/common/TextLabels.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenSpace.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const engine::Ref<engine::AudioSource>& audio, const engine::Ref<engine::AudioClip>& clip) {
    if (audio && clip) audio->PlayOneShot(clip);
}

/// Shows a level's sprite in a picture's image, which takes the sprite's pivot (in pixels, over its texture's size)
/// and stands on the picture's anchor.
void ShowLevelSprite(engine::Image& image, engine::Sprite& sprite) {
    image.sprite = sprite;
    const engine::Ref<engine::RectTransform> box = image.object().GetComponent<engine::RectTransform>();
    if (!box) return;
    // A missing or zero-sized texture leaves the box's pivot as it is, which avoids a division by
    // zero.
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        // The sprite's pivot is a fraction of its rect: 0.5 of a rect 100 wide is 50 pixels, and
        // over a texture 200 wide the box gets a pivot of 0.25.
        const engine::Vec2 pivotPixels = sprite.pivot * sprite.rect().size();
        box->SetPivot({pivotPixels.x / static_cast<float>(sprite.texture->width()),
                       pivotPixels.y / static_cast<float>(sprite.texture->height())});
    }
    box->SetAnchoredPosition({0, 0});
}

}  // namespace

void SelectableImageComponents::Describe(engine::Type<SelectableImageComponents>& type) {
    type.Field("m_image", &SelectableImageComponents::m_image);
}

void LevelImage::Describe(engine::Type<LevelImage>& type) {
    type.Field("m_star1", &LevelImage::m_star1)
        .Field("m_star2", &LevelImage::m_star2)
        .Field("m_star3", &LevelImage::m_star3)
        .Field("m_text", &LevelImage::m_text)
        .Field("m_levelLocked", &LevelImage::m_levelLocked)
        .Field("m_levelNew", &LevelImage::m_levelNew);
}

void LevelImage::Setup(const LevelData& chosen, const LevelProgression& progression) {
    level = chosen;
    // A level without a saved result counts as 0 stars, so none of the three shows; with 2 saved,
    // the first and second show.
    const int stars = SavedStars()(level.m_name).value_or(0);
    SetShown(m_star1, stars >= 1);
    SetShown(m_star2, stars >= 2);
    SetShown(m_star3, stars >= 3);
    Common::SetText(m_text, level.m_name);
    // Select reads this flag later. It starts out true, so a picture that was never set up cannot
    // be started.
    locked = !Progression::IsLevelUnlocked(progression, level, SavedStars());
    SetShown(m_levelLocked, locked);
    SetShown(m_levelNew, !locked && SaveGame::SaveData().GetNewFlag(level.m_name));
}

void LevelImageHandler::Describe(engine::Type<LevelImageHandler>& type) {
    type.Field("m_audio", &LevelImageHandler::m_audio)
        .Field("m_clickSFX", &LevelImageHandler::m_clickSFX)
        .Field("m_highlightSFX", &LevelImageHandler::m_highlightSFX)
        .Field("m_gameScene", &LevelImageHandler::m_gameScene);
}

void LevelImageHandler::SetupImageObject(engine::SceneObject& picture, const LevelData& level,
                                         const LevelProgression& progression) {
    if (const engine::Ref<LevelImage> image = picture.GetComponent<LevelImage>()) image->Setup(level, progression);
}

// Ignores a picture that is locked or has no LevelImage, before any sound or change to
// GameManager.
void LevelImageHandler::Select(engine::SceneObject& picture) {
    const engine::Ref<LevelImage> image = picture.GetComponent<LevelImage>();
    if (!image || image->IsLocked()) return;
    Play(m_audio, m_clickSFX);
    const LevelData level = image->Level();
    // Level, stage and mode go to GameManager before the scene load, so that they are in place
    // when the scene starts.
    GameManager::SetLevelData(level);
    GameManager::SetLevelStage(level.m_stage);
    GameManager::SetGameMode(GameplayTypeEnum::Story);
    LoadDjScene(m_gameScene);
}

void LevelImageHandler::Highlight(int, engine::SceneObject& picture) {
    if (const engine::Ref<SelectableImageAnimation> animation = picture.GetComponent<SelectableImageAnimation>())
        animation->Pop();
}

void LevelImageHandler::Unhighlight(int, engine::SceneObject& picture) {
    if (const engine::Ref<SelectableImageAnimation> animation = picture.GetComponent<SelectableImageAnimation>())
        animation->Shrink();
}

void ImageSelectionUI::Describe(engine::Type<ImageSelectionUI>& type) {
    type.Field("m_levelProgression", &ImageSelectionUI::m_levelProgression)
        .Field("m_imageSetup", &ImageSelectionUI::m_imageSetup)
        .Field("m_imageObjectPrefab", &ImageSelectionUI::m_imageObjectPrefab)
        .Field("m_centerButton", &ImageSelectionUI::m_centerButton)
        .Field("m_maxTouchTime", &ImageSelectionUI::m_maxTouchTime)
        .Field("m_maxSwipeDistForTouch", &ImageSelectionUI::m_maxSwipeDistForTouch)
        .Field("m_audio", &ImageSelectionUI::m_audio)
        .Field("m_swipeSFX", &ImageSelectionUI::m_swipeSFX)
        .Method("CycleIP", &ImageSelectionUI::CycleIP);
}

void ImageSelectionUI::OnCreate() {
    if (!m_imageObjectPrefab || !m_levelProgression || !m_imageSetup) return;
    const engine::Ref<engine::RectTransform> templateBox = m_imageObjectPrefab->GetComponent<engine::RectTransform>();
    // The step from one picture to the next is the prefab's width plus the gap: at a width of 300
    // the pictures stand at x 0, 300 and 600. MoveStrip uses the same step for its target.
    m_seperationDistance = (templateBox ? templateBox->rect().width : 0) + SPACE_BETWEEN_IMAGES;
    const auto& levels = m_levelProgression->m_levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The pictures are children of this object, so moving its own box moves them all together.
        engine::SceneObject& picture = engine::Clone(*m_imageObjectPrefab, transform());
        picture.SetName("Picture " + levels[i].m_name);
        picture.SetActive(true);
        if (const engine::Ref<engine::RectTransform> box = picture.GetComponent<engine::RectTransform>())
            box->SetAnchoredPosition({m_seperationDistance * static_cast<float>(i), 0});
        if (const engine::Ref<SelectableImageComponents> parts = picture.GetComponent<SelectableImageComponents>();
            parts && parts->m_image && levels[i].m_sprite) {
            ShowLevelSprite(*parts->m_image, *levels[i].m_sprite);
        }
        m_imageSetup->SetupImageObject(picture, levels[i], *m_levelProgression);
        // Pushed in level order, so an index into m_imageObjects is also the index of the level.
        m_imageObjects.push_back(picture);
    }
}

// The first picture is centred without a transition, so its popped state is set here rather than
// by MoveStrip. With no pictures, index 0 fails the size check.
void ImageSelectionUI::OnStart() {
    if (m_imageIndex < static_cast<int>(m_imageObjects.size()) && m_imageObjects[m_imageIndex])
        if (const auto animation = m_imageObjects[m_imageIndex]->GetComponent<SelectableImageAnimation>())
            animation->SetPopped();
    if (m_centerButton)
        if (const auto box = m_centerButton->object().GetComponent<engine::RectTransform>())
            m_centerImageWidth = box->rect().width;
}

void ImageSelectionUI::OnUpdate() {
    // Touches are not read while the strip slides, so a drag and the slide do not both set its x
    // in one update.
    if (m_isTransitioning) return MoveStrip(engine::Time::Delta());
    ReadInput();
}

void ImageSelectionUI::Animate(int index, bool pop) {
    if (!m_imageSetup || index < 0 || index >= static_cast<int>(m_imageObjects.size()) || !m_imageObjects[index])
        return;
    if (pop) {
        m_imageSetup->Highlight(index, *m_imageObjects[index]);
    } else {
        m_imageSetup->Unhighlight(index, *m_imageObjects[index]);
    }
}

// Moves the centre one picture on or back. A call during a transition is dropped, and one past
// either end plays the sound but moves nothing.
void ImageSelectionUI::CycleIP(bool right) {
    if (m_isTransitioning) return;
    Play(m_audio, m_swipeSFX);
    // Keeps m_imageIndex within the list: with 5 pictures and index 4, 5 < 5 refuses a step right.
    // An empty list refuses both directions.
    const bool possible = right ? m_imageIndex + 1 < static_cast<int>(m_imageObjects.size()) : m_imageIndex >= 1;
    if (!possible) return;
    m_isTransitioning = true;
    // The old picture must shrink before the index changes; the new one pops in MoveStrip, once it
    // has arrived.
    Animate(m_imageIndex, false);
    m_imageIndex += right ? 1 : -1;
}

engine::Vec2 ImageSelectionUI::StripPosition() const {
    const engine::Ref<engine::RectTransform> box = object().GetComponent<engine::RectTransform>();
    return box ? box->anchoredPosition() : engine::Vec2{};
}

void ImageSelectionUI::SetStripX(float x) {
    if (const engine::Ref<engine::RectTransform> box = object().GetComponent<engine::RectTransform>())
        box->SetAnchoredPosition({x, box->anchoredPosition().y});
}

// Covers a share of the remaining distance per frame, so the strip slows down as it nears the
// target.
void ImageSelectionUI::MoveStrip(float deltaSeconds) {
    const float target = -m_seperationDistance * static_cast<float>(m_imageIndex);
    const float x = StripPosition().x;
    // Shrinking steps would approach the target without landing on it, so the last few units are
    // jumped. Only here does the transition end and input resume.
    if (std::abs(target - x) < SNAP_DISTANCE) {
        SetStripX(target);
        Animate(m_imageIndex, true);
        m_isTransitioning = false;
        return;
    }
    // At 1/60 s the share is 20/60, so 300 units left become 200. The clamp stops a frame longer
    // than 0.05 s from overshooting.
    SetStripX(x + (target - x) * std::clamp(deltaSeconds * TRANSITION_LERP_SPEED, 0.0f, 1.0f));
}

// Gives a touch in the centre button's local units, so it can be compared with that button's rect.
// Without a centre button there is no point, and ReadInput drops the touch.
std::optional<engine::Vec2> ImageSelectionUI::CentreLocal(engine::Vec2 screen) const {
    if (!m_centerButton) return std::nullopt;
    const engine::SceneObject& centre = m_centerButton->object();
    return engine::ScreenSpace::ToLocal(centre.transform(), screen, engine::ScreenSpace::CameraOf(centre));
}

bool ImageSelectionUI::TouchingCenterImage(engine::Vec2 local) const {
    if (!m_centerButton) return false;
    const engine::Ref<engine::RectTransform> box = m_centerButton->object().GetComponent<engine::RectTransform>();
    return box && box->rect().Contains(local);
}

void ImageSelectionUI::ReadInput() {
    if (engine::Input::TouchCount() == 0) return;
    // Only the first touch steers the carousel; further fingers are ignored.
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const std::optional<engine::Vec2> point = CentreLocal(touch.position);
    if (!point) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began: return Began(*point);
        case engine::TouchPhase::Moved: return Moved(*point);
        case engine::TouchPhase::Ended: return Ended(*point);
        default: return;
    }
}

// Records what Moved and Ended measure against: the finger's start, the strip's start, the time,
// and whether the touch began on the centre picture.
void ImageSelectionUI::Began(engine::Vec2 point) {
    m_dragging = false;
    m_receivingTouchInput = true;
    m_touchStartPosition = point;
    m_transitionStartPosition = StripPosition();
    m_touchStartTime = engine::Time::Now();
    m_touchingCenterImage = TouchingCenterImage(point);
}

void ImageSelectionUI::Moved(engine::Vec2 point) {
    // Skips a touch whose start was not recorded, for instance one that began during a transition.
    if (!m_receivingTouchInput) return;
    const float diff = m_touchStartPosition.x - point.x;  // positive when the finger moved left
    // Stays set until the touch ends, even if the finger comes back to where it began.
    if (std::abs(diff) > DRAG_THRESHOLD) m_dragging = true;
    const bool first = m_imageIndex == 0, last = m_imageIndex + 1 == static_cast<int>(m_imageObjects.size());
    // The first picture cannot be dragged right nor the last one left. A single picture is both,
    // so only a diff of 0 passes.
    const bool allowed = (!first || diff >= 0) && (!last || diff <= 0);
    // Counted from the strip's start, not its current x, so moves do not add up: from -300, a
    // finger going from 50 to 20 gives a diff of 30 and an x of -330.
    if (allowed) SetStripX(m_transitionStartPosition.x - diff);
}

void ImageSelectionUI::Ended(engine::Vec2 point) {
    if (!m_receivingTouchInput) return;
    // A tap must begin and end on the centre picture, be short in time and hardly move sideways;
    // vertical movement is not measured beyond the rect check.
    const bool tap = m_touchingCenterImage && TouchingCenterImage(point) &&
                     engine::Time::Now() - m_touchStartTime < m_maxTouchTime &&
                     std::abs(point.x - m_touchStartPosition.x) < m_maxSwipeDistForTouch;
    if (tap && m_imageSetup && m_imageIndex < static_cast<int>(m_imageObjects.size()) && m_imageObjects[m_imageIndex])
        m_imageSetup->Select(*m_imageObjects[m_imageIndex]);
    m_receivingTouchInput = false;
    m_touchingCenterImage = false;
    const engine::Ref<engine::RectTransform> centre =
        m_centerButton ? m_centerButton->object().GetComponent<engine::RectTransform>() : nullptr;
    // Signed distance of the release point from the middle of the centre button; positive lies to
    // the right.
    float d = point.x - (centre ? centre->rect().x + centre->rect().width / 2 : 0);
    // A tap on the right asks for the next picture, but so does a drag to the left, hence the
    // flipped sign. Released at -100, a drag gives 100, the same as a tap at 100.
    if (m_dragging) d = -d;
    // With a centre 300 wide the threshold is 60; a release nearer the middle than that puts the
    // strip back where the touch found it.
    const float threshold = m_centerImageWidth * SWIPE_DISTANCE_FRACTION;
    if (std::abs(d) > threshold) {
        CycleIP(d > 0 && m_imageIndex + 1 < static_cast<int>(m_imageObjects.size()));
    } else if (std::abs(d) < threshold) {
        SetStripX(m_transitionStartPosition.x);
    }
    m_dragging = false;
}

}  // namespace Dj
