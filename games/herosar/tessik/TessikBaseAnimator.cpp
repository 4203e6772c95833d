/*
 * Turns animation data from JSON into a pose for each layer over time. Load parses the text,
 * SetUpLayers makes the shared layer objects, and Show picks the sequence to draw. From then on
 * OnUpdate moves time, fires the triggers it passed, lets HandleEnd wrap or finish, and draws
 * through DrawLayer, PoseBetween and Paint. Starting a sequence goes through SetSequence, which
 * sets time, direction and loop state before the first draw. Event handlers may change or clear
 * the animator midway, so the code that raises events holds its own copy of current.
 */
#include "games/herosar/tessik/TessikBaseAnimator.h"

#include <fmt/format.h>
#include <cmath>
#include <utility>

#include "container/Debug.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/tessik/ITessikSprite.h"
#include "games/herosar/tessik/TessikFile.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TessikBaseAnimator::Describe(Type<TessikBaseAnimator>& type) {
    using Self = TessikBaseAnimator;
    type.Field("jsonText", &Self::jsonText)
        .Field("defaultSequenceIndex", &Self::defaultSequenceIndex)
        .Field("defaultLoopType", &Self::defaultLoopType)
        .Field("playAutomatically", &Self::playAutomatically)
        .Field("emulateFrameByFrame", &Self::emulateFrameByFrame)
        .Field("timeScale", &Self::timeScale)
        .Field("ignoreGlobalTimeScale", &Self::ignoreGlobalTimeScale)
        .Field("pixelsPerMeter", &Self::pixelsPerMeter)
        .Field("visible", &Self::visible)
        .Field("alpha", &Self::alpha)
        .Field("layerOffset", &Self::layerOffset)
        .Field("tint", &Self::tint)
        .Property("tintColor", &Self::tintColor, &Self::SetTintColor)
        .Property("tintPercent", &Self::tintPercent, &Self::SetTintPercent);
}

void TessikBaseAnimator::OnCreate() {
    if (!file) Load();
}

// shouldDefault stays true until SetSequence is first called, so a sequence chosen before the
// start is kept. Otherwise the default sequence gets its loop type here, before Play takes it
// over.
void TessikBaseAnimator::OnStart() {
    if (shouldDefault && isPaused) SetSequenceToDefault();
    if (playAutomatically) Play();
}

void TessikBaseAnimator::Rebuild(float offset) {
    Clear();
    layerOffset = offset;
    Load();
}

// Resets the default sequence, loop type and automatic play as well, so a successful Rebuild ends
// paused at time 0 on the first sequence, if there is one.
void TessikBaseAnimator::Clear() {
    for (const Layer& layer : std::exchange(layers, {})) DestroyNow(layer.object);
    file.reset();
    current.reset();
    playAutomatically = false;
    defaultSequenceIndex = 0;
    defaultLoopType = TessikLoopType::Once;
    time = 0;
    isPaused = true;
    ResetLayerVisibility();
    untintedLayers.clear();
}

void TessikBaseAnimator::Load() {
    if (!jsonText) return;
    try {
        file = std::make_shared<TessikFile>(TessikFile::Parse(jsonText->text()));
    } catch (const FormatError& error) {
        return Debug::LogError(
            fmt::format("Animation {} cannot be read: {}", engine::Strings::Excerpt(jsonText->name()), error.what()),
            *this);
    }
    SetUpLayers();
    if (IsIndex(file->sequences, defaultSequenceIndex)) Show(file->sequences[defaultSequenceIndex]);
}

void TessikBaseAnimator::SetUpLayers() {
    for (const TessikSequenceData& sequence : file->sequences) {
        for (const TessikLayerData& data : sequence.layers) {
            if (data.frames.empty())
                Debug::LogWarning("Removing layer [" + engine::Strings::Excerpt(data.name) +
                                  "] because it has no frames. Make sure the source layer contains a symbol.");
            // Sequences share objects by index: after one with 3 layers, one with 5 adds only 3
            // and 4. New indexes must arrive in rising order without gaps, since push_back decides
            // the place where layerIndex later looks. A layer without frames still gets its
            // object, so later positions don't shift.
            if (IsIndex(layers, data.layerIndex)) continue;
            SceneObject& made = SetupLayerGameObject("layer_" + Strings::Of(data.layerIndex));
            made.SetActive(false);
            layers.push_back({made, CreateSpriteForLayer(made)});
            made.transform().SetLocalPosition({0, 0, layerOffset * static_cast<float>(data.layerIndex)});
        }
    }
    const Ref<SceneObject> parent = object().parent();
    LantermoUtilities::SetLayerRecursive(object(), parent ? parent->layer() : object().layer());
}

SceneObject& TessikBaseAnimator::SetupLayerGameObject(std::string goName) {
    return object().AddChild(std::move(goName));
}

const TessikSequenceData& TessikBaseAnimator::currentSequence() const {
    static const TessikSequenceData kNone;
    return current ? *current : kNone;
}

void TessikBaseAnimator::SetSequence(std::string_view sequenceName, float startTime, bool pause, bool reverse,
                                     TessikLoopType loopType, int loopCount) {
    shouldDefault = false;
    if (!file || file->sequences.empty()) return;
    const TessikSequenceData* sequence = file->FindSequence(sequenceName);
    if (!sequence) {
        sequence = &file->sequences.front();
        Debug::LogWarning(fmt::format("Sequence Does Not Exist: '{}'. Using Sequence Instead: '{}'",
                                      engine::Strings::Excerpt(sequenceName),
                                      engine::Strings::Excerpt(sequence->name)));
    }
    time = startTime;
    isPaused = pause;
    isReverse = reverse;
    currentLoopType = loopType;
    currentLoopCount = loopCount;
    currentLoopIndex = 0;
    Show(*sequence);
}

void TessikBaseAnimator::Show(const TessikSequenceData& sequence) {
    // Shares ownership of the whole file but points at the sequence inside it, so a held copy
    // stays valid after Clear drops the file.
    current = {file, &sequence};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (i < sequence.layers.size() && !sequence.layers[i].frames.empty()) {
            layers[i].object->SetName(fmt::format("{}-{}", i, sequence.layers[i].name));
        } else {
            // Draw skips such layers, so one left on would keep showing the previous sequence's
            // picture.
            layers[i].object->SetActive(false);
        }
    }
    Draw(false);
}

void TessikBaseAnimator::SetSequenceToDefault() {
    if (!file || !IsIndex(file->sequences, defaultSequenceIndex)) return;
    SetSequence(file->sequences[defaultSequenceIndex].name, 0, true, false, defaultLoopType, kForever);
}

void TessikBaseAnimator::Play() {
    // The exact comparison works because HandleEnd sets time to the duration itself. With a
    // duration of 2, a finished sequence restarts at 0, and one paused at 0.5 goes on from there.
    // Either way it runs forward and its passes are counted afresh.
    Play(currentSequence().name, time == currentSequence().duration ? 0 : time, currentLoopType, currentLoopCount);
}

void TessikBaseAnimator::Play(std::string_view sequenceName, float startTime, TessikLoopType loopType, int loopCount) {
    SetSequence(sequenceName, startTime, false, false, loopType, loopCount);
}

void TessikBaseAnimator::PlayBackward(std::string_view sequenceName) {
    const TessikSequenceData* sequence = file ? file->FindSequence(sequenceName) : nullptr;
    // The name is checked here because SetSequence would replace an unknown one with the first
    // sequence.
    if (sequence) SetSequence(sequenceName, sequence->duration, false, true, TessikLoopType::Once, kForever);
}

void TessikBaseAnimator::SetSequencePercent(std::string_view sequenceName, float percent) {
    // Comes first, since the percentage is taken of the new sequence's duration. Once lets 100%
    // stay at the end; in a loop it would wrap to 0.
    SetSequence(sequenceName, 0, true, false, TessikLoopType::Once, kForever);
    SetSequencePercent(percent);
}

void TessikBaseAnimator::Stop() {
    time = 0;
    isPaused = true;
}

Wait TessikBaseAnimator::WaitForTessikAnimationComplete() {
    // The wait owns the handler's owner, so the handler goes when the wait does.
    struct Listener : Object {
        bool animatorComplete = false;
    };
    const auto listener = std::make_shared<Listener>();
    AnimationCompleted.Add(*listener, [&done = listener->animatorComplete] { done = true; });
    return Until([listener] { return listener->animatorComplete; });
}

// With a duration of 2, 5 seconds becomes 1 in a loop and 2 otherwise. Triggers that are jumped
// over don't fire.
void TessikBaseAnimator::SetCurrentSequenceTime(float seconds) {
    time = currentLoopType == TessikLoopType::Loop ? Wrapped(seconds)
                                                   : Math::Clamp(seconds, 0, currentSequence().duration);
    Draw(false);
}

void TessikBaseAnimator::SetTintColor(Color color) {
    wholeTint = color;
    Draw(false);
}

void TessikBaseAnimator::SetTintPercent(float percent) {
    wholeTintPercent = percent;
    Draw(false);
}

// The sets list exceptions only: a name that was never marked is visible, tinted and no
// placeholder. A mark goes by name alone, so it outlasts a change of sequence.
void TessikBaseAnimator::Mark(Names& names, const std::string& name, bool isListed) {
    if (isListed) {
        names.insert(name);
    } else {
        names.erase(name);
    }
    Draw(false);
}

void TessikBaseAnimator::ResetLayerVisibility() {
    invisibleLayers.clear();
    ResetLayerPlaceholder();
}

Ref<ITessikSprite> TessikBaseAnimator::GetLayerSprite(std::string_view name) const {
    return At(GetLayerSprites(name), 0);
}

// Names belong to the sequence but sprites to the layer position, so after a change of sequence a
// sprite found earlier may show another layer.
std::vector<Ref<ITessikSprite>> TessikBaseAnimator::GetLayerSprites(std::string_view name) const {
    std::vector<Ref<ITessikSprite>> found;
    for (const TessikLayerData& data : currentSequence().layers) {
        if (data.name == name) found.push_back(layers.at(data.layerIndex).sprite);
    }
    return found;
}

std::vector<Ref<ITessikSprite>> TessikBaseAnimator::GetLayerSpritesContaining(std::string_view name) const {
    std::vector<Ref<ITessikSprite>> found;
    for (const TessikLayerData& data : currentSequence().layers) {
        if (Strings::Contains(data.name, name)) found.push_back(layers.at(data.layerIndex).sprite);
    }
    return found;
}

void TessikBaseAnimator::OnUpdate() {
    if (!current) return;
    if (!isPaused) {
        const float step = (ignoreGlobalTimeScale ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
        const float before = std::exchange(time, time + (isReverse ? -step : step));
        FireTriggers(before, time);
    }
    // A trigger handler may have cleared the animator or changed its sequence, hence the new look
    // at current.
    if (current && (isReverse ? time <= 0 : time >= current->duration)) HandleEnd();
    Draw(false);
}

void TessikBaseAnimator::FireTriggers(float before, float after) {
    const auto sequence = current;
    if (isReverse) std::swap(before, after);
    for (const TessikTriggerData& trigger : sequence->triggers) {
        // Frame 12 at 24 fps lies at 0.5 seconds, so a step from 0.49 to 0.51 fires it.
        const float at = static_cast<float>(trigger.frameIndex) / sequence->fps;
        if (before <= at && at <= after) AnimationEventTriggered.Raise(*this, *sequence, trigger);
    }
}

void TessikBaseAnimator::HandleEnd() {
    const auto sequence = current;
    // A negative count loops forever. With 3, the index goes on at 1 and 2 and ends at 3, so three
    // passes play.
    if (currentLoopType == TessikLoopType::Loop && (currentLoopCount < 0 || ++currentLoopIndex < currentLoopCount)) {
        // Keeps the overshoot, so that loops don't drift: with a duration of 2, 2.1 becomes 0.1,
        // and in reverse -0.1 becomes 1.9.
        time = Wrapped(time) + (isReverse ? sequence->duration : 0);
        return;
    }
    time = isReverse ? 0 : sequence->duration;
    // Paused before the event, so that a handler can start another sequence. OnUpdate comes here
    // again while time stays at the end, and the old isPaused value keeps the event from
    // repeating.
    if (!std::exchange(isPaused, true)) AnimationCompleted.Raise(*this, *sequence);
}

float TessikBaseAnimator::Wrapped(float seconds) const {
    const float duration = currentSequence().duration;
    // fmod by a zero duration would turn time into NaN.
    return duration > 0 ? std::fmod(seconds, duration) : 0;
}

void TessikBaseAnimator::Draw(bool forceDraw) {
    for (const TessikLayerData& data : currentSequence().layers) {
        if (!data.frames.empty()) DrawLayer(data, layers.at(data.layerIndex), forceDraw);
    }
    AdjustLayerVisibility();
}

void TessikBaseAnimator::DrawLayer(const TessikLayerData& data, const Layer& layer, bool forceDraw) {
    const float fps = current->fps;
    const auto [key, next] = data.KeysAt(time, fps);
    const TessikLibraryItemData* item = key.symbolID == 0 ? nullptr : file->FindItem(key.symbolID);
    const bool isVisible = GetLayerVisibility(data.name);
    layer.object->SetActive(item && isVisible);
    // A hidden placeholder goes on from here, inactive but still posed.
    if (!item || (!isVisible && !GetLayerPlaceholder(data.name))) return;

    ITessikSprite& sprite = *layer.sprite;
    // Whole frames since the key: at 24 fps, time 0.75 and a key at frame 12 give 6.
    const int elapsed = Math::FloorToInt((time - static_cast<float>(key.frameIndex) / fps) / (1 / fps));
    sprite.SetOffset(item->offset / pixelsPerMeter);
    UpdateSprite(sprite, item->name, key.SymbolFrame(elapsed, item->frames));

    const TessikPose pose = PoseBetween(key, next);
    sprite.SetTransform(pose.MatrixFromProps(pixelsPerMeter), forceDraw);
    Paint(sprite, pose, key.tint || next.tint, data.name);
    sprite.SetVisibility(key.visible);
}

TessikPose TessikBaseAnimator::PoseBetween(const TessikFrameData& key, const TessikFrameData& next) const {
    // Holds the key's pose if there is no curve or no symbol to ease towards. Two keys on the same
    // frame would make the last line divide by zero.
    if (!key.tweenCurve || key.frameIndex == next.frameIndex || next.symbolID == 0) return key;
    const float fps = current->fps;
    const float start = static_cast<float>(key.frameIndex) / fps;
    const float end = static_cast<float>(next.frameIndex) / fps;
    // At 10 fps between frames 0 and 10, time 0.27 gives a progress of 0.27, or 0.2 when held to
    // whole frames.
    const float now = emulateFrameByFrame ? time - std::fmod(time, 1 / fps) : time;
    return key.EasedTo(next, TweenCurveValue(*key.tweenCurve, (now - start) / (end - start)));
}

// Later steps win: first the whole tint, then the sprite's own override. isTinted counts the next
// key as well, so easing from an untinted key into a tinted one keeps its colour. A layer left out
// of the whole tint keeps its animated tint while tint is on.
void TessikBaseAnimator::Paint(ITessikSprite& sprite, TessikPose pose, bool isTinted,
                               const std::string& layerName) const {
    if (tint && GetLayerShouldTint(layerName)) {
        pose.tintColor = Lerp(pose.tintColor, wholeTint, wholeTintPercent);
        pose.tintPercent = wholeTintPercent;
    } else if (!tint && !isTinted) {
        pose.tintColor = Color::White;
        pose.tintPercent = 0;
    }
    using enum TessikSpriteColorMode;
    const TessikSpriteColorMode mode = sprite.GetColorMode();
    if (mode == OverrideColor || mode == OverrideColorAndAlpha) {
        pose.tintColor = sprite.GetColor();
        pose.tintPercent = 1;
    }
    if (mode == OverrideAlpha || mode == OverrideColorAndAlpha) pose.alpha = sprite.GetColor().a;
    // The animator's alpha scales an overridden alpha too: 0.5 and 0.5 give 0.25.
    sprite.SetColor(pose.alpha * alpha, pose.tintColor, pose.tintPercent);
}

}  // namespace com::lantermoss::kestroar
