#pragma once

#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Selfie {

/// An on-screen camera and the spare that draws in its place for captures, so that the live one is never
/// re-targeted.
struct CameraPair {
    static void Describe(engine::Type<CameraPair>& type);

    const engine::Ref<engine::Camera>& Active() const { return m_active; }
    const engine::Ref<engine::Camera>& Inactive() const { return m_inactive; }

    engine::Ref<engine::Camera> m_active;
    engine::Ref<engine::Camera> m_inactive;
};

/// The cameras whose pictures make up a photo, in drawing order: the camera feed, the characters, the stickers and
/// frames over them.
class CameraTable final : public engine::Component {
public:
    static void Describe(engine::Type<CameraTable>& type);

    const std::vector<CameraPair>& Cameras() const { return m_cameras; }

    /// Draws every pair into a screen-sized target, then copies the part from (`sourceX`, 0), of the texture's size,
    /// into the texture. A pair that lacks a camera is skipped.
    void CaptureInto(engine::Texture& texture, int sourceX = 0) const;

    std::vector<CameraPair> m_cameras;
};

}  // namespace Selfie
