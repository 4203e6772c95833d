#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

enum class InputContent { Any, Integer, Decimal };

/// One line of typed text. A tap starts the editing, which adds and deletes at the end; Return, Escape or a touch
/// elsewhere ends it.
class InputField : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& text() const { return value; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string text);
    /// Shows `text` and raises nothing: for an owner that shows a value it has already applied.
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const;
    void Focus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Shows while the text is empty. May be absent.
    InputContent content = InputContent::Any;
    int characterLimit = 0;  ///< 0: none.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

private:
    void TakeKeys();
    bool Accepts(const std::u32string& before, char32_t next) const;
    void EndEditing();
    void Show();

    std::string value;
    bool isEditing = false;
};

}  // namespace engine
