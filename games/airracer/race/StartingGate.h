#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

class RaceManager;

/// Shows the two pilots. Its timeline beeps, and then opens it.
class StartingGate final : public engine::Component {
public:
    static void Describe(engine::Type<StartingGate>& type);

    void SetPlayer(std::string_view playerName);
    void SetOpponent(engine::Ref<engine::Sprite> image) { opponentImage->sprite = image; }
    void Open() { OnOpen.Raise(); }
    void Beep1();
    void Beep2();

    engine::Ref<engine::Image> playerImage, opponentImage;
    engine::Ref<engine::Sprite> dorvSprite, yemmSprite;
    engine::Event<> OnOpen;
};

/// Takes the cues of the camera's flight before the start.
class CameraSpin final : public engine::Component {
public:
    static void Describe(engine::Type<CameraSpin>& type);

    void CameraSpinFinish();
    void StartEngines();
    void PlayFireworks() { Clone(*fireworksPrefab); }

    engine::Ref<RaceManager> raceManager;
    engine::Ref<engine::Animator> animator;
    bool speedUp = true;
    int speedUpAmount = 4;
    engine::Ref<engine::SceneObject> fireworksPrefab;
};

}  // namespace TQVarlowRacer
