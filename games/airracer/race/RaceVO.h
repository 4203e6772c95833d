#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace TQVarlowRacer {

enum class RaceVOType { Postitive, Negative, Win, Encourage, Crash, Critical };

/// What the chosen pilot says during a race. It lasts through the scenes, so each list goes on where it left off.
class RaceVO final : public engine::Component, public engine::Single<RaceVO> {
public:
    static void Describe(engine::Type<RaceVO>& type);

    static engine::Ref<RaceVO> Instance();

    /// For a new race: the encouragements begin once it is running.
    void Init();
    /// Unless it interrupts, a line is dropped near the finish, and while another is being said.
    void PlayVO(RaceVOType type, bool interrupt);
    void StartTalking();
    void StopTalking();
    void PlayVOFromUI() { PlayVO(RaceVOType::Encourage, false); }

    int timeBetweenEncouragement = 5;  ///< Seconds.
    int ringsRemainingToCancelVO = 1;
    std::vector<std::string> dorvPositiveVO, dorvNegativeVO, dorvWinVO, dorvCrashVO, dorvCriticalVO;
    std::vector<std::string> yemmPositiveVO, yemmNegativeVO, yemmWinVO, yemmCrashVO, yemmCriticalVO;
    std::vector<std::string> encourageVO;
    bool hasBeenRandomized = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool MayChatter(RaceVOType type) const;
    void SayAsPilot(RaceVOType type);
    engine::Routine TalkOnceRacing();
    engine::Routine Encourage();

    std::array<std::size_t, 6> dorvSaid{}, yemmSaid{};  ///< How many lines of each type.
    std::size_t encourageSaid = 0;
    std::string currentPlayerName;
    bool running = false;
    engine::RoutineHandle timer;
};

}  // namespace TQVarlowRacer
