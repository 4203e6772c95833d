#pragma once

#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/values/Types.h"
#include "platform/rig2d/SpriteMesh.h"

namespace Variables {

namespace Kinds {

/// The look of a bending part of a 2D character. Only this copy of the kit has it.
struct SpriteMesh : Kind<engine::Ref<engine::SpriteMesh>> {
    static constexpr const char* stem = "SpriteMesh";
};

}  // namespace Kinds

using SpriteMeshVariable = GenericVariable<Kinds::SpriteMesh>;
using SpriteMeshArrayVariable = GenericArrayVariable<Kinds::SpriteMesh>;
using SpriteMeshReference = GenericReference<Kinds::SpriteMesh>;
using SpriteMeshArrayReference = GenericArrayReference<Kinds::SpriteMesh>;
using SpriteMeshField = GenericField<Kinds::SpriteMesh>;
using SpriteMeshArrayField = GenericArrayField<Kinds::SpriteMesh>;

using SetSpriteMeshFromArray = SetVariableFromArray<Kinds::SpriteMesh>;
using SetSpriteMeshOnClick = SetVariableOnClick<Kinds::SpriteMesh>;

/// Gives a mesh instance its variable's sprite mesh as it is enabled, and again at every write.
class SetSpriteMeshFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteMeshFromVariable>& type);

    engine::Ref<engine::SpriteMeshInstance> m_target;
    SpriteMeshField m_source;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpriteMeshChanged(const engine::Ref<engine::SpriteMesh>& current,
                             const engine::Ref<engine::SpriteMesh>& previous);
};

}  // namespace Variables
