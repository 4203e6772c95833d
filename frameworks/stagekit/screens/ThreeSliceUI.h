#pragma once

#include "platform/scene/RectTransform.h"

namespace StageKit {

/// Lays out a bar of two end pieces and a middle that stretches between them, in every frame.
class ThreeSliceUI final : public engine::Component {
public:
    enum class SCALE_DIRECTION { VERTICAL, HORIZONAL };

    static void Describe(engine::Type<ThreeSliceUI>& type);

    float width = 0;  ///< The span between the end pieces, in either direction.
    engine::Ref<engine::RectTransform> leftOrTop;
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::RectTransform> rightOrBottom;
    SCALE_DIRECTION direction = SCALE_DIRECTION::VERTICAL;

private:
    void OnUpdate() override;
};

}  // namespace StageKit
