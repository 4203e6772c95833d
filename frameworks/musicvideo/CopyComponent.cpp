/*
 * Exposes the copy as a text property, translated by CopyNamed on writing, so that a registered
 * preset can choose it.
 */
#include "frameworks/musicvideo/CopyComponent.h"

namespace MusicVideo {

using namespace engine;

void CopyComponent::Describe(Type<CopyComponent>& type) {
    type.Property(
        "copy", [](CopyComponent& self) { return std::string(self.copy().name); },
        [](CopyComponent& self, const std::string& name) { self.SetCopy(CopyNamed(name)); });
}

}  // namespace MusicVideo
