#pragma once

#include <string>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class CopyTextureSupport { None, Basic, Copy3D, DifferentTypes, TextureToRT, RTToTexture };
enum class GraphicsDeviceType { Null, OpenGLES3, Metal, Vulkan, OpenGLCore };
enum class NpotSupport { None, Restricted, Full };
enum class OperatingSystemFamily { Other, MacOSX, Windows, Linux };

const char* NameOf(BatteryStatus status);
const char* NameOf(DeviceType type);
const char* NameOf(CopyTextureSupport support);
const char* NameOf(GraphicsDeviceType type);
const char* NameOf(NpotSupport support);
const char* NameOf(OperatingSystemFamily family);

/// What the phone and its graphics say of themselves, read afresh on each call. The simulated phone reports the
/// host's processors, memory and operating system, and fixed answers for the rest.
struct SystemFacts {
    float batteryLevel = 1;  ///< 0 to 1.
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    CopyTextureSupport copyTextureSupport = CopyTextureSupport::Basic;
    std::string deviceModel;
    std::string deviceName;
    DeviceType deviceType = DeviceType::Handheld;
    std::string deviceUniqueIdentifier;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName;
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorId = 0;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;  ///< Megabytes.
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
    bool graphicsUVStartsAtTop = false;
    int maxCubemapSize = 0;
    int maxTextureSize = 0;
    NpotSupport npotSupport = NpotSupport::Full;
    std::string operatingSystem;
    OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Other;
    int processorCount = 0;
    int processorFrequency = 0;  ///< Megahertz; 0 when unknown.
    std::string processorType;
    int supportedRenderTargetCount = 0;
    bool supports2DArrayTextures = false;
    bool supports3DRenderTextures = false;
    bool supports3DTextures = false;
    bool supportsAccelerometer = false;
    bool supportsAsyncCompute = false;
    bool supportsAudio = false;
    bool supportsComputeShaders = false;
    bool supportsCubemapArrayTextures = false;
    bool supportsGraphicsFence = false;
    bool supportsGyroscope = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsMotionVectors = false;
    int supportsMultisampledTextures = 0;
    bool supportsRawShadowDepthSampling = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
    int supportsTextureWrapMirrorOnce = 0;
    bool supportsVibration = false;
    int systemMemorySize = 0;  ///< Megabytes.
    bool usesReversedZBuffer = false;
};

struct SystemInfo {
    static SystemFacts Facts();
    /// The engine's version text.
    static std::string EngineVersion();
};

}  // namespace engine
