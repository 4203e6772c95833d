#pragma once

#include <string>

#include "frameworks/pavo/screens/ScreenGame.h"
#include "platform/scene/Single.h"

namespace Zipwick {

class RailsGame;

/// The race screen: it makes the race, steps it every frame, carries its popups (pause, finish, results), and when
/// it closes it ends the race and lets go of the track scene, the karts' bundles and the race's content. A track or
/// a kart that the content lacks leaves no race to play: the screen then goes back to the main menu.
class GuiGame final : public Pavo::ScreenGame, public engine::Single<GuiGame> {
public:
    GuiGame() : ScreenGame("") {}

    void Update(float dt) override;
    void Free() override;
    /// Ends the race once; a second call does nothing.
    void DeleteGame(bool won);
    /// A message clip over the race, such as the finish.
    void ShowMessage(const std::string& clipName);
    engine::Ref<RailsGame> race() const { return m_race; }

private:
    void OnCreate() override;
    /// False when the content lacks what the race needs.
    bool CreateGame();

    engine::Ref<RailsGame> m_race;
    bool m_noRace = false;  ///< The main menu comes on the next frame, once this screen is the current one.
    std::string trackId;
};

}  // namespace Zipwick
