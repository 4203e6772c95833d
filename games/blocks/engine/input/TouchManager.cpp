#include "games/blocks/engine/input/TouchManager.h"

#include <algorithm>

#include "frameworks/pavo/app/AppScreen.h"
#include "games/blocks/engine/view/Stage.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pointers.h"

namespace BlockBoard {
namespace {

using namespace engine;

constexpr float SWIPE_DIST_FOR_FIRST_HORIZONTAL_MOVE = 55;
constexpr float SWIPE_DIST_FOR_HORIZONTAL_MOVE = 45;
constexpr float SWIPE_DIST_FOR_FIRST_VERTICAL_MOVE = 40;
constexpr float SWIPE_DIST_FOR_VERTICAL_MOVE = 35;
constexpr float TIME_WITHOUT_MOVING_TO_CANCEL = 1;
constexpr float MIN_DISTANCE_TO_CONSIDER = 2;

constexpr int kFingerId = 0;
constexpr Vec3 kDropZoneBottomLeft{-5, -11, BOARD_Z};
constexpr Vec3 kDropZoneTopRight{5, -9, BOARD_Z};

/// The screen's height in reference units. A screen narrower than the reference one shows the board at the width, as
/// the camera keeps it, so its height counts more units and a column is as many units wide on every screen.
float ReferenceHeight() {
    const Vec2 screen = Screen::Size();
    return std::max(Pavo::AppScreen::height(), Pavo::AppScreen::width() * screen.y / screen.x);
}

float StandardDistance(float pixels) { return pixels * ReferenceHeight() / Screen::Size().y; }
float StandardDistanceInv(float units) { return units * Screen::Size().y / ReferenceHeight(); }

int StepsIn(float pixels, float first, float further) {
    const float travel = std::abs(StandardDistance(pixels));
    const int steps = travel > first ? Math::FloorToInt((travel - first) / further) + 1 : 0;
    return pixels < 0 ? -steps : steps;
}

}  // namespace

void TouchManager::SetDropZone(const Camera& camera) {
    dropZoneMin = camera.WorldToScreenPoint(kDropZoneBottomLeft).xy();
    dropZoneMax = camera.WorldToScreenPoint(kDropZoneTopRight).xy();
}

void TouchManager::Update() {
    if (!touching) return TryBegin();
    if (IsStillDown()) return Follow(usingMouse ? Input::MousePosition() : Input::GetTouch(0).position);

    touching = false;
    tapped = !swiped && !dropZone;
    dropZone = false;
    // On a phone that drops frames the next finger may land in the frame that first sees this one gone. It begins a
    // gesture of its own, and this one's tap still stands.
    const bool tap = tapped;
    TryBegin();
    tapped = tap;
}

// A finger that has only just landed is another press, not the gesture's finger.
bool TouchManager::IsStillDown() const {
    if (usingMouse) return Input::MouseHeld() && !Input::MouseDown();
    return Input::TouchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Began;
}

void TouchManager::TryBegin() {
    usingMouse = !Application::IsMobile() && Input::MouseDown();
    const bool hasLanded = usingMouse || (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    if (!hasLanded || Pointers::IsOverObject(kFingerId)) return;

    const Vec2 position = usingMouse ? Input::MousePosition() : Input::GetTouch(0).position;
    swiped = tapped = false;
    touching = true;
    initialPosition = lastPosition = position;
    timeWithoutMoving = 0;
    dropZone = Max(dropZoneMin, Min(position, dropZoneMax)) == position;
}

void TouchManager::Follow(Vec2 position) {
    const bool hasMoved = StandardDistance(Distance(lastPosition, position)) >= MIN_DISTANCE_TO_CONSIDER;
    timeWithoutMoving = hasMoved ? 0 : timeWithoutMoving + Time::Delta();
    if (hasMoved) lastPosition = position;
    if (timeWithoutMoving >= TIME_WITHOUT_MOVING_TO_CANCEL) {
        initialPosition = lastPosition = position;
        timeWithoutMoving = 0;
    }

    const Vec2 swipe = lastPosition - initialPosition;
    horizontalOffset = StepsIn(swipe.x, SWIPE_DIST_FOR_FIRST_HORIZONTAL_MOVE, SWIPE_DIST_FOR_HORIZONTAL_MOVE);
    if (horizontalOffset == 0) {
        verticalOffset = StepsIn(swipe.y, SWIPE_DIST_FOR_FIRST_VERTICAL_MOVE, SWIPE_DIST_FOR_VERTICAL_MOVE);
    }
    if (horizontalOffset != 0 || verticalOffset != 0) {
        dropZone = false;
        swiped = true;
    }
}

void TouchManager::SetHorizontalOffset(int steps) {
    const auto taken = static_cast<float>(std::exchange(horizontalOffset, steps) - steps);
    initialPosition = {initialPosition.x + StandardDistanceInv(SWIPE_DIST_FOR_HORIZONTAL_MOVE) * taken, lastPosition.y};
}

void TouchManager::SetVerticalOffset(int steps) {
    const auto taken = static_cast<float>(std::exchange(verticalOffset, steps) - steps);
    initialPosition = {lastPosition.x, initialPosition.y + StandardDistanceInv(SWIPE_DIST_FOR_VERTICAL_MOVE) * taken};
}

void TouchManager::Reset() {
    horizontalOffset = verticalOffset = 0;
    dropZone = touching = swiped = tapped = false;
}

}  // namespace BlockBoard
