#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

void samples::Match3(content::Game& game) {
    using namespace content;
    Node& canvas = game.MainScene().Add(ui::Canvas());
    canvas.Add(ui::Background());
    canvas.Add(ui::Menu("Menu", "Match3", {ui::Button("Play", "Play", Call("Title", "Play"))}));
    canvas.Add(ui::Menu("Result", "Well done!", {})).Inactive();
    canvas.Add("Title").With("Match3.Title", {{"menu", "Menu"}, {"result", "Result"}});
}
