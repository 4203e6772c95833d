#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

class CustomizerController;

/// Sits beside a view of two pages, the Cindrel's and the QFin's, and slides the models along with it.
class ShipSlider final : public engine::Component {
public:
    static void Describe(engine::Type<ShipSlider>& type);

    engine::Ref<CustomizerController> customizerController;
    engine::Ref<engine::RectTransform> sliderContentRectTransform;
    engine::Ref<engine::Transform> shipContainer;
    /// The container's local x when that ship is in view.
    float cindrelPositionOffset = 0, qfinPositionOffset = 0;
    engine::Ref<engine::SceneObject> qFinLockIcon;
    engine::Ref<engine::Button> previousButton, nextButton;
    engine::Ref<engine::Image>
        lastRadioButton;  ///< The QFin's page dot, whose sprite is "radioButton_on" while it is in view.
    std::string nameOfLastRadioButton = "radioButton_on";

private:
    void OnStart() override;
    void OnUpdate() override;

    float startingContainerhalfWidth = 0;
};

}  // namespace TQVarlowRacer
