#pragma once

#include <functional>
#include <string>

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// A tutorial's card: a hint that holds until its owner dismisses it, or a dialogue that a tap dismisses once it has
/// played in. Either way it plays out, and its end callback runs at the clip's finish.
class GuiMessage final : public Pavo::SScreen {
public:
    using EndMessageCallback = std::function<void()>;

    GuiMessage(std::string clipName, EndMessageCallback onMessageEnd);

    void Update(float dt) override;
    void SetTitleId(std::string_view textId);
    void SetDescriptionId(std::string_view textId);
    void SetInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    bool InputEnabled() const { return m_inputEnabled; }
    /// A dismissal has been asked for.
    bool Resumed() const { return m_resumed; }
    void Dismiss();
    /// A finger or the primary mouse button came down this frame, anywhere.
    static bool TappedThisFrame();

private:
    void OnFinishScreen() override;

    EndMessageCallback m_onMessageEnd;
    bool m_inputEnabled = false;
    bool m_resumed = false;
};

}  // namespace Kz9Tower
