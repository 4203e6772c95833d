#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The loading display: a bar and a percentage over everything, kept across scene changes from its start on.
class LoadingUIHandler final : public engine::Component {
public:
    static void Describe(engine::Type<LoadingUIHandler>& type);

    void ResetProgress() { SetProgress(0); }
    void SetProgress(float value);
    /// Turns the display's canvas on or off.
    void Show(bool shown);

    engine::Ref<engine::Image> progressBar;  ///< Filled; may be absent.
    engine::Ref<engine::Text> textPercentage;
    float downloadProgress = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};
