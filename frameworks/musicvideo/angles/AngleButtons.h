#pragma once

#include "frameworks/musicvideo/angles/ToggleUV.h"

namespace MusicVideo {

/// Beside a button: lets its click flip every segment that it has been given.
class PopulateButtonClickEvents final : public engine::Component {
public:
    static void Describe(engine::Type<PopulateButtonClickEvents>& type);

    void PopulateOnClickEvent(ToggleUV& toggleUV);

    engine::Ref<engine::SceneObject> VideoCanvas;  ///< Without effect.
};

/// Beside a button: lets its click jump every segment that it has been given to the position that the button has among
/// its siblings.
class PopulateSwitchLink final : public engine::Component {
public:
    static void Describe(engine::Type<PopulateSwitchLink>& type);

    void PopulateOnClickEvent(ToggleUV& toggleUV);

    engine::Ref<engine::SceneObject> VideoCanvas;  ///< Without effect.
};

}  // namespace MusicVideo
