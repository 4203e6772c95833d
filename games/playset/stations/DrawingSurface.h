#pragma once

#include <string>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

/// A board that the child paints on with a finger. It is the board's movable: a finger on it is a drag that the
/// brush follows, and a camera that never clears stamps the brush into the board's picture at every step.
class DrawingSurfaceManager final : public engine::Component, public StillMovable {
public:
    static void Describe(engine::Type<DrawingSurfaceManager>& type);

    void MoveTo(engine::Vec2 pos) override;
    void OnDropped(bool lookForReceivers) override;
    void OnSelected() override;
    void SetOwner(FerritObject& owner) override;
    bool ClampToScreenOverride() const override { return true; }
    engine::Ref<FerritObject> GetOwner() const override { return m_ferritObjectOwner; }

    /// An HTML colour: "#RGB", "#RRGGBB", "#RRGGBBAA" or a name.
    void SetColor(const std::string& inputColorHex);
    void SetOverlay(engine::Ref<engine::Sprite> newSprite);
    void RemoveOverlay();
    /// Erases the painting.
    void ClearCamera();

    engine::Ref<engine::SpriteRenderer> m_brush;  ///< Its colour is the paint's.
    engine::Ref<engine::SpriteRenderer> m_overlay;
    engine::Ref<engine::Camera> m_renderCamera;
    engine::Ref<FerritObject> m_ferritObjectOwner;
    float m_brushSpeed = 0;           ///< How fast the brush catches up with the finger.
    int m_numberOfTimesToRender = 1;  ///< Brush steps, each rendered, per movement.

private:
    void OnCreate() override;
    void StampAt(engine::Vec2 point);

    engine::Ref<engine::Transform> m_brushTransform;
    bool m_internalFunctional = true;
    engine::Vec2 m_lastPosition;
    bool m_startedInput = false;
};

/// A picture frame that shows a still copy of a prop, fitted to the frame; at first, a random one of its list.
class PaintingCopier final : public engine::Component {
public:
    static void Describe(engine::Type<PaintingCopier>& type);

    /// Replaces the picture with a copy of the prop. A character is not copied.
    void GiveFerritObject(engine::Ref<FerritObject> ferritObject);
    engine::Ref<engine::SceneObject> Copy() const { return m_duplicatedObject; }

    engine::Ref<engine::Transform> m_spawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> m_possibleObjectsToDisplayOnStart;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Leaves the copy its pictures and nothing that could move, be touched or think.
    static void StripToVisuals(engine::SceneObject& copy);

    engine::Ref<engine::Collider2D> m_triggerCollider;
    engine::Ref<engine::SceneObject> m_duplicatedObject;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

}  // namespace Playset
