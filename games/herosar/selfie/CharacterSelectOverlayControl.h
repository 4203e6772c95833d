#pragma once

#include <optional>
#include <vector>

#include "games/herosar/audio/AudioListFaceTracking.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/selfie/FaceTrackSticker.h"
#include "games/herosar/selfie/RobotSidekick.h"
#include "games/herosar/selfie/VillainParade.h"
#include "games/herosar/session/Picks.h"
#include "games/herosar/widgets/ToggleSprite.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// A hero on the carousel.
struct CharacterDefinition {
    static void Describe(engine::Type<CharacterDefinition>& type);

    SkeelPick skeel = SkeelPick::NONE;
    engine::Ref<engine::RectTransform> uiButton;
    engine::Ref<engine::RectTransform>
        character;  ///< Its child "Sense" is the image that glows when a villain is near.
};

/// All that lies over the selfie: the heroes' carousel, stickers, villains, the robot, and the spoken reminders to try
/// each. It stands still while the photo window is open.
class CharacterSelectOverlayControl final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterSelectOverlayControl>& type);

    /// `which` wraps round. Only a choice that is not automated counts as having tried the hero buttons.
    void SelectCharacter(int which, bool wasAutomated = false);
    void ToggleVillain();
    void ToggleRobot();
    void HitVillain();
    void HitRobot();
    void SetPhotoTapped() { hasTappedPhoto = true; }
    /// By default a random sticker, with its template's lifetime.
    void SpawnSticker(engine::Vec2 offsetPos, int which = -1, float lifetime = -1);
    void DoSense();

    /// Neither the hero that was drawn last time nor the one that was played last.
    SkeelPick GetRandomSkeel();
    SkeelPick GetCharacterSkeel() const;
    VillainPick GetActiveVillain() const { return parade.current(); }
    bool IsPhotoWindowOpen() const { return acceptWindow->activeSelf(); }
    AudioPlayer& audio() const { return *audioPlayer; }

    engine::Ref<engine::SceneObject> audioPlayerPrefab, storagePrefab;
    engine::Ref<AudioListFaceTracking> audioList;
    engine::Ref<engine::RectTransform> overlayContainer;  ///< Spans the screen's width, and hangs from its top edge.
    engine::Ref<FaceTrackSticker> stickerPrefab;
    std::vector<engine::Ref<engine::Sprite>> stickerImages;
    std::vector<CharacterDefinition> characters;
    engine::Ref<engine::RectTransform> charactersCarousel, maskUIHighlight;
    std::vector<engine::Ref<engine::SceneObject>> characterButtons;
    engine::Ref<ToggleSprite> robotButton, villainButton;
    engine::Ref<engine::SceneObject> cameraButton, acceptWindow;

    engine::Ref<engine::RectTransform>
        robot;  ///< The animator is below it, and the animator's parent is what gets mirrored.
    std::vector<engine::Ref<engine::RectTransform>> robotLeftHandSpots,
        robotRightHandSpots;  ///< Its way in; it stands on the last.
    engine::Ref<engine::RectTransform> robotLeftExitSpot, robotRightExitSpot;
    engine::Ref<engine::RectTransform> robotIn, robotSpot, robotOut;  ///< Scenes may set these; nothing reads them.

    std::vector<VillainDefinition> villains;
    std::vector<engine::Ref<engine::RectTransform>> villainSpots;
    float villainMoveTime = 2;
    float villainPopTime = 0.25f;

    RobotSidekick sidekick{*this};
    VillainParade parade{*this};

private:
    enum class Reminder { Hero, Robot, Villain, Photo };

    void OnStart() override;
    void OnUpdate() override;

    void RollCarouselTo(int index);
    void LayOutCarousel();
    void FollowTouch();
    void StickAt(engine::Vec2 screenPoint);
    engine::Routine GlowWithSense();
    std::vector<engine::Ref<engine::Image>> SenseGlows() const;
    void UpdateReminders();
    bool Remind(Reminder reminder);

    engine::Ref<AudioPlayer> audioPlayer;
    int curActiveCharacter = -1;
    float carouselIndex = 0;
    int carouselTargetIndex = 0;
    engine::Tween carouselTween;
    std::optional<engine::Vec2> tapStartPos;  ///< In the viewport, while the press may still be a tap.
    engine::RoutineHandle senseRoutine;
    float timeToNextSense = 0;
    Reminder nextReminderType = Reminder::Hero;
    float timeToReminder = 0;
    bool hasTappedCharacter = false, hasTappedRobot = false, hasTappedVillain = false, hasTappedPhoto = false;
};

}  // namespace com::lantermoss::kestroar
