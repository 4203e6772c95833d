#include "games/colouring/tests/Book.h"
#include "testing/rig/ScreenSizes.h"

namespace VelmoraColoring {
namespace {

struct ColouringScreens : testing::TestWithParam<engine::Vec2> {
    Book book{rig::ScreenOf(GetParam())};
};

TEST_P(ColouringScreens, TheFirstScreensRainbowAndButtonsLieWholeAndApart) {
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.RunFor(1);
    rig::ExpectWholeAndApart(book.rig, {"Rainbow", "Title", "GalleryButton", "ResetButton", "MuteButton", "Version"});
}

TEST_P(ColouringScreens, ThePaintingsControlsAndAPaintingShownWholeLieApart) {
    book.OpenPage("Page_abc2");
    book.rig.Screenshot(fmt::format("colouring-painting-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(book.rig, {"BackButton", "DoneButton", "ToolButton", "UndoButton", "WandButton",
                                        "EraserButton", "RegionToggle", "ZoomToggle", "ColorButton", "Swatch"});
    // The whole page shows, with the tools beside it.
    rig::ExpectWholeAndApart(book.rig, {"Page/Outline", "BackButton", "DoneButton", "ToolButton", "UndoButton",
                                        "WandButton", "EraserButton", "RegionToggle", "ZoomToggle"});

    book.TapPage(0.5f, 0.1f);
    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    book.rig.RunUntilShown("Slot1");
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("EditButton");
    book.rig.Screenshot(fmt::format("colouring-zoomed-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(book.rig,
                             {"Slot1", "EditButton", "DeleteButton", "SaveToPhotosButton", "GalleryBack", "CloseItem"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ColouringScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, ColouringScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace VelmoraColoring
