/*
 * Fills the gallery's slots from FileManager's list of paintings and handles zooming, editing,
 * saving and deleting. OnStart hands the slots their entries and the entries' places in that list.
 * A tap on a filled slot passes its names to ItemSelected, which looks the slot up again and keeps
 * its number in selectedIndex for a later delete. A delete changes the files, the list and the
 * stored settings together, then asks for a scene to be loaded, because the places that later
 * slots hold are out of date by then.
 */
#include "games/colouring/gallery/GalleryScene.h"

#include <regex>

#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/files/FileManager.h"
#include "games/colouring/files/GalleryEntry.h"
#include "platform/core/Strings.h"
#include "platform/devices/Gallery.h"
#include "platform/render/Sprite.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr int kSlots = 7;
// Slots 0 to 5 hold the paintings that may stay; slot 6, the seventh, holds the one too many.
constexpr int kKept = 6;
constexpr Vec2 kZoomedSize{870, 540};

void PlaySound(const std::string& cue) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(cue);
}

/// The places in the list of the entries that slots can show, in order.
std::vector<int> ShownEntries(const std::vector<std::string>& items) {
    std::vector<int> shown;
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (GalleryEntry::Parse(items[index])) shown.push_back(index);
    }
    return shown;
}

}  // namespace

void GalleryItemButton::Describe(Type<GalleryItemButton>& type) {
    type.Field("block", &GalleryItemButton::block)
        .Field("parent", &GalleryItemButton::parent)
        .Method("ItemButtonPressed", &GalleryItemButton::ItemButtonPressed)
        .Method("CloseItem", &GalleryItemButton::CloseItem);
}

// Records the place and size in the list before any zoom changes them; Unzoom puts exactly these
// back.
void GalleryItemButton::OnCreate() {
    zoomed = false;
    const Vec3 place = transform().localPosition();
    listPos = {place.x, place.y};
    listScale = rect().size();
}

void GalleryItemButton::Unzoom() {
    PlaySound("HideGalleryItem");
    rect().SetSize(listScale);
    transform().SetLocalPosition({listPos.x, listPos.y, 0});
    if (block) block->SetActive(false);
    if (parent) parent->ItemDeselected();
    zoomed = false;
}

// A tap toggles a filled slot between its place in the list and full size; an empty one just plays
// its sound.
void GalleryItemButton::ItemButtonPressed() {
    if (IsEmpty()) {
        PlaySound("GalleryEmpty");
        return;
    }
    if (zoomed) {
        Unzoom();
        return;
    }
    PlaySound("GalleryFull");
    zoomed = true;
    rect().SetSize(kZoomedSize);
    transform().SetLocalPosition({0, 0, 0});
    if (block) {
        block->SetActive(true);
        // The order matters: the block goes last first and the slot after it, so that among the
        // same siblings the slot ends up behind the block in the order, not before it.
        block->transform().SetAsLastSibling();
    }
    transform().SetAsLastSibling();
    if (parent) parent->ItemSelected(Selection());
}

void GalleryItemButton::CloseItem() {
    // The close broadcast is not aimed at one slot, so slots that are not zoomed must ignore it,
    // or they would play the sound and hide the controls too.
    if (zoomed) Unzoom();
}

void GalleryScene::Describe(Type<GalleryScene>& type) {
    type.Field("galleryImages", &GalleryScene::galleryImages)
        .Field("editButton", &GalleryScene::editButton)
        .Field("deleteButton", &GalleryScene::deleteButton)
        .Field("spacePrompt", &GalleryScene::spacePrompt)
        .Method("ItemSelected", &GalleryScene::ItemSelected)
        .Method("ItemDeselected", &GalleryScene::ItemDeselected)
        .Method("BackButtonPressed", &GalleryScene::BackButtonPressed)
        .Method("EditButtonPressed", &GalleryScene::EditButtonPressed)
        .Method("SaveToPhotosButtonPressed", &GalleryScene::SaveToPhotosButtonPressed)
        .Method("DeleteButtonPressed", &GalleryScene::DeleteButtonPressed);
}

// Gives null for a number outside the list, including the -1 of "nothing selected", so callers
// test the result instead of the index.
Ref<GalleryItemButton> GalleryScene::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(galleryImages.size()) || !galleryImages[index]) return nullptr;
    return galleryImages[index]->GetComponent<GalleryItemButton>();
}

void GalleryScene::ShowEditControls(bool shown) {
    if (editButton) editButton->SetActive(shown);
    if (deleteButton) deleteButton->SetActive(shown);
}

void GalleryScene::OnStart() {
    ShowEditControls(false);
    const Ref<FileManager> files = FileManager::Instance();
    if (!files) return;
    std::vector<std::string>& items = files->galleryItems;
    // Entries that are not three plain names are left out of the slots; each slot remembers its entry's place in
    // the list, so that a delete takes out the entry that the slot shows. The newest painting takes the seventh slot,
    // counted among the paintings that the slots show.
    const std::vector<int> shown = ShownEntries(items);
    // With eight paintings at places 0 to 7, the last one swaps with place 6 and takes the seventh
    // slot; the one moved to place 7 is then deleted below. With exactly seven, the swap is of an
    // entry with itself.
    if (static_cast<int>(shown.size()) > kKept) std::swap(items.at(shown.back()), items.at(shown.at(kKept)));
    int slot = 0;
    for (int index = 0; index < static_cast<int>(items.size());) {
        const std::optional<GalleryEntry> entry = GalleryEntry::Parse(items[index]);
        if (!entry) {
            ++index;
            continue;
        }
        // Paintings beyond the seventh lose their files and their entry. The index stays put,
        // since the next entry slides into the gap. These entries all lie after those already
        // shown, so the places handed to the slots stay right.
        if (slot >= kSlots) {
            files->DeleteFile(entry->png, entry->jpg, entry->page);
            items.erase(items.begin() + index);
            files->updateStoredSettings();
            continue;
        }
        Debug::Log("Loading gallery item: " + engine::Strings::Excerpt(entry->png) +
                   ", config = " + engine::Strings::Excerpt(entry->jpg));
        // The scene may have fewer images than kSlots or leave some unset; the entry is still
        // counted as shown.
        if (slot < static_cast<int>(galleryImages.size()) && galleryImages[slot]) {
            files->LoadGalleryImage(entry->png, *galleryImages[slot]);
            galleryImages[slot]->color = Color::White;
        }
        if (const Ref<GalleryItemButton> button = Slot(slot)) {
            button->loadedItem = entry->png;
            button->loadedItemCanvasSaveFile = entry->jpg;
            button->loadedItemConfigPage = entry->page;
            button->listIndex = index;
        }
        ++slot;
        ++index;
    }
    needSpace = slot > kKept;
    if (spacePrompt) spacePrompt->SetActive(needSpace);
}

// Text that does not split into three names leaves the earlier selection as it was. The slot is
// found by picture and save file, and the loop runs to the end, so of two equal entries the later
// slot is taken. Without a match, selectedIndex stays -1 and a delete does nothing but play its
// sound.
void GalleryScene::ItemSelected(const std::string& item) {
    const std::vector<std::string> names = Strings::Split(item, ',');
    if (names.size() != 3) return;
    selectedItem = names[0];
    selectedCanvasSaveFile = names[1];
    selectedConfig = names[2];
    selectedIndex = -1;
    for (int slot = 0; slot < static_cast<int>(galleryImages.size()); ++slot) {
        const Ref<GalleryItemButton> button = Slot(slot);
        if (button && button->loadedItem == selectedItem &&
            button->loadedItemCanvasSaveFile == selectedCanvasSaveFile) {
            selectedIndex = slot;
        }
    }
    ShowEditControls(true);
}

// The selected names and index outlive the zoom; just the two buttons are hidden.
void GalleryScene::ItemDeselected() { ShowEditControls(false); }

// While there are seven paintings, leaving means deleting the one in slot 6. It is selected first
// because DeleteButtonPressed works on selectedIndex, and that index also makes it load
// "PropertySelection" instead of the gallery.
void GalleryScene::BackButtonPressed() {
    PlaySound("BackButton");
    if (!needSpace) {
        if (const Ref<MainManager> main = MainManager::Instance()) main->LoadScene("PropertySelection");
        return;
    }
    // The newest painting goes, whichever slot was looked at last.
    if (const Ref<GalleryItemButton> newest = Slot(kKept)) ItemSelected(newest->Selection());
    DeleteButtonPressed();
}

void GalleryScene::EditButtonPressed() {
    PlaySound("DoneButton");
    Debug::Log("EDIT selected item = " + engine::Strings::Excerpt(selectedItem) +
               ", save file = " + engine::Strings::Excerpt(selectedCanvasSaveFile) +
               ", config = " + engine::Strings::Excerpt(selectedConfig));
    const Ref<MainManager> main = MainManager::Instance();
    if (!main) return;
    // Takes the first run of small letters that is followed by an underscore or a digit: "ball1"
    // gives "ball", and "horn_2" gives "horn". A name without such a run gives an empty property.
    static const std::regex franchise("([a-z]+)(_|[0-9]+)");
    std::smatch found;
    main->SetVelmoraProperty(std::regex_search(selectedConfig, found, franchise) ? found[1].str() : "");
    main->SetSelectedColoringPage(selectedConfig, selectedCanvasSaveFile, selectedItem);
}

void GalleryScene::SaveToPhotosButtonPressed() {
    PlaySound("DoneButton");
    // With no painting chosen, an empty slot would match, and its placeholder frame would go to the photos.
    if (selectedItem.empty()) return;
    for (int slot = 0; slot < static_cast<int>(galleryImages.size()); ++slot) {
        const Ref<GalleryItemButton> button = Slot(slot);
        if (!button || button->IsEmpty() || button->loadedItem != selectedItem) continue;
        const Ref<Sprite> picture = galleryImages[slot]->sprite;
        if (!picture || !picture->texture) return;
        // A runtime_error from saving is logged and goes no further, so a failed save does not
        // break the button press.
        try {
            Debug::LogWarning("Saved to camera roll: " + Gallery::SavePicture(*picture->texture));
        } catch (const std::runtime_error& error) {
            Debug::LogWarning(std::string("Error saving to camera roll: ") + error.what());
        }
        return;
    }
}

void GalleryScene::DeleteButtonPressed() {
    PlaySound("BackButton");
    const Ref<FileManager> files = FileManager::Instance();
    const Ref<GalleryItemButton> slot = Slot(selectedIndex);
    if (!files || !slot || slot->IsEmpty()) return;
    files->DeleteFile(slot->loadedItem, slot->loadedItemCanvasSaveFile, slot->loadedItemConfigPage);
    std::vector<std::string>& items = files->galleryItems;
    // The place is checked against the list as it is now, since erasing past its end would be
    // undefined.
    if (slot->listIndex >= 0 && slot->listIndex < static_cast<int>(items.size())) {
        items.erase(items.begin() + slot->listIndex);
    }
    files->updateStoredSettings();
    needSpace = static_cast<int>(ShownEntries(items).size()) > kKept;
    if (const Ref<MainManager> main = MainManager::Instance()) {
        // After a delete from slots 0 to 5 the gallery is loaded again, which gives the slots
        // fresh places: with place 2 erased, the entry from place 3 now sits at 2. Deleting the
        // seventh leaves the gallery.
        main->LoadScene(selectedIndex < kKept ? "Gallery" : "PropertySelection");
    }
}

}  // namespace VelmoraColoring

using namespace engine;

void GalleryItemCloseButton::Describe(Type<GalleryItemCloseButton>& type) {
    type.Field("galleryItems", &GalleryItemCloseButton::galleryItems)
        .Method("CloseButtonPressed", &GalleryItemCloseButton::CloseButtonPressed);
}

void GalleryItemCloseButton::CloseButtonPressed() {
    // The text must match the method name that GalleryItemButton registers in Describe.
    if (galleryItems) galleryItems->Broadcast("CloseItem", {}, Receiver::Optional);
}
