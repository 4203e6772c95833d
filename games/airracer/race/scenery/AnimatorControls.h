#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// Destroys every animator at and below its object, also those that come later.
class DisableAllAnimators final : public engine::Component {
public:
    void OnUpdate() override;
};

/// Holds the animators of some decorations still, from the start until they are wanted.
class DisableAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<DisableAnimator>& type);

    void EnableAnimators() { SetAll(true); }
    void DisableAnimators() { SetAll(false); }

    std::vector<engine::Ref<engine::SceneObject>> objects;

private:
    void OnStart() override { DisableAnimators(); }

    void SetAll(bool enabled);
};

/// Keeps the copies of one decoration from moving in step.
class StartAnimatorAtRandomFrame final : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace TQVarlowRacer
