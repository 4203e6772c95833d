#include "platform/scene/Layers.h"

#include <algorithm>
#include <array>

#include "platform/core/Service.h"

namespace engine {
namespace {

struct LayerNames final : Service {
    LayerNames() { LayerNames::CleanUp(); }

    void CleanUp() override {
        names = {};
        names[Layers::kDefault] = "Default";
        names[Layers::kIgnoreRaycast] = "Ignore Raycast";
        names[Layers::kUi] = "UI";
    }

    std::array<std::string, Layers::kCount> names;
};

}  // namespace

int Layers::Named(std::string_view name) {
    const auto& names = Use<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= Bit(Named(name));
    return mask;
}

const std::string& Layers::NameOf(int layer) { return Use<LayerNames>().names.at(layer); }
void Layers::SetName(int layer, std::string name) { Use<LayerNames>().names.at(layer) = std::move(name); }

}  // namespace engine
