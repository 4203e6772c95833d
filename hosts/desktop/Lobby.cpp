#include "hosts/desktop/Lobby.h"

#include <algorithm>

#include "container/launch/GameObjectSaver.h"
#include "platform/core/Screen.h"
#include "platform/gui/Gui.h"

namespace desktop {
namespace {

namespace Gui = engine::Gui;

constexpr float kMargin = 48;  // Also leaves the debug console's bar free.
constexpr float kGap = 10;
constexpr float kButtonWidth = 280;  // Room for the longest sample's name on one line.
constexpr float kScrollbarWidth = 16;
constexpr engine::GuiStyle kHeading{.fontSize = 56, .bold = true};
constexpr engine::GuiStyle kNotice{.fontSize = 20, .color = engine::Color::Hex(0xC8D2E6)};
constexpr engine::GuiStyle kGame{.boxed = true, .fontSize = 24, .hoverColor = engine::Color::Yellow, .height = 56};

}  // namespace

Lobby& Lobby::Create() {
    engine::SceneObject& object = engine::SceneObject::Create("DesktopLobby");
    object.AddComponent<OrvantContainer::GameObjectSaver>();
    return object.AddComponent<Lobby>();
}

void Lobby::OnGui() {
    if (page == Page::None) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect place{kMargin, kMargin, screen.x - 2 * kMargin, screen.y - 2 * kMargin};
    Gui::Area("Lobby", place, Gui::Background::None, [&] {
        Gui::Label("Orvant", kHeading);
        Gui::Label(notice, kNotice);
        Gui::Space(2 * kGap);
        if (page == Page::Picker) Gui::ScrollView("Games", kScrollbarWidth, [&] { DrawGames(); });
    });
}

void Lobby::DrawGames() {
    const float room = engine::Screen::Size().x - 2 * kMargin - kScrollbarWidth;
    const int columns = std::max(1, int((room + kGap) / (kButtonWidth + kGap)));
    for (std::size_t first = 0; first < games.size(); first += columns) {
        Gui::Columns(columns, kGap, [&](int column) {
            const std::size_t index = first + column;
            if (index < games.size() && Gui::Button(games[index], kGame)) onPicked(games[index]);
        });
        Gui::Space(kGap);
    }
}

}  // namespace desktop
