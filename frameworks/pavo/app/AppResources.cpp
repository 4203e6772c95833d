#include "frameworks/pavo/app/AppResources.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/DataKinetra.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace Pavo {
namespace {

using engine::Json;
using engine::MakeOwned;
using engine::Owned;
using engine::Ref;

constexpr char kErrorClip[] = "gui_error_clip_found";

// Shared by all the methods below, and open to change through `resources()`.
engine::PerLaunch<ResourceContainers> containers;

const AppTraits& Traits() { return CurrentProfile().app; }

const Json& Table(std::string_view id, std::string_view errorIfMissing) {
    // Callers get a reference, so the null value has to outlive the call.
    static const Json kMissing;
    const auto found = containers->textResources.find(id);
    if (found != containers->textResources.end()) return found->second;
    AppLog::Error(errorIfMissing);
    return kMissing;
}

// Asks the files one after another, so a miss costs a walk through all of them. It logs nothing
// and leaves that to its callers, which differ in severity.
std::shared_ptr<DataKinetra> FileHolding(std::string_view animation) {
    for (const auto& [id, file] : containers->m_kinetraContent) {
        if (file->HasAnimation(animation)) return file;
    }
    return nullptr;
}

std::string NotFound(std::string_view operation, std::string_view animation) {
    return fmt::format("SApplication::{} [{}] was not found :: WARN KINETRA ::", operation,
                       engine::Strings::Excerpt(animation));
}

// An empty `raycastTarget` is passed on as it is, which leaves the choice to the clip.
Owned<SAnimation> NewClip(std::string_view id, std::optional<bool> raycastTarget) {
    return MakeOwned<SAnimation>(std::string(id), ClipOptions{.raycastTarget = raycastTarget});
}

}  // namespace

ResourceContainers& AppResources::resources() { return *containers; }

const Json& AppResources::GetJSONData(std::string_view id) {
    // Logged on every call, hits included, so a call in each frame would flood the log.
    AppLog::Info(fmt::format("getJSONData() - {}", engine::Strings::Excerpt(id)));
    return Table(id, fmt::format("JSON id [{}] was not found", engine::Strings::Excerpt(id)));
}

const Json& AppResources::guiConfig() {
    return Table("gui", "SApplication::guiConfig.get(): Gui file does not exist.");
}

const Json& AppResources::guiStyles() {
    return Table("styles", "SApplication::guiStyles.get(): Gui file does not exist.");
}

const Json& AppResources::strings() {
    return Table("strings", "SApplication::strings.get(): Strings file does not exist.");
}

std::string AppResources::GetText(std::string_view id) {
    const Json& table = Table("strings", "SApplication::GetText(): Strings file does not exist.");
    // An entry is either the text itself or an object that holds it: "Play" and {"value": "Play"}
    // both give "Play". An entry without a string gives an empty text and no error.
    if (const Json* entry = table.Find(id)) return (entry->IsObject() ? (*entry)["value"] : *entry).StringOr("");
    // When the whole table is missing, `Table` has already logged that, and a second error for the
    // id would only repeat it.
    if (!table.IsNull())
        AppLog::Error(fmt::format("SApplication::GetText(): String id not found: {}", engine::Strings::Excerpt(id)));
    return {};
}

std::optional<std::string> AppResources::FindText(std::string_view id) {
    // `strings()` still logs when the whole table is absent; an unknown id passes silently.
    const Json* entry = strings().Find(id);
    if (!entry) return std::nullopt;
    return (entry->IsObject() ? (*entry)["value"] : *entry).StringOr("");
}

bool AppResources::ExistsAnimation(std::string_view id) { return FileHolding(id) != nullptr; }

std::shared_ptr<DataKinetra> AppResources::GetKinetraFileData(std::string_view animationName) {
    // An empty name counts as missing without a search, and gets the same warning.
    std::shared_ptr<DataKinetra> file = animationName.empty() ? nullptr : FileHolding(animationName);
    if (!file) AppLog::Warn(NotFound(Traits().fileLookupName, animationName));
    return file;
}

std::shared_ptr<const DataAnimation> AppResources::GetAnimationData(std::string_view name) {
    if (const std::shared_ptr<DataKinetra> file = FileHolding(name)) return file->GetAnimationData(name);
    AppLog::Warn(NotFound("GetAnimationData", name));
    return nullptr;
}

Owned<SAnimation> AppResources::GetAnimation(std::string_view id, std::optional<bool> raycastTarget) {
    const MissingClip standIn = Traits().missingClip;
    if (standIn == MissingClip::UseErrorClip) {
        // This lookup warns by itself on a miss. If the error clip is missing as well, there are
        // two warnings and the result is null.
        if (GetKinetraFileData(id)) return NewClip(id, raycastTarget);
        return GetKinetraFileData(kErrorClip) ? NewClip(kErrorClip, raycastTarget) : nullptr;
    }
    // This test is silent, so a miss leaves one line from here, as a warning or an error by
    // profile.
    if (ExistsAnimation(id)) return NewClip(id, raycastTarget);
    (standIn == MissingClip::WarnAndShowImage ? AppLog::Warn : AppLog::Error)(NotFound("GetAnimation", id));
    // The image object exists even if its texture is not loaded; it then just shows nothing.
    return SAnimation::CreateFromImage(GetLocalImageObject("error_image"), "KINETRA_Error");
}

void AppResources::UnloadKinetraData(std::string_view id) { containers->RemoveKinetraFile(id); }

std::string AppResources::GetKinetraAssetBundle(std::string_view kinetraBundle) {
    // Without a loader the list is empty, and the result is the same "" as for a group without
    // files.
    const Ref<SLoaderManager> loader = SApplication::loaderManager();
    const std::vector<UrlData> files =
        loader ? loader->GetKinetraBundleLoadData(kinetraBundle) : std::vector<UrlData>{};
    return files.empty() ? "" : files.front().assetBundle;
}

Owned<DisplayObject> AppResources::GetLocalImageObject(std::string_view imageName, std::string_view prefix) {
    using Style = DisplayObject::Style;
    Owned<DisplayObject> display = MakeOwned<DisplayObject>(fmt::format("{}{}", prefix, imageName),
                                                            Traits().hasPlainImages ? Style::Plain : Style::Display);
    engine::RectTransform& rect = display->gameObject()->rect();
    const Ref<SLoaderManager> loader = SApplication::loaderManager();
    // The prefix goes into the object's name only: for "logo" with "Localized_", the object is
    // "Localized_logo" but the texture asked for is "logo".
    const Ref<engine::Texture> texture = loader ? loader->GetTextureData(imageName) : nullptr;
    // The object returned here has no `Image` component, so callers must not count on one.
    if (!texture) return display;

    engine::Image& image = rect.object().AddComponent<engine::Image>();
    // The sprite takes in the whole texture, and the rect gets the same size: a texture of 256 by
    // 128 gives a size delta of 256 by 128.
    image.sprite = engine::Sprite::Create(*texture, {0, 0, texture->size().x, texture->size().y}, {0, 0});
    image.raycastTarget = Traits().hasPlainImages;
    rect.SetSizeDelta(texture->size());
    return display;
}

Owned<DisplayObject> AppResources::GetLocalizedImageObject(std::string_view imageName) {
    return GetLocalImageObject(imageName, "Localized_");
}

Ref<engine::SceneObject> AppResources::Instantiate(std::string_view resourceName, float x, float y) {
    const Ref<engine::SceneObject> original = engine::Resources::Load<engine::SceneObject>(resourceName);
    if (!original) {
        AppLog::Error(fmt::format("Instantiate[{}] resource not found!", engine::Strings::Excerpt(resourceName)));
        return nullptr;
    }
    // Only x and y come from the caller; z is the template's own, so its depth is kept.
    return engine::Clone(
        *original, {.position = engine::Vec3{x, y, original->transform().position().z}, .rotation = engine::Quat{}});
}

}  // namespace Pavo
