#pragma once

#include <string>
#include <vector>

#include "games/playset/events/FerritEvent.h"
#include "games/playset/movement/StopSortList.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class Collider2D;
}  // namespace engine

namespace Playset {

class Character;
class TransformMovable;

/// Pushes any free prop whose standing point is inside it along a fixed direction, and tells of it. Listed with the
/// scene's querier for its life.
class RepulsorArea : public engine::Component {
public:
    static void Describe(engine::Type<RepulsorArea>& type);

    virtual void InvokeRepulseEvents(TransformMovable& movable);
    bool InBounds(engine::Vec2 pos) const;
    /// World units a second.
    engine::Vec2 RepulseDirection() const { return m_repuslorDirection; }

    engine::Vec2 m_repuslorDirection;
    bool m_drawGizmos = false;  ///< The editor outlines the area in this colour; play never reads them.
    engine::Color m_gizmoColor{0, 0, 1, 1};
    FerritEvent m_repulseEvents;  ///< One playback at a time.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    engine::Routine PlayRepulseEvents();

    bool m_canPlayEventsInternal = true;

    engine::Ref<engine::Collider2D> m_triggerCollider;
};

/// A repulsor that plays a burst once as each prop enters it, and keeps what it pushes in the draw-order sort.
class SortingRepulsorArea final : public RepulsorArea {
public:
    static void Describe(engine::Type<SortingRepulsorArea>& type);

    void InvokeRepulseEvents(TransformMovable& movable) override;

    bool m_playTap = false;
    std::string m_particleOnRepulse;  ///< A key of the scene's tap-particle pool.

private:
    /// A prop that was not pushed in the latest physics step has left: its burst plays again when it comes back.
    void OnLateUpdate() override;

    std::vector<engine::Ref<TransformMovable>> m_repulsingElements;
};

/// A repulsor that bounces props with a sound and a burst, keeps their place in the draw order while they bounce, and
/// now and then makes a bouncing character look surprised or laugh.
class TrampolineRepulsor final : public RepulsorArea {
public:
    static void Describe(engine::Type<TrampolineRepulsor>& type);

    void InvokeRepulseEvents(TransformMovable& movable) override;

    std::string m_particleOnBounce;  ///< A key of the scene's tap-particle pool.
    engine::Ref<engine::AudioClip> m_bounceAudio;
    float m_bounceVolume = 1;
    float m_invokeSupriseDelay = 0;  ///< Seconds between the reactions of one character.

private:
    struct SurpriseDelay {
        engine::Ref<Character> ThisCharacter;
        float TimerCount = 0;
    };

    void OnUpdate() override;
    void ReactNowAndThen(Character& character);

    std::vector<SurpriseDelay> m_invokeSupriseDelayCounter;
    StopSortList m_dontSortList;
};

}  // namespace Playset
