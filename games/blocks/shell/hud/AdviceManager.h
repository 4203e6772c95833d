#pragma once

#include <string_view>
#include "games/blocks/engine/board/Kinds.h"
#include "platform/scene/Single.h"

namespace Plinkett {

/// A page that explains something: two text ids, and a frame of the panel's picture.
struct Advice {
    std::string_view title;
    std::string_view text;
    int frame = 1;
};

/// Explains each kind of hazard and each power-up once, and remembers that in the save file. Advice never takes the
/// place of an open popup: it stays owed, and is shown when it is next asked for.
class AdviceManager final : public engine::Object, public engine::Single<AdviceManager> {
public:
    AdviceManager() { BecomeInstance(); }
    void Free() { ClearInstance(); }

    bool HazardAdviceShown(BlockBoard::HazardType type) const;
    void ShowHazardAdvice(BlockBoard::HazardType type);
    void ShowPowerupAdvice(BlockBoard::Powerup type);

    /// Whether advice has had to wait since this was last asked.
    bool TakePostponed() { return std::exchange(m_isPostponed, false); }

private:
    bool TryShow(const Advice& advice);

    bool m_isPostponed = false;
};

}  // namespace Plinkett
