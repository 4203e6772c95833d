#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

class GalleryScene;

/// One slot of the gallery: shows an entry, and zooms it to full size on a tap.
class GalleryItemButton final : public engine::Component {
public:
    static void Describe(engine::Type<GalleryItemButton>& type);

    void ItemButtonPressed();
    void CloseItem();
    bool IsEmpty() const { return loadedItem.empty(); }
    /// The entry's three names joined by ",", as `GalleryScene::ItemSelected` takes them.
    std::string Selection() const { return loadedItem + "," + loadedItemCanvasSaveFile + "," + loadedItemConfigPage; }

    bool zoomed = false;
    engine::Vec2 listPos;
    engine::Vec2 listScale;
    engine::Ref<engine::SceneObject> block;
    engine::Ref<GalleryScene> parent;
    std::string loadedItem;
    std::string loadedItemCanvasSaveFile;
    std::string loadedItemConfigPage;
    int listIndex = -1;  ///< The entry's place in the gallery list.

private:
    void OnCreate() override;
    void Unzoom();
};

/// The "Gallery" scene: up to seven paintings. After a seventh, the child is asked to make room, and leaving
/// without doing so discards the newest.
class GalleryScene final : public engine::Component {
public:
    static void Describe(engine::Type<GalleryScene>& type);

    void ItemSelected(const std::string& item);
    void ItemDeselected();
    void BackButtonPressed();
    void EditButtonPressed();
    void SaveToPhotosButtonPressed();
    void DeleteButtonPressed();

    std::vector<engine::Ref<engine::Image>> galleryImages;
    engine::Ref<engine::SceneObject> editButton;
    engine::Ref<engine::SceneObject> deleteButton;
    std::string selectedItem;
    std::string selectedCanvasSaveFile;
    std::string selectedConfig;
    int selectedIndex = -1;
    bool needSpace = false;
    engine::Ref<engine::SceneObject> spacePrompt;

private:
    void OnStart() override;
    void ShowEditControls(bool shown);
    engine::Ref<GalleryItemButton> Slot(int index) const;
};

}  // namespace VelmoraColoring

/// Closes every zoomed slot.
class GalleryItemCloseButton final : public engine::Component {
public:
    static void Describe(engine::Type<GalleryItemCloseButton>& type);
    void CloseButtonPressed();

    engine::Ref<engine::SceneObject> galleryItems;
};
