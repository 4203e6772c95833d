/*
 * Counts a wall's lifetime down and then replaces the wall with a vanishing effect and a sound.
 * Creation sets up the audio source on a child object, the start reads the duration and plays the
 * opening sound, and each update takes the frame time off. The child exists so that it can be cut
 * loose at the end, since the wall's own object is destroyed in that same update.
 */
#include "games/towerdefence/tutorials/GorvikFirewall.h"

#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr float kSoundMaxDistance = 130;
constexpr float kSoundMinDistance = 50;
// How long the detached audio object lives on; a closing sound longer than this would be cut off.
constexpr float kClosingSoundSeconds = 2;

engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

}  // namespace

void GorvikFirewall::Describe(engine::Type<GorvikFirewall>&) {}

void GorvikFirewall::OnCreate() {
    engine::SceneObject& handler = engine::SceneObject::Create("audioHandler");
    handler.transform().SetParent(transform(), engine::Keep::Local);
    handler.transform().SetLocalPosition({});
    audioHandler = handler;
    m_audioSource = handler.AddComponent<Pavo::MultiAudioSource>();
    m_audioSource->data.maxDistance = kSoundMaxDistance;
    m_audioSource->data.minDistance = kSoundMinDistance;
}

void GorvikFirewall::OnStart() {
    const DemoData* tables = Settings::data();
    // Without the tables the timer is 0, so the first update already ends the wall.
    timer = tables ? tables->GameData().firewallDuration : 0;
    if (m_audioSource) m_audioSource->PlaySound(SND_FIREWALL_IN, false, 1);
}

void GorvikFirewall::OnUpdate() {
    // With 0.01 seconds left, a frame of 0.02 brings the timer to -0.01 and the wall ends in that
    // frame.
    timer -= engine::Time::Delta();
    if (timer > 0) return;
    if (const engine::Ref<World> world = LevelWorld()) {
        if (const engine::Ref<Pavo::Effect> fx =
                world->CreateEffect("aniFxFirewallDisappear", transform().position(), nullptr, false, 1, -1))
            fx->transform().SetRotation(transform().rotation());
    }
    if (m_audioSource) m_audioSource->PlaySound(SND_FIREWALL_OUT, false, 1);
    // The closing sound plays out after the wall has gone.
    if (audioHandler) {
        // Detaching comes before the wall is destroyed, so the audio object is no longer its child
        // by then.
        audioHandler->transform().SetParent(nullptr);
        engine::Destroy(*audioHandler, kClosingSoundSeconds);
    }
    engine::Destroy(object());
}

}  // namespace Kz9Tower
