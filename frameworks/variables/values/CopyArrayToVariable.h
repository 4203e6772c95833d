#pragma once

#include "frameworks/variables/values/Types.h"

namespace Variables {

/// Fills an array variable with a list set in the scene, once, as it starts: the length, then each element in order,
/// each write raising the variable's event.
template <class K>
class CopyArrayToVariable final : public engine::Component {
public:
    using ValueType = typename K::Type;

    static void Describe(engine::Type<CopyArrayToVariable>& type) {
        type.Field("m_source", &CopyArrayToVariable::m_source)
            .Field("m_destination", &CopyArrayToVariable::m_destination);
    }

    std::optional<std::vector<ValueType>> m_source;  ///< The values to copy; absent is a mistake of the scene.
    GenericArrayField<K> m_destination;

private:
    void OnStart() override {
        engine::Ref<GenericArrayVariable<K>> destination = m_destination.Variable();
        if (!m_source) throw engine::AbsentObject(Path() + " has no array to copy");
        const int length = static_cast<int>(m_source->size());
        destination->SetLength(length);
        for (int i = 0; i < length; ++i) m_destination.Variable()->SetItem(i, (*m_source)[static_cast<std::size_t>(i)]);
    }
};

using CopyCameraArray = CopyArrayToVariable<Kinds::Camera>;

}  // namespace Variables
