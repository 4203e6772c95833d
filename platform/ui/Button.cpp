/*
 * Raises the described `onClick` event when clicked, provided the button is active, enabled and
 * interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
