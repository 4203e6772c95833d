#pragma once

#include <optional>
#include <string>
#include "platform/core/Owned.h"
#include "platform/scene/Single.h"

namespace Pavo {
class GuiContent;
class GuiEffect;
}  // namespace Pavo

namespace Plinkett {

/// The characters' speech bubbles. One shows at a time, until its clip has played or another replaces it.
class DialogueManager final : public engine::Object, public engine::Single<DialogueManager> {
public:
    // clang-format off
    enum GameEvent {
        INTRO, HARVICK, FUSSBERT, VEXIRA, CRUMWELL, LINE, MULTI_LINE, LEVEL_UP, LOSING, INVISIBILITY, INVERT_CONTROLS, BOMB,
    };
    // clang-format on

    explicit DialogueManager(engine::Ref<Pavo::GuiContent> container);

    /// `forceLeft` counts only for events that either side may speak of.
    void OnEvent(GameEvent gameEvent, std::optional<bool> forceLeft = {});
    void Update(float dt);
    void Free();

private:
    void CreateDialogue(const std::string& textId, bool left);
    void OnDialogueEnd();

    engine::Ref<Pavo::GuiContent> m_container;
    engine::Owned<Pavo::GuiEffect> m_dialogue;
};

}  // namespace Plinkett
