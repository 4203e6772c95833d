#include "platform/devices/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

#include "platform/devices/simulated/SimulatedDevices.h"

namespace engine {

namespace {

constexpr const char* kEngineVersion = "1.0.0";
constexpr long kBytesPerMegabyte = 1024 * 1024;

/// The renderer's limits, which every phone that the module runs on meets.
constexpr int kTextureSize = 8192;
constexpr int kRenderTargets = 8;
constexpr int kShaderLevel = 45;
constexpr int kGraphicsMemory = 1024;

int HostMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(pages / (kBytesPerMegabyte / pageSize));
}

struct HostSystem {
    std::string text;
    std::string machine;
    OperatingSystemFamily family = OperatingSystemFamily::Other;
};

HostSystem ReadHostSystem() {
    utsname names{};
    if (uname(&names) != 0) return {};
    const std::string system = names.sysname;
    const OperatingSystemFamily family = system == "Linux"    ? OperatingSystemFamily::Linux
                                         : system == "Darwin" ? OperatingSystemFamily::MacOSX
                                                              : OperatingSystemFamily::Other;
    return {system + " " + names.release, names.machine, family};
}

}  // namespace

const char* NameOf(BatteryStatus status) {
    static constexpr const char* names[] = {"Unknown", "Charging", "Discharging", "NotCharging", "Full"};
    return names[static_cast<int>(status)];
}
const char* NameOf(DeviceType type) {
    static constexpr const char* names[] = {"Unknown", "Handheld", "Console", "Desktop"};
    return names[static_cast<int>(type)];
}
const char* NameOf(CopyTextureSupport support) {
    static constexpr const char* names[] = {"None", "Basic", "Copy3D", "DifferentTypes", "TextureToRT", "RTToTexture"};
    return names[static_cast<int>(support)];
}
const char* NameOf(GraphicsDeviceType type) {
    static constexpr const char* names[] = {"Null", "OpenGLES3", "Metal", "Vulkan", "OpenGLCore"};
    return names[static_cast<int>(type)];
}
const char* NameOf(NpotSupport support) {
    static constexpr const char* names[] = {"None", "Restricted", "Full"};
    return names[static_cast<int>(support)];
}
const char* NameOf(OperatingSystemFamily family) {
    static constexpr const char* names[] = {"Other", "MacOSX", "Windows", "Linux"};
    return names[static_cast<int>(family)];
}

std::string SystemInfo::EngineVersion() { return kEngineVersion; }

SystemFacts SystemInfo::Facts() {
    const SimulatedDevices& phone = Use<SimulatedDevices>();
    const HostSystem host = ReadHostSystem();
    SystemFacts facts;
    facts.deviceModel = phone.model;
    facts.deviceName = phone.model;
    facts.deviceUniqueIdentifier = "00000000000000000000000000000000";
    facts.graphicsDeviceName = "Orvant Renderer";
    facts.graphicsDeviceVendor = "Orvant";
    facts.graphicsDeviceVersion = "OpenGL ES 3.0";
    facts.graphicsMemorySize = kGraphicsMemory;
    facts.graphicsShaderLevel = kShaderLevel;
    facts.maxCubemapSize = kTextureSize;
    facts.maxTextureSize = kTextureSize;
    facts.operatingSystem = host.text;
    facts.operatingSystemFamily = host.family;
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.processorType = host.machine;
    facts.supportedRenderTargetCount = kRenderTargets;
    facts.supports2DArrayTextures = true;
    facts.supports3DTextures = true;
    facts.supportsAccelerometer = phone.hasGyroscope;
    facts.supportsAudio = true;
    facts.supportsGyroscope = phone.hasGyroscope;
    facts.supportsImageEffects = true;
    facts.supportsInstancing = true;
    facts.supportsMultisampledTextures = 1;
    facts.supportsRenderToCubemap = true;
    facts.supportsShadows = true;
    facts.supportsTextureWrapMirrorOnce = 1;
    facts.supportsVibration = true;
    facts.systemMemorySize = HostMemoryMegabytes();
    return facts;
}

}  // namespace engine
