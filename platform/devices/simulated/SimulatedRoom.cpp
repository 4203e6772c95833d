#include "platform/devices/simulated/SimulatedRoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/math/Math.h"

namespace engine {

namespace {

constexpr Color32 kFloor[] = {{214, 178, 134, 255}, {199, 160, 116, 255}};
constexpr Color32 kWall[] = {{208, 228, 236, 255}, {192, 216, 228, 255}};
// Panels of two shades, as the floor's tiles: a phone held upright and level sees the ceiling over a fifth of its
// screen.
constexpr Color32 kCeiling[] = {{244, 244, 238, 255}, {228, 230, 224, 255}};
constexpr Color32 kSkin = {226, 170, 126, 255};
constexpr Color32 kHair = {84, 54, 38, 255};
constexpr Color32 kEye = {40, 32, 32, 255};
constexpr Color32 kMouth = {168, 62, 62, 255};
constexpr Color32 kShirt = {240, 128, 72, 255};

constexpr int kTiles = 24;  // Along a wall.
constexpr int kStripesInPicture = 12;
constexpr float kFloorInPicture = 0.2f;

/// In the order of painting, measured in face heights from the face's centre. The mouth opens downwards, and a shut
/// eye is a slit.
struct Shape {
    Vec2 center;
    Vec2 radii;
    Color32 color;
};
constexpr Shape kBody = {{0, -1.75f}, {0.85f, 1.2f}, kShirt};
constexpr Shape kHead[] = {
    {{0, -0.52f}, {0.15f, 0.14f}, kSkin},
    {{0, 0.14f}, {0.48f, 0.47f}, kHair},
    {{0, -0.04f}, {0.42f, 0.46f}, kSkin},
};
constexpr Shape kShutMouth = {{0, -0.2f}, {0.16f, 0.025f}, kMouth};
constexpr float kMouthDrop = 0.12f;  ///< How far the open mouth's middle falls, wide open.
constexpr Shape kEyes[] = {{{0.16f, 0.06f}, {0.045f, 0.06f}, kEye}, {{-0.16f, 0.06f}, {0.045f, 0.06f}, kEye}};
constexpr float kShutEyeHeight = 0.004f;
constexpr float kFeaturesShiftPerDegree = 0.006f;  ///< Of a face height, as the head turns.

void AddQuad(std::vector<Vertex>& quads, Vec3 corner, Vec3 up, Vec3 across, Color32 color) {
    for (const Vec3 point : {corner, corner + up, corner + up + across, corner + across}) {
        quads.push_back({.position = point, .color = color});
    }
}

std::vector<Vertex> BuildRoom() {
    using namespace SimulatedRoom;
    constexpr float kTile = 2 * kHalfWidth / kTiles;
    const auto edge = [](int tile) { return -kHalfWidth + kTile * static_cast<float>(tile); };

    std::vector<Vertex> quads;
    for (int i = 0; i < kTiles; ++i) {
        for (int j = 0; j < kTiles; ++j) {
            AddQuad(quads, {edge(i), kFloorHeight, edge(j)}, {0, 0, kTile}, {kTile, 0, 0}, kFloor[(i + j) % 2]);
            AddQuad(quads, {edge(i), kCeilingHeight, edge(j)}, {kTile, 0, 0}, {0, 0, kTile}, kCeiling[(i + j) % 2]);
        }
        for (const float degrees : {0.f, 90.f, 180.f, 270.f}) {
            const Quat wall = Quat::Euler(0, degrees, 0);
            AddQuad(quads, wall * Vec3{edge(i), kFloorHeight, kHalfWidth}, {0, kCeilingHeight - kFloorHeight, 0},
                    wall * Vec3{kTile, 0, 0}, kWall[i % 2]);
        }
    }
    return quads;
}

void FillRow(Bitmap& picture, int y, float left, float right, Color32 color) {
    const auto column = [&](float x) { return Math::Clamp(Math::RoundToInt(x), 0, picture.width()); };
    const auto row = picture.pixels().begin() + std::ptrdiff_t{y} * picture.width();
    std::fill(row + column(left), row + std::max(column(left), column(right)), color);
}

/// An ellipse turned anticlockwise by `turn` radians: each row is filled between the two roots of its edge.
void FillEllipse(Bitmap& picture, Vec2 center, Vec2 radii, Color32 color, float turn) {
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 inverse{1 / (radii.x * radii.x), 1 / (radii.y * radii.y)};
    const float a = c * c * inverse.x + s * s * inverse.y;
    for (int y = 0; y < picture.height(); ++y) {
        const float rise = static_cast<float>(y) - center.y;
        const float b = 2 * c * s * rise * (inverse.x - inverse.y);
        const float k = rise * rise * (s * s * inverse.x + c * c * inverse.y) - 1;
        const float discriminant = b * b - 4 * a * k;
        if (!(discriminant > 0)) continue;
        const float root = std::sqrt(discriminant);
        FillRow(picture, y, center.x + (-b - root) / (2 * a), center.x + (-b + root) / (2 * a), color);
    }
}

}  // namespace

std::span<const Vertex> SimulatedRoom::Quads() {
    static const std::vector<Vertex> quads = BuildRoom();
    return quads;
}

Bitmap SimulatedRoom::Photograph(int width, int height, const std::optional<Face>& face) {
    Bitmap picture(width, height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const float stripe = size.x / kStripesInPicture;
    for (int y = 0; y < height; ++y) {
        const Color32* colors = static_cast<float>(y) < kFloorInPicture * size.y ? kFloor : kWall;
        for (int i = 0; i < kStripesInPicture; ++i) {
            FillRow(picture, y, stripe * static_cast<float>(i), stripe * static_cast<float>(i + 1), colors[i % 2]);
        }
    }
    if (!face) return picture;

    const Vec2 center{face->center.x * size.x, face->center.y * size.y};
    const float unit = face->height * size.y;
    // The features move across the face as it turns and tips (towards its own left, which is the picture's right);
    // the head leans on its neck about the face's centre.
    FillEllipse(picture, center + kBody.center * unit, kBody.radii * unit, kBody.color, 0);
    const float lean = face->roll * Math::kDegToRad;
    const auto paint = [&](const Shape& shape, Vec2 offset) {
        const Vec2 at = offset + shape.center * unit;
        const Vec2 leant{at.x * std::cos(lean) - at.y * std::sin(lean), at.x * std::sin(lean) + at.y * std::cos(lean)};
        FillEllipse(picture, center + leant, shape.radii * unit, shape.color, lean);
    };
    for (const Shape& shape : kHead) paint(shape, {});
    const Vec2 features = Vec2{face->yaw, face->pitch} * (kFeaturesShiftPerDegree * unit);
    const float drop = Math::Clamp01(face->mouthOpen) * kMouthDrop;
    paint({kShutMouth.center - Vec2{0, drop / 2}, kShutMouth.radii + Vec2{0, drop / 2}, kMouth}, features);
    const bool open[] = {face->leftEyeOpen, face->rightEyeOpen};
    for (int eye = 0; eye < 2; ++eye) {
        const Shape& shape = kEyes[eye];
        paint({shape.center, {shape.radii.x, open[eye] ? shape.radii.y : kShutEyeHeight}, shape.color}, features);
    }
    return picture;
}

}  // namespace engine
