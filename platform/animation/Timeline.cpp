/*
 * Registers the fields of a timeline and its parts, and works out its length afresh on each call,
 * so that edits to clips take effect at once.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>

namespace engine {

void Timeline::Clip::Describe(Type<Clip>& type) {
    type.Field("name", &Clip::name)
        .Field("start", &Clip::start)
        .Field("duration", &Clip::duration)
        .Field("animation", &Clip::animation)
        .Field("sound", &Clip::sound)
        .Field("method", &Clip::method)
        .Field("argument", &Clip::argument)
        .Field("behaviour", &Clip::behaviour);
}

void Timeline::Track::Describe(Type<Track>& type) {
    type.Field("name", &Track::name)
        .Field("kind", &Track::kind)
        .Field("path", &Track::path)
        .Field("muted", &Track::muted)
        .Field("clips", &Track::clips);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("tracks", &Timeline::tracks)
        .Field("minDuration", &Timeline::minDuration)
        .Field("fixedDuration", &Timeline::fixedDuration);
}

double Timeline::Clip::end() const {
    // A clip at 2 with no duration and an animation of 1.5 s ends at 3.5; with neither animation
    // nor sound it ends where it starts.
    if (duration > 0) return start + duration;
    if (animation) return start + animation->length;
    return sound ? start + sound->length() : start;
}

double Timeline::duration() const {
    if (fixedDuration > 0) return fixedDuration;
    // The floor for the search: clips ending at 3 and 7 give 7 with a minimum of 5.
    double longest = std::max(0.0, minDuration);
    for (const Track& track : tracks) {
        for (const Clip& clip : track.clips) longest = std::max(longest, clip.end());
    }
    return longest;
}

}  // namespace engine
