#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace TrvHidden {

/// A screen or popup of the travel game's menus, with the look that they share.
class TravelScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    /// Text outlines, by control: a missing control is skipped.
    void SetOutlines(std::initializer_list<std::pair<const char*, engine::Vec2>> outlines);
    /// The toggles "mcGuiBtnMusic" and "mcGuiBtnSound" show what is not muted.
    void ShowMuteState();
};

}  // namespace TrvHidden
