#pragma once

#include <string>

#include "tools/content/Game.h"

// The scenes that every app on the shell starts with, for the samples of the shell and of its apps.
namespace samples::shell {

/// The prefix of the playset app's bundles.
inline constexpr const char* kPrefix = "vlmo_ferrit_";

/// "Com.Quillstep.Ferrit.StubLoader" for "StubLoader".
std::string TypeOf(const std::string& type);
/// The art that the permanently loaded bundle carries for these scenes: the fox and the loading backdrop.
void AddShellArt(content::Bundle& shared);
/// A scene in a bundle of its own, named after it, that shares the permanently loaded bundle's art.
content::Scene& SceneOfItsOwn(content::Game& game, const content::Bundle& shared, const std::string& name,
                              const std::string& bundleName);
/// Whether the title's mascot is bound to the asset variable kit, in the copy that the selfie app registers.
enum class TitleKit { None, Bound };

/// The stub (the main scene), the splash with the loading screen, and the title whose Play opens `ipSelectScene`.
void AddStub(content::Game& game, const content::Bundle& shared);
void AddSplash(content::Game& game, const content::Bundle& shared);
void AddTitle(content::Game& game, const content::Bundle& shared, const std::string& ipSelectScene,
              TitleKit kit = TitleKit::None);

}  // namespace samples::shell
