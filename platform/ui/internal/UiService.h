#pragma once

#include <vector>

#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/internal/Pointer.h"

namespace engine {

/// The components of one kind, oldest first. They join as they are constructed, so no subclass can forget to.
template <class T>
class Roster {
public:
    void Add(T& component) { all.emplace_back(component); }

    /// Those that are active and enabled now.
    std::vector<Ref<T>> Live() {
        std::erase_if(all, [](const Ref<T>& component) { return !component; });
        std::vector<Ref<T>> live;
        for (const Ref<T>& component : all) {
            if (component->IsActiveAndEnabled()) live.push_back(component);
        }
        return live;
    }

private:
    std::vector<Ref<T>> all;
};

/// The UI's places in the frame: pointer events before the updates; layout and the controls' motion after them.
class UiService final : public Service, public ControlFinder {
public:
    struct Settings {
        int dragThreshold = 10;
        bool pointersEnabled = true;
    };

    UiService();

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    bool IsControlAt(Vec2 screen) override;

    void FitCanvases();

    Roster<Canvas> canvases;
    Roster<ColliderRaycaster> colliderRaycasters;
    Roster<RawImage> rawImages;
    Roster<LayoutController> layouts;
    Roster<Control> controls;

    std::vector<Owned<Pointer>> pointers;  ///< Oldest first.
    Ref<SceneObject> selected;
    Settings settings;

private:
    void SendPointerEvents();
    void AdvanceControls();
};

}  // namespace engine
