#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/loading/StagedLoader.h"

namespace Pavo {
class DisplayObject3D;
class GuiEffect;
}  // namespace Pavo

namespace TrvHidden {

using ABLoadItem = Pavo::BundleLoadItem;

/// The loading screen: it waits for its bundles, then for its content groups, rests for some frames and moves on.
/// The way into a level passes through the normal transition. With a control "mcGuiWorld" it shows the turning globe.
/// When a bundle or a group cannot be loaded, the child goes back a step: from a level to the map, from the map or
/// the end of the game to the title; the title and the first content cannot do without theirs, so the game ends.
class GuiLoader final : public Pavo::StagedLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups);

    void Free() override;

private:
    void OnCreate() override;
    void SetPercentLoaded(float percent) override;
    void GiveUp() override;
    void Leave() override;
    void StepScreen(float dt) override;
    void ShowGlobe();
    void OnFinishTransition(Pavo::GuiEffect& effect);

    engine::Owned<Pavo::DisplayObject3D> world;
};

}  // namespace TrvHidden
