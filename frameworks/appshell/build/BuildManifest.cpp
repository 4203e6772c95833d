/*
 * Fills two kinds of text label: one with the build's version, read from a JSON resource, and one
 * with a dump of device and engine properties. For the version, Load turns the resource into a
 * manifest and ToString shortens it; a missing or unreadable resource yields no manifest and
 * leaves the label as it was. For the dump, DebugLines pairs labels with values, the Shown and
 * NameOf overloads turn the values into text, and DebugText joins the lines. Both paths start in
 * OnEnable: the version is set at most once per component, the dump on every enable that finds a
 * label.
 */
#include "frameworks/appshell/build/BuildManifest.h"

#include "container/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/devices/SystemInfo.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr std::size_t kCommitShown = 9;
constexpr const char* kLineBreak = "\r\n";

// The enum's value is the index, so the names must stay in the order of RuntimePlatform's
// enumerators, counted from 0 without gaps. A new enumerator needs its name added at the matching
// place.
const char* NameOf(RuntimePlatform platform) {
    static constexpr const char* names[] = {"Android", "IPhonePlayer", "tvOS"};
    return names[static_cast<int>(platform)];
}

// Indexed by the enum's value as well: 0 gives "Unknown" and 5 gives "AutoRotation", so this array
// has to change together with Orientation.
const char* NameOf(Orientation orientation) {
    static constexpr const char* names[] = {"Unknown",       "Portrait",       "PortraitUpsideDown",
                                            "LandscapeLeft", "LandscapeRight", "AutoRotation"};
    return names[static_cast<int>(orientation)];
}

std::string Shown(bool value) { return value ? "True" : "False"; }
std::string Shown(int value) { return std::to_string(value); }
// Uses the fewest digits that give the same float back: 0.5 shows as "0.5", where std::to_string
// would give "0.500000".
std::string Shown(float value) { return fmt::format("{}", value); }
std::string Shown(std::string value) { return value; }
// Needed although std::string has an overload: without this one a const char* would convert to
// bool ahead of std::string, and the names from NameOf would show as "True".
std::string Shown(const char* name) { return name; }

// The label is a bare pointer that does not own its text, so it must point at something that
// outlives the line, such as the string literals in DebugLines.
struct DebugLine {
    const char* label;
    std::string value;
};

// DebugText walks this vector as it stands, so the order of the entries here is the order of the
// lines in the label.
std::vector<DebugLine> DebugLines() {
    // Taken once, so the entries read from it describe one snapshot; the Application and Screen
    // values are queried separately while the list is built.
    const SystemFacts system = SystemInfo::Facts();
    return {
        {"Application.platform", Shown(NameOf(Application::Platform()))},
        {"Application.engineVersion", Shown(SystemInfo::EngineVersion())},
        {"Screen.dpi", Shown(Screen::Dpi())},
        {"Screen.height", Shown(Screen::Height())},
        {"Screen.orientation", Shown(NameOf(Screen::CurrentOrientation()))},
        {"Screen.width", Shown(Screen::Width())},
        {"SystemInfo.batteryLevel", Shown(system.batteryLevel)},
        {"SystemInfo.batteryStatus", Shown(NameOf(system.batteryStatus))},
        {"SystemInfo.copyTextureSupport", Shown(NameOf(system.copyTextureSupport))},
        {"SystemInfo.deviceModel", Shown(system.deviceModel)},
        {"SystemInfo.deviceName", Shown(system.deviceName)},
        {"SystemInfo.deviceType", Shown(NameOf(system.deviceType))},
        {"SystemInfo.deviceUniqueIdentifier", Shown(system.deviceUniqueIdentifier)},
        {"SystemInfo.graphicsDeviceID", Shown(system.graphicsDeviceId)},
        {"SystemInfo.graphicsDeviceName", Shown(system.graphicsDeviceName)},
        {"SystemInfo.graphicsDeviceType", Shown(NameOf(system.graphicsDeviceType))},
        {"SystemInfo.graphicsDeviceVendor", Shown(system.graphicsDeviceVendor)},
        {"SystemInfo.graphicsDeviceVendorID", Shown(system.graphicsDeviceVendorId)},
        {"SystemInfo.graphicsDeviceVersion", Shown(system.graphicsDeviceVersion)},
        {"SystemInfo.graphicsMemorySize", Shown(system.graphicsMemorySize)},
        {"SystemInfo.graphicsMultiThreaded", Shown(system.graphicsMultiThreaded)},
        {"SystemInfo.graphicsShaderLevel", Shown(system.graphicsShaderLevel)},
        {"SystemInfo.graphicsUVStartsAtTop", Shown(system.graphicsUVStartsAtTop)},
        {"SystemInfo.maxCubemapSize", Shown(system.maxCubemapSize)},
        {"SystemInfo.maxTextureSize", Shown(system.maxTextureSize)},
        {"SystemInfo.npotSupport", Shown(NameOf(system.npotSupport))},
        {"SystemInfo.operatingSystem", Shown(system.operatingSystem)},
        {"SystemInfo.operatingSystemFamily", Shown(NameOf(system.operatingSystemFamily))},
        {"SystemInfo.processorCount", Shown(system.processorCount)},
        {"SystemInfo.processorFrequency", Shown(system.processorFrequency)},
        {"SystemInfo.processorType", Shown(system.processorType)},
        {"SystemInfo.supportedRenderTargetCount", Shown(system.supportedRenderTargetCount)},
        {"SystemInfo.supports2DArrayTextures", Shown(system.supports2DArrayTextures)},
        {"SystemInfo.supports3DRenderTextures", Shown(system.supports3DRenderTextures)},
        {"SystemInfo.supports3DTextures", Shown(system.supports3DTextures)},
        {"SystemInfo.supportsAccelerometer", Shown(system.supportsAccelerometer)},
        {"SystemInfo.supportsAsyncCompute", Shown(system.supportsAsyncCompute)},
        {"SystemInfo.supportsAudio", Shown(system.supportsAudio)},
        {"SystemInfo.supportsComputeShaders", Shown(system.supportsComputeShaders)},
        {"SystemInfo.supportsCubemapArrayTextures", Shown(system.supportsCubemapArrayTextures)},
        {"SystemInfo.supportsGraphicsFence", Shown(system.supportsGraphicsFence)},
        {"SystemInfo.supportsGyroscope", Shown(system.supportsGyroscope)},
        {"SystemInfo.supportsImageEffects", Shown(system.supportsImageEffects)},
        {"SystemInfo.supportsInstancing", Shown(system.supportsInstancing)},
        {"SystemInfo.supportsLocationService", Shown(system.supportsLocationService)},
        {"SystemInfo.supportsMotionVectors", Shown(system.supportsMotionVectors)},
        {"SystemInfo.supportsMultisampledTextures", Shown(system.supportsMultisampledTextures)},
        {"SystemInfo.supportsRawShadowDepthSampling", Shown(system.supportsRawShadowDepthSampling)},
        {"SystemInfo.supportsRenderToCubemap", Shown(system.supportsRenderToCubemap)},
        {"SystemInfo.supportsShadows", Shown(system.supportsShadows)},
        {"SystemInfo.supportsSparseTextures", Shown(system.supportsSparseTextures)},
        {"SystemInfo.supportsTextureWrapMirrorOnce", Shown(system.supportsTextureWrapMirrorOnce)},
        {"SystemInfo.supportsVibration", Shown(system.supportsVibration)},
        {"SystemInfo.systemMemorySize", Shown(system.systemMemorySize)},
        {"SystemInfo.usesReversedZBuffer", Shown(system.usesReversedZBuffer)},
    };
}

}  // namespace

void OrvantCloudBuildManifest::Describe(Type<OrvantCloudBuildManifest>& type) {
    type.Field("scmCommitId", &OrvantCloudBuildManifest::scmCommitId)
        .Field("scmBranch", &OrvantCloudBuildManifest::scmBranch)
        .Field("buildNumber", &OrvantCloudBuildManifest::buildNumber)
        .Field("buildStartTime", &OrvantCloudBuildManifest::buildStartTime)
        .Field("projectId", &OrvantCloudBuildManifest::projectId)
        .Field("bundleId", &OrvantCloudBuildManifest::bundleId)
        .Field("orvantVersion", &OrvantCloudBuildManifest::orvantVersion)
        .Field("xcodeVersion", &OrvantCloudBuildManifest::xcodeVersion)
        .Field("cloudBuildTargetName", &OrvantCloudBuildManifest::cloudBuildTargetName);
}

// A missing resource returns quietly, since a build may have none, while a resource that cannot be
// read also logs a warning. Callers get the same empty result in both cases.
std::optional<OrvantCloudBuildManifest> OrvantCloudBuildManifest::Load() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(kResource);
    if (!file) return std::nullopt;
    try {
        const Json json = Json::Parse(file->text());
        // Caught by the handler below, so valid JSON of another kind, such as an array, ends with
        // the same warning as text that does not parse.
        if (!json.IsObject()) throw FormatError("the build manifest is no JSON object");
        return FromJson<OrvantCloudBuildManifest>(json);
    } catch (const std::exception& failure) {
        Debug::LogWarning(fmt::format("Cannot read {}: {}", kResource, failure.what()));
        return std::nullopt;
    }
}

// An absent field becomes empty text but keeps its dot, so a manifest with neither field gives
// "v..".
std::string OrvantCloudBuildManifest::ToString() const {
    std::string commit = scmCommitId.value_or("");
    // Cuts from 9 characters up and never pads: 8 characters stay as they are, 9 are resized to 9,
    // and "0123456789ab" with build "42" gives "v.42.012345678".
    if (commit.size() > kCommitShown - 1) commit.resize(kCommitShown);
    return "v." + buildNumber.value_or("") + "." + commit;
}

void SetTextUsingManifest::OnEnable() {
    // The flag is set before anything can fail, so only the first enable does any work. A missing
    // label or manifest is not tried again, and text that other code sets later survives a disable
    // and enable.
    if (std::exchange(wasEnabled, true)) return;
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return;
    if (const std::optional<OrvantCloudBuildManifest> manifest = OrvantCloudBuildManifest::Load()) {
        label->text = manifest->ToString();
    }
}

std::string SetTextWithDebugInfo::DebugText() {
    std::string text;
    for (const DebugLine& line : DebugLines()) {
        // The break goes in front of each line but the first, which leaves none at the end. Empty
        // text marks the first line reliably because each line adds at least ": ".
        if (!text.empty()) text += kLineBreak;
        text += fmt::format("{}: {}", line.label, line.value);
    }
    return text;
}

// Keeps no flag, unlike SetTextUsingManifest, so values that change at run time, such as
// orientation and battery level, are fresh after each enable. Without a label the dump is not
// built at all.
void SetTextWithDebugInfo::OnEnable() {
    if (const Ref<Text> label = GetComponent<Text>()) label->text = DebugText();
}

}  // namespace Quillstep
