/*
 * Runs the pillow shield from one count of hits left. Raise fills the count and shows the pillows,
 * TakeHit lowers it, and Update circles the pillows whose index is below it and bursts the others.
 */
#include "games/flyingrunner/player/PillowShield.h"

#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/Names.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr int kPillows = 3;
constexpr float kOrbitRadius = 0.025f;
constexpr float kOrbitRadiansPerSecond = 2;
constexpr float kTumbleDegreesPerSecond = 200;
}  // namespace

void PillowShield::Raise(QZV::Tweener& tweener) {
    hits = kPillows;
    for (std::size_t i = 0; i < pillows.size(); ++i) {
        pillows[i]->object().SetActive(true);
        pillows[i]->SetScale(0.001f);
        // Later pillows take longer to grow: 1, 1.2 and 1.4 seconds for three.
        tweener.Tween({pillows[i], 1 + 0.2f * float(i), QZV::Ease::BackOut}, {{"scale", 1}});
    }
}

void PillowShield::Hide() {
    for (const auto& pillow : pillows) pillow->object().SetActive(false);
}

void PillowShield::TakeHit() {
    QZV::Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, float(--hits));
    // While hits remain, Update bursts the lost pillow. At zero Update returns early, so the last
    // one, index 0, has to be burst here.
    if (hits > 0) return;
    Hide();
    Pop(*pillows.at(0));
    JetvaneSoundManager::PlayEffect("hit_pillow");
}

void PillowShield::Update(float dt) {
    if (hits < 1) return;
    AdvancePhase(orbit, kOrbitRadiansPerSecond * dt);
    for (int i = 0; i < std::ssize(pillows); ++i) {
        QZV::GameObjectTween& pillow = *pillows[i];
        if (i < hits) {
            // Pillows keep a third of a turn between them; the gap of a lost one is not closed up.
            const float angle = orbit + float(i) * kFullTurn / kPillows;
            pillow.SetPos({kOrbitRadius * std::sin(angle), pillow.y(), kOrbitRadius * std::cos(angle)});
            pillow.transform().SetLocalEulerAngles(pillow.transform().localEulerAngles() +
                                                   Vec3{0, 1, 1} * (kTumbleDegreesPerSecond * dt));
        } else if (pillow.object().activeSelf()) {
            // Only a pillow that is still active bursts, so each does so once: when hits falls to
            // 2, that is index 2.
            Pop(pillow);
        }
    }
}

void PillowShield::Pop(QZV::GameObjectTween& pillow) {
    pillow.object().SetActive(false);
    burst->transform().SetLocalPosition(pillow.transform().localPosition());
    burst->Play();
}

}  // namespace Jetvane
