#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace QEL::Gui {

class GuiSelectCharacter;

/// One player's place in the characters view: the character's model, name and player base.
class ContentPodiumView final : public Pavo::SScreen {
public:
    ContentPodiumView(std::string clip, int index, int character, bool bot);
    void Celebrate();
    /// The celebration goes, and the appear effect plays once more on its own.
    void EndCelebration();
    void Update(float dt) override;
    void Free() override;

    int idAvatar;
    bool isBot;
    int idControl;

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> m_goModel;
    engine::Ref<engine::SceneObject> m_goFx;
    engine::Ref<engine::SceneObject> m_goCelebration;
    float m_idleTimers = 0;
};

/// Before a party or a rush: the four players together, the bots drawn; every human presses ready, and the match
/// begins behind a star transition. Back returns to the board selection, or in a rush to the characters.
class GuiPopupCharactersView final : public Pavo::MenuScreen {
public:
    explicit GuiPopupCharactersView(GuiSelectCharacter& owner);

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    bool TakesPress(const std::string& controlName) const override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void AddPodium(std::string clip, int index, int character, bool bot, float x, float y);
    void AddBots();
    void OnFrame(int frame);
    void FreePodiums();

    engine::Ref<GuiSelectCharacter> m_screenSelectChar;
    std::vector<engine::Owned<ContentPodiumView>> m_podiums;
    int m_lastFrame = 0;
    int m_readyCounter = 0;
    bool m_allReady = false;
    float m_fxTimer = 0;
    float m_timer = 0;
    float m_endTimer = 0;
};

}  // namespace QEL::Gui
