/*
 * Copies the progress of the first bundle in the loading list to a slider each frame.
 */
#include "games/dance/launch/LoadingView.h"

#include "container/AssetBundleManagement.h"

namespace Tressol::Nivra::Loading {

using OrvantContainer::AssetBundles::AssetBundleManagement;

void LoadingView::Describe(engine::Type<LoadingView>& type) { type.Field("slider", &LoadingView::slider); }

void LoadingView::OnUpdate() {
    const std::vector<std::string> names = AssetBundleManagement::GetLoadingAssetBundleNames();
    // With nothing loading, the slider keeps its last value instead of dropping back.
    if (names.empty() || names.front().empty()) return;
    slider->SetValue(AssetBundleManagement::GetLoadingProgress(names.front()));
}

}  // namespace Tressol::Nivra::Loading
