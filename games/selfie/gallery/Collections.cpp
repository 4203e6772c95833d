/*
 * Shows saved photos and saved faces as pages of slots, with arrows and pips to move between them.
 * Both collections wake in the same way: if the gallery's mode is theirs, they register with the
 * manager and gather the slots; otherwise they stay idle. Turning a page changes the index first
 * and then calls the collection's own PopulateCurrentPageImages, which reads it. The photo
 * collection recounts its files each time and keeps a small sprite cache, while the face
 * collection fixes its pages at creation and holds the textures of one page only.
 */
#include "games/selfie/gallery/Collections.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/gallery/GalleryPages.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

constexpr std::size_t kSpriteCacheSize = 24;
const engine::Vec2 kPivot{0.5f, 0.5f};

// The two halves are written apart: showing a face page sets the page id, and SetCurrentFaceSlot
// sets the slot.
struct FacePlace {
    int pageId = 0;
    int slot = 0;
};
engine::PerLaunch<FacePlace> facePlace;

// Ignores an unset object, and calls SetActive only when the state really changes.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::Ref<engine::Sprite> WholeSprite(engine::Texture& texture) {
    return engine::Sprite::Create(texture, {0, 0, float(texture.width()), float(texture.height())}, kPivot);
}

}  // namespace

void PagedCollection::Describe(engine::Type<PagedCollection>& type) {
    type.Field("m_managerRef", &PagedCollection::m_managerRef)
        .Field("m_btnPageLeft", &PagedCollection::m_btnPageLeft)
        .Field("m_btnPageRight", &PagedCollection::m_btnPageRight)
        .Field("m_containerThumbnails", &PagedCollection::m_containerThumbnails)
        .Field("m_containerPips", &PagedCollection::m_containerPips)
        .Method("PageLeft", &PagedCollection::PageLeft)
        .Method("PageRight", &PagedCollection::PageRight);
}

// On false nothing has been registered or changed, and the caller must stop there.
bool PagedCollection::Wake(bool isThisMode) {
    if (!isThisMode || !m_managerRef) return false;
    m_managerRef->SetCollection(*this);
    ShowLeftPagingButton(false);
    ShowRightPagingButton(false);
    if (m_containerThumbnails) {
        m_gallerySlots.clear();
        // Inactive slots are included, so a slot's index is its place among all slots, whether or
        // not it is visible at the time.
        for (const engine::Ref<GallerySlot>& slot :
             m_containerThumbnails->object().GetComponentsInChildren<GallerySlot>(engine::Inactive::Include)) {
            slot->SlotIndex = static_cast<int>(m_gallerySlots.size());
            slot->SetManager(*m_managerRef);
            m_gallerySlots.push_back(slot);
        }
    }
    return true;
}

void PagedCollection::ShowLeftPagingButton(bool shown) { SetShown(m_btnPageLeft, shown); }
void PagedCollection::ShowRightPagingButton(bool shown) { SetShown(m_btnPageRight, shown); }

void PagedCollection::PopulatePips() {
    m_pagingPips.clear();
    if (!m_containerPips) return;
    // Runs from last to first, so that removing a child does not shift the indices still to be
    // visited.
    for (int i = m_containerPips->ChildCount() - 1; i >= 0; --i) engine::DestroyNow(m_containerPips->Child(i).object());
    // A single page, or a missing pip prefab, hides both arrows. PageCount must be up to date
    // before this is called.
    if (PageCount() > 1 && m_managerRef && m_managerRef->m_pipPrefab) {
        ShowRightPagingButton(currentPage < PageCount() - 1);
        for (int page = 0; page < PageCount(); ++page) {
            engine::SceneObject& pip = engine::Clone(*m_managerRef->m_pipPrefab, *m_containerPips);
            // A pip without an Image is still stored, as null, so that a position in the list
            // remains a page index.
            m_pagingPips.push_back(pip.GetComponent<engine::Image>());
        }
    } else {
        ShowRightPagingButton(false);
        ShowLeftPagingButton(false);
    }
    UpdatePips();
}

void PagedCollection::UpdatePips() {
    if (!m_managerRef) return;
    for (std::size_t i = 0; i < m_pagingPips.size(); ++i) {
        if (!m_pagingPips[i]) continue;
        const bool current = static_cast<int>(i) == currentPage;
        m_pagingPips[i]->sprite = current ? m_managerRef->m_spritePipActive : m_managerRef->m_spritePipInactive;
    }
}

void PagedCollection::PageLeft() {
    if (currentPage <= 0) return;
    --currentPage;
    ShowRightPagingButton(true);
    if (currentPage == 0) ShowLeftPagingButton(false);
    UpdatePips();
    PopulateCurrentPageImages();
}

void PagedCollection::PageRight() {
    // With no pages the limit is -1, so index 0 already stops here. With three pages the index
    // goes 0, 1, 2, and the right arrow disappears on reaching 2.
    if (currentPage >= PageCount() - 1) return;
    ++currentPage;
    ShowLeftPagingButton(true);
    if (currentPage == PageCount() - 1) ShowRightPagingButton(false);
    UpdatePips();
    // Comes after the index has changed, because the override reads CurrentPageIndex to choose
    // what to load.
    PopulateCurrentPageImages();
}

void GenCollectionManager::OnCreate() {
    const Quillstep::GalleryMode mode = Quillstep::selfieGlobals->currentGalleryMode;
    if (!Wake(mode == Quillstep::GalleryMode::GALLERY || mode == Quillstep::GalleryMode::SELFIE_COLLECTION)) return;
    Debug::Log("Checking for SELFIE photos...");
    // Comes before the pips, because this call sets the page count that they are built from.
    PopulateCurrentPageImages();
    PopulatePips();
}

void GenCollectionManager::PopulateCurrentPageImages() {
    // Counted again at every showing, so that a delete leaves no page, pip or arrow behind.
    const std::vector<std::string> photos = Quillstep::ARSaveUtility::GetSelfiePhotoFiles();
    const int count = static_cast<int>(photos.size());
    pageCount = GalleryPages::PhotoPageCount(count);
    if (GalleryPages::PhotoPagesCapped(count))
        Debug::LogErrorFormat("Page count forced down to {0}. Please do not allow for more than {1} saved images!",
                              GalleryPages::kMaxPhotoPages,
                              GalleryPages::kMaxPhotoPages * GalleryPages::kPhotosPerPage);
    std::vector<std::pair<std::string, engine::Ref<engine::Sprite>>> shown;
    // At twelve a page, page index 2 of 30 photos starts at 24 and ends at 30, so six photos are
    // loaded and the remaining slots are emptied below.
    const int first = CurrentPageIndex() * GalleryPages::kPhotosPerPage;
    for (int i = first; i < std::min(count, first + GalleryPages::kPhotosPerPage); ++i) {
        const std::string& path = photos[static_cast<std::size_t>(i)];
        // A photo that fails to load is left out of the list, so the ones after it move up and no
        // gap appears between slots.
        if (const engine::Ref<engine::Sprite> sprite = GetCachedSprite(path)) {
            shown.emplace_back(path, sprite);
        } else {
            Debug::LogErrorFormat("{0} > TryPopulateImages() > Null sprite from texture index: {1}",
                                  engine::Strings::Excerpt(object().name()), i);
        }
    }
    for (std::size_t j = 0; j < slots().size(); ++j) {
        if (!slots()[j]) continue;
        slots()[j]->SlotIndex = static_cast<int>(j);
        if (j < shown.size()) {
            slots()[j]->SetImageSprite(shown[j].second, shown[j].first);
        } else {
            slots()[j]->SetImageSprite(nullptr, "");
        }
    }
}

engine::Ref<engine::Sprite> GenCollectionManager::GetCachedSprite(const std::string& path) {
    // An entry counts only while its sprite is still set; otherwise the image is loaded again
    // under the same path.
    for (const CachedSprite& cached : m_spriteCache)
        if (cached.path == path && cached.sprite) return cached.sprite;
    const std::string thumbnail = path + Quillstep::ARSaveUtility::IMAGE_THUMBNAIL_EXTENSION;
    engine::Ref<engine::Texture> texture;
    // The thumbnail is preferred, and the full image is read only when no thumbnail file exists. A
    // thumbnail that exists but cannot be loaded gives null.
    if (engine::Files::Exists(thumbnail)) {
        texture = Quillstep::ARSaveUtility::LoadTextureFromFile(thumbnail);
    } else {
        Debug::Log("Failed to load thumbnail for " + engine::Strings::Excerpt(path) + ", try the main image");
        texture = Quillstep::ARSaveUtility::LoadTextureFromFile(path);
    }
    if (!texture) {
        Debug::LogError("Failed to load texture " + engine::Strings::Excerpt(path));
        return nullptr;
    }
    m_spriteCache.push_back({path, WholeSprite(*texture), texture});
    // Entries leave in the order they were loaded, since a hit does not move one to the back. The
    // newest is at the back, so it is never the one removed here, and the return below can rely on
    // it.
    while (m_spriteCache.size() > kSpriteCacheSize) {
        engine::Destroy(m_spriteCache.front().texture);
        m_spriteCache.pop_front();
    }
    return m_spriteCache.back().sprite;
}

void GenCollectionManager::OnDestroy() {
    // Evicted textures were destroyed when they left the cache, so only those still held remain to
    // be destroyed.
    for (const CachedSprite& cached : m_spriteCache) engine::Destroy(cached.texture);
}

int FaceCollectionManager::CurrentFacePageID() { return facePlace->pageId; }
int FaceCollectionManager::CurrentFaceSlot() { return facePlace->slot; }
void FaceCollectionManager::SetCurrentFaceSlot(int slot) { facePlace->slot = slot; }

void FaceCollectionManager::OnCreate() {
    if (!Wake(Quillstep::selfieGlobals->currentGalleryMode == Quillstep::GalleryMode::FACE_COLLECTION)) return;
    Debug::Log("Checking for FACE photos...");
    std::vector<FaceName> faces;
    for (const std::string& path : Quillstep::ARSaveUtility::GetFacePhotoFiles()) {
        Debug::Log("Face photo: " + engine::Strings::Excerpt(path));
        // A file whose name does not parse as a face name adds nothing to the pages.
        if (const std::optional<FaceName> face = FaceName::Parse(path)) faces.push_back(*face);
    }
    // Must precede both calls below: PageCount is the size of this list, and the images look up
    // their page id in it.
    pageIds = FacePageIds(faces);
    PopulatePips();
    PopulateCurrentPageImages();
}

void FaceCollectionManager::PopulateCurrentPageImages() {
    // The textures of the page shown before are released first, so no more than one page of faces
    // is held at a time. The loop below then gives each slot a new sprite or none.
    for (const engine::Ref<engine::Texture>& texture : textures) engine::Destroy(texture);
    textures.clear();
    if (pageIds.empty()) return;
    // The index counts pages on screen, while the stored id is the one the list holds at that
    // index; the photos are chosen by id.
    facePlace->pageId = pageIds.at(static_cast<std::size_t>(CurrentPageIndex()));
    const auto photos = FacePagePhotos(Quillstep::ARSaveUtility::GetFacePhotoFiles(), facePlace->pageId);
    for (std::size_t s = 0; s < slots().size(); ++s) {
        if (!slots()[s]) continue;
        // Position in the list is the slot, and an empty path means that the slot has no face.
        // Slots past the end of the list are treated in the same way.
        const std::string path = s < photos.size() ? photos[s] : std::string();
        engine::Ref<engine::Texture> texture;
        if (!path.empty()) texture = Quillstep::ARSaveUtility::LoadTextureFromFile(path);
        // An unreadable face leaves its slot empty.
        if (!texture) {
            if (!path.empty())
                Debug::LogErrorFormat("{0} > {1} > Null sprite from texture index: {2}",
                                      engine::Strings::Excerpt(object().name()), "TryCacheSprite", s);
            slots()[s]->SetImageSprite(nullptr, "");
            continue;
        }
        // Kept so that the next page turn or OnDestroy can destroy it.
        textures.push_back(texture);
        slots()[s]->SetImageSprite(WholeSprite(*texture), path);
    }
}

void FaceCollectionManager::OnDestroy() {
    for (const engine::Ref<engine::Texture>& texture : textures) engine::Destroy(texture);
}

}  // namespace Selfie
