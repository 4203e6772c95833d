#pragma once

#include <optional>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

/// One of the bound events that a `CycleTap` steps through.
struct CycleEvent {
    static void Describe(engine::Type<CycleEvent>& type);
    engine::Event<> m_event;
};

/// Each tap plays the next of its events; the first one only after a wrap. With `m_cycleOnce` it stops at the last.
class CycleTap final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<CycleTap>& type);
    void Tap() override;

    int CycleLength() const { return static_cast<int>(m_events.size()); }
    int CurrentIndex() const { return m_currentIndex; }

    std::vector<CycleEvent> m_events;
    bool m_cycleOnce = false;
    bool CanTap = true;

private:
    void OnCreate() override;

    int m_currentIndex = 0;
};

/// Each tap shows the next of its pictures on the sprite beside it; the first one only after a wrap.
class CycleSprites final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<CycleSprites>& type);
    void Tap() override;

    int CycleLength() const { return static_cast<int>(m_cycleSprites.size()); }
    int CurrentIndex() const { return m_currentIndex; }

    std::vector<engine::Ref<engine::Sprite>> m_cycleSprites;
    bool m_cycleOnce = false;
    /// The pictures come from a shuffle bag; the step still counts up in order.
    bool m_randommizeOrder = false;
    bool CanTap = true;

private:
    void OnCreate() override;

    engine::Ref<engine::SpriteRenderer> m_thisSpriteRenderer;
    int m_currentIndex = 0;
    std::optional<Quillstep::ShuffleBag<engine::Ref<engine::Sprite>>> m_randomPool;
};

/// Picture-cycling props that behave like radio buttons: the chosen one shows its second picture, the others their
/// first.
class CycleSpriteToggleGroup final : public engine::Component {
public:
    static void Describe(engine::Type<CycleSpriteToggleGroup>& type);

    void InvokeGroup(int index);
    void InvokeGroup(const CycleSprites& searchObject);
    int CurrentIndex() const { return m_currentIndex; }

    std::vector<engine::Ref<CycleSprites>> m_cycleGroup;
    bool m_invokeOnStart = false;

private:
    void OnStart() override;
    /// Taps a member back to its first picture. A member whose taps are off, or that cycles once, is left as it is.
    static void Reset(CycleSprites& member);

    int m_currentIndex = 0;
};

/// The index after `current` of a cycle of `length`: wrapped, or none past the end of a cycle that runs once.
std::optional<int> NextCycleIndex(int current, int length, bool once);

}  // namespace Playset
