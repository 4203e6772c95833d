/*
 * Animates two pairs of characters, one pair on each side of the board, with one of each pair on
 * stage. `Start` finds the animators, and `PlayDucksAnimation` passes a reaction to those on
 * stage, with a voice line where one matches. A level-up only sets a flag; the next animation
 * turns it into a countdown, and `Update` swaps one side when that runs out. `Start` must come
 * before any animation is played, because the animators are used without a check.
 */
#include "games/blocks/engine/view/Ducks.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/view/Stage.h"
#include "platform/core/PerLaunch.h"

namespace BlockBoard {
namespace {

using namespace engine;
using Pavo::Common::RandomInt;

constexpr const char* kNames[2][2] = {{"Duck_01", "Duck_04"}, {"Duck_02", "Duck_03"}};
constexpr float kFinaleX[] = {1.25f, 2.25f};
constexpr float kSecondsToChange = 1.25f;

const struct {
    std::string_view anim;
    const char* lines[3];
} kVoices[] = {
    {"Angry", {"SND_VO_PIMBLE_ANGRY", "SND_VO_SKELLAN_ANGRY", "SND_VO_BRANNOCK_ANGRY"}},
    {"Line2", {"SND_VO_PIMBLE_LINE_2", "SND_VO_SKELLAN_LINE_2", "SND_VO_SKELLAN_LINE_2"}},
    {"Line3", {"SND_VO_BRANNOCK_LINE_3", "SND_VO_BRANNOCK_LINE_3", "SND_VO_BRANNOCK_LINE_3"}},
    {"Line4", {"SND_VO_PIMBLE_LINE_4", "SND_VO_SKELLAN_LINE_4", "SND_VO_BRANNOCK_LINE_4"}},
};

/// By side, and by place in the pair.
PerLaunch<std::optional<std::array<std::array<Vec3, 2>, 2>>> ducksInitPos;

}  // namespace

void Ducks::Start() {
    // Later games keep the first positions, since `BringOnTheOthers` may have moved a character by
    // then.
    const bool isFirstGame = !*ducksInitPos;
    if (isFirstGame) ducksInitPos->emplace();
    for (int side = 0; side < 2; ++side) {
        SceneObject& first = SceneObjectNamed(kNames[side][0]);
        SceneObject& second = *first.parent()->FindChild(kNames[side][1]);
        // This also sets the side's `index` back to 0, so the first of the pair counts as on stage
        // again.
        sides[side] = {{first.RequireComponent<Animator>(), second.RequireComponent<Animator>()}};
        if (isFirstGame) (**ducksInitPos)[side] = {first.transform().position(), second.transform().position()};
    }
    nextDuckLeft = true;
    m_levelHasChanged = false;
    m_timerToChangeDuck = 0;
    ResetDucks();
}

void Ducks::ResetDucks() {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 2; ++i) {
            const Ref<Animator> duck = sides[side].pair[i];
            if (!duck) continue;
            duck->transform().SetPosition(ducksInitPos->value()[side][i]);
            duck->Play(i == 0 ? "Stand" : "Out_stand");
        }
    }
}

void Ducks::PlayDucksAnimation(std::string_view anim) {
    // A random side speaks and the other answers with "Line2B", whichever line it is. For "Line3"
    // with `lead` 1, the right side plays "Line3" and the left "Line2B".
    if (anim.starts_with("Line")) {
        const int lead = RandomInt(0, 1);
        sides[lead].onStage().Play(anim);
        sides[1 - lead].onStage().Play("Line2B");
    } else {
        PlayOnStage(anim);
    }
    OnPlayVoiceDucks(anim);
    if (anim == "LevelComplete") BringOnTheOthers("In2");
    if (anim == "NewRecord") BringOnTheOthers("In3");
    // Taking the flag here starts the countdown once for a level-up; later animations don't
    // restart it.
    if (std::exchange(m_levelHasChanged, false)) m_timerToChangeDuck = kSecondsToChange;
}

void Ducks::OnPlayVoiceDucks(std::string_view anim) {
    const int pick = RandomInt(1, 3);
    for (const auto& voice : kVoices) {
        // An animation without an entry in the table stays silent.
        if (voice.anim == anim) Pavo::SApplication::PlaySound(voice.lines[pick - 1]);
    }
}

void Ducks::PlayOnStage(std::string_view anim) {
    for (const Side& side : sides) side.onStage().Play(anim);
}

void Ducks::BringOnTheOthers(std::string_view anim) {
    for (int side = 0; side < 2; ++side) {
        Animator& duck = sides[side].offStage();
        // Only x changes. The character that is off stage keeps the height and depth of its own
        // first position.
        duck.transform().SetPosition(ducksInitPos->value()[side][1 - sides[side].index].WithX(kFinaleX[side]));
        duck.Play(anim);
    }
}

void Ducks::Update(float seconds, bool areAway) {
    if (m_timerToChangeDuck <= 0) return;
    m_timerToChangeDuck -= seconds;
    // The timer has already run down here, so a change skipped while they are away is not tried
    // again. From 1.25 with steps of 0.5, it goes to 0.75, 0.25 and -0.25, and the third call
    // makes the change.
    if (m_timerToChangeDuck > 0 || areAway) return;

    Side& side = sides[nextDuckLeft ? 0 : 1];
    side.onStage().Play("Out");
    // Flipping between the two calls sends "Out" to the old character and "In" to the new one.
    side.index = 1 - side.index;
    side.onStage().Play("In");
    nextDuckLeft = !nextDuckLeft;
}

}  // namespace BlockBoard
