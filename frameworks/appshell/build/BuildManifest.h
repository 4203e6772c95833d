#pragma once

#include <optional>
#include <string>

#include "frameworks/appshell/app/App.h"
#include "platform/ui/Text.h"

namespace Quillstep {

/// What the build service writes into every app build: "OrvantCloudBuildManifest.json" among the built-in resources.
/// A build without it is valid.
struct OrvantCloudBuildManifest {
    static constexpr const char* kResource = "OrvantCloudBuildManifest.json";
    static void Describe(engine::Type<OrvantCloudBuildManifest>& type);

    /// Absent when the build has none, or it is no JSON object.
    static std::optional<OrvantCloudBuildManifest> Load();

    /// "v.BUILD.COMMIT", with at most 9 characters of the commit.
    std::string ToString() const;

    std::optional<std::string> scmCommitId;
    std::optional<std::string> scmBranch;
    std::optional<std::string> buildNumber;
    std::optional<std::string> buildStartTime;
    std::optional<std::string> projectId;
    std::optional<std::string> bundleId;
    std::optional<std::string> orvantVersion;
    std::optional<std::string> xcodeVersion;
    std::optional<std::string> cloudBuildTargetName;
};

/// The version label: the manifest's version text, or the authored text when the build has no manifest.
class SetTextUsingManifest final : public ShellComponent {
public:
    static void Describe(engine::Type<SetTextUsingManifest>& type) { type.Base<ShellComponent>(); }

private:
    void OnEnable() override;

    bool wasEnabled = false;
};

/// A developer text of the device's and the engine's properties, one "Area.property: value" line each, built anew
/// each time it is enabled.
class SetTextWithDebugInfo final : public ShellComponent {
public:
    static void Describe(engine::Type<SetTextWithDebugInfo>& type) { type.Base<ShellComponent>(); }

    /// The lines, joined by "\r\n", with no break after the last.
    static std::string DebugText();

private:
    void OnEnable() override;
};

}  // namespace Quillstep
