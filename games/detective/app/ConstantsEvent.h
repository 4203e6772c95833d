#pragma once

#include <string>
#include <vector>

#include "frameworks/stagekit/Hub.h"
#include "games/detective/app/Constants.h"
#include "platform/render/Sprite.h"

namespace NivraOstrell {

using StageKit::FLOW_EVENT;
using StageKit::Hub;
using StageKit::SWIPE;

/// The game's own events. Flow, input, scene loads, the wipe and subtitles are in the kit's `Hub`.
struct ConstantsEvent {
    /// Logs the request, and raises `eventNewScene`.
    void DispatchNewScene(std::string_view scene, std::string_view bundle, bool additive = false) const;

    engine::Event<std::string, std::string, bool> eventNewScene;  ///< Scene, bundle, additive.
    engine::Event<std::string> eventAnimEnd;                      ///< A message from an animation clip.
    engine::Event<> eventFinishIntro;

    // Looking around.
    engine::Event<INPUT_TYPE> eventChangeInput;
    engine::Event<> eventRecenter;
    engine::Event<bool> eventAllowRaycast;       ///< Whether things can be picked.
    engine::Event<std::string> eventSelectItem;  ///< The view object's `objName`.

    // The course of a stage.
    engine::Event<> eventHideSnacks;
    engine::Event<> eventCloseChooseScreen;
    engine::Event<> eventTutorialFinished;
    engine::Event<> eventAllItemsFound;
    engine::Event<> eventQuizComplete;

    // The heroine and her speech bubble.
    engine::Event<CHARACTERS, std::string> eventLeftMessage;
    engine::Event<CHARACTERS, std::string> eventRightMessage;
    engine::Event<> eventHideMessage;
    engine::Event<> eventStartLipFlap;
    engine::Event<> eventStopLipFlap;

    // The game itself neither raises nor listens to these.
    engine::Event<bool> eventApplicationFocus;
    engine::Event<> eventClick;
    engine::Event<> eventGameOver;
    engine::Event<std::string> eventShowDialogue;
    engine::Event<> eventLoadingScreenOpen;
    engine::Event<float> eventScreenShake;
    engine::Event<int, std::vector<engine::Ref<engine::Sprite>>> eventReset;
};

/// This launch's events.
ConstantsEvent& Events();

}  // namespace NivraOstrell
