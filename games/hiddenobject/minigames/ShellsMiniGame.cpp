/*
 * Plays a shell game as a small state machine that UpdateMinigame steps. StartMinigame lifts the
 * covers, a timer lowers them, PlayMinigame shuffles while they rest, and CheckSuccess then reads
 * the guess from a lifted cover. Cover and character hang under a common group node, so a shuffle
 * moves the groups while the target's index stays the same. m_startPos holds the places before a
 * move and m_targetPos those after it. A wrong guess leads back to StartMinigame, a right one to
 * EndMinigame.
 */
#include "games/hiddenobject/minigames/ShellsMiniGame.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace TrvHidden {
namespace {

using namespace Pavo;
using Common::RandomInt;

// Shared by all instances. It has to be set before Make, because FillReferences compares the
// characters' names with it.
engine::PerLaunch<std::string> target;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Turns a numbered layer name into its prefix: "cover_1" gives "cover_". It drops one character,
// so it fits one-digit numbers.
std::string WithoutLast(const std::string& name) { return name.empty() ? name : name.substr(0, name.size() - 1); }

}  // namespace

std::string& ShellsMiniGame::targetName() { return *target; }

engine::Owned<ShellsMiniGame> ShellsMiniGame::Make(MiniGame& minigame, HiddenWorld& world, HudMinigame& hud,
                                                   int difficulty) {
    engine::Owned<ShellsMiniGame> rules = engine::MakeOwned<ShellsMiniGame>(minigame, world, hud, difficulty);
    rules->FillReferences(kGroups);
    // The covers begin held up, so the first StartMinigame has none to lift.
    rules->ChangeCoversState(HiddenActor::ST_ACTION_STAND);
    rules->m_currentMovements = difficulty * rules->m_movements;
    // Compared with a draw from 1 to 10 in ChangeTwo: difficulty 1 gives 3 chances in 10, and from
    // 4 on the target is always picked.
    rules->m_selectTargetChance = difficulty * 3;
    return rules;
}

ShellsMiniGame::~ShellsMiniGame() = default;

// Finds the prefixes from whichever numbered layers come first and stops once both are known. A
// prefix without a matching layer stays empty.
void ShellsMiniGame::FindReferenceNames(const SAnimation& worldClip) {
    for (int index = 0; index < worldClip.GetTotalLayers(); ++index) {
        const engine::Ref<DisplayObject> layer = worldClip.GetLayerFromIndex(index);
        if (!layer) continue;
        if (Contains(layer->name(), CHARACTER)) m_charName = WithoutLast(layer->name());
        if (Contains(layer->name(), COVER)) m_coverName = WithoutLast(layer->name());
        if (!m_charName.empty() && !m_coverName.empty()) return;
    }
}

// Without a clip this leaves groups, covers and characters empty, which the other methods check
// for.
void ShellsMiniGame::FillReferences(int numGroups) {
    const engine::Ref<SAnimation> clip = m_world->clip();
    if (!clip) return;
    FindReferenceNames(*clip);
    for (int i = 0; i < numGroups; ++i) {
        const std::string number = std::to_string(i + 1);
        const engine::Ref<DisplayObject> character = clip->GetLayer(m_charName + number);
        const engine::Ref<DisplayObject> coverLayer = clip->GetLayer(m_coverName + number);
        engine::Owned<DisplayObject>& group = m_groups.at(static_cast<std::size_t>(i));
        group = engine::MakeOwned<DisplayObject>("Group_" + number);
        clip->AddChild(*group);
        // The group takes the character's place while the character still hangs where the clip put
        // it; this place becomes the group's first m_startPos.
        if (character) group->SetPosition(character->x(), character->y());
        if (character) group->AddChild(*character, true);
        if (coverLayer) group->AddChild(*coverLayer, true);
        m_characters.at(static_cast<std::size_t>(i)) = m_world->FindActor(m_charName + number);
        m_covers.at(static_cast<std::size_t>(i)) = m_world->FindActor(m_coverName + number);
        if (const auto cover = m_covers.at(static_cast<std::size_t>(i))) cover->SetAutomaticReturn(false);
        const auto who = m_characters.at(static_cast<std::size_t>(i));
        // A look-alike's name contains its lead's, as "tobbinclone01" contains "tobbin", so
        // "clone" has to be ruled out too. With no match the index stays 0.
        if (who && !Contains(who->name(), "clone") && Contains(who->name(), targetName())) m_targetIndex = i;
        m_startPos.at(static_cast<std::size_t>(i)) =
            m_targetPos.at(static_cast<std::size_t>(i)) = {group->x(), group->y()};
    }
}

// During a move this is still the place that the group left; it changes when the move ends.
engine::Vec2 ShellsMiniGame::groupPosition(int group) const { return m_startPos.at(static_cast<std::size_t>(group)); }

// Holding up is forced on every cover, while lifting skips covers already up and returning skips
// covers already down. Any other state is ignored.
void ShellsMiniGame::ChangeCoversState(const std::string& next) {
    for (const auto& cover : m_covers) {
        if (!cover) continue;
        const bool goes = next == HiddenActor::ST_ACTION_STAND ||
                          (next == HiddenActor::ST_ACTION && cover->state() != HiddenActor::ST_ACTION_STAND) ||
                          (next == HiddenActor::ST_RETURN && cover->state() != HiddenActor::ST_STAND);
        if (goes) cover->GoToState(next);
    }
}

// A missing cover counts as waiting, so a gap cannot hold up the round.
bool ShellsMiniGame::AreCoversWaiting(const std::string& state) const {
    return std::ranges::all_of(m_covers, [&](const auto& cover) { return !cover || cover->state() == state; });
}

void ShellsMiniGame::AllowInteractions(bool allow) {
    for (const auto& cover : m_covers)
        if (cover) cover->canInteract = allow;
}

// May be called in every frame: while a turn runs it returns at once, so the timer and the move
// count are not reset.
void ShellsMiniGame::StartMinigame() {
    if (m_inMinigame) return;
    AllowInteractions(false);
    m_roundStarted = false;
    m_inMinigame = true;
    m_currentMovements = m_difficulty * m_movements;
    ChangeCoversState(HiddenActor::ST_ACTION);
    m_timer = engine::Time::PreciseNow() + kShowSeconds;
}

void ShellsMiniGame::UpdateMinigame(float dt) {
    if (m_inMinigame && m_roundStarted) {
        // While the covers are still lowering neither branch runs, since moves are left. Once none
        // are left, a cover that is not at rest means a guess.
        if (AreCoversWaiting(HiddenActor::ST_STAND)) {
            PlayMinigame(dt);
        } else if (m_currentMovements < 1) {
            CheckSuccess();
        }
    }
    if (!m_roundStarted && engine::Time::HasReached(engine::Time::PreciseNow(), m_timer)) {
        ChangeCoversState(HiddenActor::ST_RETURN);
        m_roundStarted = true;
    }
}

void ShellsMiniGame::PlayMinigame(float dt) {
    if (m_inAction) {
        MoveGroups(dt);
    } else if (m_currentMovements > 0) {
        const int dir = GetRotationDir();
        // Draws 9 and 10 rotate one way or the other. With the target at an end of the row, 6 to 8
        // rotate too and 1 to 5 swap two groups; with it in the middle, 1 to 8 swap.
        const int draw = RandomInt(1, 10);
        if (draw == 9) {
            RotateAll(1);
        } else if (draw == 10) {
            RotateAll(-1);
        } else if (dir != 0 && draw > 5) {
            RotateAll(dir);
        } else {
            ChangeTwo();
        }
    }
    // MoveGroups may just have finished the last move, so taps open in that same step.
    if (m_currentMovements < 1) AllowInteractions(true);
}

// Gives 1 when the target is left of both others, -1 when it is right of both and 0 between them.
// With places at 215, 560 and 905, a target at 215 gives 1.
int ShellsMiniGame::GetRotationDir() const {
    const float sought = m_startPos.at(static_cast<std::size_t>(m_targetIndex)).x;
    int dir = 0;
    for (int i = 0; i < kGroups; ++i) {
        if (i == m_targetIndex) continue;
        const int way = GetRotationDir(sought, m_startPos.at(static_cast<std::size_t>(i)).x);
        if (dir != 0 && way != dir) return 0;
        dir = way;
    }
    return dir;
}

void ShellsMiniGame::Begin(int) {
    t = 0;
    m_inAction = true;
}

void ShellsMiniGame::RotateAll(int dir) {
    for (int i = 0; i < kGroups; ++i) {
        // The remainder of a negative number is negative in C++, so kGroups is added: group 0 with
        // dir -1 gives -1, then 2.
        const int next = ((i + dir) % kGroups + kGroups) % kGroups;
        m_targetPos.at(static_cast<std::size_t>(i)) = m_startPos.at(static_cast<std::size_t>(next));
    }
    Begin(dir);
}

void ShellsMiniGame::ChangeTwo() {
    const int first = RandomInt(1, 10) <= m_selectTargetChance ? m_targetIndex : RandomInt(0, kGroups - 1);
    // Drawing from one group fewer and stepping over the first never pairs a group with itself:
    // with first 1, draws 0 and 1 give groups 0 and 2.
    const int other = RandomInt(0, kGroups - 2);
    const int second = other >= first ? other + 1 : other;
    // The third group keeps its own place as its target and so stands still.
    m_targetPos = m_startPos;
    std::swap(m_targetPos.at(static_cast<std::size_t>(first)), m_targetPos.at(static_cast<std::size_t>(second)));
    Begin(0);
}

void ShellsMiniGame::MoveGroups(float dt) {
    // At difficulty 1 a move ends when the dt values add up to about 667, at difficulty 2 about
    // 333.
    t += m_speed * static_cast<float>(m_difficulty) * dt;
    // The last step may pass 1; the clamp lands the groups exactly on their targets.
    const float f = std::clamp(t, 0.f, 1.f);
    for (int i = 0; i < kGroups; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const engine::Vec2 at = m_startPos[index] + (m_targetPos[index] - m_startPos[index]) * f;
        if (m_groups[index]) m_groups[index]->SetPosition(at.x, at.y);
    }
    if (t < 1) return;
    m_startPos = m_targetPos;
    m_inAction = false;
    if (--m_currentMovements == 0) {
        SApplication::PlaySound(targetName() == Global::NAME_TOBBIN ? Sounds::HANDLE_SND_VO_MINIGAME10
                                                                    : Sounds::HANDLE_SND_VO_MINIGAME11);
    }
}

void ShellsMiniGame::CheckSuccess() {
    for (int i = 0; i < kGroups; ++i) {
        const auto cover = m_covers.at(static_cast<std::size_t>(i));
        // A cover still on its way up is no guess yet; a later update looks again.
        if (!cover || cover->state() != HiddenActor::ST_ACTION_STAND) continue;
        // Cleared first, or StartMinigame below would return without starting the new turn.
        m_inMinigame = false;
        const auto who = m_characters.at(static_cast<std::size_t>(i));
        const bool right = who && !Contains(who->name(), "clone") && Contains(who->name(), targetName());
        if (!right) {
            SApplication::PlaySound(Sounds::HANDLE_SND_VO_MINIGAME18);
            Failure();
            StartMinigame();
        } else {
            EndMinigame();
        }
        return;
    }
}

void ShellsMiniGame::EndMinigame() { m_minigame->OnGameComplete(); }

// Only shows the message. Without a game screen or the effect nothing shows, and the turn starts
// again all the same.
void ShellsMiniGame::Failure() {
    const auto level = GuiGame::Instance();
    if (!level) return;
    if (const auto message = level->CreateGuiEffect("mcGuiIntroMinigame", *level->canvasOver(), 1)) {
        if (message->ExistsControl("mcGuiText")) message->SetControlText("mcGuiText", "STR_REP_MINIGAME_4_FAILURE");
    }
}

}  // namespace TrvHidden
