/*
 * Graph tasks that act on scene objects, components, audio players and dragged UI. Each Describe
 * ties the field names found in graph files to members. Each OnExecute reads its inputs, acts, and
 * calls EndAction(true) so that the graph can go on in the same call. The drag task differs: it
 * has no OnExecute, works from OnDrag and never ends itself. Slots that a task dereferences must
 * be filled before its node runs.
 */
#include "frameworks/selfievariables/graph/SceneTasks.h"

#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ScreenSpace.h"

namespace Variables {
namespace {

/// One clip of the list, or none when it is empty.
engine::Ref<engine::AudioClip> PickClip(const engine::ObjectList& clips) {
    // Pick is reached only with at least one element, so an empty list also draws nothing from the
    // shared generator. Both play tasks test for the null result.
    if (clips.empty()) return {};
    return engine::Random::Pick(clips).As<engine::AudioClip>();
}

}  // namespace

void DestroyGameObject::Describe(engine::Type<DestroyGameObject>& type) {
    type.Field("target", &DestroyGameObject::target);
}

void DestroyGameObject::OnExecute() {
    engine::Destroy(Read(target));
    EndAction(true);
}

void DontDestroyOnLoad::Describe(engine::Type<DontDestroyOnLoad>& type) {
    type.Field("gameObject", &DontDestroyOnLoad::gameObject);
}

void DontDestroyOnLoad::OnExecute() {
    engine::Scenes::KeepAcrossLoads(*Read(gameObject));
    EndAction(true);
}

void DispatchGameEvent::Describe(engine::Type<DispatchGameEvent>& type) {
    type.Field("gameEvent", &DispatchGameEvent::gameEvent);
}

void DispatchGameEvent::OnExecute() {
    Read(gameEvent)->Dispatch();
    EndAction(true);
}

void GetLastPressFromEvent::Describe(engine::Type<GetLastPressFromEvent>& type) {
    type.Field("eventData", &GetLastPressFromEvent::eventData).Field("gameObject", &GetLastPressFromEvent::gameObject);
}

void GetLastPressFromEvent::OnExecute() {
    Write(gameObject, Read(eventData)->pressed);
    EndAction(true);
}

void SetAsLastSibling::Describe(engine::Type<SetAsLastSibling>& type) {
    // Graph files spell this field with a capital R, unlike the member. The string is what they
    // are matched by, so renaming it means changing the graphs too.
    type.Field("RectTransformObject", &SetAsLastSibling::rectTransformObject);
}

void SetAsLastSibling::OnExecute() {
    Read(rectTransformObject)->transform().SetAsLastSibling();
    EndAction(true);
}

void SetBehaviourEnabled::Describe(engine::Type<SetBehaviourEnabled>& type) {
    type.Field("behaviour", &SetBehaviourEnabled::behaviour).Field("isEnabled", &SetBehaviourEnabled::isEnabled);
}

void SetBehaviourEnabled::OnExecute() {
    Read(behaviour)->SetEnabled(Read(isEnabled));
    EndAction(true);
}

void SetBehaviourListEnabled::Describe(engine::Type<SetBehaviourListEnabled>& type) {
    type.Field("behaviours", &SetBehaviourListEnabled::behaviours)
        .Field("isEnabled", &SetBehaviourListEnabled::isEnabled);
}

void SetBehaviourListEnabled::OnExecute() {
    // Read once before the loop, so that the whole list gets the same value whatever enabling a
    // component sets off.
    const bool enabled = Read(isEnabled);
    // The list holds plain objects, so every entry has to be a component for the cast to give
    // something to call.
    for (const engine::Ref<engine::Object>& item : Read(behaviours)) item.As<engine::Component>()->SetEnabled(enabled);
    EndAction(true);
}

void PlayRandomAudioClipInArray::Describe(engine::Type<PlayRandomAudioClipInArray>& type) {
    type.Field("audioClips", &PlayRandomAudioClipInArray::audioClips)
        .Field("position", &PlayRandomAudioClipInArray::position)
        .Field("volume", &PlayRandomAudioClipInArray::volume);
}

void PlayRandomAudioClipInArray::OnExecute() {
    if (const engine::Ref<engine::AudioClip> clip = PickClip(Read(audioClips))) {
        engine::AudioSource::PlayClipAtPoint(clip, Read(position), Read(volume));
    }
    // Reached with or without a clip: an empty list counts as success and the graph goes on.
    EndAction(true);
}

void PlayRandomClipUsingSource::Describe(engine::Type<PlayRandomClipUsingSource>& type) {
    type.Field("audioSource", &PlayRandomClipUsingSource::audioSource)
        .Field("audioClips", &PlayRandomClipUsingSource::audioClips)
        .Field("volume", &PlayRandomClipUsingSource::volume);
}

void PlayRandomClipUsingSource::OnExecute() {
    if (const engine::Ref<engine::AudioClip> clip = PickClip(Read(audioClips))) {
        // The player is read only once there is a clip, so an empty list leaves its present clip,
        // volume and playback as they were.
        engine::AudioSource& source = *Read(audioSource);
        source.SetClip(clip);
        source.volume = Read(volume);
        source.Play();
    }
    EndAction(true);
}

void SetPositionOnDrag::Describe(engine::Type<SetPositionOnDrag>& type) {
    type.Field("parent", &SetPositionOnDrag::parent);
}

void SetPositionOnDrag::OnDrag(engine::PointerEvent& event) {
    // The result is a place, not an offset: the agent's own position goes to the finger, wherever
    // on the agent it was grabbed. With no point the agent stays put until a later drag event
    // gives one.
    const std::optional<engine::Vec3> point =
        engine::ScreenSpace::ToWorld(Read(parent)->transform(), event.position, event.pressHit.camera);
    if (point) agent().transform().SetPosition(*point);
}

}  // namespace Variables
