#pragma once

#include "platform/render/Renderer.h"

namespace engine {

/// A band along points that faces the camera. The texture's u runs from its start to its end.
class BandRenderer : public Renderer {
public:
    static void Describe(Type<BandRenderer>& type);

    float startWidth = 1;  ///< In world units.
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::White;
    Color endColor = Color::White;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    Vec3 sortingPoint() const override { return bounds().center; }
    void Draw(Painter& painter) override;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;
};

class LineRenderer final : public BandRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vec3> WorldPoints() const override;
};

/// A band behind a moving object: it starts at the object and ends where that was `time` seconds ago.
class TrailRenderer final : public BandRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { points.clear(); }
    int positionCount() const { return int(points.size()); }

    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }
    std::vector<Vec3> WorldPoints() const override;

    std::vector<Point> points;  ///< Oldest first.
};

}  // namespace engine
