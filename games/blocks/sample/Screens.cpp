#include "games/blocks/sample/BlocksSample.h"
#include "platform/core/Strings.h"

namespace samples::blocks {

content::Picture PieceArt(const Piece& piece, float cell) {
    using engine::Vec2;
    const std::vector<std::string> rows = engine::Strings::Split(piece.shape, '/');
    const Vec2 size{static_cast<float>(rows[0].size()), static_cast<float>(rows.size())};
    content::Picture art(static_cast<int>(size.x * cell), static_cast<int>(size.y * cell));
    for (int row = 0; row < size.y; ++row) {
        for (int col = 0; col < size.x; ++col) {
            const Vec2 at{col + 0.5f - size.x / 2, size.y / 2 - row - 0.5f};
            if (rows[row][col] == '#') art.Box(at * cell, Vec2::One * (cell * 0.92f), piece.color, cell / 5);
        }
    }
    return art;
}

namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Vec2;

constexpr float kSideX = 298;
constexpr float kBarHeight = 360;
constexpr engine::Color kPromptShade{0, 0, 0, 0.35f};

ScreenSketch& AddSoundButton(ScreenSketch& screen, Vec2 at) {
    return screen.OnOffButton("mcGuiBtnSound", IconFace("🔊"), IconFace("🔇"), at);
}

void AddLoader(ScreenSet& screens) {
    Layer& bar = screens.clips().AddClip("loader_bar").Add("bar", {Panel(480, 28, kGreen, 14), {0, 0.5f}});
    for (int frame = 0; frame < 100; ++frame) bar.JumpTo(frame, {.scale = {static_cast<float>(frame + 1) / 100, 1}});
    screens.Add("mcGuiScreenLoader")
        .Backdrop()
        .Image("mcPiece", PieceArt(kPieces[4], 60), {0, 140})
        .Text("mcGuiLoading", "Loading", {0, 20}, {.size = 52})
        .Image("mcTrack", Panel(492, 40, kWhite), {0, -60})
        .Clip("mcGuiLoader", "loader_bar", {-240, -60});
}

void AddMenu(SampleGame& sample, FileGroup& group) {
    Picture logo(560, 420);
    logo.Draw(PieceArt(kPieces[5], 64), {-170, 110})
        .Draw(PieceArt(kPieces[4], 64), {0, 110})
        .Draw(PieceArt(kPieces[3], 64), {170, 110});
    group.AddTexture("gui_screens_mainmenu_logo", logo.Text("Blocks", {0, -70}, 150));

    // Faint pieces strewn over the sky from edge to edge: a screen of another shape than the menu's own leaves it bare
    // in wide bands above and below the logo and the buttons.
    constexpr Vec2 kPiecesApart{200, 140};
    constexpr Vec2 kPiecesReach{700, 1300};  // past the edges of a tablet and of the tallest phone
    ScreenSketch& menu = sample.screens.Add("mcGuiScreenMainMenu", {.stopFrame = 8, .finishFrame = 20});
    menu.Backdrop()
        .Strewn("menu_pieces", PieceArt(kPieces[4], 30), kPiecesApart, kPiecesReach)
        .Content("mcGuiLogo", {0, 230});
    menu.Button("mcGuiBtnPlay", ButtonFace("Play", kGreen, {360, 130}), {0, -160}).Entering({0, -600});
    AddSoundButton(menu, {0, -340});
}

void AddHudClips(ClipFile& clips) {
    // The game screen is named by no clip of its own, and so asks for this one, which shows nothing.
    clips.AddClip("Empty");

    // Held on its empty first picture until the game names the next piece.
    std::vector<Art> previews{Picture(8, 8)};
    for (const Piece& piece : kPieces) previews.push_back(PieceArt(piece, 24));
    clips.Flipbook("pieces", previews).On(0, "s");

    Pavo::sample::Clip& bar = clips.AddClip("energy", 100);
    Layer& fill = bar.Add("fill", {Picture(28, static_cast<int>(kBarHeight), kYellow), {0.5f, 1}});
    Layer& pointer = bar.Marker("mcPointer", {});
    for (int frame = 0; frame < 100; ++frame) {
        const float share = static_cast<float>(frame + 1) / 100;
        fill.JumpTo(frame, {.at = {0, kBarHeight / 2}, .scale = {1, share}});
        pointer.JumpTo(frame, {.at = {0, kBarHeight * (0.5f - share)}});
    }

    const auto hint = [&clips](const char* name, const Pose& from, const Pose& to) {
        clips.AddClip(name).Add("hand", Emoji("👆", 110), from).GlideTo(20, to).JumpTo(26, to);
    };
    hint("gui_hud_tutorial_swipe_left", {.at = {110, 0}}, {.at = {-110, 0}});
    hint("gui_hud_tutorial_swipe_down", {.at = {0, -80}}, {.at = {0, 100}});
    hint("gui_hud_tutorial_tap", {}, {.scale = {0.7f, 0.7f}});
    // Under the strip's words, pointing up at them.
    hint("gui_hud_tutorial_tap_hold", {.at = {0, 72}}, {.at = {0, 72}, .scale = {0.7f, 0.7f}});

    const auto bubble = [](float side) {
        Picture art(440, 84);
        return art.Box({0, -8}, {440, 66}, kWhite, 26)
            .Polygon({{side * 140, 20}, {side * 190, 20}, {side * 215, 42}}, kWhite);
    };
    clips.Flipbook("bubble", {bubble(-1), bubble(1)});
}

// The pictures of a clip take touches, so none of them lies over the board.
void AddHud(ScreenSet& screens) {
    ScreenSketch& hud = screens.Add("mcGuiHud", {.stopFrame = 2, .finishFrame = 0});
    const TextLook caption{.size = 24, .box = {130, 40}};
    const TextLook number{.size = 44, .box = {260, 60}};
    hud.Panel({0, 566}, {700, 124}, kWhite);
    hud.Text("mcLevel", "Level", {-260, 600}, caption).Text("mcGuiTxtLevelNumber", "STR_EMPTY", {-260, 554}, number);
    hud.Text("mcScore", "Score", {-60, 600}, caption).Text("mcGuiTxtScoreNumber", "STR_EMPTY", {-60, 554}, number);
    hud.Text("mcRows", "Rows", {140, 600}, caption).Text("mcGuiTxtLinesNumber", "STR_EMPTY", {140, 554}, number);
    hud.Button("mcGuiBtnPause", ButtonFace("II", kBlue, {84, 84}), {290, 568});

    hud.Image("mcGuiNextBase", Panel(112, 140, kWhite), {kSideX, 415})
        .Text("mcGuiTxtNext", "Next", {kSideX, 462}, caption);
    hud.Clip("mcGuiPieces", "pieces", {kSideX, 396});
    for (int index = 0; const char* emoji : {"🔒", "🐘", "💣"}) {
        const Vec2 at{kSideX, 250.f - 160 * index};
        const std::string id = "PowerUp0" + std::to_string(++index);
        hud.PlainButton("mcGuiBtnPre" + id, IconFace(emoji), at).Button("mcGuiBtn" + id, IconFace(emoji, kYellow), at);
        hud.Text("mcGuiTxt" + id, "STR_EMPTY", at - Vec2{0, 68}, caption);
    }
    hud.Button("mcGuiBtnDrop", ButtonFace("Drop", kTeal, {104, 76}), {kSideX, -290});

    hud.Image("mcStar", Emoji("⭐", 64), {-kSideX, 440}).Text("mcGuiTxtEnergy", "STR_EMPTY", {-kSideX, 380}, number);
    hud.Image("mcTrack", Panel(44, static_cast<int>(kBarHeight) + 16, kInk, 12), {-kSideX, 150});
    hud.Clip("mcGuiEnergyBar", "energy", {-kSideX, 150});

    hud.Content("mcGuiDialog", {-360, 640});
    // The lesson's prompt stands on the board, a little lower for its last step: its card backs both of its places
    // and no more, and is light enough to show the pieces that the child drops meanwhile.
    hud.Image("mcGuiBlackBg", Panel(440, 150, kPromptShade), {0, 50});
    hud.Text("mcGuiTxtTutorial", "STR_EMPTY", {}, {.size = 36, .color = kWhite, .box = {420, 100}});
}

void AddMessages(ScreenSet& screens) {
    const Timing brief{.stopFrame = 0, .finishFrame = 30};
    screens.Add("mcGuiHudDialog", {.stopFrame = 0, .finishFrame = 60})
        .Clip("mcGuiBase", "bubble", {0, -592})
        .Text("mcGuiTxtDialog", "STR_EMPTY", {0, -600}, {.size = 32});
    screens.Add("mcGuiMessageLevel", brief)
        .Text("mcGuiTxtScore", "STR_EMPTY", {0, 160}, {.size = 84, .color = kYellow, .box = {600, 120}});
    // The countdown stands on any block, whatever its colour: a white digit on a dark disc with a light rim. It
    // stands where it is put, on the middle of the rascal or the bomb that counts down.
    screens.Add("mcGuiMessageHazard", brief)
        .Image("mcGuiBase", Panel(96, 96, kWhite, 48), {0, 0})
        .Image("mcGuiBaseInk", Panel(84, 84, kInk, 42), {0, 0})
        .Text("mcGuiTxtScore", "STR_EMPTY", {0, 0}, {.size = 72, .color = kWhite, .box = {100, 100}});
}

/// Its picture is a flipbook with a frame for each page.
ScreenSketch& AddSheet(ScreenSet& screens, const std::string& name, const std::string& pictures) {
    return screens.AddPopup(name, {620, 620})
        .Text("mcGuiTxtTitle", "STR_EMPTY", {0, 235}, {.size = 60, .box = {440, 80}})
        .Clip("mcGuiPanelImage02", "panel_back", {0, 60})
        .Clip("mcGuiPanelImage", pictures, {0, 60})
        .Text("mcGuiTxtInfo", "STR_EMPTY", {0, -170}, {.size = 36, .box = {540, 160}})
        .Button("mcGuiBtnCancel", ButtonFace("X", kRed, {84, 84}), {280, 280});
}

std::vector<Art> Pictures(std::initializer_list<const char*> emojis) {
    std::vector<Art> pictures;
    for (const char* emoji : emojis) pictures.push_back(Emoji(emoji, 150));
    return pictures;
}

void AddPopups(ScreenSet& screens) {
    // The help book and the first warnings give the octopus that hides the board and the ghost that makes the piece
    // blink each other's frames, so each has its own flipbook.
    screens.clips().Flipbook("gui_popups_panel_inflo",
                             Pictures({"👈", "👇", "🔄", "⏬", "🐙", "🙃", "🦀", "👻", "🔒", "🐘", "💣"}));
    screens.clips().Flipbook("gui_popups_panel_advice",
                             Pictures({"👈", "👇", "🔄", "⏬", "👻", "🙃", "🦀", "🐙", "🔒", "🐘", "💣"}));
    screens.clips().Still("panel_back", Disc(220, kSky));

    AddSheet(screens, "mcGuiPopupInformation", "gui_popups_panel_advice");
    AddSheet(screens, "mcGuiPopupHelp", "gui_popups_panel_inflo")
        .Button("mcGuiBtnScrollL", ButtonFace("<", kBlue, {84, 84}), {-230, 60})
        .Button("mcGuiBtnScrollR", ButtonFace(">", kBlue, {84, 84}), {230, 60});
    screens.AddPopup("mcGuiPopupTextAdvice", {620, 240}).Text("mcGuiTxtTutorial", "STR_EMPTY", {}, {.box = {540, 180}});

    ScreenSketch& pause = screens.AddPopup("mcGuiPopupPause", {480, 760})
                              .Text("mcTitle", "Paused", {0, 300}, {.size = 60, .box = {400, 80}});
    pause.Button("mcGuiBtnResume", "Go on", {0, 180}, kGreen).Button("mcGuiBtnHelp", "Help", {0, 70}, kBlue);
    pause.Button("mcGuiBtnRetry", "Again", {0, -40}).Button("mcGuiBtnQuit", "Home", {0, -150}, kRed);
    AddSoundButton(pause, {0, -280});
    screens.AddPopup("mcGuiPopupConfirm", {660, 340})
        .Text("mcGuiTextTitle", "STR_EMPTY", {0, 70}, {.size = 56, .box = {600, 80}})
        .Button("mcGuiBtnYes", "Yes", {-155, -70}, kGreen)
        .Button("mcGuiBtnNo", "No", {155, -70}, kRed);

    ScreenSketch& card = screens.AddPopup("mcGuiPopupScoreCard", {660, 760});
    card.Text("mcGuiTxtTitle", "STR_EMPTY", {0, 295}, {.size = 64, .box = {600, 90}});
    card.Text("mcGuiTxtScoreNumber", "STR_EMPTY", {0, 180}, {.size = 96, .color = kOrange, .box = {600, 130}});
    card.Text("mcGuiTxtNewRecord", "STR_EMPTY", {0, 95}, {.color = kRed});
    const std::pair<const char*, const char*> results[] = {{"mcGuiTxtLevelsNumber", "mcGuiStarLastLevel"},
                                                           {"mcGuiTxtLinesNumber", "mcGuiStarLinesCleared"},
                                                           {"mcGuiTxtHazardsNumber", "mcGuiStarHazardsCleared"}};
    for (float y = 30; const auto& [text, star] : results) {
        card.Text(text, "STR_EMPTY", {0, y}).Image(star, Emoji("⭐", 52), {180, y});
        y -= 70;
    }
    // One above the other down the card's middle: the Drop button stands beside the card at every shape, and a
    // child still tapping it as the stack tops out lands on neither.
    card.Button("mcGuiBtnNext", "Again", {0, -215}, kGreen).Button("mcGuiBtnHome", "Home", {0, -315}, kBlue);
}

}  // namespace

void AddScreens(SampleGame& sample) {
    Bundle& common = sample.bundle(Pavo::AssetType::COMMON);
    AddLoader(sample.screens);

    sample.screens.UseClipFile("media_content");
    AddMenu(sample, sample.Group("media_content", common));

    sample.Group("media_gameplay", common);
    AddHudClips(sample.screens.UseClipFile("media_gameplay"));
    AddHud(sample.screens);
    AddMessages(sample.screens);
    AddPopups(sample.screens);
}

}  // namespace samples::blocks
