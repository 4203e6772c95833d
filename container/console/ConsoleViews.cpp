#include "container/console/ConsoleViews.h"

#include "container/AssetBundleManagement.h"
#include "container/console/Console.h"
#include "container/console/DebugConsole.h"
#include "container/launch/GameLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace OrvantContainer {
namespace {

using namespace DebugSettings;
using AppPlatform::Platform;
using AssetBundles::AssetBundleManagement;
using engine::Input;
using engine::Key;
using engine::Time;
namespace Gui = engine::Gui;
namespace Strings = engine::Strings;

constexpr const char* kClearCacheLabel = "Clear Cache on Start";
constexpr const char* kLogModeNames[] = {"All", "Errors", "Info", "None"};
constexpr struct {
    const char* label;
    bool Platform::* flag;
} kRelays[] = {{"Platform", &Platform::PlatformLog},
               {"ABM", &Platform::ABMLog},
               {"GameLoader", &Platform::GLLog},
               {"Cache", &Platform::CMLog}};

const engine::GuiStyle& StyleOfSwitch(bool on) { return on ? GreenButtonStyle : RedButtonStyle; }

void Switch(const char* label, bool& on) {
    if (Gui::Button(label, StyleOfSwitch(on))) on = !on;
}

void Line(const std::string& text) { Gui::Label(text, TextLabelStyle); }

void DrawClocks() {
    const std::string clocks[] = {
        fmt::format("Unscaled Ingame Time: {:.2f}", Time::RealNow()),
        fmt::format("Ingame Time: {:.2f}", Time::Now()),
        fmt::format("Time diff: {:.2f}", Time::RealNow() - Time::PreciseNow()),
        "Time Scale: " + Strings::Of(Time::Scale()),
        "Fixed timestep: " + Strings::Of(Time::FixedStep()),
    };
    Gui::Columns(std::size(clocks), kGap, [&](int column) { Line(clocks[column]); });
}

void DrawLoadedBundles() {
    Line("Loaded Asset Bundles: ");
    int number = 0;
    for (const std::string& name : AssetBundleManagement::GetLoadedAssetBundleNames()) {
        Line(fmt::format("{} - {}", ++number, name));
    }
}

void DrawLoadingBundles() {
    Line(" | Currently loading: ");
    int number = 0;
    for (const std::string& name : AssetBundleManagement::GetLoadingAssetBundleNames()) {
        const float percent = AssetBundleManagement::GetLoadingProgress(name) * 100;
        Line(fmt::format(" | {} - ({}) {}", ++number, Strings::Of(percent), name));
    }
}

void DrawBlockedRequests() {
    Line(" | Blocked requests: ");
    int number = 0;
    for (const auto& [name, awaited] : AssetBundleManagement::GetStopList()) {
        Line(fmt::format(" | Request {}. {}", ++number, name));
        Gui::Space(kGap);
        for (const std::string& other : awaited) Line(" | - " + other);
    }
}

std::string DescribeManifest() {
    const auto manifest = AssetBundleManagement::GetAssetBundleManifest();
    if (!manifest) return "Null";
    const std::uint64_t id = manifest.handle().id();
    return fmt::format("Hash Code: {}. InstanceID: {}", std::uint32_t(id ^ id >> 32), id);
}

void DrawABMLog() {
    const std::string url = Platform::GameURL();
    Gui::Space(kGap);
    Line("Game URL: " + (url.empty() ? "Not Set" : DebugConsole::GetShortURL(url)));
    Line("Asset Bundle Manifest: " + DescribeManifest());
    Gui::Space(kGap);
    constexpr void (*kColumns[])() = {DrawLoadedBundles, DrawLoadingBundles, DrawBlockedRequests};
    Gui::Columns(std::size(kColumns), 0, [&](int column) { kColumns[column](); });
}

}  // namespace

void ConsoleViews::Draw() {
    const Layout layout(engine::Screen::Size());
    Gui::Area("Settings", layout.SettingsViewArea, Gui::Background::None, [&] { DrawSettings(layout); });
    if (CurrentSettingsButton == ESettingButtons::None) return;
    Gui::Area("DebugView", layout.DebugViewArea, Gui::Background::Window, [&] { DrawDebugView(); });
    Gui::Area("ConsoleInput", layout.ConsoleInputViewArea, Gui::Background::None, [&] { DrawConsoleInput(layout); });
}

void ConsoleViews::DrawSettings(const Layout& layout) {
    Gui::Columns(std::size(SettingsButtons), 0, [&](int column) {
        const auto view = ESettingButtons(column);
        const auto& style =
            view == CurrentSettingsButton ? layout.GreenSettingsButtonStyle : layout.SettingsButtonStyle;
        if (Gui::Button(SettingsButtons[column], style)) CurrentSettingsButton = view;
    });
}

void ConsoleViews::DrawDebugView() {
    switch (CurrentSettingsButton) {
        case ESettingButtons::Game: return DrawGameSettings();
        case ESettingButtons::ABM: return DrawABMLog();
        case ESettingButtons::Console: return DrawConsoleLog();
        case ESettingButtons::None: return;
    }
}

void ConsoleViews::DrawGameSettings() {
    Platform& platform = console->platform();
    DrawClocks();
    if (GameLoader::IsCleanSceneActive()) {
        DrawLaunchControls();
        const auto& urls = platform.DebugGameUrls;
        if (urls && (Platform::GameURL().empty() || urls->size() > 1)) return DrawUrlChooser();
    } else {
        Gui::Label(kClearCacheLabel, StyleOfSwitch(platform.ClearCacheOnStart));
        if (Gui::Button("Exit Game (ESC)", ButtonStyle)) platform.ExitGame();
        Gui::Space(SeparatorHeight);
    }
    Gui::Label(GameUrlLabel(), TextStyle);
}

void ConsoleViews::DrawLaunchControls() {
    Gui::Columns(2, kGap, [&](int column) {
        if (column == 0) return Switch(kClearCacheLabel, console->platform().ClearCacheOnStart);
        if (Gui::Button("Read Local Debug URLs", ButtonStyle)) console->ReadLocalUrls();
    });
    Gui::Space(kGap);
    if (Gui::Button("Start Game (L)", ButtonStyle)) console->platform().StartGame();
    Gui::Space(SeparatorHeight);
}

void ConsoleViews::DrawUrlChooser() {
    if (!IsDropActive) {
        IsDropActive = Gui::Button(GameUrlLabel(), ButtonStyle);
        return;
    }
    Gui::ScrollView("Urls", kScrollbarWidth, [&] {
        for (const std::string& url : *console->platform().DebugGameUrls) {
            if (!Gui::Button(console->ListedShortURL(url, url), DropdownButtonStyle)) continue;
            Platform::StoreGameURL(url);
            IsDropActive = false;
        }
    });
}

std::string ConsoleViews::GameUrlLabel() const {
    return "URL: " + console->ListedShortURL(Platform::GameURL(), " none");
}

void ConsoleViews::DrawConsoleLog() {
    Platform& platform = console->platform();
    Gui::Columns(1 + std::size(kRelays), 0, [&](int column) {
        if (column == 0) return Gui::Label("Log:", TextStyle);
        Switch(kRelays[column - 1].label, platform.*kRelays[column - 1].flag);
    });
    Gui::Columns(1 + std::size(kLogModeNames), 0, [&](int column) {
        if (column == 0) return Gui::Label("Log Mode:", TextStyle);
        const auto mode = Platform::LogMode(column - 1);
        if (!Gui::Button(kLogModeNames[column - 1], StyleOfSwitch(mode == platform.LoggingMode))) return;
        platform.LoggingMode = mode;
        console->RenewRelays();
    });
    Gui::ScrollView("Log", kScrollbarWidth, [] {
        for (const std::string& entry : Console::LogList()) Gui::Label(entry, {});
    });
}

void ConsoleViews::DrawConsoleInput(const Layout& layout) {
    CommandLine& line = console->commandLine();
    if (Input::KeyDown(Key::Up)) line.Recall(+1);
    if (Input::KeyDown(Key::Down)) line.Recall(-1);
    Gui::TextField("Command", line.ConsoleInput, layout.ConsoleInputFieldStyle);
    Gui::Beside();
    if (Gui::Button("Execute", layout.ConsoleButtonsStyle) || Input::KeyDown(Key::Return)) line.Execute();
    Gui::Beside();
    if (Gui::Button("Clear", layout.ConsoleButtonsStyle)) Console::ClearConsole();
}

}  // namespace OrvantContainer
