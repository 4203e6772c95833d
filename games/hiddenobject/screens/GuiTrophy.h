/*
 * Declares the trophy room and the cells it is made of. The room owns its cells and passes Update
 * and Free on to them, while a cell holds a reference back to the room to report a press. Angles
 * and swing times come from one table, whose last row serves the trophies not yet earned.
 */
#pragma once

#include <array>
#include <vector>

#include "games/hiddenobject/screens/TravelScreen.h"

namespace Pavo {
class DisplayObject;
class Interpolate;
}  // namespace Pavo

namespace TrvHidden {

class GuiTrophy;

/// One of the twelve trophies on the trophy screen: its picture rocks gently, faster while it is selected.
class GuiContentTrophy final : public TravelScreen {
public:
    // Swing time in milliseconds while selected, well below the shortest resting time in the
    // table, 3500.
    static constexpr int DURATION_PRESS = 800;
    // Counted from 1 like the trophies, so its place in kParams is 12.
    static constexpr int kLockedRow = 13;
    /// Start angle, end angle and resting swing time of each trophy, and of the locked look last.
    static constexpr std::array<std::array<int, 3>, 13> kParams = {{{50, 40, 3500},
                                                                    {-10, 10, 5000},
                                                                    {-10, 10, 4800},
                                                                    {-10, 10, 7000},
                                                                    {-15, 10, 6000},
                                                                    {-10, 10, 5000},
                                                                    {55, 80, 4500},
                                                                    {-18, 10, 5000},
                                                                    {-10, 10, 5200},
                                                                    {20, 35, 5000},
                                                                    {-10, 11, 5300},
                                                                    {-12, 11, 6200},
                                                                    {-20, 2, 7500}}};

    GuiContentTrophy(int idTrophy, GuiTrophy& screen);
    ~GuiContentTrophy() override;

    void OnSelect();
    void OnUnselect();
    void OnShowFx(int layer, bool show);
    void OnCreateSelectFX();
    void OnDataMovement(bool forward);
    void Update(float dt) override;
    void Free() override;

    int idTrophy;
    // The trophy's own number once earned, else kLockedRow; OnCreate settles it.
    int idFX = kLockedRow;
    int duration() const { return m_duration; }
    int restingDuration() const { return m_oldDuration; }
    bool selected() const { return m_pressTrophy; }

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnUpdateTween(Pavo::Interpolate& tween);
    void OnCompletedTween(Pavo::Interpolate& tween);
    void SetDuration(int duration);
    // Follows the look on show and not the trophy's number: a locked trophy 4 rocks by row 13.
    int Row() const { return m_nameAchievement == "mcGuiTrophy_13" ? kLockedRow : idTrophy; }

    engine::Ref<GuiTrophy> m_guiTrophy;
    engine::Owned<Pavo::Interpolate> m_tween;
    // The picture's "image" layer, which the tween turns. Stays empty when the cell has no
    // picture, and the cell then does not rock.
    engine::Ref<Pavo::DisplayObject> m_image;
    std::string m_nameAchievement;
    // The swing time in force: DURATION_PRESS while selected, otherwise m_oldDuration.
    int m_duration = 0;
    // Resting time with its random part, drawn once in OnCreate so that unselecting can restore
    // it.
    int m_oldDuration = 0;
    // Milliseconds since the last sparkle; it advances only while the cell is selected.
    float m_timeFX = 0;
    // Angle at which the picture was drawn; only the first swing starts from it.
    float m_oldRotate = 0;
    // True on the way from the start angle to the end angle, false on the way back.
    bool m_yoyo = true;
    bool m_pressTrophy = false;
    // True until the first swing has completed.
    bool m_initDisplace = true;
};

/// The trophy room of the title screen: twelve trophies, earned or locked, and the hidden star 49.
class GuiTrophy final : public TravelScreen {
public:
    static constexpr int kTrophies = 12;
    // Key of this room's star in the saved hidden stars.
    static constexpr int kSymbol = 49;

    using TravelScreen::TravelScreen;

    void LoadData() override;
    /// Earned: the first trophy entry of that number has reached its objective.
    static bool OnCheckAchievement(int trophy);
    // Unselects the other cells and fills in the texts. `playVoice` has an effect only for an
    // earned trophy.
    void OnSelectTrophy(int trophy, bool playVoice);
    static void OnPressTrophyVO(int trophy);
    void OnUpdateCountHidden();
    void OnValidationHiddenObject();
    void OnUpdateCount() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

    const std::vector<engine::Owned<GuiContentTrophy>>& trophies() const { return m_trophyList; }

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnCreateFxHidden();

    std::vector<engine::Owned<GuiContentTrophy>> m_trophyList;
};

}  // namespace TrvHidden
