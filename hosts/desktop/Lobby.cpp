#include "hosts/desktop/Lobby.h"

#include <algorithm>

#include "container/launch/GameObjectSaver.h"
#include "platform/core/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"

namespace desktop {
namespace {

namespace Gui = engine::Gui;

constexpr float kMargin = 48;  // Also leaves the debug console's bar free.
constexpr float kGap = 12;
constexpr float kCardWidth = 300;  // A picture of 16:9, and room for a long title on one line.
constexpr float kCardHeight = 236;
constexpr float kCaptionHeight = 58;
constexpr float kScrollbarWidth = 16;
constexpr engine::GuiStyle kHeading{.fontSize = 56, .bold = true};
constexpr engine::GuiStyle kNotice{.fontSize = 20, .color = engine::Color::Hex(0xC8D2E6)};
constexpr engine::GuiStyle kShelfHeading{.fontSize = 30, .bold = true, .color = engine::Color::Hex(0xFFE08A)};
constexpr engine::GuiStyle kCard{
    .boxed = true, .fontSize = 20, .hoverColor = engine::Color::Yellow, .height = kCardHeight};

engine::Owned<engine::Texture> PictureAt(const std::string& path) {
    if (path.empty()) return {};
    try {
        engine::Owned<engine::Texture> picture = engine::MakeOwned<engine::Texture>();
        picture->SetBitmap(CardPicture(engine::Bitmap::Decode(engine::Files::ReadBytes(path))));
        return picture;
    } catch (const std::exception&) {
        return {};  // An older build's picture, half written: the title alone will do.
    }
}

}  // namespace

engine::Bitmap CardPicture(engine::Bitmap picture) {
    const int width = static_cast<int>(kCardWidth);
    if (picture.width() <= width) return picture;
    const int height = std::max(1, picture.height() * width / picture.width());
    return picture.Resized(width, height);
}

Lobby& Lobby::Create() {
    engine::SceneObject& object = engine::SceneObject::Create("DesktopLobby");
    object.AddComponent<OrvantContainer::GameObjectSaver>();
    return object.AddComponent<Lobby>();
}

void Lobby::Offer(const Samples& samples) {
    shelves.clear();
    for (const std::string& name : samples.names()) {
        const std::string group = samples.GroupOf(name);
        auto shelf = std::ranges::find(shelves, group, &Shelf::heading);
        if (shelf == shelves.end()) shelf = shelves.emplace(shelves.end(), Shelf{.heading = group});
        shelf->cards.push_back({name, samples.TitleOf(name), PictureAt(samples.PictureOf(name))});
    }
    // The games of their own first, then each framework's copies; by title within each.
    std::ranges::stable_sort(shelves, {},
                             [](const Shelf& shelf) { return std::pair(!shelf.heading.empty(), shelf.heading); });
    for (Shelf& shelf : shelves) std::ranges::stable_sort(shelf.cards, {}, &Card::title);
}

void Lobby::OnGui() {
    if (page == Page::None) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect place{kMargin, kMargin, screen.x - 2 * kMargin, screen.y - 2 * kMargin};
    Gui::Area("Lobby", place, Gui::Background::None, [&] {
        Gui::Label("Orvant", kHeading);
        Gui::Label(notice, kNotice);
        Gui::Space(2 * kGap);
        if (page != Page::Picker) return;
        Gui::ScrollView("Games", kScrollbarWidth, [&] {
            for (const Shelf& shelf : shelves) DrawShelf(shelf);
        });
    });
}

void Lobby::DrawShelf(const Shelf& shelf) {
    if (shelf.cards.empty()) return;
    if (!shelf.heading.empty()) {
        Gui::Space(kGap);
        Gui::Label(shelf.heading, kShelfHeading);
        Gui::Space(kGap / 2);
    }
    const float room = engine::Screen::Size().x - 2 * kMargin - kScrollbarWidth;
    const int columns = std::max(1, int((room + kGap) / (kCardWidth + kGap)));
    for (std::size_t first = 0; first < shelf.cards.size(); first += columns) {
        Gui::Columns(columns, kGap, [&](int column) {
            const std::size_t index = first + column;
            if (index >= shelf.cards.size()) return;
            const Card& card = shelf.cards[index];
            if (Gui::Card(card.title, card.picture.Get(), kCard, kCaptionHeight)) onPicked(card.sample);
        });
        Gui::Space(kGap);
    }
}

}  // namespace desktop
