#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace QEL {

/// The developers' keys, when a scene holds this component: 5 shows the clips' collision boxes, A earns the next
/// trophy, R resets the save, M adds 50 gems, D adds a dice point, L lists the loaded bundles, and 1 to 4 are the four
/// players' buttons; on the board they also hand every player an item. Typing in a text field triggers nothing.
class Cheats final : public engine::Component {
public:
    static void Describe(engine::Type<Cheats>&) {}

    /// A player's button: one tap on the press, one release on the release.
    void EvaluatePress(bool bPressed, int i);
    void InGameCheats();

private:
    void OnUpdate() override;
    bool Shortcuts();

    std::array<bool, 4> m_pressed{};
};

}  // namespace QEL
