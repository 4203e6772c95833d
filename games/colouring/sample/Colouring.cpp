/*
 * Assembles the sample colouring book's content: a boot bundle with the main scene, a data bundle
 * with the sounds, a loader scene, and then the bundles that the four Add functions at the end
 * contribute. The parts refer to one another by text, as bundle, node and component names, so a
 * renamed thing must be renamed wherever a string mentions it. The sound cues depend on this
 * twice: their rows name clips in the data bundle and channels that the main manager's node
 * carries.
 */
#include <fmt/format.h>

#include "games/colouring/sample/Pages.h"
#include "games/colouring/sample/Screens.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace content::colouring {
namespace {

/// The cues of the book and the sounds they play, all from the data bundle.
void AddSounds(Bundle& data) {
    // The first argument of each Add is the name that the cue rows below give as their clip, so a
    // sound renamed here needs its rows changed too.
    data.Add("tick", Tone(880, 0.06f)).Add("pop", Tone(660, 0.1f)).Add("chime", Melody({0, 4, 7}, 0.08f));
    data.Add("whoosh", Sweep(300, 900, 0.2f)).Add("splash", Noise(0.15f)).Add("theme", Music(6, 3));
    // The channel is one of the names listed in Bootstrap, without the "Channel" prefix of its
    // node. Rows that leave out loop get false; only the music row sets it.
    struct Cue {
        const char* name;
        const char* clip;
        const char* channel;
        bool loop = false;
    };
    const Cue cues[] = {{"BackButton", "tick", "SFX1"},
                        {"DoneButton", "chime", "SFX1"},
                        {"YesButton", "chime", "SFX2"},
                        {"CloseUI", "tick", "SFX2"},
                        {"OpenBrushUI", "whoosh", "SFX2"},
                        {"BrushType", "pop", "SFX3"},
                        {"BrushSelect", "pop", "SFX3"},
                        {"BrushSize", "tick", "SFX4"},
                        {"BrushStamp", "pop", "SFX5"},
                        {"FillColor", "splash", "SFX5"},
                        {"SelectColor", "pop", "SFX4"},
                        {"EraserButton", "whoosh", "SFX3"},
                        {"MagicWand", "chime", "SFX6"},
                        {"RegionToggle", "tick", "SFX4"},
                        {"TakePicture", "chime", "SFX6"},
                        {"PictureSelect", "chime", "SFX1"},
                        {"PropertySelect", "chime", "SFX1"},
                        {"NewIP", "whoosh", "SFX2"},
                        {"GalleryEmpty", "tick", "SFX1"},
                        {"GalleryFull", "whoosh", "SFX1"},
                        {"HideGalleryItem", "whoosh", "SFX1"},
                        {"Slide1", "whoosh", "SFX2"},
                        {"Slide2", "whoosh", "SFX2"},
                        {"Slide3", "whoosh", "SFX2"},
                        {"Undo1", "tick", "VO1"},
                        {"Undo2", "tick", "VO1"},
                        {"Undo3", "tick", "VO1"},
                        {"Undo4", "tick", "VO1"},
                        {"Undo5", "tick", "VO1"},
                        {"Undo6", "tick", "VO1"},
                        {"Pop", "pop", "VO2"},
                        {"abc1_pageselection", "theme", "MUSIC1", true}};
    std::string table;
    // One line for each cue, its fields parted by commas with no quoting, so no name may hold a
    // comma. The first row becomes "BackButton,qrtnx_data/tick,0.8,SFX1,False".
    for (const Cue& cue : cues)
        table +=
            fmt::format("{},qrtnx_data/{},0.8,{},{}\n", cue.name, cue.clip, cue.channel, cue.loop ? "True" : "False");
    data.AddText("audioConfig.txt", table);
}

Node Bootstrap() {
    Node manager("MainManager");
    // References take the form "node:component". This one names the AudioManager before it is
    // attached at the end of the function, so both names must stay as they are written there.
    manager
        .With(Our("MainManager"), {{"audioManager", "MainManager:VelmoraColoring.AudioManager"},
                                   {"PreloadBundles", std::vector<std::string>{"qrtnx_data"}},
                                   {"VelmoraProperties", std::vector<std::string>{kFranchise}},
                                   {"ipNames", std::vector<std::string>{kFranchiseShort}},
                                   {"cbnPages", std::vector<std::string>{kNumbersPage}}})
        .With(Our("ABSceneLoader"))
        .With(Our("Loader"))
        .With(Our("FileManager"));
    const char* channels[] = {"MUSIC1", "MUSIC2", "SFX1", "SFX2", "SFX3", "SFX4",
                              "SFX5",   "SFX6",   "VO1",  "VO2",  "VO3",  "VO4"};
    Json audio = {{"audioConfig", "MainManager:VelmoraColoring.AudioConfig"}};
    std::vector<Json> all;
    // Each channel yields a child node, a field and a list entry: for "SFX1" the child is
    // ChannelSFX1, the field source_SFX1 holds that name, and allSources gains it in the same
    // order.
    for (const char* channel : channels) {
        manager.Add(Node(std::string("Channel") + channel).With("AudioSource", {{"playOnAwake", false}}));
        audio.Set(std::string("source_") + channel, std::string("Channel") + channel);
        all.push_back(std::string("Channel") + channel);
    }
    audio.Set("allSources", all);
    // Attached only after the loop, once the audio fields hold every channel.
    manager.With(Our("AudioConfig")).With(Our("AudioManager"), audio);
    return manager;
}

Node LoadingDisplay() {
    Node canvas = ui::Canvas("LoadingDisplay", ui::kLandscape, 50);
    // Disables the Canvas component alone; the node itself is not made inactive.
    canvas.Set("Canvas", {{"enabled", false}});
    // These are paths to children added below. The Fill part comes with the bar that ui::Bar
    // builds.
    canvas.With("LoadingUIHandler", {{"progressBar", "Bar/Fill"}, {"textPercentage", "Percentage"}});
    canvas.Add(ui::Shade("Dim"));
    canvas.Add(ui::Bar("Bar", 0, kBlue).At(0, -40));
    canvas.Add(ui::Label("Percentage", "0.0 %", 40, kWhite).At(0, 40));
    return canvas;
}

}  // namespace
}  // namespace content::colouring

void samples::Colouring(Game& game) {
    using namespace content::colouring;
    game.Listed("A colouring book");
    Bundle& boot = game.bundle();
    Scene& main = game.MainScene(boot, "Bootstrap");
    main.Add(Camera2D(5, kCream));
    main.Add(Bootstrap());
    main.Add(LoadingDisplay());

    // The same name stands in the manager's PreloadBundles and before each clip in the cue table.
    Bundle& data = game.AddBundle("qrtnx_data");
    AddSounds(data);

    Scene& loader = game.AddBundle("qrtnx_loader").AddScene("Loader");
    loader.Add(Camera2D(5, kSky));
    loader.Add("Loader").With(Our("LoaderScene"));
    // Held by reference, so that the labels added next go into the scene's own node and not into a
    // copy.
    Node& loaderCanvas = loader.Add(ui::Canvas());
    loaderCanvas.Add(ui::Background(kSky, kCream));
    loaderCanvas.Add(ui::Label("LoadingLabel", "Loading...", 56));
    loaderCanvas.Add(ui::Label("Version", "", 24).Anchor(1, 0).At(-120, 30).With(Our("VersionNum"), {{"txtVer", "."}}));

    AddSelection(game);
    AddPageBundles(game);
    AddPainting(game);
    AddGallery(game);
}
