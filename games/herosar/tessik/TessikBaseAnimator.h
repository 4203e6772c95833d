#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/herosar/tessik/ITessikSprite.h"
#include "games/herosar/tessik/TessikFile.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Geometry.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

enum class TessikLoopType { Once, Loop };

/// Plays the sequences of a `TessikFile`, and hands each layer's pose to a sprite that a subclass provides.
///
///     robot.Play("wave");
///     co_await robot.WaitForTessikAnimationComplete();
///     robot.Play("walk", TessikLoopType::Loop);
///
/// It reads `jsonText` when it is created. A malformed file is logged, and leaves an animator that shows nothing. All
/// sequences share one child object for each layer position.
class TessikBaseAnimator : public engine::Component {
public:
    static constexpr int kForever = -1;

    static void Describe(engine::Type<TessikBaseAnimator>& type);

    /// Drops the file, the layer objects and the play settings, and reads `jsonText` again.
    virtual void Rebuild() { Rebuild(layerOffset); }
    void Rebuild(float offset);
    void Clear();

    /// An unknown name warns, and stands for the first sequence. `loopCount` is the number of passes.
    void SetSequence(std::string_view sequenceName, float startTime, bool pause, bool reverse, TessikLoopType loopType,
                     int loopCount);
    void SetSequenceToDefault();
    /// Goes on with the current sequence, or starts it again if it is at its end.
    void Play();
    void Play(float startTime) { Play(currentSequence().name, startTime); }
    void Play(std::string_view sequenceName, float startTime = 0, TessikLoopType loopType = TessikLoopType::Once,
              int loopCount = kForever);
    void Play(std::string_view sequenceName, TessikLoopType loopType, int loopCount = kForever) {
        Play(sequenceName, 0, loopType, loopCount);
    }
    /// An unknown name does nothing.
    void PlayBackward(std::string_view sequenceName);
    /// Shows a sequence paused, at a fraction of its length.
    void SetSequencePercent(std::string_view sequenceName, float percent);
    void SetSequencePercent(float percent) { SetCurrentSequenceTime(currentSequence().duration * percent); }
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Stop();
    bool IsPlaying() const { return !isPaused; }
    bool IsPlayingSequence(std::string_view sequenceName) const {
        return IsPlaying() && currentSequence().name == sequenceName;
    }
    /// For a routine: until the next completion.
    engine::Wait WaitForTessikAnimationComplete();

    const TessikSequenceData& currentSequence() const;  ///< An empty one while there is none.
    float currentSequenceTime() const { return time; }
    /// Wraps in a loop, and is limited to the duration otherwise.
    void SetCurrentSequenceTime(float seconds);
    engine::Color tintColor() const { return wholeTint; }
    void SetTintColor(engine::Color color);
    float tintPercent() const { return wholeTintPercent; }
    void SetTintPercent(float percent);

    void SetLayerVisibility(const std::string& name, bool isVisible) { Mark(invisibleLayers, name, !isVisible); }
    bool GetLayerVisibility(const std::string& name) const { return !invisibleLayers.contains(name); }
    /// Also forgets the placeholders.
    void ResetLayerVisibility();
    /// A placeholder keeps its pose up to date while it is hidden, for things that are attached to it.
    void SetLayerPlaceholder(const std::string& name, bool placeholder) { Mark(placeholderLayers, name, placeholder); }
    bool GetLayerPlaceholder(const std::string& name) const { return placeholderLayers.contains(name); }
    void ResetLayerPlaceholder() { placeholderLayers.clear(); }
    void SetLayerShouldTint(const std::string& name, bool shouldTint) { Mark(untintedLayers, name, !shouldTint); }
    bool GetLayerShouldTint(const std::string& name) const { return !untintedLayers.contains(name); }

    // Among the layers of the current sequence.
    engine::Ref<ITessikSprite> GetLayerSprite(std::string_view name) const;
    std::vector<engine::Ref<ITessikSprite>> GetLayerSprites(std::string_view name) const;
    std::vector<engine::Ref<ITessikSprite>> GetLayerSpritesContaining(std::string_view name) const;

    void Draw(bool forceDraw);
    virtual void ResetSpriteOverrideNames() = 0;
    /// Around all that shows, in the world.
    virtual engine::Bounds GetCurrentBounds() = 0;

    engine::Ref<engine::TextAsset> jsonText;
    int defaultSequenceIndex = 0;
    TessikLoopType defaultLoopType = TessikLoopType::Once;
    bool playAutomatically = false;
    bool emulateFrameByFrame = false;  ///< Eases in whole frames.
    float timeScale = 1;
    bool ignoreGlobalTimeScale = false;
    float pixelsPerMeter = 1;
    bool visible = true;
    float alpha = 1;
    float layerOffset = 0.01f;  ///< The depth between two layers.
    bool tint = false;          ///< Whether `tintColor` applies.

    engine::Event<TessikBaseAnimator&, const TessikSequenceData&> AnimationCompleted;
    engine::Event<TessikBaseAnimator&, const TessikSequenceData&, const TessikTriggerData&> AnimationEventTriggered;

protected:
    struct Layer {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<ITessikSprite> sprite;
    };

    virtual engine::SceneObject& SetupLayerGameObject(std::string goName);
    virtual ITessikSprite& CreateSpriteForLayer(engine::SceneObject& layerGO) = 0;
    virtual void UpdateSprite(ITessikSprite& sprite, const std::string& libraryItemName, int frameIndex) = 0;
    /// The last step of every draw.
    virtual void AdjustLayerVisibility() = 0;

    std::vector<Layer> layers;  ///< By layer position.

private:
    using Names = std::set<std::string>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Load();
    void SetUpLayers();
    void Show(const TessikSequenceData& sequence);
    void Mark(Names& names, const std::string& name, bool isListed);
    void FireTriggers(float before, float after);
    void HandleEnd();
    float Wrapped(float seconds) const;
    void DrawLayer(const TessikLayerData& data, const Layer& layer, bool forceDraw);
    TessikPose PoseBetween(const TessikFrameData& key, const TessikFrameData& next) const;
    void Paint(ITessikSprite& sprite, TessikPose pose, bool isTinted, const std::string& layerName) const;

    std::shared_ptr<const TessikFile> file;
    std::shared_ptr<const TessikSequenceData> current;  ///< Keeps its file alive, for handlers that rebuild.
    float time = 0;
    TessikLoopType currentLoopType = TessikLoopType::Once;
    int currentLoopCount = kForever;
    std::int64_t currentLoopIndex = 0;
    bool isPaused = true;
    bool isReverse = false;
    bool shouldDefault = true;
    engine::Color wholeTint;
    float wholeTintPercent = 1;
    Names invisibleLayers, placeholderLayers, untintedLayers;
};

}  // namespace com::lantermoss::kestroar
