/*
 * Runs a timed game in which treats spawn at random places and the player catches them by opening
 * the mouth over them and closing it again. Init sets the clock, score and spawn delay and fetches
 * the panels; after that, each face update moves the whole game on by one step. Opening the mouth
 * removes a treat and sets m_shouldScore, and closing it turns that flag into points. Spawned
 * treats are tracked in m_spawnedPickups until they are eaten or cleared. When the clock runs out,
 * the final panel takes over the score.
 */
#include "games/selfie/microgames/MouthCatchMicrogame.h"

#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {

void MouthCatchMicrogame::Describe(engine::Type<MouthCatchMicrogame>& type) {
    using M = MouthCatchMicrogame;
    type.Base<FaceController>()
        .Field("maxTime", &M::maxTime)
        .Field("m_logo", &M::m_logo)
        .Field("m_titleText", &M::m_titleText)
        .Field("m_subText", &M::m_subText)
        .Field("m_scoreDisplayTime", &M::m_scoreDisplayTime)
        .Field("MouthCollider", &M::MouthCollider)
        .Field("m_cooldown", &M::m_cooldown)
        .Field("m_pickup", &M::m_pickup)
        .Field("m_MaxScale", &M::m_MaxScale)
        .Field("m_treatValue", &M::m_treatValue)
        .Field("m_treatIncrement", &M::m_treatIncrement)
        .Field("m_crunchFX", &M::m_crunchFX)
        .Field("m_sFX_Source", &M::m_sFX_Source)
        .Field("m_sfx_Collectable", &M::m_sfx_Collectable)
        .Field("m_SFXPitchRange", &M::m_SFXPitchRange)
        .Field("m_tooCloseVo", &M::m_tooCloseVo)
        .Field("m_hasTutorial", &M::m_hasTutorial)
        .Field("m_minigameUI", &M::m_minigameUI)
        .Method("SpawnPickup", &M::SpawnPickup)
        .Method("ClearPickups", &M::ClearPickups)
        .Method("ShowScore", &M::ShowScore);
}

void MouthCatchMicrogame::Init() {
    time = maxTime;
    score = 0;
    m_current_cooldown = m_cooldown;
    m_shouldScore = false;
    // The interface instance has to be set before this runs, or the panels and the warning text
    // are not fetched.
    if (!m_minigameUIInstance) return;
    m_bar = m_minigameUIInstance->GetTimer();
    m_scorePanel = m_minigameUIInstance->GetScorePanel();
    const engine::Ref<UIGameobjectRefs> refs = m_minigameUIInstance->object().GetComponent<UIGameobjectRefs>();
    // The warning is the first object in the interface's list, so the order of that list matters.
    m_tooCloseText = refs && !refs->gameObjects.empty() ? refs->gameObjects.front() : nullptr;
}

void MouthCatchMicrogame::updateFromFaceData(const FaceData& face) {
    if (!m_active) {
        // Switching the game off from outside leaves its treats behind; the next face update
        // clears them here.
        if (!m_spawnedPickups.empty()) ClearPickups();
        return;
    }
    // The clock and the treats wait for a face that has moved back.
    if (face.scale > m_MaxScale) return AskToMoveBack();
    ShowTooClose(false);
    if (time <= 0) {
        // Cleared before the score is shown, so the final panel is asked for only once. A treat
        // still in the mouth at this point earns nothing.
        m_active = false;
        ClearPickups();
        return ShowScore();
    }
    const float now = engine::Time::Now();
    // About once a second the spawn delay shrinks: from 2 with an increment of 0.1, it is 1.5
    // after five steps. A long gap between updates still gives one step, not several.
    if (now - 1 > lastinc) {
        m_current_cooldown -= m_treatIncrement;
        lastinc = now;
    }
    if (now - m_current_cooldown > lastSpawn) {
        lastSpawn = now;
        SpawnPickup();
    }
    // While a treat is held no other can be taken, so each point needs the mouth to open and
    // close.
    if (face.isMouthOpen() && !m_shouldScore) TakeTreatInTheMouth();
    if (!face.isMouthOpen()) Crunch();
    time -= engine::Time::Delta();
    if (m_scorePanel) m_scorePanel->SetScore(score);
    // With maxTime 50 and 20 left, the bar gets 0.4. A maxTime of 0 ends the game above, before
    // this division.
    if (m_bar) m_bar->value = time / maxTime;
}

void MouthCatchMicrogame::AskToMoveBack() {
    ShowTooClose(true);
    // The clip doubles as a memory that the warning has played. Without this check it would
    // restart at every update; it can play again once a crunch has put another clip on the source.
    if (!m_sFX_Source || m_sFX_Source->clip() == m_tooCloseVo) return;
    m_sFX_Source->SetClip(m_tooCloseVo);
    // PlaySFX leaves a random pitch on this shared source.
    m_sFX_Source->pitch = 1;
    m_sFX_Source->Play();
}

void MouthCatchMicrogame::ShowTooClose(bool shown) {
    if (m_tooCloseText) m_tooCloseText->SetActive(shown);
}

void MouthCatchMicrogame::TakeTreatInTheMouth() {
    if (!MouthCollider) return;
    // Only the collider's transform is used: its position and local scale give the box that is
    // searched.
    const engine::Transform& zone = MouthCollider->transform();
    for (const engine::Ref<engine::Collider2D>& found :
         engine::Physics2D::OverlapBox(zone.position().xy(), zone.localScale().xy())) {
        // The collider found may sit on a child of the treat, hence the search through its
        // parents.
        const engine::Ref<MouthCatchMicrogame_Pickup> treat =
            found ? found->object().GetComponentInParent<MouthCatchMicrogame_Pickup>() : nullptr;
        if (!treat) continue;
        if (m_crunchFX) m_crunchFX->startColor = treat->treatColor;
        m_shouldScore = true;
        std::erase(m_spawnedPickups, engine::Ref<engine::SceneObject>(treat->object()));
        engine::Destroy(treat->object());
        // One treat for each opening: if two overlap the mouth, the second stays in play.
        return;
    }
}

void MouthCatchMicrogame::Crunch() {
    // Runs at every update with the mouth shut, but the exchange clears the flag, so a treat is
    // scored once.
    if (std::exchange(m_shouldScore, false)) {
        if (m_crunchFX) m_crunchFX->Play();
        score += m_treatValue;
        PlaySFX(m_sfx_Collectable);
    }
}

void MouthCatchMicrogame::SpawnPickup() {
    if (!m_pickup) return;
    const engine::Vec3 at{engine::Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnHeight, kSpawnDepth};
    engine::SceneObject& treat = engine::Clone(*m_pickup, engine::Placement{.position = at});
    m_spawnedPickups.emplace_back(treat);
}

void MouthCatchMicrogame::ClearPickups() {
    for (const engine::Ref<engine::SceneObject>& treat : m_spawnedPickups)
        if (treat) engine::Destroy(*treat);
    m_spawnedPickups.clear();
}

void MouthCatchMicrogame::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_sFX_Source || !clip) return;
    m_sFX_Source->SetClip(clip);
    m_sFX_Source->pitch = engine::Random::Range(m_SFXPitchRange.x, m_SFXPitchRange.y);
    m_sFX_Source->Play();
}

void MouthCatchMicrogame::ShowScore() {
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (!m_minigameUIInstance) return;
    if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
        panel->ShowScore(score);
}

void MouthCatchMicrogame_Pickup::Describe(engine::Type<MouthCatchMicrogame_Pickup>& type) {
    type.Field("m_sprites", &MouthCatchMicrogame_Pickup::m_sprites)
        .Field("m_spriteRenderer", &MouthCatchMicrogame_Pickup::m_spriteRenderer)
        .Field("m_colors", &MouthCatchMicrogame_Pickup::m_colors);
}

void MouthCatchMicrogame_Pickup::OnCreate() {
    if (m_sprites.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(m_sprites.size()));
    if (m_spriteRenderer) m_spriteRenderer->sprite = m_sprites.at(static_cast<std::size_t>(index));
    // The same index picks sprite and colour, so the two lists must be in the same order. With
    // three sprites and two colours, the third sprite keeps the default treatColor.
    if (index < static_cast<int>(m_colors.size())) treatColor = m_colors[static_cast<std::size_t>(index)];
}

}  // namespace Selfie
