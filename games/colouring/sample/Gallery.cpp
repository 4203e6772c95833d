#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "games/colouring/sample/Screens.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace content::colouring {

namespace {

constexpr const char* kScene = "GalleryScene";
constexpr int kSlots = 7;
constexpr engine::Vec2 kSlotSize{290, 180};
/// Held sideways each slot stands at this scale, its list size grown to match: a painting shown whole keeps its
/// 870 x 540 but is drawn a little smaller, so that the row of buttons under it keeps clear of a phone's foot, where it
/// stood 10 to 15 px from it, and the close button clear of its top.
constexpr float kSlotScale = 0.92f;

engine::Vec2 SlotPlace(int slot) {
    const int row = slot / 4, column = slot % 4;
    const int inRow = row == 0 ? 4 : 3;
    return {(column - (inRow - 1) / 2.f) * 310, 110 - row * 220.f};
}

// Held upright the canvas keeps its sideways width, so the slots stand in two columns down the screen's height, each
// larger in the frame's own shape, with the last alone in the middle of its row; the controls grow too.
constexpr int kUprightColumns = 2;
/// Width over height: a phone held upright, beside a tablet, whose slots reach up to the title.
constexpr float kPhoneSlimmerThan = 0.6f;
constexpr engine::Vec2 kUprightSlotSize{520, 323};
/// A painting shown whole keeps its 870 x 540 but is drawn larger upright, so that it takes most of the width: each
/// slot stands at this scale there, its list size shrunk to match.
constexpr float kUprightSlotScale = 1.35f;
constexpr engine::Vec2 kUprightSlotsApart{560, 360};
constexpr float kUprightSlotsMiddle = -60;
constexpr float kUprightControlsScale = 1.4f;
constexpr float kUprightQuestionScale = 1.6f;
constexpr float kQuestionTitleSize = 48;
constexpr std::string_view kDeleteQuestion = "Delete this painting?";
constexpr float kUprightButtonRow = -470;  ///< Under a painting shown whole, which ends 365 below the middle.
/// Under a painting shown whole, which ends 248 below the middle: a little way down from it, and clear of a 16:9
/// screen's foot.
constexpr float kButtonRow = -300;
constexpr float kButtonsApart = 270;
constexpr float kEditAndDeleteBeside = 540;
constexpr float kUprightEditAndDeleteScale = 1.2f;
/// Width over height of a phone longer than 16:9, whose canvas leaves room beside a painting shown whole.
constexpr float kLongPhoneShape = 2;
/// In the row, as tall as Save to photos, so that neither stands nearer the screen's foot.
constexpr engine::Vec2 kInRowSize{180, 70};
/// Behind a painting shown whole: upright the clouds end under the corners' buttons, and sideways only a tablet's
/// taller canvas, or the sky that a phone's leaves beside the painting, shows them.
constexpr UprightScenery kAroundAPainting{.hillsTop = 0.22f,
                                          .cloudsFrom = 0.72f,
                                          .sidewaysHills = 60,
                                          .sidewaysClouds = 60,
                                          .tabletHills = 160,
                                          .tabletClouds = 230,
                                          .cloudsTo = 0.93f};
/// Round the grid of slots: upright the hills end under the lowest row, which a 16:9 phone's canvas stands at 0.17 of
/// its height, and the clouds start over the highest; sideways the hills rise into the strip under the lowest row.
constexpr UprightScenery kAroundTheSlots{
    .hillsTop = 0.15f, .cloudsFrom = 0.72f, .sidewaysHills = 110, .cloudsTo = 0.93f};

// On a tablet held sideways, whose screen is taller for its width than a phone's, the slots stand in three columns of
// larger frames down its height, the last alone in the middle of its row, under the full gallery's prompt. A painting
// shown whole keeps its size there.
constexpr float kPhoneShape = 16.f / 9;
constexpr int kTabletColumns = 3;
constexpr engine::Vec2 kTabletSlotSize{360, 224};
constexpr engine::Vec2 kTabletSlotsApart{390, 245};
constexpr float kTabletSlotsMiddle = -90;

/// The place of `slot` in rows of `columns` slots `apart`, which stand about `middle`.
engine::Vec2 SlotInColumns(int slot, int columns, engine::Vec2 apart, float middle) {
    const int row = slot / columns, column = slot % columns;
    const int rows = (kSlots + columns - 1) / columns;
    const int inRow = std::min(columns, kSlots - row * columns);
    return {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * apart.x,
            middle + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * apart.y};
}

/// Where a control stands upright, from its anchor (the middle of the screen unless given), and how much larger it is
/// there.
Node Upright(Node node, engine::Vec2 position, float scale = kUprightControlsScale,
             engine::Vec2 anchor = {0.5f, 0.5f}) {
    node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}});
    return node;
}

/// Edit or Delete: beside a painting shown whole at `besideHeight` on a long phone, and on a narrower canvas in the row
/// under it at `inRow` across, or upright at `inUprightRow` across.
Node BesidePainting(Node button, float besideHeight, float inRow, float inUprightRow) {
    button.Size(180, 80).Anchor(0.5f, 0.5f).At(kEditAndDeleteBeside, besideHeight);
    button.With("UprightLayout", {{"position", engine::Vec2{inUprightRow, kUprightButtonRow}},
                                  {"scale", kUprightEditAndDeleteScale},
                                  {"narrowerThan", kLongPhoneShape},
                                  {"narrowPosition", engine::Vec2{inRow, kButtonRow}},
                                  {"narrowSize", kInRowSize}});
    return button;
}

}  // namespace

Node SaveToPhotosButton(std::string name, Json call, engine::Color color) {
    constexpr float kWordsSize = 32;
    Node button = ui::Button(std::move(name), "Save to photos", std::move(call), color);
    button.Child("Label").Set("Text", {{"fontSize", kWordsSize}, {"maxSize", kWordsSize}});
    return button;
}

void AddGallery(Game& game) {
    Bundle& bundle = game.AddBundle("qrtnx_gallery");
    AddUprightSceneryPictures(bundle);
    bundle.Add("frame", Picture(290, 180, kWhite).Emoji("🖼️", {0, 0}, 90));
    // Drawn over each slot, so that a painting loaded into it keeps the frame of an empty one. Its four sides meet in
    // square corners, as a painting's are, so that none pokes out past them.
    constexpr float kSide = 6;
    bundle.Add("slot_frame", Picture(static_cast<int>(kSlotSize.x), static_cast<int>(kSlotSize.y))
                                 .Box({0, (kSlotSize.y - kSide) / 2}, {kSlotSize.x, kSide}, kInk)
                                 .Box({0, (kSide - kSlotSize.y) / 2}, {kSlotSize.x, kSide}, kInk)
                                 .Box({(kSide - kSlotSize.x) / 2, 0}, {kSide, kSlotSize.y}, kInk)
                                 .Box({(kSlotSize.x - kSide) / 2, 0}, {kSide, kSlotSize.y}, kInk));
    Scene& scene = bundle.AddScene("Gallery");
    scene.Add(Camera2D(5, kCream));
    Node& canvas = scene.Add(ui::Canvas("GalleryCanvas"));
    canvas.Add(ui::Background(kSky, kCream));
    AddUprightScenery(canvas, kAroundTheSlots);
    // Upright on a tablet, whose screen is less tall than a phone's, the slots' top row reaches up to the title and
    // would hide the clouds' band: no clouds hang there. A phone's longer screen leaves them room over the slots: their
    // band starts a little above the top row, which stands as far over the middle on every phone, and so reaches
    // lower on a long one than on a 16:9 one, where a band from a share of the height stood behind that row.
    constexpr int kUprightRows = (kSlots + kUprightColumns - 1) / kUprightColumns;
    constexpr float kTopRowsTop =
        kUprightSlotsMiddle + (kUprightRows - 1) / 2.f * kUprightSlotsApart.y + kUprightSlotSize.y / 2;
    constexpr float kCloudsOverTheSlots = 20;
    constexpr float kCloudsFoot = kTopRowsTop + kCloudsOverTheSlots;  // Over the middle of the screen.
    // The band spans from the middle to the clouds' top, less the stretch from the middle to their foot.
    const engine::Vec2 fromTheMiddle{0, kCloudsFoot / 2};
    canvas.Child("Clouds").Set("UprightLayout", {{"anchor", engine::Vec2{0, 0.5f}},
                                                 {"position", fromTheMiddle},
                                                 {"size", engine::Vec2{0, -kCloudsFoot}},
                                                 {"scale", 0},
                                                 {"slimmerThan", kPhoneSlimmerThan},
                                                 {"slimPosition", fromTheMiddle},
                                                 {"slimScale", 1}});
    // Clear above a painting shown whole, whose top stands 90 under the screen's.
    canvas.Add(Upright(ui::Title("Title", "My gallery", 60).Anchor(0.5f, 1).At(0, -42), {0, -90}, kUprightControlsScale,
                       {0.5f, 1}));
    // Between the title and the slots, clear of the buttons, and under the backdrop of a painting shown whole, which
    // covers it while the child chooses what to delete.
    canvas.Add(Upright(ui::Label("SpacePrompt", "Your gallery is full: delete a painting to make room", 30)
                           .Anchor(0.5f, 1)
                           .At(0, -145)
                           .Inactive(),
                       {0, -175}, 1, {0.5f, 1}));
    Node& items = canvas.Add(Node("GalleryItems").Stretch());
    // Behind a painting shown whole, which stands alone on the screen's own sky: the other slots' frames would peep
    // round it and behind its buttons through a shade. It holds what acts on that painting alone, clear of it: the
    // close button and saving to the photos.
    Node& block = items.Add(ui::Shade("Block", kSky).Set("Image", {{"bottomColor", kCream}}).Stretch().Inactive());
    // Round the painting, where a long screen held upright or a tablet's taller canvas leaves plain sky above it and
    // under its buttons, clouds hang and hills rise.
    AddUprightScenery(block, kAroundAPainting);
    block.Add(Upright(ui::RoundButton("CloseItem", "✕", Call("CloseItem", "CloseButtonPressed"), kPurple)
                          .Anchor(0.5f, 0.5f)
                          .At(490, 270)
                          .With("GalleryItemCloseButton", {{"galleryItems", "GalleryItems"}}),
                      {540, 470}));
    block.Add(Upright(SaveToPhotosButton("SaveToPhotosButton", Call(kScene, "SaveToPhotosButtonPressed"), kGreen)
                          .Size(300, 70)
                          .Anchor(0.5f, 0.5f)
                          .At(0, kButtonRow),
                      {0, kUprightButtonRow}));
    std::vector<Json> images;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string name = fmt::format("Slot{}", slot + 1);
        Node item =
            ui::Image(name, "frame", kSlotSize.x / kSlotScale, kSlotSize.y / kSlotScale)
                .At(SlotPlace(slot) + engine::Vec2{0, -30})
                .Scaled(kSlotScale)
                .With("UprightLayout",
                      {{"position", SlotInColumns(slot, kUprightColumns, kUprightSlotsApart, kUprightSlotsMiddle)},
                       {"size", kUprightSlotSize / kUprightSlotScale},
                       {"scale", kUprightSlotScale},
                       {"narrowerThan", kPhoneShape},
                       {"narrowPosition", SlotInColumns(slot, kTabletColumns, kTabletSlotsApart, kTabletSlotsMiddle)},
                       {"narrowSize", kTabletSlotSize / kSlotScale},
                       {"narrowScale", kSlotScale}})
                .With("Button");
        item.Add(ui::Untouchable(ui::Image(name + "Frame", "slot_frame", 0, 0)).Stretch());
        item.With(Our("GalleryItemButton"), {{"block", "Block"}, {"parent", kScene}});
        item.On("Button", "onClick", Call(".", "ItemButtonPressed"));
        items.Add(std::move(item));
        images.push_back(name);
    }
    // Beside a painting shown at its full 870 x 540, not over it, where a long phone leaves room; a canvas as narrow
    // as a 16:9 screen's or a tablet's leaves none in from its side, so there they stand in a row with Save to photos
    // under the painting, as they do upright.
    canvas.Add(BesidePainting(ui::Button("EditButton", "Edit", Call(kScene, "EditButtonPressed"), kBlue).Inactive(),
                              -175, -kButtonsApart, -440));
    // A painting is deleted once the child says so.
    canvas.Add(BesidePainting(
        ui::Button("DeleteButton", "Delete", Call("DeleteConfirmation", "SetActive", true), kOrange).Inactive(), -275,
        kButtonsApart, 440));
    canvas.Add(Upright(
        ui::RoundButton("GalleryBack", "←", Call(kScene, "BackButtonPressed"), kOrange).Anchor(0, 1).At(70, -60),
        {100, -90}, kUprightControlsScale, {0, 1}));
    // Held upright the question grows with the other controls, so that its answers keep a finger's size.
    Node question = ui::Dialog("DeleteConfirmation", kDeleteQuestion,
                               {ui::Button("DeleteYes", "Delete", Call(kScene, "DeleteButtonPressed"), kOrange),
                                ui::Button("DeleteNo", "Keep it", Call("DeleteConfirmation", "SetActive", false))});
    question.Child("Panel").With("UprightLayout", {{"scale", kUprightQuestionScale}});
    // A smaller title keeps the grown card in from the sides of a phone held upright; the answers keep their size.
    question.Child("Panel").Child("Title") = ui::Label("Title", kDeleteQuestion, kQuestionTitleSize);
    canvas.Add(std::move(question).Inactive());
    scene.Add(kScene).With(Our("GalleryScene"), {{"galleryImages", images},
                                                 {"editButton", "EditButton"},
                                                 {"deleteButton", "DeleteButton"},
                                                 {"spacePrompt", "SpacePrompt"}});
}

}  // namespace content::colouring
