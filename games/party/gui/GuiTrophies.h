#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/Glide.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

class GuiContentScrollTrophy;
class GuiTrophies;

/// One trophy of the list, by its 1-based place in the game data.
struct TrophyData {
    int idTrophy = 1;
    /// Earned, and shown in full already on an earlier visit. False for one to be revealed now.
    bool isLocked = false;
};

/// A trophy's picture in the strip: greyed until it is earned and revealed. A tap shows it in the information panel.
class GuiContentItemTrophy final : public Pavo::SScreen {
public:
    static constexpr float kFxMs = 1500;

    GuiContentItemTrophy(GuiTrophies& guiParent, GuiContentScrollTrophy& strip, bool locked, int index);
    /// The reveal: the full picture, the panel, and the unlock effect for a while.
    void OnActiveFx();
    void OnAnimationScale(bool press);
    void Update(float dt) override;
    void Free() override;

    int idTrophy;
    bool isLocked;

private:
    void OnCreate() override;
    void ShowSkin();
    void OnPress(engine::Vec2 at);
    void OnRelease(engine::Vec2 at);

    engine::Ref<GuiTrophies> m_guiTrophy;
    engine::Ref<GuiContentScrollTrophy> m_strip;
    engine::Ref<engine::SceneObject> m_goFx;
    bool m_activeFx = false;
    float m_timeFx = kFxMs;  ///< ms
    PressBounce m_tween;
    bool m_isOver = false;
    float m_initPressX = 0;
};

/// The strip of trophy pictures, two pages of five, that a finger drags or the arrows slide.
class GuiContentScrollTrophy final : public Pavo::SScreen {
public:
    static constexpr int SIZE_TROPHY = 180;
    static constexpr float SPEED_DISPLACE = 0.1f;  ///< Content units for each pixel of a drag.
    static constexpr float MASK_SCALE_X = 6.7f;    ///< One unit of the content's x is this many of the screen's.

    explicit GuiContentScrollTrophy(GuiTrophies& guiParent);

    /// The content's x at the end of a strip of `trophies`.
    static int LimitOfStrip(int trophies);

    void OnCreateItems(const std::vector<TrophyData>& data);
    void OnActiveTrophy(int id);
    void OnDestroyItems();
    /// A drag starts at pointer x `posX`.
    void OnActiveScroll(float posX);
    void OnEndScroll() { m_drag = false; }
    void OnMouseMove(engine::Vec2 position) override;

    float ContentX() const;
    void SetContentX(float x);

    void Update(float dt) override;
    void Free() override;

    bool drag() const { return m_drag; }
    float lastMoveX() const { return m_lastMoveX; }

    int currentPage = 1;
    std::vector<engine::Owned<GuiContentItemTrophy>> itemList;
    int m_limitScrollMinX = 0;
    int m_limitScrollMaxX = 0;

private:
    void OnCreate() override;
    void OnChargeData();

    int m_maxTrophys = 0;
    float m_maskScaleX = MASK_SCALE_X;
    bool m_drag = false;
    float m_lastMoveX = 0;
    float m_initScrollDragX = 0;
    engine::Ref<Pavo::SAnimation> m_canvasContent;
    engine::Owned<Pavo::SAnimation> m_mask;
    engine::Ref<GuiTrophies> m_parentGui;
};

/// The party's trophies: a strip of their pictures and a panel with the one last tapped. Those earned since the last
/// visit are revealed one by one as the screen opens, and counted as seen at once. Back returns to the mode selection.
class GuiTrophies final : public Pavo::MenuScreen {
public:
    static constexpr int ST_UNLOCK_NONE = 0, ST_UNLOCK_WAITING = 1, ST_UNLOCK_FX = 2;

    explicit GuiTrophies(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void RefreshInfo(int index, bool locked);
    /// Slides the strip to its start (`move`) or its end.
    void OnAnimationScroll(bool move);
    void OnAnimationTrophy();
    void OnCheckButtonScroll(float posX);
    void AllDestroyTweens();

    void Update(float dt) override;
    void OnMouseMove(engine::Vec2 position) override;
    void OnFinishScreen() override;
    void Free() override;

    const std::vector<TrophyData>& trophies() const { return dataTrophy; }
    engine::Ref<GuiContentScrollTrophy> srollTrophy() const { return m_srollTrophy.ref(); }
    int unlockState() const { return m_unlockState; }

protected:
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void ReadTrophies();
    void UpdateUnlock(float dt);
    void FollowFinger();
    /// Whether trophy `id` lies on the page that does not show.
    bool OnOtherPage(int id) const;

    std::vector<TrophyData> dataTrophy;
    std::vector<TrophyData> m_newAchievements;
    engine::Owned<GuiContentScrollTrophy> m_srollTrophy;
    int m_unlockState = ST_UNLOCK_NONE;
    float m_unlockTimer = 0;  ///< ms
    int m_newAchiev = 0;
    int m_idAnchorTrophy = 6;
    bool m_displaceTween = false;
    Glide m_tweenPanel;
    GrowIn m_tweenTrophy;
    GrowIn m_tweenButtons;
    engine::Ref<engine::SceneObject> m_goFx;
};

/// The developers' launcher: any minigame or the board, straight away.
class GuiMetamap final : public Pavo::MenuScreen {
public:
    explicit GuiMetamap(std::string clipName) : MenuScreen(std::move(clipName)) {}
    void OnFinishScreen() override;

protected:
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void SetHumans(int humans);
};

}  // namespace QEL::Gui
