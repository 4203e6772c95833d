#pragma once

#include "tools/content/Game.h"

namespace samples::recorder {

/// The name under which content knows one of the recorder's classes.
inline std::string Own(std::string_view type) { return "SigilIDCreator." + std::string(type); }

/// The round button in the top left corner.
content::Node HomeButton(engine::Json call = {});

/// The stage curtain that hides a screen while it comes and goes, across the whole screen: "Blocker".
content::Node Curtain();

void AddRecordScene(content::Bundle& bundle);

// The record screen's panels.
content::Node TipsPanel();
content::Node SettingsPanel(content::Bundle& bundle);
content::Node VolumeAlert();

}  // namespace samples::recorder
