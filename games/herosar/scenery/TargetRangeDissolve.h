#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// Makes a piece of scenery appear, through its material's "_Dissolve", "_Border" and "_NoiseScale".
class TargetRangeDissolve final : public engine::Component {
public:
    void Dissolve();
};

/// For artists: the space key dissolves these again.
class DEBUGDISSOLVE final : public engine::Component {
public:
    static void Describe(engine::Type<DEBUGDISSOLVE>& type);

    std::vector<engine::Ref<TargetRangeDissolve>> Dissolves;

private:
    void OnUpdate() override;
};

/// A marker that scenes may carry.
class TargetRangeColorBySkeel final : public engine::Component {};

}  // namespace com::lantermoss::kestroar
