#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hosts/desktop/Samples.h"
#include "platform/core/Owned.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace desktop {

/// A sample's picture as its card shows it: no larger than the card's room for it, so that the picker holds and reads
/// little, however many games it offers. `./play` writes each sample's picture so.
engine::Bitmap CardPicture(engine::Bitmap picture);

/// The screens that a phone app would show by itself: the list of games, and a splash while one downloads.
class Lobby final : public engine::Component {
public:
    enum class Page { None, Picker, Splash };

    static void Describe(engine::Type<Lobby>& type) { type.RunOrder(-1); }  // Drawn under the debug console.
    /// A lobby on an object of its own, which outlasts every game.
    static Lobby& Create();

    /// Shows each sample by its game's title and the picture of its first screen, the copies of a framework together.
    /// A card shows its title alone until its picture has been read, on a worker, once the card has come into view.
    void Offer(const Samples& samples);
    /// Blocks until the pictures asked for have been read: they show in the next frame. On a virtual clock the frames
    /// run ahead of the workers, and this makes what a frame shows the same on every machine.
    void AwaitPictures() const;

    Page page = Page::None;
    std::string notice;  ///< Under the heading: what is loading, or why the last launch failed.
    std::function<void(const std::string& game)> onPicked;

private:
    /// Where a card's picture is.
    enum class Reading { Unasked, Asked, Done };
    struct Card {
        std::string sample;
        std::string title;
        std::string picturePath;  ///< Empty where the build made none.
        Reading reading = Reading::Unasked;
        engine::Owned<engine::Texture> picture;  ///< Absent until it has been read, or where it cannot be.
    };
    struct ReadPicture {
        std::string sample;
        engine::Bitmap picture;  ///< Empty if the file is missing or damaged.
    };
    /// The games of their own, with no heading, or the copies of one framework under its name.
    struct Shelf {
        std::string heading;
        std::vector<Card> cards;
    };

    void OnGui() override;
    void DrawShelf(Shelf& shelf);
    void AskForPicture(Card& card);
    void OnPictureRead(const ReadPicture& read);

    std::vector<Shelf> shelves;
    Page lastPage = Page::None;
};

}  // namespace desktop
