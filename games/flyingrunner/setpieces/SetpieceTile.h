#pragma once

#include "platform/scene/Component.h"

namespace Jetvane {

class BossVarrow;
class Player;

enum class SETPIECE_TYPE { LEVEL_START, LEVEL_END, MORVO_POWERUP, VARROW, SKITTERBIT };

std::string_view NameOf(SETPIECE_TYPE type);

/// A scripted scene on a tile, which starts when the flyer touches the trigger beside this component. The world
/// updates it from then on, until the next one starts or its tile goes.
class SetpieceTile : public engine::Component {
public:
    static void Describe(engine::Type<SetpieceTile>& type);

    virtual void OnPlayerEnter(Player&) {}
    virtual void Update(float /*dt*/, Player&) {}

    SETPIECE_TYPE type = SETPIECE_TYPE::LEVEL_START;
    engine::Ref<engine::SceneObject> pointOfInterest;  ///< What the camera turns to.
};

/// Brings on the magician.
class VarrowTile final : public SetpieceTile {
public:
    static void Describe(engine::Type<VarrowTile>& type);

    void OnPlayerEnter(Player&) override;

    engine::Ref<BossVarrow> varrow;
};

}  // namespace Jetvane
