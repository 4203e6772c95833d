#pragma once

namespace engine {

/// Whether any shader that exists reads "_CameraDepthTexture". While none does, cameras draw no depth picture.
bool AnyShaderReadsCameraDepth();

}  // namespace engine
