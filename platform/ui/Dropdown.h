#pragma once

#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

/// A choice among texts. A tap opens the options as buttons named after them, in a column under the control (over it
/// where there is more room above), above everything on the canvas; a tap beside them closes it.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    /// The chosen option's index; 0 when there are none.
    int value() const;
    /// Raises `onValueChanged` if that is a change.
    void SetValue(int index);
    std::string ChosenText() const;

    void OnPointerClick(const PointerEvent& event) override;

    std::vector<std::string> options;
    Ref<Text> captionText;  ///< Shows the chosen option. May be absent.
    Event<int> onValueChanged;

protected:
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    void Open(Canvas& canvas);
    std::vector<Rect> OptionPlaces(int count) const;
    void AddOption(int index, Rect place);
    void Close();

    int chosen = 0;
    Ref<SceneObject> list;
};

}  // namespace engine
