/*
 * Builds an animation clip as JSON in three parts, tracks, cues and loose fields, which `AddTo`
 * joins into one "AnimationClip" data asset. `On` sets a path and component that later `Keys`
 * calls copy into their tracks, so it has to come before the keys it is meant for. The ready-made
 * motions are short chains of these same calls.
 */
#include "tools/content/Clip.h"

namespace content {

using engine::Ease;

Clip Clip::Still(float seconds) {
    Clip clip;
    // With no key or cue to give the clip a length, the length has to be set as a field.
    clip.fields.Set("length", seconds);
    return clip;
}

Clip Clip::Pulse(float seconds, float scale, std::string_view path) {
    // With the defaults the scale is 1 at 0 s, 1.15 at 0.3 s and 1 again at 0.6 s. It ends where
    // it began, so a looped pulse does not jump.
    return Clip().On(path).Scale({{0, 1}, {seconds / 2, scale, Ease::InOutSine}, {seconds, 1, Ease::InOutSine}});
}

Clip Clip::Wiggle(float seconds, float degrees, std::string_view path) {
    // With the defaults the angle is 0 at 0 s, 10 at 0.15 s, -10 at 0.45 s and 0 at 0.6 s. The
    // middle stretch takes twice as long because it covers twice the angle.
    return Clip().On(path).Turn({{0, 0},
                                 {seconds / 4, degrees, Ease::OutSine},
                                 {seconds * 3 / 4, -degrees, Ease::InOutSine},
                                 {seconds, 0, Ease::InSine}});
}

Clip Clip::Grow(float seconds, std::string_view path) {
    return Clip().On(path).Scale({{0, 0}, {seconds, 1, Ease::OutBack}});
}

Clip Clip::Shrink(float seconds, std::string_view path) {
    return Clip().On(path).Scale({{0, 1}, {seconds, 0, Ease::InBack}});
}

Clip& Clip::On(std::string_view newPath, std::string_view newComponent) {
    path = newPath;
    component = newComponent;
    return *this;
}

Clip& Clip::Keys(std::string_view property, const std::vector<Key>& keys) {
    std::vector<Json> list;
    for (const Key& key : keys) list.push_back({{"time", key.time}, {"value", key.value}, {"ease", key.ease}});
    tracks.push_back({{"path", path}, {"component", component}, {"property", property}, {"keys", list}});
    return *this;
}

Clip& Clip::Scale(std::vector<Key> keys) {
    // "localScale" takes a vector, so a key of 1.15 becomes (1.15, 1.15, 1.15). The keys are this
    // method's own copy, and the caller's stay numbers.
    for (Key& key : keys) key.value = engine::Vec3::One * key.value.AsFloat();
    return Keys("localScale", keys);
}

Clip& Clip::Cue(float time, std::string_view method, Json argument) {
    cues.push_back({{"time", time}, {"method", method}});
    // Without an argument the cue has no "argument" key at all, rather than a null one.
    if (!argument.IsNull()) cues.back().Set("argument", std::move(argument));
    return *this;
}

Clip& Clip::Loop() {
    fields.Set("loop", true);
    return *this;
}

Clip& Clip::FrameRate(float framesPerSecond) {
    fields.Set("frameRate", framesPerSecond);
    return *this;
}

std::string Clip::AddTo(Bundle& bundle, std::string name) const {
    bundle.AddData(name, "AnimationClip", Json{{"tracks", tracks}, {"events", cues}}.Merge(fields));
    return "@" + name;
}

}  // namespace content
