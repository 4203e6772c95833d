/*
 * Fills a table of callbacks and registers it with the variable kit, which then reaches the app
 * through them. The callbacks keep no state of their own. They read the globals, the app object
 * and the shared inventory when called, so their answers follow the current mode, profile and
 * brand, not those at registration.
 */
#include "games/selfie/screens/KitHooks.h"

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/variables/app/AppHooks.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/core/Cast.h"

namespace Selfie {
namespace {

Quillstep::App& ThisApp() { return Quillstep::App::Of("ARSelfieApp"); }

// Null when there is no inventory, so a caller must check the result before using it.
engine::Ref<engine::SceneObject> SharedObject(const std::string& name) {
    const engine::Ref<SharedObjectInventory> inventory = SharedObjectInventory::Instance();
    return inventory ? inventory->getObject(name) : nullptr;
}

// Outside the face mode the width is 0 and the camera controller is not asked.
int FaceModePictureWidth() {
    const bool makingAFace = Quillstep::selfieGlobals->currentSelfieMode == Quillstep::SelfieMode::MakeAFace;
    return makingAFace ? DeviceCameraController::CameraWidth() : 0;
}

void LoadScene(const std::string& scene) { Quillstep::LoadNextScene(ThisApp(), scene); }

int SelfieMode() { return static_cast<int>(Quillstep::selfieGlobals->currentSelfieMode); }

bool ChannelProfile() { return ThisApp().userProfileMode == Quillstep::BrandGroup::CHANNEL; }

void SendModeAnalytic(engine::Asset* keywords, const std::string& subMode) {
    using Sub = AnalyticBuilder::SubGameMode;
    // Turns the text back into an enumerator by comparing names, so the values must run without
    // gaps from 0 to Frames; one added after Frames would not be found. Text that matches no name
    // sends nothing.
    for (int value = 0; value <= static_cast<int>(Sub::Frames); ++value) {
        const auto sub = static_cast<Sub>(value);
        if (NameOf(sub) != subMode) continue;
        // The selfie mode is sent as the game mode of the same number.
        AnalyticBuilder::SendModeAnalytic(engine::CastObject<BrandtoAnalyticKeyword>(keywords), ThisApp().currentBrand,
                                          static_cast<AnalyticBuilder::GameMode>(SelfieMode()), sub);
        return;
    }
}

}  // namespace

void UseKitHooks() {
    Variables::UseAppHooks({.sharedObject = SharedObject,
                            .faceModePictureWidth = FaceModePictureWidth,
                            .loadScene = LoadScene,
                            .selfieMode = SelfieMode,
                            .channelProfile = ChannelProfile,
                            .sendModeAnalytic = SendModeAnalytic});
}

}  // namespace Selfie
