/*
 * Binds the tuning members to the names the engine's type description knows them by, and finds the
 * component through its scene object.
 */
#include "games/party/screens/GuiSetupParams.h"

#include <string>

#include "platform/scene/SceneObject.h"

namespace QEL {

void GuiSetupParams::Describe(engine::Type<GuiSetupParams>& type) {
    // The strings are separate from the C++ members: renaming a member must not change its string,
    // odd spellings included, or data stored under the old name no longer matches.
    type.Field("turnsOpt1", &GuiSetupParams::turnsOpt1)
        .Field("turnsOpt2", &GuiSetupParams::turnsOpt2)
        .Field("turnsOpt3", &GuiSetupParams::turnsOpt3)
        .Field("turnsOpt4", &GuiSetupParams::turnsOpt4)
        .Field("gemsOpt1", &GuiSetupParams::gemsOpt1)
        .Field("gemsOpt2", &GuiSetupParams::gemsOpt2)
        .Field("gemsOpt3", &GuiSetupParams::gemsOpt3)
        .Field("gemsOpt4", &GuiSetupParams::gemsOpt4)
        .Field("gemsMinigameMaster", &GuiSetupParams::gemsMinigameMaster)
        .Field("gemsImpressnator", &GuiSetupParams::gemsImpressnator)
        .Field("gemsMostPersistant", &GuiSetupParams::gemsMostPersistant)
        .Field("dice", &GuiSetupParams::dice);
}

engine::Ref<GuiSetupParams> GuiSetupParams::Find() {
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("SetUpParams");
    // Without the scene object the result is an empty reference, so callers test it before use.
    return holder ? holder->GetComponent<GuiSetupParams>() : engine::Ref<GuiSetupParams>();
}

}  // namespace QEL
