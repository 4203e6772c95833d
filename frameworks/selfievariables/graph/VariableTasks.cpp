/*
 * The variable tasks that the header's templates do not cover: a sprite's texture, a list of texts
 * copied into an array variable, and the object that belongs to a state. Each finishes within its
 * OnExecute.
 */
#include "frameworks/selfievariables/graph/VariableTasks.h"

namespace Variables {

void GetTexture2DFromSprite::Describe(engine::Type<GetTexture2DFromSprite>& type) {
    type.Field("variable", &GetTexture2DFromSprite::variable).Field("saveAs", &GetTexture2DFromSprite::saveAs);
}

void GetTexture2DFromSprite::OnExecute() {
    Write(saveAs, Read(variable)->texture);
    EndAction(true);
}

void SetStringArrayVariableWithAction::Describe(engine::Type<SetStringArrayVariableWithAction>& type) {
    type.Field("variable", &SetStringArrayVariableWithAction::variable)
        .Field("target", &SetStringArrayVariableWithAction::target);
}

void SetStringArrayVariableWithAction::OnExecute() {
    StringArrayVariable& array = *Read(variable);
    // A copy, so that listeners woken by the writes below cannot change the list while it is
    // walked.
    const std::vector<std::string> texts = Read(target);
    // The length goes first so that each index exists when it is written. Listeners run in between
    // and may see a half-filled array.
    array.SetLength(static_cast<int>(texts.size()));
    for (std::size_t index = 0; index < texts.size(); ++index) array.SetItem(static_cast<int>(index), texts[index]);
    EndAction(true);
}

void GetGameObjectForGameState::Describe(engine::Type<GetGameObjectForGameState>& type) {
    type.Field("table", &GetGameObjectForGameState::table)
        .Field("state", &GetGameObjectForGameState::state)
        .Field("gameObject", &GetGameObjectForGameState::gameObject)
        .Field("didFindGameObject", &GetGameObjectForGameState::didFindGameObject);
}

void GetGameObjectForGameState::OnExecute() {
    engine::Ref<engine::SceneObject> found;
    const bool didFind = Read(table)->GetGameObjectForState(Read(state), found);
    // Both slots are written on a miss too, and the action still succeeds, so a graph has to
    // branch on this flag.
    Write(didFindGameObject, didFind);
    Write(gameObject, found);
    EndAction(true);
}

}  // namespace Variables
