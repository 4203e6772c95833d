#include "games/towerdefence/actors/GorvikProtocols.h"

#include <utility>

#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

std::vector<engine::Ref<BaseEnemy>> LevelEnemies() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    const engine::Ref<EnemyManager> enemies = world ? world->enemyManager() : nullptr;
    return enemies ? enemies->Enemies() : std::vector<engine::Ref<BaseEnemy>>{};
}

void SetFade(const engine::Ref<engine::Animator>& fade, bool active) {
    if (fade) fade->SetBool("Active", active);
}

}  // namespace

void ProtocolTimeline::Describe(engine::Type<ProtocolTimeline>& type) {
    type.Field("actionFrame", &ProtocolTimeline::actionFrame).Field("unfreezeFrame", &ProtocolTimeline::unfreezeFrame);
}

ProtocolAction::ProtocolAction(GorvikActor& gorvik, std::string cutsceneName)
    : GorvikAction(gorvik), cutsceneName(std::move(cutsceneName)) {
    if (const engine::Ref<engine::SceneObject> blackFade = engine::SceneObject::Find("BlackFade"))
        fade = blackFade->GetComponentInChildren<engine::Animator>();
}

Destination ProtocolAction::GetDestination(engine::Ref<TowerPoint>&, engine::Ref<Hotspot>&) const {
    return Destination::POINT_CENTER;
}

void ProtocolAction::Update() {
    if (!started || finished) return;
    switch (state) {
        case STATE_BEGIN: BeginCutscene(); break;
        case STATE_CUTSCENE: {
            const float frame = timeline ? static_cast<float>(timeline->time()) * kTimelineFrameRate : 0;
            const engine::Ref<GameKZ9> game = GameKZ9::instance();
            if (game && game->Frozen() && protocol && frame >= static_cast<float>(protocol->unfreezeFrame)) Thaw();
            if (!acted && protocol && frame >= static_cast<float>(protocol->actionFrame)) Act();
            break;
        }
        case STATE_END:
            gorvik.Show(true);
            Finish();
            break;
    }
}

void ProtocolAction::BeginCutscene() {
    gorvik.Show(false);
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (game) {
        game->SetFrozen(true);
        game->SetCutscenePlaying(true);
    }
    SetFade(fade, true);
    if (const engine::Ref<GameplayListener> listener = engine::FindComponent<GameplayListener>())
        timeline = listener->SetCutscene(cutsceneName);
    if (const engine::Ref<engine::SceneObject> cutscene = engine::SceneObject::Find(cutsceneName))
        protocol = cutscene->GetComponent<ProtocolTimeline>();
    state = STATE_CUTSCENE;
    // Without its cutscene the protocol still acts, and ends at once.
    if (!timeline) SetToEnd();
}

void ProtocolAction::Thaw() {
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetFrozen(false);
    SetFade(fade, false);
}

void ProtocolAction::Act() {
    acted = true;
    PerformAction();
}

void ProtocolAction::SetToEnd() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (game && game->Frozen()) Thaw();
    if (!acted) Act();
    if (game) game->SetCutscenePlaying(false);
    state = STATE_END;
}

// Protocols from the world view.

Destination ZoomOutProtocolAction::GetDestination(engine::Ref<TowerPoint>&, engine::Ref<Hotspot>&) const {
    return Destination::WORLD;
}

void ZoomOutProtocolAction::Start() {
    GorvikAction::Start();
    gorvik.LeaveZoomOut();
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance(); game && game->inputManager())
        game->inputManager()->disabled = true;
}

void ZoomOutProtocolAction::Update() {
    if (!started || finished) return;
    if (!left) {
        timer += engine::Time::Delta();
        if (timer < TIME_TO_LEAVE) return;
        left = true;
    }
    ProtocolAction::Update();
}

void ZoomOutProtocolAction::Finish() {
    GorvikAction::Finish();
    gorvik.TeleportToWorld(true);
}

SleepAction2::SleepAction2(GorvikActor& gorvik) : ZoomOutProtocolAction(gorvik, "SleepmodeCutscene1") {}

void SleepAction2::PerformAction() {
    const DemoData* tables = Settings::data();
    if (!tables) return;
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies()) {
        if (!enemy || enemy->IsFlier()) continue;
        std::unique_ptr<Buff> sleep = FactoryBuff(*tables).Create(BUFF_SLEEP, *enemy);
        if (sleep && sleep->fxScaling) sleep->fxScale = enemy->Data().fxScale;
        enemy->AddGenericBuff(std::move(sleep));
    }
    const DataBuff* row = tables->GetDataBuff(BUFF_SLEEP);
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance(); game && row) game->sleepTimer = row->duration;
}

AirToAirAction::AirToAirAction(GorvikActor& gorvik) : ZoomOutProtocolAction(gorvik, "A2ACutscene1") {}

void AirToAirAction::PerformAction() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    bool anyFlier = false;
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies()) {
        if (!enemy || !enemy->IsFlier()) continue;
        anyFlier = true;
        if (world) world->CreateEffect("aniFxA2ARocket", enemy->transform().position(), nullptr, false, 1, -1);
    }
    if (anyFlier) killTimer = TIME_TO_KILL;
}

void AirToAirAction::Update() {
    ZoomOutProtocolAction::Update();
    if (killTimer <= 0 || finished) return;
    killTimer -= engine::Time::Delta();
    if (killTimer > 0) return;
    for (const engine::Ref<BaseEnemy>& enemy : LevelEnemies())
        if (enemy && enemy->IsFlier()) enemy->OnHit(nullptr, 1, DamageType::AIR_TO_AIR, false);
}

void AirToAirAction::Finish() {
    ZoomOutProtocolAction::Finish();
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    if (const engine::Ref<Tutorial> tutorial = game ? game->tutorial() : nullptr) tutorial->OnAirToAirFinished();
}

}  // namespace Kz9Tower
