/*
 * Draws the picker and the splash afresh in each GUI pass, from the shelves that Offer has grouped
 * and sorted. A card that comes into view asks for its picture; a worker reads, decodes and
 * shrinks it, and the result finds its card again by the sample's name. The card's reading state
 * ties these steps together: it stops a second request while one is pending and tells
 * AwaitPictures whether to block. A click only reports the sample through onPicked; the page is
 * changed from outside.
 */
#include "hosts/desktop/Lobby.h"

#include <algorithm>

#include "container/launch/GameObjectSaver.h"
#include "platform/core/Screen.h"
#include "platform/core/WorkerPool.h"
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
// The card's 236 less the caption's 58 leaves 178, of which 6 go to the frame.
constexpr float kPictureHeight = 172;  // What the caption leaves of the card, under its frame.
constexpr float kScrollbarWidth = 16;
constexpr engine::GuiStyle kHeading{.fontSize = 56, .bold = true};
constexpr engine::GuiStyle kNotice{.fontSize = 20, .color = engine::Color::Hex(0xC8D2E6)};
constexpr engine::GuiStyle kShelfHeading{.fontSize = 30, .bold = true, .color = engine::Color::Hex(0xFFE08A)};
constexpr engine::GuiStyle kCard{
    .boxed = true, .fontSize = 20, .hoverColor = engine::Color::Yellow, .height = kCardHeight};

/// On a worker: touches nothing of the engine.
engine::Bitmap ReadPictureAt(const std::string& path) {
    // A failed read must still give a result: the empty bitmap has a width of 0, by which
    // OnPictureRead knows it.
    try {
        return CardPicture(engine::Bitmap::Decode(engine::Files::ReadBytes(path)));
    } catch (const std::exception&) {
        return {};  // Gone since the start, or half written by an older build: the title alone will do.
    }
}

}  // namespace

// The two ratios are compared by cross-multiplying, which stays in whole numbers. For 1280x720,
// 1280 * 172 = 220160 is at least 720 * 300 = 216000, so the width becomes 300 and the height 720
// * 300 / 1280 = 168. A picture that already fits is never enlarged.
engine::Bitmap CardPicture(engine::Bitmap picture) {
    const int widest = static_cast<int>(kCardWidth), tallest = static_cast<int>(kPictureHeight);
    if (picture.width() <= widest && picture.height() <= tallest) return picture;
    // Whichever side is the tighter fit sets the scale; the other follows.
    if (picture.width() * tallest >= picture.height() * widest)
        return picture.Resized(widest, std::max(1, picture.height() * widest / picture.width()));
    // A 270x480 picture ends here as 96x172. The lower bound of 1 keeps a very thin picture from
    // being rounded to no width at all.
    return picture.Resized(std::max(1, picture.width() * tallest / picture.height()), tallest);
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
        // Adding a shelf may move the vector's storage, so the iterator from the search is
        // replaced by the one that emplace returns.
        if (shelf == shelves.end()) shelf = shelves.emplace(shelves.end(), Shelf{.heading = group});
        shelf->cards.push_back(
            {.sample = name, .title = samples.TitleOf(name), .picturePath = samples.PictureOf(name)});
    }
    // The games of their own first, then each framework's copies; by title within each.
    std::ranges::stable_sort(shelves, {},
                             [](const Shelf& shelf) { return std::pair(!shelf.heading.empty(), shelf.heading); });
    for (Shelf& shelf : shelves) std::ranges::stable_sort(shelf.cards, {}, &Card::title);
}

void Lobby::AwaitPictures() const {
    const auto asked = [](const Card& card) { return card.reading == Reading::Asked; };
    const bool waits =
        std::ranges::any_of(shelves, [&](const Shelf& shelf) { return std::ranges::any_of(shelf.cards, asked); });
    if (waits) engine::Use<engine::WorkerPool>().WaitForJobs();
}

void Lobby::OnGui() {
    // A game's clean-up drops the workers' jobs that it finds: the picker asks again for what never came.
    if (std::exchange(lastPage, page) != Page::Picker && page == Page::Picker) {
        // Cards that are Done keep their textures. Should an earlier request be answered after
        // all, the second answer finds the card Done and is dropped.
        for (Shelf& shelf : shelves)
            for (Card& card : shelf.cards)
                if (card.reading == Reading::Asked) card.reading = Reading::Unasked;
    }
    // Stays below the exchange above, so that lastPage also follows the pages that draw nothing.
    if (page == Page::None) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect place{kMargin, kMargin, screen.x - 2 * kMargin, screen.y - 2 * kMargin};
    Gui::Area("Lobby", place, Gui::Background::None, [&] {
        Gui::Label("Orvant", kHeading);
        Gui::Label(notice, kNotice);
        Gui::Space(2 * kGap);
        if (page != Page::Picker) return;
        Gui::ScrollView("Games", kScrollbarWidth, [&] {
            for (Shelf& shelf : shelves) DrawShelf(shelf);
        });
    });
}

void Lobby::DrawShelf(Shelf& shelf) {
    if (shelf.cards.empty()) return;
    if (!shelf.heading.empty()) {
        Gui::Space(kGap);
        Gui::Label(shelf.heading, kShelfHeading);
        Gui::Space(kGap / 2);
    }
    const float room = engine::Screen::Size().x - 2 * kMargin - kScrollbarWidth;
    // The last column needs no gap after it, hence the extra kGap in the room. A screen 1280 wide
    // leaves 1168, and 1180 / 312 gives 3 columns; a very narrow one still gets 1, which also
    // keeps the loop below advancing.
    const int columns = std::max(1, int((room + kGap) / (kCardWidth + kGap)));
    for (std::size_t first = 0; first < shelf.cards.size(); first += columns) {
        Gui::Columns(columns, kGap, [&](int column) {
            const std::size_t index = first + column;
            // The last row may be short: with 7 cards in 3 columns it starts at 6, and columns 1
            // and 2 stay empty.
            if (index >= shelf.cards.size()) return;
            Card& card = shelf.cards[index];
            if (Gui::Card(card.title, card.picture.Get(), kCard, kCaptionHeight)) onPicked(card.sample);
            // Asks about the card just drawn, so nothing else may be drawn in between.
            if (Gui::LastIsVisible()) AskForPicture(card);
        });
        Gui::Space(kGap);
    }
}

void Lobby::AskForPicture(Card& card) {
    if (card.reading != Reading::Unasked || card.picturePath.empty()) return;
    // Set before the job is queued, or each further frame would queue it again. The job takes
    // copies of the name and path, and so holds no reference into the shelves.
    card.reading = Reading::Asked;
    engine::WorkerPool::Run<ReadPicture>(
        [sample = card.sample, path = card.picturePath] { return ReadPicture{sample, ReadPictureAt(path)}; },
        {this, &Lobby::OnPictureRead});
}

void Lobby::OnPictureRead(const ReadPicture& read) {
    for (Shelf& shelf : shelves) {
        const auto card = std::ranges::find(shelf.cards, read.sample, &Card::sample);
        if (card == shelf.cards.end() || card->reading == Reading::Done) continue;
        // A failed read is Done as well, so a missing or damaged file is not tried again in every
        // frame.
        card->reading = Reading::Done;
        if (read.picture.width() == 0) return;
        card->picture = engine::MakeOwned<engine::Texture>();
        card->picture->SetBitmap(read.picture);
        return;
    }
}

}  // namespace desktop
