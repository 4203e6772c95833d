#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace QEL {

class GameIntro;
class MinigameHud;

/// Where the rules of a party, a rush or a minigame hand over to the screens. The screen router installs one for the
/// launch; with none installed, the requests are logged and dropped.
class PartyFlow {
public:
    virtual ~PartyFlow() = default;

    /// The end-of-party awards, which lead to the winner.
    virtual void OpenAwards() = 0;
    /// The final ranking of a rush.
    virtual void OpenWinner() = 0;
    /// The game screen again: the next minigame of the match, or the same one for real after practice.
    virtual void GoToGameScreen() = 0;
    /// The results of a minigame, after the trophies that it earned, if any.
    virtual void ShowMinigameEnd(const std::vector<int>& newTrophies) = 0;
    /// The HUD of a minigame, from its clip.
    virtual std::unique_ptr<MinigameHud> CreateHud(std::string_view clip) = 0;
    /// The minigame's introduction: its name, and the tutorial when due.
    virtual void StartIntro() = 0;
    /// The banner with the minigame's name; `done` when it has gone.
    virtual void ShowMinigameName(std::function<void()> done) = 0;
    /// The tutorial popup, whose end calls the intro's `OnFinishTutorial`.
    virtual void OpenTutorial(GameIntro& intro) = 0;
    /// Drops a popup of the game screen, if one is open.
    virtual void DropPopup() = 0;

    static PartyFlow* Current();
    static void Install(PartyFlow* flow);
};

}  // namespace QEL
