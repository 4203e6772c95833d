#pragma once

#include <map>
#include <memory>
#include <optional>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/kinetra/ClipScreen.h"
#include "frameworks/pavo/kinetra/DataAnimation.h"
#include "platform/core/Event.h"
#include "platform/core/math/Rect.h"

namespace engine {
class PointerEvent;
enum class PointerEventType;
}  // namespace engine

namespace Pavo {

class LayerPoser;
class SEventTriggerHandler;
struct DrawLayerInfo;
struct Playhead;

struct ClipOptions {
    engine::Ref<engine::SceneObject> container;  ///< The clip's parent. May be absent.
    std::optional<bool> raycastTarget;           ///< Whether its pictures take touches; by default as the game has it.
    bool isEmpty = false;                        ///< Makes a clip without layers, whatever the name.
};

/// A clip: plays one animation of the loaded clip files, with a child object and an image for each layer.
///
///     engine::Owned<SAnimation> star = engine::MakeOwned<SAnimation>("star_burst");
///     canvas.AddChild(*star);
///     star->GotoAndPlay(1, false);
///     star->SetAnimationCallback({this, &Hud::OnStarGone});
///     star->Update(dt);  // Every frame, in milliseconds.
///
/// A new clip shows its first frame, plays and loops. A name that no file holds is reported, and gives an empty clip.
/// Frame actions and callbacks may jump, stop or free the clip; a freed clip shows and calls nothing more.
/// In a game that `HasPlainClips`, the clip and its layers are plain display objects: y is up, and no canvas group.
class SAnimation final : public DisplayObject {
public:
    using EndAnimationCallback = engine::Callback<SAnimation&>;
    using PointerCallback = engine::Event<SAnimation&, const engine::PointerEvent&>;

    explicit SAnimation(const std::string& name, const ClipOptions& options = {});
    ~SAnimation() override;
    /// A clip whose one layer is `display`.
    static engine::Owned<SAnimation> CreateFromImage(engine::Owned<DisplayObject> display, const std::string& name);
    /// Drops the blend materials that all clips share.
    static void ClearStatics();

    /// Null for an empty or a freed clip.
    const std::shared_ptr<const DataAnimation>& GetData() const { return data; }
    void Free() override;

    // The clip's own scene object, as games with plain clips ask for it.
    engine::Ref<engine::SceneObject> canvasObject() const { return gameObject(); }
    engine::Transform& transform() const { return gameObject()->transform(); }

    // Playing. Times are in milliseconds.
    void Update(float dt);
    /// These count frames from 1, and clamp them.
    void GotoAndStop(int frame);
    /// With a clock that catches up, a looping clip repeats from `frame`: always, or with `isSingle` once.
    void GotoAndPlay(int frame, bool willLoop = true, bool isSingle = false);
    /// These take a share of the timeline, from 0 to 1.
    void GotoAndStop(float ratio);
    void GotoAndPlay(float ratio, bool willLoop = true);
    /// Enters a frame (counted from 0) as playing would, unless it is on show. Glides and the clock run on.
    void GotoFrame(int frame);
    /// Draws that frame and runs its actions, and leaves the playhead where it is.
    void UpdateFrame(int frame);
    /// Holds the present frame for that long.
    void StartDelay(float delay);

    int currentFrame() const { return frameShown; }  ///< Counts from 0; -1 in an empty clip.
    /// Counts from 1. Moves the playhead, and shows nothing.
    void SetCurrentFrame(int frame) { frameShown = frame < 1 ? 0 : frame - 1; }
    int totalFrames() const { return frameCount; }
    bool loop() const { return isLooping; }
    void SetLoop(bool loop) { isLooping = loop; }
    bool stop() const { return isStopped; }
    void SetStop(bool stop);
    /// Called whenever playing reaches the end, also in a looping clip; never for a jump.
    void SetAnimationCallback(EndAnimationCallback callback) { onAnimationEnd = std::move(callback); }

    /// The screen whose body the clip is. May be absent.
    engine::Ref<ClipScreen> screenLinked() const { return screen; }
    /// Lays the layers out anew. A gliding clip also enters its first frame again, with that frame's actions.
    void SetScreenLinked(engine::Ref<ClipScreen> linked);

    // Layers.
    /// The first of that name. May be absent, which a clip that is not plain warns of.
    engine::Ref<DisplayObject> GetLayer(std::string_view layerName) override;
    engine::Ref<DisplayObject> GetLayerFromIndex(int index) const;  ///< May be absent.
    int GetTotalLayers() const;
    /// A layer's scene object. A missing one is an error.
    engine::Ref<engine::SceneObject> GetInstance(std::string_view id) const;
    std::vector<engine::Ref<engine::SceneObject>> GetLayers() const;
    /// Shifts a layer from now on, and grows it by `growth` on top of its own scale, whatever sets that (see
    /// `DisplayObject::SetGrowth`). Here y is up. False where the layer has no such name, or has not been drawn and so
    /// keeps no offset.
    bool SetOffsetLayer(std::string_view layerName, float offsetX, float offsetY, float growth = 1);
    /// Tints every layer; `DisplayTraits::tint` says what becomes of the alpha.
    void SetTint(engine::Color color);
    void SetTint(float r, float g, float b) override { SetTint({r, g, b, 1}); }
    void SetTint(float r, float g, float b, float alpha) { SetTint({r, g, b, alpha}); }
    /// Moves this clip under the one layer of `display`, which then masks it by its shape or by its rectangle.
    void SetMaskDisplay(SAnimation& display, bool forceRectMask = false, bool forceParent = false);

    /// Of a plain clip: not degrees, but the negated z of its rotation's quaternion.
    float rotation() const override;
    void SetRotation(float value) override;

    // Hit areas.
    /// The first rectangle of a collision layer, or an empty one. A plain clip gives only the size.
    engine::Rect GetCollisionRectangle(std::string_view idName) const;
    /// That layer's scene object. May be absent.
    engine::Ref<engine::SceneObject> GetCollision(std::string_view idName = DataLayer::kDefaultCollisionName) const;
    void ShowCollision(bool value);
    /// Whether the pictures take touches. Collision layers always do.
    void SetRaycastTarget(bool value);

    /// Listens on the layer "mcCollision", or else on the whole clip. An event type has one listener: the first.
    bool AddTriggerListener(engine::PointerEventType type, engine::Callback<const engine::PointerEvent&> listener);
    bool RemoveTriggerListener(engine::PointerEventType type);
    void RemoveAllTriggerListeners();
    /// Turns the five events below on or off. For a plain clip: whether its layers take touches at all.
    void SetInteractive(bool interactive);

    PointerCallback onPointerClick, onPointerPress, onPointerOver, onPointerOut, onPointerRelease;

private:
    /// Where a looping clip with a catching-up clock goes on after its end.
    struct Repeat {
        int frame;
        bool once;
    };

    enum class Arrival { Played, Jumped };
    using PoseStep = void (LayerPoser::*)(DrawLayerInfo&, const Playhead&) const;

    bool Glides() const { return traits.posing == DisplayTraits::Posing::Gliding; }
    bool CatchesUp() const { return traits.clock == DisplayTraits::Clock::CatchingUp; }
    bool IsOnLastFrame() const { return frameShown >= frameCount - 1; }

    void FindData();
    void CreateLayers(bool takeHits);
    void AddCollision(const DrawLayerInfo& layer);
    const DrawLayerInfo* FindLayer(std::string_view layerName) const;
    int IndexOfLayer(std::string_view layerName, bool fromLast) const;

    void StepCapped(float dt);
    void StepCatchingUp(float dt);
    void PassTime(float dt);
    void PassEnd();
    int IndexOfFrame(int frame) const;
    void JumpTo(int frame);
    void ShowAfresh(int frame);
    Playhead PlayheadAt(int frame) const;
    void PoseLayers(PoseStep step, int frame);
    void RewindGlides(int frame);
    void RunActions(int frame, Arrival arrival);
    void ReportDroppedActions(Arrival arrival) const;

    DisplayTraits traits;
    std::shared_ptr<const DataAnimation> data;
    std::vector<DrawLayerInfo> layers;
    std::unique_ptr<LayerPoser> poser;
    std::map<std::string, engine::Rect, std::less<>> collisionRectangles;
    engine::Owned<SEventTriggerHandler> eventHandler;
    engine::Ref<ClipScreen> screen;
    EndAnimationCallback onAnimationEnd;

    int frameShown = -1;
    int frameCount = 0;
    float frameMs = 0;
    float elapsedMs = 0;  ///< Towards the next frame.
    float delayMs = -1;
    std::optional<Repeat> repeat;
    int actionDepth = 0;
    int chainedJumps = 0;  ///< Frames with actions that the outermost action has led to.
    bool isLooping = true;
    bool isStopped = false;
};

}  // namespace Pavo
