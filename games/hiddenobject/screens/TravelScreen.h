#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace TrvHidden {

/// A screen or popup of the travel game's menus. Each press that counts plays the button sound, unless `PressSound`
/// says otherwise.
class TravelScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;

    /// Text outlines, by control: a missing control is skipped.
    void SetOutlines(std::initializer_list<std::pair<const char*, engine::Vec2>> outlines);
    /// The toggles "mcGuiBtnMusic" and "mcGuiBtnSound" show what is not muted.
    void ShowMuteState();
};

}  // namespace TrvHidden
