/*
 * Draws a jagged line between this object and a target and steps its texture through a sheet of
 * frames. Initialize bounds the settings, prepares the renderer and material, and starts the
 * Flicker routine. On each tick Flicker has Jitter rebuild the line and OffsetOf pick the part of
 * the sheet to show. Disabling stops the routine, and enabling again starts a new one.
 */
#include "games/airracer/race/scenery/LighteningScript.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/render/Graphics.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr int kSortingOrder = 500;
/// Bounds on what a scene may ask for: a sheet of more frames, or a line of more points, is cut to this.
constexpr int kMostFramesAcross = 1024;
constexpr int kMostPoints = 1024;

}  // namespace

void LighteningScript::Describe(engine::Type<LighteningScript>& type) {
    type.Field("target", &LighteningScript::target)
        .Field("mat", &LighteningScript::mat)
        .Field("columns", &LighteningScript::columns)
        .Field("rows", &LighteningScript::rows)
        .Field("framesPerSecond", &LighteningScript::framesPerSecond)
        .Field("randomize", &LighteningScript::randomize)
        .Field("points", &LighteningScript::points)
        .Field("pointsDisplacement", &LighteningScript::pointsDisplacement)
        .Field("lineScale", &LighteningScript::lineScale)
        .Field("distanceBasedDisplacement", &LighteningScript::distanceBasedDisplacement)
        .Field("zDisplacement", &LighteningScript::zDisplacement)
        .Field("startingMatOffset", &LighteningScript::startingMatOffset);
}

void LighteningScript::OnEnable() {
    // Until Initialize has run there is no renderer, and the first setup is left to OnStart.
    if (!rend) return;
    rend->SetEnabled(true);
    Initialize();
}

void LighteningScript::OnDisable() {
    if (rend) rend->SetEnabled(false);
    flicker.Stop();
}

void LighteningScript::Initialize() {
    // At least one column and row are needed, as both are divisors below and in Flicker. points
    // needs no lower bound: under 3, Jitter adds no inner points and draws a straight line between
    // the ends.
    columns = std::clamp(columns, 1, kMostFramesAcross);
    rows = std::clamp(rows, 1, kMostFramesAcross);
    points = std::min(points, kMostPoints);
    rend = object().GetOrAddComponent<LineRenderer>();
    rend->SetSharedMaterial(mat);
    rend->sortingLayer = Graphics::SortingLayer("New Layer 2");
    rend->sortingOrder = kSortingOrder;
    // Shrinks the texture window to one frame: 2 columns and 8 rows give 0.5 by 0.125.
    mat->SetMainTextureScale({1.f / columns, 1.f / rows});
    flicker = StartRoutine(Flicker());
}

Routine LighteningScript::Flicker() {
    while (true) {
        const int frames = columns * rows;
        // Advances before use, so the first ordered frame is 1. With 16 frames, 15 is followed by
        // 0.
        index = (index + 1) % frames;
        Jitter();
        mat->SetMainTextureOffset(OffsetOf(randomize ? Random::Range(0, frames) : index));
        co_await Seconds(1 / framesPerSecond);
    }
}

void LighteningScript::Jitter() {
    const Vec3 from = transform().position();
    const Vec3 to = target->transform().position();
    // With the distance counted, the reach grows with the gap between points: 0.1 over a distance
    // of 10 with 5 points gives 0.2.
    const float reach =
        distanceBasedDisplacement ? pointsDisplacement * Distance(from, to) / points : pointsDisplacement;
    rend->startWidth = rend->endWidth = lineScale;
    rend->positions = {from};
    // Moves just the inner points, so the bolt stays attached at both ends. With 5 points they lie
    // at 0.25, 0.5 and 0.75 of the way before the random shift.
    for (int i = 1; i < points - 1; ++i) {
        Vec3 point = Lerp(from, to, static_cast<float>(i) / (points - 1));
        point.y += Random::Range(-reach, reach);
        point.x += Random::Range(-reach, reach);
        if (zDisplacement) point.z += Random::Range(-reach, reach);
        rend->positions.push_back(point);
    }
    rend->positions.push_back(to);
}

Vec2 LighteningScript::OffsetOf(int frame) const {
    // The remainder gives the column and the whole division gives the row. In a sheet of 2 by 8,
    // frame 5 is column 1, row 2, so the offset is 0.5 and 0.25.
    return {static_cast<float>(frame % columns) / columns, static_cast<float>(frame / columns) / rows};
}

}  // namespace TQVarlowRacer
