#pragma once

#include "platform/devices/CameraBackdrop.h"

namespace engine {

/// Beside a camera below an `ArOrigin`: while a session runs, moves it with the phone and shows the room behind it.
class ArCamera final : public CameraBackdrop {
public:
    static void Describe(Type<ArCamera>& type);

    void Draw(Painter& painter) override;

private:
    void OnUpdate() override { FollowPhone(); }
    void OnLateUpdate() override { FollowPhone(); }  // The game may have moved the origin.

    void FollowPhone();
};

}  // namespace engine
