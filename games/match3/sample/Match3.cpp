#include <fmt/format.h>

#include "tools/content/Game.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace {

using namespace content;
using engine::Json;

constexpr const char* kPrefix = "vlmo_mirrowkin_match_three_";
constexpr int kColumns = 7;
constexpr float kCellSize = 84;

std::string Bundle(std::string_view name) { return kPrefix + std::string(name); }
std::string Type(std::string_view type) { return "Com.Quillstep.Varnel." + std::string(type); }

// A first garden plaza: what the texts and the level label need.
constexpr const char* kContent = R"({
  "m_exportDate": "sample",
  "m_locationOrder": [{"m_location": 8, "m_order": 0, "m_mainCharacter": 0, "m_unlockCost": 0}],
  "m_uiStrings": [{"m_stringId": "LEVEL", "m_line": "Level"}, {"m_stringId": "PLAY", "m_line": "Play"},
                  {"m_stringId": "EMBER_BOOSTER_NAME", "m_line": "Ember"}, {"m_stringId": "SWITCH_BOOSTER_NAME", "m_line": "Switch"},
                  {"m_stringId": "WAND_BOOSTER_NAME", "m_line": "Wand"}, {"m_stringId": "STAFF_BOOSTER_NAME", "m_line": "Staff"}]
})";

// Three levels: a plain start, one with holes and ready specials, and a timed hunt for treasure.
const char* kLevels[] = {
    R"({"id": 1, "width": 7, "height": 7, "moves": 20,
        "tiles": [". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . . . .", ". . . . . . ."],
        "goals": [{"score": 300}], "colours": ["red", "yellow", "green", "blue", "purple"],
        "stars": [300, 600, 900], "awardSpecials": true, "boosters": ["ember", "switch"]})",
    R"({"id": 2, "width": 7, "height": 7, "moves": 18,
        "tiles": ["# . . . . . #", ". . . . . . .", ". . r- . b| . .", ". . . @ . . .",
                  ". . g* . . . .", ". . . . . . .", "# . . . . . #"],
        "goals": [{"colour": "red", "amount": 12}, {"score": 600}], "colours": ["red", "orange", "green", "blue", "purple"],
        "stars": [600, 1200, 1800], "awardSpecials": true, "boosters": ["ember", "switch", "wand", "staff"]})",
    R"({"id": 3, "width": 7, "height": 7, "seconds": 90,
        "tiles": [". . . c . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . . . .", ". . . . . . ."],
        "goals": [{"collectables": 2}, {"colour": "blue", "amount": 15}], "colours": ["red", "yellow", "green", "blue"],
        "stars": [500, 1000, 1500], "collectableChance": 0.04, "boosters": ["wand", "staff"]})",
};

void AddPermanent(Game& game) {
    content::Bundle& permanent = game.AddBundle(Bundle("permanently_loaded"));
    permanent
        .AddData("SceneToBundle", Type("SceneToBundle"),
                 {{"m_keys", Json::Array({"Assets/Scenes/__HomeScene.orvant", "Assets/Scenes/GameScene.orvant"})},
                  {"m_values", Json::Array({Bundle("home"), Bundle("gamescene")})}})
        .AddData("AssetBundleLibrary", Type("AssetBundleLibrary"),
                 {{"m_keys", Json::Array({Bundle("permanently_loaded"), "Android"})},
                  {"m_values", Json::Array({{{"m_name", Bundle("permanently_loaded")}, {"m_isAlwaysLoaded", true}},
                                            {{"m_name", "Android"}, {"m_isAlwaysLoaded", true}}})}})
        .AddText("Assets/Game Data/CmsData.json", kContent);
    Node popup =
        ui::Dialog("StartGamePopup", "Ready?",
                   {ui::Label("PopupLevelText", "Level", 44), ui::Paragraph("PopupGoalsText", "", 440, 120, 34),
                    ui::Button("StartPlay", "Play", Call("StartGamePopup", "OnPlayButtonPressed"))
                        .With("Varnel.Core.SceneTransition", {{"scene", "GameScene"}}),
                    ui::Button("NotNow", "Not now", Call("StartGamePopup", "Close"), kOrange)});
    popup.With("Varnel.Game.Popups.StartGamePopup",
               {{"levelText", "PopupLevelText"}, {"goalsText", "PopupGoalsText"}, {"transition", "StartPlay"}});
    permanent.AddTemplate(std::move(popup));

    Node win = ui::Dialog("WinPopup", "You did it!",
                          {ui::Paragraph("WinText", "", 460, 220, 34),
                           ui::Button("Continue", "Continue", Call("Continue", "PerformTransition"))
                               .With("Varnel.Core.SceneTransition", {{"scene", "__HomeScene"}})});
    permanent.AddTemplate(std::move(win.With("Varnel.Game.Popups.WinPopup", {{"winText", "WinText"}})));
    Node lose = ui::Dialog(
        "LosePopup", "Out of moves",
        {ui::Label("LoseText", "", 36), ui::Button("Home", "Home", Call("Home", "PerformTransition"))
                                            .With("Varnel.Core.SceneTransition", {{"scene", "__HomeScene"}})});
    permanent.AddTemplate(std::move(lose.With("Varnel.Game.Popups.LosePopup", {{"loseText", "LoseText"}})));
    Node earn =
        ui::Dialog("EarnCoinsPopup", "More coins",
                   {ui::Label("EarnCoinsHint", "Win levels to earn coins", 34), ui::Label("NumCoinsText", "0", 40),
                    ui::Button("EarnCoinsClose", "OK", Call("EarnCoinsPopup", "OnBuyButtonPressed"))});
    permanent.AddTemplate(
        std::move(earn.With("Varnel.Game.Popups.EarnCoinsPopup", {{"numCoinsText", "NumCoinsText"}})));
    for (int level = 1; level <= static_cast<int>(std::size(kLevels)); ++level)
        permanent.AddText(fmt::format("Assets/Match3/Levels/{}.json", level), kLevels[level - 1]);
}

void AddStub(Game& game) {
    content::Bundle& stub = game.AddBundle(Bundle("stub"));
    Scene& scene = stub.AddScene("Stub");
    game.MainScene(stub, "Stub");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas("LoadingCanvas", ui::kLandscape, 10));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(ui::Title("Loading", "Loading…", 56)).Inactive();
    scene.Add("Start").With(Type("InitData"), {{"m_LoadingScreen", "Loading"}});
    game.AddBundle("vlmo_mirrowkin_match_three_loading scene").AddScene("Loading Scene").Add("Waiting");
}

void AddHome(Game& game) {
    Scene& scene = game.AddBundle(Bundle("home")).AddScene("__HomeScene");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(engine::Color{0.55f, 0.8f, 0.95f, 1}, kCream));
    canvas.Add(ui::Title("Name", "Mirrow Garden", 72)).At(0, 180);
    canvas.Add(ui::Label("LevelLabel", "Level", 40)).At(-40, 40);
    canvas.Add(ui::Label("CurrentLevel", "1", 40)).At(60, 40).With("Com.Quillstep.Varnel.UpdatePlayButtonLevel");
    canvas.Add(ui::Button("Play", "Play", Call("Play", "OnButtonPressed")).At(0, -80))
        .With("Com.Quillstep.Varnel.GoToMatch3", {{"m_baseScene", "Home"}});
    scene.Add("Home").With("Varnel.Core.BaseScene", {{"canvas", "Canvas"}});
}

void AddGame(Game& game) {
    content::Bundle& bundle = game.AddBundle(Bundle("gamescene"));
    constexpr struct {
        const char* name;
        const char* emoji;
        engine::Color color;
    } kPieces[] = {{"piece_red", "🍓", {0.95f, 0.45f, 0.45f, 1}}, {"piece_orange", "🍊", {1, 0.7f, 0.35f, 1}},
                   {"piece_yellow", "🌼", {1, 0.92f, 0.45f, 1}},  {"piece_green", "🍀", {0.55f, 0.85f, 0.5f, 1}},
                   {"piece_blue", "💧", {0.5f, 0.7f, 1, 1}},      {"piece_purple", "🍇", {0.75f, 0.55f, 0.95f, 1}}};
    Json pieces = Json::Array();
    for (const auto& piece : kPieces) {
        bundle.Add(piece.name, Tile(piece.emoji, piece.color));
        pieces.Add(piece.name);
    }
    bundle.Add("mark_row", Emoji("↔️", 64)).Add("mark_column", Emoji("↕️", 64)).Add("mark_wrapped", Emoji("💥", 64));
    bundle.Add("piece_bomb", Tile("🌈", {1, 1, 1, 1})).Add("piece_treasure", Tile("🎁", {0.9f, 0.8f, 0.6f, 1}));

    Scene& scene = bundle.AddScene("GameScene");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(engine::Color{0.45f, 0.65f, 0.9f, 1}, engine::Color{0.75f, 0.9f, 0.8f, 1}));
    Node& grid =
        canvas.Add(ui::Box("Board", kColumns * kCellSize + 16, kColumns * kCellSize + 16, {1, 1, 1, 0.35f}, 16))
            .At(-200, 0);
    Json cells = Json::Array(), marks = Json::Array();
    for (int index = 0; index < kColumns * kColumns; ++index) {
        const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.f) * kCellSize;
        const float y = ((kColumns - 1) / 2.f - static_cast<float>(index / kColumns)) * kCellSize;
        const std::string cell = fmt::format("Cell{}", index), mark = fmt::format("Mark{}", index);
        Node& button =
            grid.Add(ui::PictureButton(cell, "piece_red", Call("Board", "OnCellTapped", index), kCellSize - 6))
                .At(x, y);
        button.Add(ui::Untouchable(ui::Image(mark, "mark_row", 40, 40)).At(22, -22)).Inactive();
        cells.Add(cell);
        marks.Add(mark);
    }
    grid.With("Varnel.Game.Common.GameBoard", {{"columns", kColumns},
                                               {"cells", cells},
                                               {"marks", marks},
                                               {"pieces", pieces},
                                               {"specials", Json::Array({"mark_row", "mark_column", "mark_wrapped"})},
                                               {"collectable", "piece_treasure"},
                                               {"colourBomb", "piece_bomb"}});

    Node& hud = canvas.Add(ui::Panel("Hud", 380, 660)).At(410, 0);
    hud.Add(ui::Label("LevelText", "Level", 44)).At(0, 280);
    hud.Add(ui::Label("LimitText", "", 38)).At(0, 215);
    hud.Add(ui::Label("ScoreText", "0", 38)).At(0, 160);
    hud.Add(ui::Paragraph("GoalsText", "", 340, 110, 30)).At(0, 70);
    constexpr const char* kBoosters[] = {"Ember", "Switch", "Wand", "Staff"};
    Json boosterButtons = Json::Array(), boosterTexts = Json::Array();
    for (int booster = 0; booster < 4; ++booster) {
        const std::string name = std::string(kBoosters[booster]) + "Booster";
        hud.Add(ui::Button(name, kBoosters[booster], Call("Game", "ArmBooster", booster), kBlue)
                    .Size(165, 64)
                    .At(booster % 2 == 0 ? -88 : 88, -50 - 76 * (booster / 2)));
        boosterButtons.Add(name);
        boosterTexts.Add(name + "/Label");
    }
    hud.Add(ui::Button("ForceWin", "Win", Call("ForceWin", "OnButtonClicked"), kOrange).Size(200, 64).At(0, -270))
        .With("Varnel.Game.Common.AutoWin", {{"gameScene", "Game"}});

    scene.Add("Popups").With("Varnel.Core.BaseScene", {{"canvas", "Canvas"}});
    scene.Add("Game").With("Varnel.Game.Scenes.GameScene", {{"gameBoard", "Board"},
                                                            {"levelText", "LevelText"},
                                                            {"limitText", "LimitText"},
                                                            {"scoreText", "ScoreText"},
                                                            {"goalsText", "GoalsText"},
                                                            {"m_baseScene", "Popups"},
                                                            {"boosterButtons", boosterButtons},
                                                            {"boosterTexts", boosterTexts}});
}

}  // namespace

void samples::Match3(content::Game& game) {
    game.Listed("A match-3 game");
    AddPermanent(game);
    AddStub(game);
    AddHome(game);
    AddGame(game);
}
