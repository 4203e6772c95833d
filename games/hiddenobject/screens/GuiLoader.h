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
/// A bundle that fails counts as done.
class GuiLoader final : public Pavo::StagedLoader {
public:
    GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups);

    void Free() override;

private:
    void OnCreate() override;
    void SetPercentLoaded(float percent) override;
    void ShowLoaded() override;
    void Leave() override;
    void StepScreen(float dt) override;
    void ShowGlobe();
    void OnFinishTransition(Pavo::GuiEffect& effect);

    engine::Owned<Pavo::DisplayObject3D> world;
};

}  // namespace TrvHidden
