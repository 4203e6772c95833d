/*
 * Uses the label's own text as the lookup key, then overwrites it, with a blank when the content
 * lacks the id.
 */
#include "games/match3/content/UiString.h"

#include "games/match3/content/ContentTables.h"
#include "platform/ui/Text.h"

namespace Match3 {

void UiString::Describe(engine::Type<UiString>&) {}

void UiString::OnStart() {
    const engine::Ref<engine::Text> label = GetComponent<engine::Text>();
    if (!label) return;
    label->text = Content().uiStrings.getUiString(label->text);
}

}  // namespace Match3
