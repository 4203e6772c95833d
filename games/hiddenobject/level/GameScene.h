#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace Pavo {
class DisplayObject;
class GuiEffect;
}  // namespace Pavo

namespace TrvHidden {

class HiddenActor;
class HiddenGame;

/// A scripted sequence that opens or closes a level. While it is not at rest, the actors ignore taps.
class GameScene : public engine::Object {
public:
    static constexpr int ST_NONE = 1;
    static constexpr int ST_INIT = 2;
    static constexpr int ST_NEXT_ROUND = 3;
    static constexpr int ST_MINIGAME = 4;
    static constexpr int ST_FAIL_MINIGAME = 5;

    explicit GameScene(HiddenGame& game);

    virtual void Init() {}
    virtual void TimeOut() {}
    virtual void OnEnableMiniGame(HiddenActor&) {}
    virtual void OnFinishMiniGame(bool win) { state = win ? ST_NONE : ST_FAIL_MINIGAME; }
    virtual void FinishMessageRound(Pavo::GuiEffect*) {}
    virtual void Update(float) {}
    virtual void StartMessage();
    virtual void OnFinishStartMessage(Pavo::GuiEffect&) {}
    virtual void Free() { m_game = {}; }

    void RoundMessage() { FinishMessageRound(nullptr); }
    /// A message over the level, with the text of that id, that calls back when it has played.
    engine::Ref<Pavo::GuiEffect> CreateMessage(const std::string& textId, engine::Callback<Pavo::GuiEffect&> callback,
                                               const std::string& clipId);

    int state = ST_NONE;

protected:
    engine::Ref<HiddenGame> m_game;
};

/// The start of a level: the location's name, the HUD sliding in, the start message; later the hand-off to a
/// character's mini-game and back.
class GameIntro final : public GameScene {
public:
    using GameScene::GameScene;

    void Init() override;
    void OnEnableMiniGame(HiddenActor& actor) override;
    void OnFinishMiniGame(bool win) override;
    void FinishMessageRound(Pavo::GuiEffect*) override;
    void StartMessage() override;
    void OnFinishStartMessage(Pavo::GuiEffect&) override;
    void Free() override;

private:
    /// The room left between a friend's head and the street's words above it, in the words' own units.
    static constexpr float kStreetWordsGap = 16;

    /// A message of the street. Its words stand where the mini-games' do, on their stall's counter, and on the street
    /// the friends stand there: the words rise just clear of the head of any friend that they would cover, or, where
    /// that lays them on the strip, stand just under its feet.
    engine::Ref<Pavo::GuiEffect> CreateStreetMessage(const std::string& textId,
                                                     engine::Callback<Pavo::GuiEffect&> callback,
                                                     const std::string& clipId);
    void LiftClearOfTheFriends(Pavo::DisplayObject& words) const;
    void CreatePaneo(Pavo::GuiEffect&);
    void OnFinishIntroMinigame(Pavo::GuiEffect&);
    void OnFinishFailMinigame(Pavo::GuiEffect&);

    engine::Ref<HiddenActor> m_tapActor;
};

/// The end of a level: the strip and the panels leave, the end message plays, and the results open.
class GameOutro final : public GameScene {
public:
    using GameScene::GameScene;

    void Init() override;
    void OnDissapearPanel();
    void OnCreateFinishMessage();

private:
    void OnFinishRoundFX(Pavo::GuiEffect&);
};

}  // namespace TrvHidden
