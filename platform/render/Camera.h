#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Owned.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Mat4.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace engine {

enum class ClearMode { Skybox = 1, SolidColor, DepthOnly, Nothing };

/// Where a camera's recorded commands run as it draws.
enum class CameraStage {
    BeforeOpaque,  ///< After its clear, before its sky and what it sees.
};

class Drawable;
class RenderCommands;
enum class CameraShare;
struct CoveredArea;

/// A component beside a camera that implements this gets each finished picture of it while it is enabled.
class ImageEffect {
public:
    /// Must fill `destination`, usually by Graphics::Blit(source, destination, material). Where the screen is
    /// painted over, opaque, after the last effect, that effect's drawing into it leaves those pixels as they were,
    /// so an effect never reads back what it drew into `destination`.
    virtual void OnRenderImage(Texture& source, RenderTarget& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// Looks along its object's z axis. Enabled cameras draw in the order of their depth.
///
/// Screen points are pixels from the bottom-left corner and viewport points run from 0 to 1 across the camera's
/// rectangle; the z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    Camera();
    static void Describe(Type<Camera>& type);

    /// The oldest enabled camera tagged "MainCamera". May be absent.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    /// Draws now, into the target or the screen, even while disabled.
    void Render();
    /// Takes every setting of another camera, its target, its place in the world and its image effects included:
    /// while the copy has no enabled effects of its own, it runs the other's (a spare that takes photos of what a
    /// live camera shows draws them through its filters).
    void CopyFrom(const Camera& other);
    /// The camera whose image effects it runs while it has none of its own: the one that it copied last. May be
    /// absent.
    const Ref<const Camera>& effectsSource() const { return borrowedEffects; }

    /// Its rectangle on the screen or on its target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of pixelRect(), unless one was set; 0 sets it free again.
    float aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    /// The height in world units of what it sees at a distance.
    float ViewHeightAt(float distance) const;
    /// The vertical field of view that a perspective camera draws with: `fieldOfView`, or more below
    /// `keepsWidthBelowAspect`.
    float drawnFieldOfView() const;
    /// Where the point straight ahead of it stands in its viewport: the middle, unless `keptViewFromBottom` lowers
    /// what it sees.
    Vec2 viewportCentre() const;
    /// Moves clip space so that the point straight ahead lands on viewportCentre(); projection() includes it.
    Mat4 centring() const;

    Mat4 worldToView() const;
    Mat4 projection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// Rays begin on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    bool SeesLayer(int layer) const { return Layers::Has(cullingMask, layer); }
    /// Whether a world box reaches into the box that it culls by.
    bool Sees(const Bounds& box) const;
    /// What it culls by, from view space: a mesh that lies outside it is left out, and Sees says false. Absent, as
    /// at first: projection().
    void SetCullingProjection(std::optional<Mat4> projection) { cullingProjection = projection; }
    Mat4 cullingMatrix() const;

    /// Replayed at that stage each time it draws, until removed; one list may serve several cameras.
    void AddCommands(CameraStage stage, std::shared_ptr<RenderCommands> commands);
    /// Nothing happens if the list is not attached there.
    void RemoveCommands(CameraStage stage, const RenderCommands& commands);
    std::vector<std::shared_ptr<RenderCommands>> CommandsAt(CameraStage stage) const;

    /// With `rendersDepthTexture`, the depth of what it drew opaque, from 0 at the near plane to 1 at the far one
    /// as the depth buffer holds it, in the red channel's 8 high bits and the green's 8 low ones. Each drawing also
    /// makes it the global shader texture "_CameraDepthTexture", for its own image effects and until another camera's
    /// replaces it. Meshes are drawn into it undeformed. It is drawn only while some shader that exists reads
    /// it, and is absent before the first such drawing.
    Ref<RenderTarget> depthTexture() const { return depthPicture.ref(); }

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half of the view's height.
    /// Below this width over height, the camera keeps the width that it sees at this shape and sees more height
    /// instead, so that what stands side by side stays in view on narrower screens. At 0 it keeps its height.
    float keepsWidthBelowAspect = 0;
    /// While it keeps its width, where the lower edge of what it is set to see stands above its viewport's lower edge,
    /// in widths of the viewport; the rest of the height gained stands above it. A view over controls whose size
    /// follows the screen's width, as a canvas's held upright, then meets them on a phone of any length. Below zero,
    /// what it is set to see stays in the middle, the height gained split above and below it.
    float keptViewFromBottom = -1;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    ClearMode clearMode = ClearMode::Skybox;  ///< Without a sky, Skybox is SolidColor.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask = Layers::kAll;
    Rect rect{0, 0, 1, 1};             ///< The viewport, as fractions of the screen or target.
    Ref<RenderTarget> targetTexture;   ///< Absent: the screen.
    bool rendersDepthTexture = false;  ///< See depthTexture(); it costs a second drawing of what is opaque.
    static constexpr int kNoLayerOverOverlays = std::numeric_limits<int>::max();
    /// What it sees on this sorting layer and above is drawn over the overlays, once every camera has drawn, without
    /// its image effects: what a finger carries across the screen's panels stays in front of them. A camera that
    /// draws into a texture draws it with the rest.
    int overOverlaysFromLayer = kNoLayerOverOverlays;

private:
    /// How many times the height that it is set to see it sees, so as to keep its width.
    float HeightGainedByKeepingWidth() const;

    friend void DrawCamera(Camera& camera, std::span<const Ref<Drawable>> drawables, CameraShare share,
                           const CoveredArea& hidden);

    float fixedAspect = 0;
    std::optional<Mat4> cullingProjection;
    std::vector<std::pair<CameraStage, std::shared_ptr<RenderCommands>>> attached;
    Owned<RenderTarget> depthPicture;
    Ref<const Camera> borrowedEffects;
};

}  // namespace engine
