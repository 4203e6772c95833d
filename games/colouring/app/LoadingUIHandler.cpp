/*
 * Shows loading progress as text and as a filled bar. SetProgress writes the text at once, and the
 * bar follows in the next OnUpdate.
 */
#include "games/colouring/app/LoadingUIHandler.h"

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

using namespace engine;

void LoadingUIHandler::Describe(Type<LoadingUIHandler>& type) {
    type.Field("progressBar", &LoadingUIHandler::progressBar)
        .Field("textPercentage", &LoadingUIHandler::textPercentage)
        .Field("downloadProgress", &LoadingUIHandler::downloadProgress)
        .Method("ResetProgress", &LoadingUIHandler::ResetProgress)
        .Method("SetProgress", &LoadingUIHandler::SetProgress);
}

// Takes a fraction, not a percentage: 0.256 is shown as "25.6 %".
void LoadingUIHandler::SetProgress(float value) {
    downloadProgress = value;
    // A percentage with one decimal, in the culture-free form.
    Common::SetText(textPercentage, fmt::format("{:.1f} %", value * 100));
}

// Switches the canvas alone, so the object itself stays active while hidden.
void LoadingUIHandler::Show(bool shown) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetEnabled(shown);
}

// Climbs to the topmost parent, so that the whole tree around the display is kept.
void LoadingUIHandler::OnStart() {
    SceneObject* top = &object();
    while (const Ref<SceneObject> up = top->parent()) top = up.Get();
    Scenes::KeepAcrossLoads(*top);
}

void LoadingUIHandler::OnUpdate() {
    if (progressBar) progressBar->fillAmount = downloadProgress;
}
