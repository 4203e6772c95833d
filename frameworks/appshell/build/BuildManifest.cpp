#include "frameworks/appshell/build/BuildManifest.h"

#include "container/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr std::size_t kCommitShown = 9;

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

std::optional<OrvantCloudBuildManifest> OrvantCloudBuildManifest::Load() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(kResource);
    if (!file) return std::nullopt;
    try {
        const Json json = Json::Parse(file->text());
        if (!json.IsObject()) throw FormatError("the build manifest is no JSON object");
        return FromJson<OrvantCloudBuildManifest>(json);
    } catch (const std::exception& failure) {
        Debug::LogWarning(fmt::format("Cannot read {}: {}", kResource, failure.what()));
        return std::nullopt;
    }
}

std::string OrvantCloudBuildManifest::ToString() const {
    std::string commit = scmCommitId.value_or("");
    if (commit.size() > kCommitShown - 1) commit.resize(kCommitShown);
    return "v." + buildNumber.value_or("") + "." + commit;
}

void SetTextUsingManifest::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return;
    if (const std::optional<OrvantCloudBuildManifest> manifest = OrvantCloudBuildManifest::Load()) {
        label->text = manifest->ToString();
    }
}

}  // namespace Quillstep
