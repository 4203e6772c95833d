/*
 * Runs the timed hints of a search. Each Update ages the timers, drops things that are gone or
 * already picked, and works out which of the rest are in view. That list of visible things then
 * steers the other steps: the hand appears after too long without one, and the wiggle needs at
 * least one. OnPick restarts the highlight countdown and, on a trail, grows the next mark. The
 * constructor and Update both set a highlight switch that belongs to ViewObject as a whole, not to
 * one thing.
 */
#include "games/detective/search/SearchAids.h"

#include "frameworks/qzv/random/Random.h"
#include "games/detective/search/Heading.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/render/Renderer.h"

namespace NivraOstrell {
namespace {

constexpr float kHandDistance = 300;
constexpr float kHandPictureDegrees = 180 - 15;
constexpr float kTrailMarkScale = 0.2f;

// Radians, positive above level.
float PitchOf(engine::Vec3 direction) { return std::atan2(direction.y, std::abs(direction.x) + std::abs(direction.z)); }

/// A container stays in the scene once it has been opened.
bool IsStillHidden(const Tween& thing) {
    return thing.object().IsActive() && !thing.RequireComponent<ViewObject>().isPicked();
}

}  // namespace

SearchAids::SearchAids(engine::Transform& camera, Tween& hand, std::vector<engine::Ref<Tween>> wanted,
                       std::vector<engine::Ref<Tween>> trail)
    : camera(camera), hand(hand), wanted(std::move(wanted)), trail(std::move(trail)) {
    hand.SetAlpha(0);
    ViewObject::SetHighlightsWhenViewed(false);
}

void SearchAids::Update(QZV::Tweener& tweener, float dt) {
    highlightTimer -= dt;
    // Fifteen seconds after the last pick, things light up when viewed, until OnPick refills the
    // timer.
    ViewObject::SetHighlightsWhenViewed(highlightTimer <= 0);
    AdvancePhase(phase, 8 * dt);

    // The null test comes first because IsStillHidden dereferences. A thing dropped here never
    // comes back.
    std::erase_if(wanted, [](const auto& thing) { return !thing || !IsStillHidden(*thing); });
    visible = wanted;
    std::erase_if(visible, [](const engine::Ref<Tween>& thing) {
        return !thing->RequireComponent<engine::Renderer>().IsVisible();
    });

    if (wanted.empty()) return hand->SetAlpha(0);
    UpdateHand(dt);
    PointAtClosest();
    UpdateWiggle(tweener, dt);
}

void SearchAids::OnPick(QZV::Tweener& tweener) {
    highlightTimer = kSecondsToHighlight;
    if (trail.empty()) return;
    wiggleTimer = kSecondsToWiggle;
    // The index moves before the mark is read, so this never grows mark 0.
    ++trailIndex;
    if (const auto mark = NextTrailMark()) tweener.Tween({mark, 0.25f, Ease::BackOut}, {{"scale", kTrailMarkScale}});
}

void SearchAids::UpdateHand(float dt) {
    // Each second with something in view earns a second back.
    handTimer = std::clamp(handTimer + (visible.empty() ? -dt : dt), 0.f, kSecondsToHand);
    // This also runs while the hand is hidden. From the start, the hand can show after 10 seconds,
    // but the first line waits until 15.
    pointerLineTimer -= dt;
    if (handTimer > 0) return hand->SetAlpha(0);

    hand->SetAlpha(std::min(hand->alpha() + 3 * dt, 1.f));
    if (pointerLineTimer > 0) return;
    pointerLineTimer = kSecondsToPointerLine;
    NivraSoundManager::PlayPointerVO();
}

void SearchAids::PointAtClosest() {
    using namespace engine;
    // The camera stands at the origin, so a thing's position is the way to it.
    const Vec3 forward = camera->forward();
    std::optional<Vec3> closest;
    for (const auto& thing : wanted) {
        // A trail mark not yet uncovered has zero scale and must not be pointed at.
        if (thing->scaleX() == 0) continue;
        const Vec3 way = thing->transform().position().Normalized();
        if (!closest || std::abs(LeftTurn(forward, way)) < std::abs(LeftTurn(forward, *closest))) closest = way;
    }
    if (!closest) return;

    // A thing 30 degrees to the right has a LeftTurn of -30, which gives +0.52 radians here and an
    // x of about half the reach, near 150.
    const float right = -std::clamp(LeftTurn(forward, *closest), -90.f, 90.f) * Math::kDegToRad;
    const float down = PitchOf(forward) - PitchOf(*closest);
    const float reach = kHandDistance + 20 * std::cos(phase);
    hand->SetScale(1 + 0.05f * std::sin(phase));
    hand->SetAnchoredX(std::sin(right) * reach);
    hand->SetAnchoredY(-std::sin(down) * reach);
    hand->SetRotationZ(std::atan2(right, down) * Math::kRadToDeg + kHandPictureDegrees);
}

void SearchAids::UpdateWiggle(QZV::Tweener& tweener, float dt) {
    // The timer runs only while something is in view, because the first test cuts the second
    // short.
    if (visible.empty() || (wiggleTimer -= dt) > 0) return;
    wiggleTimer = kSecondsToWiggle;
    const engine::Ref<Tween> thing = ChooseWiggler();
    if (!thing) return;
    const float width = thing->scaleX();
    const float height = thing->scaleY();
    tweener.Tween({thing, 0.2f, Ease::InOut, 0, kQueue}, {{"scaleX", 1.25f * width}, {"scaleY", 1.25f * height}});
    tweener.Tween({thing, 0.4f, Ease::BackOut, 0, kQueue}, {{"scaleX", width}, {"scaleY", height}});
}

engine::Ref<Tween> SearchAids::ChooseWiggler() {
    if (!trail.empty()) return NextTrailMark();
    const int last = static_cast<int>(visible.size()) - 1;
    int index = 0;
    // Avoids the same position twice running. With a single thing the redraw could never end, so
    // it is skipped.
    if (last > 0) {
        do {
            index = QZV::Random::RandomInt(0, last);
        } while (index == lastWiggled);
    }
    lastWiggled = index;
    return visible[index];
}

}  // namespace NivraOstrell
