/*
 * Saves, lists, reopens and deletes the colouring book's pictures on disk. Painting goes on in a
 * page's working image; finishing it writes a PNG to the gallery, moves the working image beside
 * it and appends an entry to galleryItems, which is then stored as one setting. Editing runs the
 * other way: the entry's working image is copied back to the page, and the result later replaces
 * both files. OnCreate must run first, since it sets the paths and reads the record that the other
 * methods build on. Disk errors are mostly caught here and turned into a log line or false.
 */
#include "games/colouring/files/FileManager.h"

#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/files/GalleryEntry.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Routine.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PngClaiming.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr std::string_view kRecordKey = "SavedGalleryItems";
/// Folders of the data folder: the finished paintings and the working images, named after their pages.
constexpr std::string_view kGalleryFolder = "Gallery";
constexpr std::string_view kSavesFolder = "Saves";
/// The gallery shows seven paintings, and a new one waits beside them until it is opened: a record of more entries
/// than this is none that the game wrote.
constexpr std::size_t kMostGalleryItems = 16;
constexpr std::size_t kOversizedGallery = 10'000;  ///< For the checks over every sample.
/// The asset type of a page, whose name is its id.
constexpr std::string_view kPageType = "AssetBundleColoringPageConfig";

PerLaunch<Ref<FileManager>> instance;

// The routine holds references and a copy of the path, because the manager or the image may be
// gone by the time the read finishes. A failed read ends early and leaves the image as it was.
Routine LoadImage(Ref<FileManager> files, Ref<Image> target, std::string path) {
    const auto request = WebRequest::Get("file://" + path);
    co_await request;
    if (request->Failed()) {
        Debug::LogWarning("!!! Remote UI image load failure: " + request->error());
        co_return;
    }
    try {
        // Judged by its header first: a few bytes can claim the largest picture there is, hundreds of paintings.
        constexpr std::size_t kPaintingPixels = std::size_t{FileManager::kPaintingWidth} * FileManager::kPaintingHeight;
        // The cost is in decoded bytes, so dividing by the size of a pixel gives a pixel count.
        // The limit is 870 x 540 = 469,800 pixels, and only the product is compared, not each
        // side.
        const std::size_t claimed = Bitmap::CostOf(request->bytes()).pixels / sizeof(Color32);
        if (claimed > kPaintingPixels) {
            throw std::runtime_error(fmt::format("it claims {} pixels, more than a painting's {} by {}", claimed,
                                                 FileManager::kPaintingWidth, FileManager::kPaintingHeight));
        }
        Ref<Texture> texture = Texture::Create(Bitmap::Decode(request->bytes()));
        // Both are tested again after the wait. If either has gone, nobody will take over the new
        // texture, so it is destroyed here.
        if (target && files) {
            files->Show(*target, texture);
        } else {
            DestroyNow(texture);
        }
    } catch (const std::runtime_error& error) {
        // Kept aside, so that an edit saved over the entry loses nothing.
        Debug::LogWarning(fmt::format("!!! Remote UI image load failure: {}; the painting is kept as {}", error.what(),
                                      Files::SetAside(path)));
    }
}

/// A picture whose header claims the most pixels that the engine decodes, far more than any page or painting holds,
/// for the checks over every sample.
void WriteOversizedPicture(const std::string& name) {
    Files::WriteBytes(Files::Join(Application::Settings().dataFolder.string(), name),
                      PngClaiming(Bitmap::kMaxSide, Bitmap::kMaxSide));
}

/// The entry that the gallery would hold for a painting of the first page that the game is served.
std::optional<GalleryEntry> EntryOfTheFirstPage(const ServedAssets& served) {
    const std::vector<std::string> pages = served(kPageType);
    if (pages.empty()) return std::nullopt;
    // One stamp serves both names: page "p" at stamp S gives "S.png" and "p_S.jpg", the same
    // pattern that SaveToGallery writes.
    const std::string stamp = TimeStamp(Time::Date());
    return GalleryEntry{stamp + ".png", pages.front() + "_" + stamp + ".jpg", pages.front()};
}

}  // namespace

void FileManager::Describe(Type<FileManager>& type) {
    type.Field("galleryItems", &FileManager::galleryItems)
        .Method("updateStoredSettings", &FileManager::updateStoredSettings);
}

Ref<FileManager> FileManager::Instance() { return *instance; }

void FileManager::OnCreate() {
    *instance = this;
    datapath = Application::Settings().dataFolder.string();
    Debug::Log(Strings::Excerpt(datapath));
    // The paths and folders come before the record is read, because the early returns below must
    // still leave a manager that can save.
    galleryDataPath = Files::Join(datapath, kGalleryFolder);
    Files::MakeFolder(galleryDataPath);
    Files::MakeFolder(SavesPath());
    galleryItems.clear();
    const std::string record = StoredSettings::GetString(kRecordKey);
    // An empty record means an empty gallery, and returning here keeps a blank text from being
    // split into entries.
    if (record.empty()) return;
    std::vector<std::string> items = Strings::Split(record, ',');
    // Sixteen entries are accepted; seventeen or more put the whole record aside, and the gallery
    // starts empty instead of being cut short.
    if (items.size() > kMostGalleryItems) {
        StoredSettings::SetAside(kRecordKey, fmt::format("it lists {} paintings", items.size()));
        return;
    }
    galleryItems = std::move(items);
}

void FileManager::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kRecordKey), .writeOversized = [] {
                                // Ten thousand short entries, far above the sixteen that OnCreate
                                // accepts, so reading this record must take the path that sets it
                                // aside.
                                std::vector<std::string> items(kOversizedGallery,
                                                               GalleryEntry{"a.png", "a.jpg", "p"}.ToString());
                                StoredSettings::SetString(kRecordKey, Strings::Join(items, ","));
                            }});
    // A working image is read when its page opens, and is named after it.
    StoredRecords::Declare({.name = std::string(kSavesFolder) + "/",
                            .isPrefix = true,
                            .namesToRead =
                                [](const ServedAssets& served) {
                                    std::vector<std::string> names;
                                    // Each served page has one possible working image, so page "p"
                                    // yields "p.jpg" in the saves folder.
                                    for (const std::string& page : served(kPageType))
                                        names.push_back(Files::Join(kSavesFolder, WorkingImageName(page)));
                                    return names;
                                },
                            .writeOversizedAt = WriteOversizedPicture});
    // The gallery reads the paintings that its record lists: the picture that it shows, and the working image that
    // an edit starts from.
    StoredRecords::Declare({.name = std::string(kGalleryFolder) + "/",
                            .isPrefix = true,
                            .namesToRead =
                                [](const ServedAssets& served) {
                                    const std::optional<GalleryEntry> entry = EntryOfTheFirstPage(served);
                                    // With no page served there is no entry to name, so nothing is
                                    // listed as read.
                                    if (!entry) return std::vector<std::string>{};
                                    return std::vector{Files::Join(kGalleryFolder, entry->png),
                                                       Files::Join(kGalleryFolder, entry->jpg)};
                                },
                            .writeOversizedAt = WriteOversizedPicture,
                            .list =
                                [](const ServedAssets& served) {
                                    const std::optional<GalleryEntry> entry = EntryOfTheFirstPage(served);
                                    const std::string record = StoredSettings::GetString(kRecordKey);
                                    std::vector<std::string> items;
                                    if (!record.empty()) items = Strings::Split(record, ',');
                                    // A record of more is set aside, and its paintings are never read.
                                    if (!entry || items.size() >= kMostGalleryItems) return;
                                    // With fifteen entries stored, this one makes sixteen, which
                                    // OnCreate still accepts. Added to sixteen, it would make
                                    // OnCreate set the whole record aside.
                                    items.push_back(entry->ToString());
                                    StoredSettings::SetString(kRecordKey, Strings::Join(items, ","));
                                }});
}

std::string FileManager::SavesPath() const { return Files::Join(datapath, kSavesFolder); }

// The page id goes into the path unchecked; the callers in this class test it with IsPlainFileName
// first.
std::string FileManager::WorkingImagePath(const std::string& page) const {
    return SavesPath() + "/" + WorkingImageName(page);
}

// Rewrites the whole record from galleryItems, so a change to the list lasts beyond this run only
// once this has been called.
void FileManager::updateStoredSettings() { StoredSettings::SetString(kRecordKey, Strings::Join(galleryItems, ",")); }

void FileManager::SaveTexture2DToFile(const Texture& tex, const std::string& filename) {
    Debug::Log("SaveTexture2DToFile: " + engine::Strings::Excerpt(filename));
    // A failed write is not caught here: the FileError passes to the caller, which decides what to
    // undo.
    Files::WriteBytes(filename, tex.EncodePng());
}

bool FileManager::SaveToGallery(const Texture& picture, const std::string& workingImagePath) {
    const std::string png = TimeStamp(Time::Date()) + ".png";
    // The stem of the working image is the page id, so "Saves/p.jpg" becomes "p_" plus the stamp
    // and ".jpg".
    const std::string jpg = std::string(Files::StemOf(workingImagePath)) + "_" + TimeStamp(Time::Date()) + ".jpg";
    const Ref<MainManager> main = MainManager::Instance();
    const std::string page = main ? main->selectedColoringPage : "";
    const std::string pngPath = galleryDataPath + "/" + png;
    try {
        // The PNG is written first because the move takes the working image out of the saves
        // folder. If the write fails, the working image is still in its place and the painting can
        // go on.
        SaveTexture2DToFile(picture, pngPath);
        Files::Move(workingImagePath, galleryDataPath + "/" + jpg);
    } catch (const FileError& error) {
        Debug::LogWarning(std::string("The painting could not be saved: ") + error.what());
        Files::Delete(pngPath);
        return false;
    }
    // The entry is recorded only after both files are in the gallery, so a failed save adds
    // nothing to the list.
    galleryItems.push_back(GalleryEntry{png, jpg, page}.ToString());
    updateStoredSettings();
    return true;
}

bool FileManager::UpdateEditToGallery(const Texture& picture, const std::string& png, const std::string& jpg) {
    const Ref<MainManager> main = MainManager::Instance();
    // These names become parts of paths, so each must be a plain file name. Without a MainManager
    // the edited page is unknown, and nothing is written.
    if (!main || !IsPlainFileName(png) || !IsPlainFileName(jpg) || !IsPlainFileName(main->selectedColoringPage)) {
        return false;
    }
    // The new picture waits beside the old one until the working image has taken its place, so a failure leaves
    // the entry's two files as they were.
    const std::string draft = galleryDataPath + "/" + png + ".new";
    try {
        SaveTexture2DToFile(picture, draft);
        Files::Move(WorkingImagePath(main->selectedColoringPage), galleryDataPath + "/" + jpg);
        Files::Move(draft, galleryDataPath + "/" + png);
    } catch (const FileError& error) {
        Debug::LogWarning(std::string("The edited painting could not be saved: ") + error.what());
        // The write of the draft may itself be what failed, so it is looked for before it is
        // deleted.
        if (Files::Exists(draft)) Files::Delete(draft);
        return false;
    }
    return true;
}

bool FileManager::ActivateSavedFileForEdit(const std::string& filePath, const std::string& configName) {
    if (!IsPlainFileName(filePath) || !IsPlainFileName(configName)) return false;
    try {
        // A copy, not a move: the gallery entry keeps its own working image while the edit is
        // under way, and an abandoned edit leaves it unchanged.
        Files::Copy(galleryDataPath + "/" + filePath, WorkingImagePath(configName));
    } catch (const FileError& error) {
        Debug::LogWarning(std::string("The painting could not be opened: ") + error.what());
        return false;
    }
    return true;
}

void FileManager::DeleteFile(const std::string& galleryFile, const std::string& saveFile, const std::string& iconFile) {
    const std::string paths[] = {SavesPath() + "/" + saveFile, galleryDataPath + "/" + galleryFile,
                                 galleryDataPath + "/" + saveFile, datapath + "/icons/" + iconFile};
    // Runs parallel to paths: entry i is the name that path i was built from, so both arrays must
    // keep the same order. saveFile appears twice because a working image may lie in the saves
    // folder or in the gallery.
    const std::string* names[] = {&saveFile, &galleryFile, &saveFile, &iconFile};
    for (int i = 0; i < 4; ++i) {
        if (!IsPlainFileName(*names[i]) || !Files::Exists(paths[i])) continue;
        // Each deletion has its own try, so one that fails does not keep the remaining files from
        // being deleted. galleryItems is not touched; dropping the entry and storing the record is
        // left to the caller.
        try {
            Files::Delete(paths[i]);
        } catch (const FileError& error) {
            Debug::LogWarning(error.what());
        }
    }
}

void FileManager::LoadGalleryImage(const std::string& filePath, Image& target) {
    if (!IsPlainFileName(filePath)) return;
    // Reading goes on in a routine after this returns, so the picture appears later, through Show.
    StartRoutine(LoadImage(this, &target, galleryDataPath + "/" + filePath));
}

void FileManager::Show(Image& target, Ref<Texture> picture) {
    // A record survives only if its image still exists and is not the target. With pictures in
    // images A and B, showing a new one in A frees A's old pair and keeps B's; had B been
    // destroyed, its pair would go too.
    std::erase_if(shownPictures, [&](ShownPicture& shown) {
        if (shown.target && shown.target.Get() != &target) return false;
        // The sprite goes before the texture that it was made from.
        DestroyNow(shown.sprite);
        DestroyNow(shown.picture);
        return true;
    });
    const Ref<Sprite> sprite = Sprite::Create(*picture, {0, 0, picture->size().x, picture->size().y}, {0, 0});
    target.sprite = sprite;
    // The record keeps the texture and sprite together with their image, which is how a later call
    // knows what to free.
    shownPictures.push_back({&target, std::move(picture), sprite});
}

void FileManager::WriteWorkingImage(const std::string& page, const Texture& picture) {
    if (!IsPlainFileName(page)) return;
    try {
        // A failure is only logged, so the caller cannot tell from this call whether the file was
        // written.
        SaveTexture2DToFile(picture, WorkingImagePath(page));
    } catch (const FileError& error) {
        Debug::LogWarning(error.what());
    }
}

void FileManager::LoadPrefillFileForEdit(const std::string& configName) {
    if (!IsPlainFileName(configName)) return;
    Files::MakeFolder(SavesPath());
    const std::string path = WorkingImagePath(configName);
    Debug::Log("LoadPrefillFileForEdit: " + engine::Strings::Excerpt(path));
    try {
        // The old working image goes first, so the page starts from its prefill picture and not
        // from earlier painting. If it cannot be deleted, the method stops and no prefill is
        // written.
        if (Files::Exists(path)) Files::Delete(path);
    } catch (const FileError& error) {
        Debug::LogWarning(error.what());
        return;
    }
    Debug::Log("LoadPrefillFileForEdit deleted existing file");
    const Ref<Texture> tex = Resources::Load<Texture>("Textures/Prefill/" + configName);
    // A page without a prefill picture is left with no working image at all, since the old one has
    // already been deleted.
    if (!tex) {
        Debug::Log("tex is null");
        return;
    }
    WriteWorkingImage(configName, *tex);
}

void FileManager::RenameFile(const std::string& filePath, const std::string& newName) {
    if (!IsPlainFileName(newName)) return;
    const std::string name(Files::NameOf(filePath));
    const std::string target = Strings::Replace(filePath, name, newName);
    // Nothing is caught here, so a failed move reaches the caller as a FileError.
    Files::Move(filePath, target);
}

// Returns what stands before the first slash: "a/b/c" gives "a". Without a slash, find returns
// npos and substr gives back the whole text; a leading slash gives an empty one.
std::string FileManager::GetBasePath(const std::string& path) { return path.substr(0, path.find('/')); }

}  // namespace VelmoraColoring
