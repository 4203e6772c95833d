#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/selfie/gallery/GalleryManager.h"

namespace Selfie {

/// What both collections share: the manager, the slots under a container, the paging buttons and the pips.
class PagedCollection : public engine::Component, public IPagedCollectionView {
public:
    static void Describe(engine::Type<PagedCollection>& type);

    int CurrentPageIndex() const override { return currentPage; }
    engine::Ref<GallerySlot> SelectedSlot() const override { return selected; }
    void SetSelectedSlot(GallerySlot& slot) override { selected = slot; }
    void PageLeft() override;
    void PageRight() override;
    void PopulatePips() override;
    void ShowLeftPagingButton(bool shown);
    void ShowRightPagingButton(bool shown);

    engine::Ref<GalleryManager> m_managerRef;
    engine::Ref<engine::SceneObject> m_btnPageLeft;
    engine::Ref<engine::SceneObject> m_btnPageRight;
    engine::Ref<engine::Transform> m_containerThumbnails;
    engine::Ref<engine::Transform> m_containerPips;

protected:
    /// Registers with the manager and finds the slots; false when the gallery's mode is not this collection's.
    bool Wake(bool isThisMode);
    void UpdatePips();
    const std::vector<engine::Ref<GallerySlot>>& slots() const { return m_gallerySlots; }

private:
    std::vector<engine::Ref<GallerySlot>> m_gallerySlots;
    std::vector<engine::Ref<engine::Image>> m_pagingPips;
    engine::Ref<GallerySlot> selected;
    int currentPage = 0;
};

/// The saved photos, twelve a page from their thumbnails, at most six pages.
class GenCollectionManager final : public PagedCollection {
public:
    static void Describe(engine::Type<GenCollectionManager>& type) { type.Base<PagedCollection>(); }

    int PageCount() const override { return pageCount; }
    void PopulateCurrentPageImages() override;

private:
    struct CachedSprite {
        std::string path;
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::Texture> texture;
    };

    void OnCreate() override;
    void OnDestroy() override;
    engine::Ref<engine::Sprite> GetCachedSprite(const std::string& path);

    int pageCount = 0;
    std::deque<CachedSprite> m_spriteCache;
};

/// The saved faces, six a page, each in the page and slot that its file name gives; one empty page more while
/// there are fewer than six.
class FaceCollectionManager final : public PagedCollection {
public:
    static void Describe(engine::Type<FaceCollectionManager>& type) { type.Base<PagedCollection>(); }

    /// The page and slot that the next face photo is saved as; kept across scenes, for the launch.
    static int CurrentFacePageID();
    static int CurrentFaceSlot();
    static void SetCurrentFaceSlot(int slot);
    static int IndexOfCache(int page, int slot) { return slot + page * 6; }

    int PageCount() const override { return static_cast<int>(pageIds.size()); }
    void PopulateCurrentPageImages() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<int> pageIds;
    std::vector<engine::Ref<engine::Texture>> textures;
};

}  // namespace Selfie
