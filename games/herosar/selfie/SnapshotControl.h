#pragma once

#include <vector>

#include "games/herosar/audio/AudioListFaceTracking.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/flow/LoaderControl.h"
#include "games/herosar/flow/SceneFadeIn.h"
#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/session/Picks.h"
#include "games/herosar/session/SessionDataStorage.h"
#include "games/herosar/widgets/OverlayParticle.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace com::lantermoss::kestroar {

/// Takes the selfie and shows it. Accepting it stores the picks and the photo, saves that to the gallery, and goes on
/// to the target range.
class SnapshotControl final : public engine::Component {
public:
    static void Describe(engine::Type<SnapshotControl>& type);

    void DoSnapshot();
    void AcceptSnapshot();
    void HideWindow();
    engine::Ref<engine::Texture> GetSnapshot() const { return capTex; }  ///< Absent before the first photo.

    /// Drawn in this order. The photo is the top of the screen, as high as the first one's viewport.
    std::vector<engine::Ref<engine::Camera>> camLayers;
    engine::Ref<engine::Button> cameraButton, acceptButton, backButton;
    engine::Ref<engine::SceneObject> acceptWindow;
    std::vector<engine::Ref<OverlayParticle>> acceptStars;
    engine::Ref<engine::RawImage> photoDisplay;
    engine::Ref<SceneFadeIn> flashDisplay;
    engine::Ref<CharacterSelectOverlayControl> characterSelect;  ///< May be absent.
    engine::Ref<LoaderControl> loaderBox;
    engine::Ref<engine::SceneObject> storagePrefab;
    engine::Ref<AudioListFaceTracking> audioList;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    SkeelPick ChosenHero() const;
    void EnableCameraButton(bool state);
    void Capture();
    void DoFlash();
    void FinishFlash();
    void OfferAcceptButton();
    engine::Routine ForceFinishAcceptSnapshot(float delay);
    void FinishAcceptSnapshot();
    void StoreAndSave(SessionDataStorage& session);

    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<engine::RenderTarget> rTex;
    engine::Ref<engine::Texture> capTex;  ///< Ours until the session store takes it.
    bool isHandedOver = false;
    bool hasCaptured = false;
    bool acceptStarted = false;
    bool acceptFinished = false;
};

}  // namespace com::lantermoss::kestroar
