#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "platform/core/Json.h"

namespace Kz9Tower {

/// One page of a story book: a picture, who speaks, and the line.
struct DialogueItem {
    /// Reads a page of the "cutscene" table; each of its four keys is required.
    explicit DialogueItem(const engine::Json& table);

    std::string lineId;  ///< May be empty.
    std::string nameId;  ///< May be empty.
    std::string clipName;
    int frame;  ///< 1-based.
};

/// The story told in pictures: the opening book before the first level, or the ending after the story's first clear
/// of the last level. A tap on the page or the right arrow turns it; from the last page either arrow closes the book.
class GuiCutscene final : public Pavo::MenuScreen {
public:
    static constexpr int kOpening = 0;
    static constexpr int kEnding = 1;

    explicit GuiCutscene(bool initial) : MenuScreen("mcGuiScreenCutscene"), initial(initial) {}

    /// Which book the next story screen shows, and where the ending leads; they last for the run, as whoever goes to
    /// the story screen sets them.
    static bool& isInitial();
    static std::string& nextScreen();

    /// The pages of a book, in the table's order.
    static std::vector<DialogueItem> LoadCutsceneItems(const engine::Json& table, int cutsceneId);

    void NextItem(int offset);
    int Page() const { return m_cutsceneIndex; }
    int Pages() const { return static_cast<int>(m_items.size()); }

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    void UpdateCutscene();
    void ShowTextOrNothing(const std::string& control, const std::string& textId);

    bool initial;
    int m_cutsceneIndex = 0;
    std::vector<DialogueItem> m_items;
};

/// One line over a level's cutscene; a tap once it has played in closes it, and its close moves the level's
/// cutscenes on.
class GuiPopupDialogue final : public Pavo::MenuScreen {
public:
    GuiPopupDialogue(std::string screenName, bool sound) : MenuScreen(std::move(screenName)), sound(sound) {}

    void Update(float dt) override;

private:
    void OnCreate() override;
    /// It has no buttons: a tap anywhere closes it.
    void OnPress(const std::string& /*controlName*/) override {}
    void OnFinishScreen() override;

    bool sound;
};

}  // namespace Kz9Tower
