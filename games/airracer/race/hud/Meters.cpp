/*
 * Feeds the race display: a clock, bars for progress and altitude, and a marker over a coming
 * ring. The meters read the world anew in each frame and keep little state of their own. The clock
 * runs between StartTimer and StopTimer, and the marker follows its ring all the time but is made
 * visible by a separate routine.
 */
#include "games/airracer/race/hud/Meters.h"

#include <vector>

#include "games/airracer/race/Rings.h"
#include "games/airracer/shell/Utils.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kFlashDelay = 0.5f;
constexpr float kFlashSeconds = 0.07f;
constexpr int kFlashes = 3;

// Maps a world value onto a bar and holds it at the ends. With a course from 0 to 1000 and a bar
// from -200 to 200, a ship at 250 lands at -100 and one at 1100 stays at 200. `low` must not
// exceed `high`, as they serve as the clamp's lower and upper bounds.
float OnBar(float value, float from, float to, float low, float high) {
    return Math::Clamp(ExtensionMethods::Remap(value, from, to, low, high), low, high);
}

}  // namespace

void RaceTimer::Describe(engine::Type<RaceTimer>& type) {
    type.Field("timerText", &RaceTimer::timerText)
        .Method("StartTimer", &RaceTimer::StartTimer)
        .Method("StopTimer", &RaceTimer::StopTimer)
        .Method("RestTimer", &RaceTimer::RestTimer);
}

void RaceTimer::StartTimer() {
    startTime = Time::PreciseNow();
    allowStart = true;
}

void RaceTimer::RestTimer() {
    startTime = Time::PreciseNow();
    allowStart = false;
}

void RaceTimer::OnUpdate() {
    if (!allowStart) return;
    // The subtraction is done in double and only the difference becomes a float, so a late start
    // time costs no precision. An elapsed 12.34567 seconds becomes 12.346. After StopTimer this
    // value stands, and GetTime keeps returning it.
    currentTime = Math::Round(static_cast<float>(Time::PreciseNow() - startTime) * 1000) / 1000;
    timerText->text = Utils::ConvertTimeToString(currentTime);
}

void CourseMeter::Describe(engine::Type<CourseMeter>& type) {
    type.Field("playerThumb", &CourseMeter::playerThumb)
        .Field("opponentThumb", &CourseMeter::opponentThumb)
        .Field("leftUIPosition", &CourseMeter::leftUIPosition)
        .Field("rightUIPosition", &CourseMeter::rightUIPosition)
        .Field("startWorldPosition", &CourseMeter::startWorldPosition)
        .Field("playerPosition", &CourseMeter::playerPosition)
        .Field("opponentPosition", &CourseMeter::opponentPosition);
}

void CourseMeter::OnUpdate() {
    // The search is repeated until the finish exists, and the thumbs stay put until then. Once
    // found, it is kept, but its position is read afresh by Place.
    if (!finishMarker) finishMarker = SceneObject::Find("FinishLine");
    if (!finishMarker) return;
    Place(*playerThumb, *playerPosition);
    Place(*opponentThumb, *opponentPosition);
}

void CourseMeter::Place(Image& thumb, const Transform& ship) const {
    const float finish = finishMarker->transform().position().z;
    const float x = OnBar(ship.position().z, startWorldPosition, finish, leftUIPosition, rightUIPosition);
    thumb.transform().SetLocalPosition(thumb.transform().localPosition().WithX(x));
}

void AltitudeMeter::Describe(engine::Type<AltitudeMeter>& type) {
    type.Field("thumb", &AltitudeMeter::thumb)
        .Field("bottomUIPosition", &AltitudeMeter::bottomUIPosition)
        .Field("topUIPosition", &AltitudeMeter::topUIPosition)
        .Field("bottomWorldPosition", &AltitudeMeter::bottomWorldPosition)
        .Field("topWorldPosition", &AltitudeMeter::topWorldPosition)
        .Field("playerPosition", &AltitudeMeter::playerPosition);
}

void AltitudeMeter::OnUpdate() {
    const float top = topWorldPosition->position().y;
    const float y = OnBar(playerPosition->position().y, bottomWorldPosition, top, bottomUIPosition, topUIPosition);
    thumb->transform().SetLocalPosition(thumb->transform().localPosition().WithY(y));
}

void PlayerIncomingRingController::Describe(engine::Type<PlayerIncomingRingController>& type) {
    type.Field("uiImage", &PlayerIncomingRingController::uiImage).Method("Blink", &PlayerIncomingRingController::Blink);
}

void PlayerIncomingRingController::OnUpdate() {
    const std::vector<Ref<Transform>>& rings = RingManager::Instance()->unflaggedRings;
    if (rings.empty()) return uiImage->SetEnabled(false);
    // The image is moved even while hidden, so that a blink starts in the right place. Zeroing z
    // drops the depth that the projection returns.
    uiImage->transform().SetPosition(Camera::Main()->WorldToScreenPoint(rings.front()->position()).WithZ(0));
}

Routine PlayerIncomingRingController::Flash() {
    for (int flash = 0; flash < kFlashes; ++flash) {
        uiImage->SetEnabled(false);
        co_await Seconds(flash == 0 ? kFlashDelay : kFlashSeconds);
        uiImage->SetEnabled(true);
        co_await Seconds(kFlashSeconds);
    }
    uiImage->SetEnabled(false);
}

}  // namespace TQVarlowRacer
