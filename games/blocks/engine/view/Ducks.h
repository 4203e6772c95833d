#pragma once

#include <array>
#include <string_view>
#include "platform/animation/Animator.h"

namespace BlockBoard {

/// The four characters beside the board. On each side one is on stage; after each level one side changes over.
class Ducks {
public:
    /// Finds them in the scene, and puts the first of each side on stage.
    void Start();
    /// Puts all four back where the launch's first game found them. Does nothing before `Start`.
    void ResetDucks();

    void PlayDucksAnimation(std::string_view anim);
    void DucksOnHazard(bool hide) { PlayOnStage(hide ? "Out" : "In"); }
    /// The change follows the next animation.
    void OnLevelUp() { m_levelHasChanged = true; }
    /// A change that falls due while the characters are away is dropped.
    void Update(float seconds, bool areAway);

    bool nextDuckLeft = true;  ///< The side that changes next.

private:
    struct Side {
        engine::Animator& onStage() const { return *pair[index]; }
        engine::Animator& offStage() const { return *pair[1 - index]; }

        std::array<engine::Ref<engine::Animator>, 2> pair;
        int index = 0;
    };

    static void OnPlayVoiceDucks(std::string_view anim);
    void PlayOnStage(std::string_view anim);
    void BringOnTheOthers(std::string_view anim);

    std::array<Side, 2> sides;  ///< Left, right.
    bool m_levelHasChanged = false;
    float m_timerToChangeDuck = 0;
};

}  // namespace BlockBoard
