#include "tools/content/Game.h"
#include "tools/content/Mixer.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace samples::herorunner {
namespace {

using namespace content;

constexpr engine::Color kNight = engine::Color::Bytes(28, 36, 84), kDusk = engine::Color::Bytes(236, 120, 72);

/// A bank template: a root with the bank, and one sequence of one event a sound.
Node Soundbank(Bundle& bundle, std::string name, std::initializer_list<std::pair<std::string, Sound>> sounds,
               bool loop) {
    Node bank(std::move(name));
    bank.With("VYK.SoundBank", {{"mName", bank.name()}});
    for (const auto& [sound, tone] : sounds) {
        bundle.Add(sound, tone);
        Node event("Event");
        event.Add(Node("Source").With("AudioSource", {{"clip", "@" + sound}, {"playOnAwake", false}}));
        event.With("VYK.AudioEvent", {{"mSource", "Source"}, {"loop", loop}, {"name", sound}});
        Node sequence(sound);
        sequence.Add(std::move(event));
        sequence.With("VYK.AudioSequence", {{"mName", sound}, {"mEventList", Json::Array({"Event"})}});
        bank.Add(std::move(sequence));
    }
    return bank;
}

Node Window(std::string name, std::string_view type, Json fields = Json::Object()) {
    Node window(name);
    window.Stretch().With(type, fields);
    return window;
}

void AddTitle(Bundle& bundle) {
    Node title = Window("TitleWindow", "Kestro.TitleWindow");
    title.Add(ui::Background(kNight, kDusk));
    title.Add(ui::Title("Name", "Kestro Zaptor Dash", 72).At(0, 180));
    title.Add(ui::Label("Heroes", "Kestro, Torvel and Nimbra against Zaptor", 34, engine::Color::White).At(0, 90));
    title.Add(ui::Button("Play", "Play", Call("TitleWindow", "OnClickPlay")).At(0, -60));
    title.Add(ui::RoundButton("Music", "Music", Call("TitleWindow", "OnClickMusic")).At(520, -260));
    bundle.AddTemplate(std::move(title));
}

void AddLoading(Bundle& bundle) {
    Node loading =
        Window("LoadingWindow", "Kestro.LoadingWindow",
               {{"progressBar", "Progress/Fill"}, {"progressText", "Percent"}, {"m_Layer", {{"m_Group", 3}}}});
    loading.Add(ui::Background(kNight, kNight));
    loading.Add(ui::Title("Caption", "Loading", 56).At(0, 80));
    loading.Add(ui::Bar("Progress").At(0, -20));
    loading.Add(ui::Label("Percent", "0%", 36, engine::Color::White).At(0, -90));
    bundle.AddTemplate(std::move(loading));
}

void AddMain(Bundle& bundle) {
    for (const char* mixer : {"MasterMixer", "MusicMixer", "ObjectsMixer", "AmbianceMixer", "VoiceMixer"}) {
        Mixer(mixer).AddTo(bundle);
    }
    Node canvas =
        ui::Canvas("MainCanvas", ui::kLandscape, 10)
            .With("VYK.CanvasHelper", {{"m_SafeAreaTransform", "SafeArea"}, {"m_WantedResolution", ui::kLandscape}});
    canvas.Add(Node("SafeArea").Stretch());
    bundle.AddTemplate(std::move(canvas));
    AddTitle(bundle);
    AddLoading(bundle);
    bundle.AddData("WindowReferences", "VYK.WindowReferences",
                   {{"m_DirectReferences", Json::Array({"@TitleWindow", "@LoadingWindow"})}});
    const auto level = [](std::string id, int order) {
        return Json{{"id", id}, {"levelOrderIndex", order}, {"mainScene", id}};
    };
    bundle.AddData(
        "GameData", "Kestro.GameData",
        {{"intro", level("Intro", -1)}, {"levels", Json::Array({level("Tutorial", 0), level("Level1", 1)})}});

    Scene& launcher = bundle.AddScene("ApplicationLauncher");
    launcher.Add(Camera2D(5, kNight));
    launcher.Add("Managers")
        .With("VYK.WindowManager",
              {{"m_WindowReferences", "@WindowReferences"}, {"m_MainCanvasPrefabs", Json::Array({"@MainCanvas"})}})
        .With("VYK.AudioManager", {{"mAudioBanks", Json::Array({"Soundbank_Music", "Soundbank_General"})},
                                   {"m_MasterMixer", "@MasterMixer"},
                                   {"m_MusicMixer", "@MusicMixer"},
                                   {"m_ObjectsMixer", "@ObjectsMixer"},
                                   {"m_AmbianceMixer", "@AmbianceMixer"},
                                   {"m_VoiceMixer", "@VoiceMixer"},
                                   {"m_AllMixer", Json::Array({"@MasterMixer", "@MusicMixer", "@ObjectsMixer",
                                                               "@AmbianceMixer", "@VoiceMixer"})}})
        .With("Kestro.ApplicationManager", {{"gameData", "@GameData"}, {"m_StartupWindow", "TitleWindow"}});
}

void AddIntro(Bundle& bundle) {
    Scene& intro = bundle.AddScene("Intro");
    intro.Add(Camera2D(5, kNight));
    Node& canvas = intro.Add(ui::Canvas("IntroCanvas"));
    canvas.Add(ui::Background(kDusk, kNight));
    canvas.Add(ui::Title("IntroTitle", "Zaptor is coming!", 64));
}

}  // namespace
}  // namespace samples::herorunner

void samples::Herorunner(content::Game& game) {
    using namespace herorunner;
    game.Listed("A hero lane runner");
    Bundle& loader = game.AddBundle("kestros2_loader");
    Scene& first = game.MainScene(loader, "AppLoader");
    first.Add(Camera2D(5, kNight));
    first.Add("Loader").With("Kestro.LauncherLoader");

    Bundle& music = game.AddBundle("kestros2_soundbankmusic");
    music.AddTemplate(Soundbank(music, "Soundbank_Music", {{"Music_Menu", Music(4)}}, true));
    Bundle& general = game.AddBundle("kestros2_soundbankgeneral");
    general.AddTemplate(Soundbank(general, "Soundbank_General", {{"UI_Menu_Button", Tone(660, 0.1f)}}, false));
    AddMain(game.AddBundle("kestros2_main"));
    AddIntro(game.AddBundle("kestros2_intro"));
}
