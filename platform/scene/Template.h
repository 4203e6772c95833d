#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace engine {

/// A tree of objects that is in no scene and never runs, kept to be cloned: `Clone(*enemy.root())`.
///
/// A field that names a template is a `Ref` to its root or to one of the root's components, not to the asset.
class Template final : public Asset {
public:
    Template();
    ~Template() override;

    Ref<SceneObject> root() const { return top; }

private:
    void OnDisable() override;

    Ref<SceneObject> top;  // Owned.
};

}  // namespace engine
