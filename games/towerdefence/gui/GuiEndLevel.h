#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/util/TimerComponent.h"

namespace Kz9Tower {

/// The win popup: it counts the sheep that were kept, one by one, and lights a star as the count passes each of the
/// level's thresholds. A challenge shows its rule instead. It only shows what the level has stored.
class GuiEndLevel final : public Pavo::MenuScreen {
public:
    static constexpr std::string_view TM_COUNT = "tm_count";
    static constexpr float kTickMs = 200;
    static constexpr float kStarTickMs = 450;

    explicit GuiEndLevel(bool isChallenge);

    /// The popup that is alive, or none.
    static engine::Ref<GuiEndLevel> instance();
    /// Forgets the end screens of the level that is left, so that the next one builds its own.
    static void ClearInstances();

    void Update(float dt) override;
    void Free() override;
    int StarsLit() const { return m_numStars; }

private:
    void OnCreate() override;
    void OnStopScreen() override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    void SetUpLevel();
    void SetUpChallenge();
    void SetSheepCounter(int value, bool withAnim);
    void OnCount();
    /// Shows star `index` (0 to 2) lit, with its sparkle.
    void LightStar(int index);
    /// The sparkle of a star just lit: a burst for the first two, a lasting glow for the third.
    void LightUp(engine::SceneObject& star, bool third);
    /// To `next`, through the story's ending after its first clear of the last level.
    void ToNextScreen(const std::string& next);

    bool m_isChallenge;
    std::vector<engine::Ref<Pavo::GuiContainer>> m_stars;
    int m_totalSheep = 0;
    int m_maxSheep = 0;
    int m_countSheep = 0;
    int m_numStars = 0;
    std::array<int, 3> m_starReqs{1, 1, 1};
    engine::Ref<Pavo::SScreen> m_sheepCounter;
    Pavo::TimerComponent m_timerComp;
    Pavo::ActionManager m_actionMan;
};

/// The end of an endless run: the wave reached, and either the record it beat, which it stores at once, or the record
/// that still stands.
class GuiEndLevelEndless final : public Pavo::MenuScreen {
public:
    GuiEndLevelEndless();

    static engine::Ref<GuiEndLevelEndless> instance();
    void Update(float dt) override;
    void Free() override;
    bool NewRecord() const { return m_newRecord; }

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    bool m_newRecord = false;
    Pavo::ActionManager m_actionMan;
};

/// The popup of a lost level: try again, or back to the menu.
class GuiTryAgain final : public Pavo::MenuScreen {
public:
    explicit GuiTryAgain(bool isChallenge);

    static engine::Ref<GuiTryAgain> instance();
    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    Pavo::ActionManager m_actionMan;
};

}  // namespace Kz9Tower
