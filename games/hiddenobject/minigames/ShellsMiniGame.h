#pragma once

#include <array>
#include <string>

#include "games/hiddenobject/minigames/TemplateMinigame.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class DisplayObject;
class SAnimation;
}  // namespace Pavo

namespace TrvHidden {

class HiddenActor;

/// A shell game: three covers over three characters, one the character who asked for help. The covers lift to show
/// who is where, lower, and the groups are shuffled in quick moves; the child taps the cover of the sought character.
/// A wrong guess starts the turn again.
class ShellsMiniGame final : public TemplateMinigame {
public:
    static constexpr const char* CHARACTER = "CHZ";
    static constexpr const char* COVER = "cover_";
    static constexpr int kGroups = 3;
    static constexpr float kShowSeconds = 2;

    /// Made in two steps: the groups are built from the world once the rules exist.
    static engine::Owned<ShellsMiniGame> Make(MiniGame& minigame, HiddenWorld& world, HudMinigame& hud, int difficulty);
    using TemplateMinigame::TemplateMinigame;
    ~ShellsMiniGame() override;

    /// The character that the child looks for; the world's slot filling sets it.
    static std::string& targetName();

    void StartMinigame() override;
    void UpdateMinigame(float dt) override;
    void EndMinigame() override;
    void AllowInteractions(bool allow);
    bool AreCoversWaiting(const std::string& state) const;
    void ChangeCoversState(const std::string& next);
    int GetRotationDir() const;
    static int GetRotationDir(float a, float b) { return a < b ? 1 : -1; }

    int targetIndex() const { return m_targetIndex; }
    int movementsLeft() const { return m_currentMovements; }
    engine::Vec2 groupPosition(int group) const;
    engine::Ref<HiddenActor> cover(int group) const { return m_covers.at(static_cast<std::size_t>(group)); }

private:
    void FillReferences(int numGroups);
    void FindReferenceNames(const Pavo::SAnimation& worldClip);
    void PlayMinigame(float dt);
    void CheckSuccess();
    void RotateAll(int dir);
    void ChangeTwo();
    void MoveGroups(float dt);
    void Failure();
    void Begin(int dir);

    std::array<engine::Ref<HiddenActor>, kGroups> m_covers;
    std::array<engine::Ref<HiddenActor>, kGroups> m_characters;
    std::array<engine::Owned<Pavo::DisplayObject>, kGroups> m_groups;
    std::array<engine::Vec2, kGroups> m_startPos{};
    std::array<engine::Vec2, kGroups> m_targetPos{};
    std::string m_charName;
    std::string m_coverName;
    int m_targetIndex = 0;
    int m_currentMovements = 1;
    bool m_inAction = false;
    bool m_roundStarted = false;
    double m_timer = 0;
    float t = 0;
    float m_speed = 0.0015f;
    int m_movements = 4;
    int m_selectTargetChance = 3;
};

}  // namespace TrvHidden
