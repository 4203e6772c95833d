#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Owned.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
enum class Primitive;
}  // namespace engine

namespace Pavo {

class CustomProperties;
class SVector2;

/// A scene object in the framework's conventions: y points down, and degrees turn clockwise.
///
///     engine::Owned<DisplayObject> panel = engine::MakeOwned<DisplayObject>("Panel");
///     canvas.AddChild(*panel);
///     panel->SetPosition(540, 360);
///
/// It remembers its pose and writes all of it with each change, so a move made behind its back does not last.
/// Only `Free` destroys the scene object. Once that is gone, by whatever means, changes are remembered and no more.
class DisplayObject : public engine::Object {
public:
    static constexpr std::string_view kDefaultName = "Display";

    enum class Style {
        Display,  ///< y down, with a canvas group.
        Solid,    ///< y up, without.
        Plain,    ///< y up, without; and it remembers nothing, but reads the transform each time.
    };

    /// With a new scene object.
    explicit DisplayObject(std::string name = std::string(kDefaultName), Style style = Style::Display);
    explicit DisplayObject(engine::SceneObject& wrapped, Style style = Style::Display);

    const std::string& name() const { return label; }
    void SetName(std::string name) { label = std::move(name); }  ///< The scene object keeps its own.
    std::string Path() const override;

    engine::Ref<engine::SceneObject> gameObject() const { return object; }  ///< Absent after `Free`.
    /// The display object that last adopted this one.
    engine::Ref<DisplayObject> parent() const { return adopter; }
    void SetParentDisplay(engine::Ref<DisplayObject> parent) { adopter = parent; }

    float x() const { return LocalPosition().x; }
    float y() const { return Flipped(LocalPosition().y); }
    float z() const { return LocalPosition().z; }
    void SetX(float value) { SetPosition(value, y(), z()); }
    void SetY(float value) { SetPosition(x(), value, z()); }
    void SetZ(float value) { SetPosition(x(), y(), value); }
    /// Keeps the z that the transform has now.
    void SetPosition(float px, float py);
    void SetPosition(float px, float py, float pz);
    void SetPosition(const SVector2& point);
    void AddPosition(float px, float py, float pz) { SetPosition(x() + px, y() + py, z() + pz); }
    void AddX(float px) { SetX(x() + px); }
    void AddY(float py) { SetY(y() + py); }

    // The object's own scale, which its `growth` multiplies on both flat axes.
    float scaleX() const { return LocalScale().x; }
    float scaleY() const { return LocalScale().y; }
    void SetScaleX(float value) { SetScaleXY(value, scaleY()); }
    void SetScaleY(float value) { SetScaleXY(scaleX(), value); }
    /// All three axes; a plain object keeps its z.
    void SetScale(float scale);
    void SetScale(engine::Vec3 value) { SetLocalScale(value); }
    void SetScaleXY(float sx, float sy) { SetLocalScale({sx, sy, LocalScale().z}); }
    /// Scales so that `pivot`, a point of the parent's transform (y up), stays where it is.
    void ScaleAround(engine::Vec3 pivot, float newScale);

    /// How much a screen's layout grows the object, evenly, on top of whatever scale it is given: a grow-in or a
    /// bounce of its own scale then runs on the grown size, and a new growth keeps the scale that it has now.
    float growth() const { return grown; }
    void SetGrowth(float growth);  ///< Above 0.

    virtual float rotation() const { return clockwise; }
    virtual void SetRotation(float degrees);

    bool visible() const { return isVisible; }
    void SetVisible(bool visible);

    engine::Ref<engine::CanvasGroup> canvasGroup() const;  ///< May be absent.
    /// That of the canvas group; 1 without one.
    virtual float alpha() const;
    virtual void SetAlpha(float alpha);
    /// Colours the object's image, if it has one, and keeps its alpha.
    virtual void SetTint(float r, float g, float b);
    /// Destroys the object's image.
    virtual void Clear();

    engine::Vec2 GetSize() const;  ///< Zero without a rectangle.
    void SetPivot(engine::Vec2 pivot);

    // With `worldTransform` the moved object keeps its place in the world; without, its local values.
    void AddChild(DisplayObject& display, bool worldTransform = false);
    /// An absent parent makes the object a root of its scene.
    void SetParent(engine::Ref<engine::SceneObject> parent, bool worldTransform = false);
    void RemoveChild(DisplayObject& display);

    std::vector<engine::Ref<engine::SceneObject>> GetChildren() const;
    /// Among the direct children. May be absent.
    engine::Ref<engine::SceneObject> GetChild(std::string_view childName) const;
    /// A new wrapper of that child, which lasts as long as this object does. May be absent.
    virtual engine::Ref<DisplayObject> GetLayer(std::string_view layerName);

    void AddCustomComponent();
    engine::Ref<CustomProperties> customProperties() const;

    /// Destroys the scene object, with all that lies below it. May be called again.
    virtual void Free();

    bool invertAxisY = true;

protected:
    bool IsPlain() const { return style == Style::Plain; }
    engine::Vec3 LocalScale() const;
    void SetLocalScale(engine::Vec3 value);

private:
    engine::Vec3 Grown(engine::Vec3 own) const { return {own.x * grown, own.y * grown, own.z}; }

    float Flipped(float y) const { return invertAxisY ? -y : y; }
    engine::Vec3 LocalPosition() const;
    void SetLocalPosition(engine::Vec3 value);
    void RereadPosition();

    engine::Ref<engine::SceneObject> object;
    engine::Ref<DisplayObject> adopter;
    engine::Ref<engine::CanvasGroup> group;
    std::vector<engine::Owned<DisplayObject>> childWrappers;
    std::string label;
    engine::Vec3 position;                     ///< As the transform has it: y up.
    engine::Vec3 scaling = engine::Vec3::One;  ///< Its own, without the growth.
    float grown = 1;
    float clockwise = 0;
    Style style;
    bool isVisible = true;
};

/// A display object for models: y points up, and it turns about three axes. Its `rotation` and `alpha` are only stored.
class DisplayObject3D : public DisplayObject {
public:
    explicit DisplayObject3D(std::string name = std::string(kDefaultName));
    explicit DisplayObject3D(engine::SceneObject& wrapped);
    explicit DisplayObject3D(engine::Primitive shape);

    float scaleZ() const { return LocalScale().z; }
    void SetScaleZ(float value) { SetLocalScale({scaleX(), scaleY(), value}); }
    engine::Vec3 scale() const { return LocalScale(); }

    engine::Vec3 rotate() const { return angles; }
    float rotateX() const { return angles.x; }
    float rotateY() const { return angles.y; }
    float rotateZ() const { return angles.z; }
    void SetRotate(engine::Vec3 degrees);
    void SetRotateX(float degrees) { SetRotate({degrees, angles.y, angles.z}); }
    void SetRotateY(float degrees) { SetRotate({angles.x, degrees, angles.z}); }
    void SetRotateZ(float degrees) { SetRotate({angles.x, angles.y, degrees}); }
    void RotateToZero() { SetRotate({}); }

    float rotation() const override { return storedRotation; }
    void SetRotation(float degrees) override { storedRotation = degrees; }
    float alpha() const override { return storedAlpha; }
    void SetAlpha(float alpha) override { storedAlpha = alpha; }
    void SetTint(float, float, float) override {}
    void Clear() override {}

private:
    engine::Vec3 angles;
    float storedRotation = 0;
    float storedAlpha = 0;
};

}  // namespace Pavo
