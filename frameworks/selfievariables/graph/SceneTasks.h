#pragma once

#include "frameworks/variables/events/GameEvent.h"
#include "platform/audio/AudioSource.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerEvent.h"

namespace Variables {

/// Destroys the object, at the end of the frame.
class DestroyGameObject final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DestroyGameObject>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> target;

private:
    void OnExecute() override;
};

/// Lets a root object outlast later scene loads.
class DontDestroyOnLoad final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DontDestroyOnLoad>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> gameObject;

private:
    void OnExecute() override;
};

/// Dispatches the game event to all of its listeners.
class DispatchGameEvent final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DispatchGameEvent>& type);

    engine::GraphValue<engine::Ref<GameEvent>> gameEvent;

private:
    void OnExecute() override;
};

/// `gameObject` = the object that the pointer pressed last.
class GetLastPressFromEvent final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetLastPressFromEvent>& type);

    engine::GraphValue<engine::Ref<engine::PointerEvent>> eventData;
    engine::GraphValue<engine::Ref<engine::SceneObject>> gameObject;  ///< Written.

private:
    void OnExecute() override;
};

/// Moves the UI object to the end of its siblings, so that it is drawn over them.
class SetAsLastSibling final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetAsLastSibling>& type);

    engine::GraphValue<engine::Ref<engine::RectTransform>> rectTransformObject;

private:
    void OnExecute() override;
};

class SetBehaviourEnabled final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetBehaviourEnabled>& type);

    engine::GraphValue<engine::Ref<engine::Component>> behaviour;
    engine::GraphValue<bool> isEnabled;

private:
    void OnExecute() override;
};

/// Enables or disables every component of the list, in its order.
class SetBehaviourListEnabled final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetBehaviourListEnabled>& type);

    engine::GraphValue<engine::ObjectList> behaviours;  ///< A slot only.
    engine::GraphValue<bool> isEnabled;

private:
    void OnExecute() override;
};

/// Plays one clip of the list, drawn by the engine's shared generator, once at a place in the world, from a player
/// that goes when the clip ends. An empty list plays nothing.
class PlayRandomAudioClipInArray final : public engine::ActionTask {
public:
    static void Describe(engine::Type<PlayRandomAudioClipInArray>& type);

    engine::GraphValue<engine::ObjectList> audioClips;
    engine::GraphValue<engine::Vec3> position;
    engine::GraphValue<float> volume;

private:
    void OnExecute() override;
};

/// Gives the player one clip of the list, drawn as above, sets its volume and starts it. An empty list plays nothing.
class PlayRandomClipUsingSource final : public engine::ActionTask {
public:
    static void Describe(engine::Type<PlayRandomClipUsingSource>& type);

    engine::GraphValue<engine::Ref<engine::AudioSource>> audioSource;
    engine::GraphValue<engine::ObjectList> audioClips;
    engine::GraphValue<float> volume;

private:
    void OnExecute() override;
};

/// Runs until the graph leaves it. Meanwhile each drag of the agent moves the agent to where the finger lies on the
/// plane of `parent`, as the camera of the press that began the drag sees it; a finger off that plane moves nothing.
class SetPositionOnDrag final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetPositionOnDrag>& type);

    engine::GraphValue<engine::Ref<engine::RectTransform>> parent;

    engine::DragEvent ReceivedDragEvent() const override { return engine::DragEvent::Drag; }
    void OnDrag(engine::PointerEvent& event) override;
};

}  // namespace Variables
