#include <fmt/format.h>

#include "games/colouring/sample/Screens.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace content::colouring {

namespace {

constexpr const char* kScene = "GalleryScene";
constexpr int kSlots = 7;
constexpr engine::Vec2 kSlotSize{290, 180};

engine::Vec2 SlotPlace(int slot) {
    const int row = slot / 4, column = slot % 4;
    const int inRow = row == 0 ? 4 : 3;
    return {(column - (inRow - 1) / 2.f) * 310, 110 - row * 220.f};
}

}  // namespace

void AddGallery(Game& game) {
    Bundle& bundle = game.AddBundle("qrtnx_gallery");
    bundle.Add("frame", Picture(290, 180, kWhite).Frame({0, 0}, {290, 180}, kInk, 6, 12).Emoji("🖼️", {0, 0}, 90));
    Scene& scene = bundle.AddScene("Gallery");
    scene.Add(Camera2D(5, kCream));
    Node& canvas = scene.Add(ui::Canvas("GalleryCanvas"));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(ui::Title("Title", "My gallery", 60).Anchor(0.5f, 1).At(0, -60));
    Node& items = canvas.Add(Node("GalleryItems").Stretch());
    // Behind a painting shown whole. It holds what acts on that painting alone, clear of it: the close button and
    // saving to the photos.
    Node& block = items.Add(ui::Shade("Block").Stretch().Inactive());
    block.Add(ui::RoundButton("CloseItem", "✕", Call("CloseItem", "CloseButtonPressed"), kPurple)
                  .Anchor(0.5f, 0.5f)
                  .At(570, 300)
                  .With("GalleryItemCloseButton", {{"galleryItems", "GalleryItems"}}));
    block.Add(ui::Button("SaveToPhotosButton", "Save to photos", Call(kScene, "SaveToPhotosButtonPressed"), kGreen)
                  .Size(300, 70)
                  .Anchor(0.5f, 0.5f)
                  .At(0, -315));
    std::vector<Json> images;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string name = fmt::format("Slot{}", slot + 1);
        Node item = ui::Image(name, "frame", kSlotSize.x, kSlotSize.y)
                        .At(SlotPlace(slot) + engine::Vec2{0, -30})
                        .With("Button");
        item.With(Our("GalleryItemButton"), {{"block", "Block"}, {"parent", kScene}});
        item.On("Button", "onClick", Call(".", "ItemButtonPressed"));
        items.Add(std::move(item));
        images.push_back(name);
    }
    // Beside and under a painting shown at its full 870 x 540, not over it, on a screen of any shape.
    canvas.Add(ui::Button("EditButton", "Edit", Call(kScene, "EditButtonPressed"), kBlue)
                   .Size(180, 80)
                   .Anchor(0.5f, 0.5f)
                   .At(540, -200)
                   .Inactive());
    // A painting is deleted once the child says so.
    canvas.Add(ui::Button("DeleteButton", "Delete", Call("DeleteConfirmation", "SetActive", true), kOrange)
                   .Size(180, 80)
                   .Anchor(0.5f, 0.5f)
                   .At(540, -300)
                   .Inactive());
    canvas.Add(
        ui::RoundButton("GalleryBack", "←", Call(kScene, "BackButtonPressed"), kOrange).Anchor(0, 1).At(70, -60));
    // Between the title and the slots, clear of the buttons.
    canvas.Add(ui::Label("SpacePrompt", "Your gallery is full: delete a painting to make room", 30)
                   .Anchor(0.5f, 1)
                   .At(0, -145)
                   .Inactive());
    canvas.Add(ui::Dialog("DeleteConfirmation", "Delete this painting?",
                          {ui::Button("DeleteYes", "Delete", Call(kScene, "DeleteButtonPressed"), kOrange),
                           ui::Button("DeleteNo", "Keep it", Call("DeleteConfirmation", "SetActive", false))})
                   .Inactive());
    scene.Add(kScene).With(Our("GalleryScene"), {{"galleryImages", images},
                                                 {"editButton", "EditButton"},
                                                 {"deleteButton", "DeleteButton"},
                                                 {"spacePrompt", "SpacePrompt"}});
}

}  // namespace content::colouring
