#pragma once

#include "frameworks/vyk/windows/BaseWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestro {

/// Covers bundle and scene loading with a bar and a percentage. The sound of play is silent while it is open; the
/// music goes on.
class LoadingWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<LoadingWindow>& type);

    /// From 0 to 1.
    void SetProgress(float progress);

    engine::Ref<engine::Image> progressBar;  ///< Filled.
    engine::Ref<engine::Text> progressText;

private:
    void OnStart() override;
    void WindowClosed() override;
};

}  // namespace Kestro
