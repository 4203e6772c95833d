#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagedScrollView.h"

namespace TQVarlowRacer {

/// Makes the button beside it open the help.
class HelpButtonController final : public engine::Component {
public:
    static void Describe(engine::Type<HelpButtonController>& type);

    void ShowHelp() { Clone(*HelpOverlayPrefab); }

    engine::Ref<engine::SceneObject> HelpOverlayPrefab;

private:
    void OnStart() override;
};

/// Pages of help, and the way to start over.
class HelpOverlayController final : public engine::Component {
public:
    static void Describe(engine::Type<HelpOverlayController>& type);

    void Close();
    void ShowConfirmation();
    void TrashProgress();

    engine::Ref<engine::SceneObject> dialogMessagePrefab;
    std::string exitDialogMessage;
    engine::Ref<engine::PagedScrollView> scrollSnap;
    engine::Ref<engine::Button> previousButton, nextButton;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Enables the button that wipes the progress, if there is any.
class TrashProgressController final : public engine::Component {
public:
    static void Describe(engine::Type<TrashProgressController>& type);

    engine::Ref<engine::Button> trashButton;

private:
    void OnStart() override { StartRoutine(EnableButton()); }
    engine::Routine EnableButton();
};

/// A hidden button: ten taps turn the debug mode on.
class DebuggerButton final : public engine::Component {
public:
    static void Describe(engine::Type<DebuggerButton>& type);

    void Tap();

private:
    int tapCount = 0;
};

}  // namespace TQVarlowRacer
