#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace desktop {

/// The screens that a phone app would show by itself: the list of games, and a splash while one downloads.
class Lobby final : public engine::Component {
public:
    enum class Page { None, Picker, Splash };

    static void Describe(engine::Type<Lobby>& type) { type.RunOrder(-1); }  // Drawn under the debug console.
    /// A lobby on an object of its own, which outlasts every game.
    static Lobby& Create();

    Page page = Page::None;
    std::vector<std::string> games;
    std::string notice;  ///< Under the heading: what is loading, or why the last launch failed.
    std::function<void(const std::string& game)> onPicked;

private:
    void OnGui() override;
    void DrawGames();
};

}  // namespace desktop
