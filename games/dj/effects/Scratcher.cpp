/*
 * Turns the movement of one finger into scratch sounds. Update puts each movement into two time
 * windows, a fast and a slow one, and adds up what each still holds; a sum longer than the set
 * distance goes to Play, which picks the sound by direction and window. Start must open each
 * stroke, because it sets the place from which the first movement is measured and forgets the last
 * direction.
 */
#include "games/dj/effects/Scratcher.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "container/Debug.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace Dj {
namespace {

engine::Vec2 Sum(const auto& points) {
    engine::Vec2 sum;
    for (const auto& point : points) sum = sum + point.posDelta;
    return sum;
}

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void Scratcher::Describe(engine::Type<Scratcher>& type) {
    type.Field("m_scratchFastFwd", &Scratcher::m_scratchFastFwd)
        .Field("m_scratchSlowFwd", &Scratcher::m_scratchSlowFwd)
        .Field("m_scratchFastBack", &Scratcher::m_scratchFastBack)
        .Field("m_scratchSlowBack", &Scratcher::m_scratchSlowBack)
        .Field("m_speedSlowScratch", &Scratcher::m_speedSlowScratch)
        .Field("m_speedFastScratch", &Scratcher::m_speedFastScratch)
        .Field("m_scratchDistance", &Scratcher::m_scratchDistance);
}

ScratchStroke::ScratchDir ScratchStroke::DirectionOf(engine::Vec2 movement) {
    // A tie goes to the x axis: (3, 3) is Positive_X.
    if (std::abs(movement.y) > std::abs(movement.x))
        return movement.y > 0 ? ScratchDir::Positive_Y : ScratchDir::Negative_Y;
    return movement.x > 0 ? ScratchDir::Positive_X : ScratchDir::Negative_X;
}

std::string_view ScratchStroke::NameOf(ScratchDir direction) {
    // The order must match ScratchDir, whose value is the index; at() throws for a value outside
    // the table.
    static constexpr std::array<std::string_view, 5> kNames{"None", "Positive_X", "Positive_Y", "Negative_X",
                                                            "Negative_Y"};
    return kNames.at(static_cast<std::size_t>(direction));
}

void ScratchStroke::Start(engine::Vec2 screenPosition) {
    direction = ScratchDir::None;
    position = screenPosition;
    fastBuffer.clear();
    slowBuffer.clear();
}

void ScratchStroke::Update(engine::Vec2 screenPosition, const Scratcher& settings) {
    Update(screenPosition, settings, engine::Time::Now(), static_cast<float>(engine::Screen::Width()));
}

void ScratchStroke::Update(engine::Vec2 screenPosition, const Scratcher& settings, float now, float screenWidth) {
    const engine::Vec2 moved = screenPosition - position;
    if (moved.x == 0 && moved.y == 0) return;
    fastBuffer.push_back({now, moved});
    slowBuffer.push_back({now, moved});
    position = screenPosition;
    // Pruning follows the push, so the newest movement, of age 0, is counted in this call.
    std::erase_if(slowBuffer, [&](const ScratchPt& point) { return now - point.time > settings.m_speedSlowScratch; });
    std::erase_if(fastBuffer, [&](const ScratchPt& point) { return now - point.time > settings.m_speedFastScratch; });
    // A setting of 0.1 on a screen 1920 pixels wide asks for more than 192 pixels.
    const float distance = settings.m_scratchDistance * screenWidth;
    // These are net movements: 100 pixels right and 100 back within a window cancel out.
    const engine::Vec2 fast = Sum(fastBuffer), slow = Sum(slowBuffer);
    // The fast window goes first, since a quick stroke usually passes the distance in the slow one
    // too and would otherwise sound slow.
    if (Length(fast) > distance) return Play(DirectionOf(fast), true, settings);
    if (Length(slow) > distance) Play(DirectionOf(slow), false, settings);
}

void ScratchStroke::Play(ScratchDir next, bool fast, const Scratcher& settings) {
    // A stroke that keeps its direction stops here, with both windows left as they are.
    if (next == direction) return;
    direction = next;
    const bool forward = next == ScratchDir::Positive_X || next == ScratchDir::Positive_Y;
    const engine::Ref<engine::AudioSource>& sound =
        forward ? (fast ? settings.m_scratchFastFwd : settings.m_scratchSlowFwd)
                : (fast ? settings.m_scratchFastBack : settings.m_scratchSlowBack);
    if (sound) sound->Play();
    Debug::Log("Scratch: " + std::string(NameOf(next)));
    // A turn must gather its whole distance afresh, without movement left over from the stroke
    // that has just sounded.
    fastBuffer.clear();
    slowBuffer.clear();
}

}  // namespace Dj
