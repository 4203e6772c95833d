/*
 * Runs the UI's share of a frame: it fits the canvases, gives each touch to the pointer of its
 * finger, and later updates the layout and advances the controls. A pointer is made when a finger
 * lands, and stays listed after the lift until the next round of touches.
 */
#include "platform/ui/internal/UiService.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"

namespace engine {

UiService::UiService() {
    Use<InputService>().controls = this;
    Screen::Changed().Add(this, &UiService::FitCanvases);
}

void UiService::OnPhase(Phase phase) {
    if (phase == Phase::Pointers) {
        FitCanvases();
        SendPointerEvents();
    } else if (phase == Phase::Layout) {
        Layout::UpdateNow();
        AdvanceControls();
    }
}

void UiService::CleanUp() {
    pointers.clear();
    settings = {};
    selected = nullptr;
}

bool UiService::IsControlAt(Vec2 screen) {
    const Ref<SceneObject> object = Pointers::ObjectAt(screen);
    return object && object->GetComponentInParent<Control>();
}

void UiService::FitCanvases() {
    for (const Ref<Canvas>& canvas : canvases.Live()) {
        if (canvas) canvas->Fit();
    }
}

void UiService::SendPointerEvents() {
    // Ended ones go first, so that a finger id used again does not find its old pointer.
    std::erase_if(pointers, [](const Owned<Pointer>& pointer) { return pointer->HasEnded(); });

    for (Touch touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && settings.pointersEnabled) pointers.push_back(MakeOwned<Pointer>());
        // With pointers off, a finger already followed is cancelled, and a new one finds no
        // pointer and is ignored.
        if (!settings.pointersEnabled) touch.phase = TouchPhase::Canceled;

        const auto pointer = touch.phase == TouchPhase::Began
                                 ? std::prev(pointers.end())
                                 : std::ranges::find_if(pointers, [&](const Owned<Pointer>& known) {
                                       return known->event().pointerId == touch.fingerId;
                                   });
        if (pointer != pointers.end()) (*pointer)->Follow(touch);
    }
}

void UiService::AdvanceControls() {
    for (const Ref<Control>& control : controls.Live()) {
        // Live gave a snapshot, and the Advance of an earlier control may have destroyed or
        // disabled this one since.
        if (!control || !control->IsActiveAndEnabled()) continue;
        Guard(control.Get(), [&] { control->Advance(Time::UnscaledDelta()); });
    }
}

}  // namespace engine
