/*
 * Fits a rectangle to a target: the parent constraint makes it follow, and its size is copied once
 * per switch.
 */
#include "games/dance/tour/Spotlight.h"

#include "platform/animation/ParentConstraint.h"

namespace Tressol::Nivra::UI {

void Spotlight::Describe(engine::Type<Spotlight>& type) {
    // Registered a second time without an argument, which hides the spotlight by shrinking it to
    // nothing.
    type.Method("SwitchRectSource", &Spotlight::SwitchRectSource).Method("SwitchRectSource", [](Spotlight& self) {
        self.SwitchRectSource(nullptr);
    });
}

void Spotlight::SwitchRectSource(engine::Ref<engine::RectTransform> target) {
    if (!target) return rect().SetSize(engine::Vec2::Zero);
    auto& sources = RequireComponent<engine::ParentConstraint>().sources;
    // The previous target goes first, or the constraint would blend both.
    if (!sources.empty()) sources.erase(sources.begin());
    sources.push_back({target->transform()});
    transform().SetLocalScale(engine::Vec3::One);
    rect().SetSize(target->size());
}

}  // namespace Tressol::Nivra::UI
