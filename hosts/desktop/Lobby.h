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

/// A sample's picture as its card shows it: no wider than the card, so that the picker holds little, however many
/// games it offers.
engine::Bitmap CardPicture(engine::Bitmap picture);

/// The screens that a phone app would show by itself: the list of games, and a splash while one downloads.
class Lobby final : public engine::Component {
public:
    enum class Page { None, Picker, Splash };

    static void Describe(engine::Type<Lobby>& type) { type.RunOrder(-1); }  // Drawn under the debug console.
    /// A lobby on an object of its own, which outlasts every game.
    static Lobby& Create();

    /// Shows each sample by its game's title and the picture of its first screen, the copies of a framework together.
    void Offer(const Samples& samples);

    Page page = Page::None;
    std::string notice;  ///< Under the heading: what is loading, or why the last launch failed.
    std::function<void(const std::string& game)> onPicked;

private:
    struct Card {
        std::string sample;
        std::string title;
        engine::Owned<engine::Texture> picture;  ///< Absent where the build made none.
    };
    /// The games of their own, with no heading, or the copies of one framework under its name.
    struct Shelf {
        std::string heading;
        std::vector<Card> cards;
    };

    void OnGui() override;
    void DrawShelf(const Shelf& shelf);

    std::vector<Shelf> shelves;
};

}  // namespace desktop
