/*
 * Moves the ship models in step with a two-page view and tells the customizer which ship is
 * showing. OnStart measures the view and restores the stored ship's page; OnUpdate then maps the
 * scroll offset to a model position and reads the last page dot to set the arrows and the ship.
 */
#include "games/airracer/customizer/ShipSlider.h"

#include "games/airracer/customizer/CustomizerController.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Utils.h"
#include "platform/ui/PagedScrollView.h"

namespace TQVarlowRacer {

using namespace engine;

void ShipSlider::Describe(engine::Type<ShipSlider>& type) {
    type.Field("customizerController", &ShipSlider::customizerController)
        .Field("sliderContentRectTransform", &ShipSlider::sliderContentRectTransform)
        .Field("shipContainer", &ShipSlider::shipContainer)
        .Field("cindrelPositionOffset", &ShipSlider::cindrelPositionOffset)
        .Field("qfinPositionOffset", &ShipSlider::qfinPositionOffset)
        .Field("qFinLockIcon", &ShipSlider::qFinLockIcon)
        .Field("previousButton", &ShipSlider::previousButton)
        .Field("nextButton", &ShipSlider::nextButton)
        .Field("lastRadioButton", &ShipSlider::lastRadioButton)
        .Field("nameOfLastRadioButton", &ShipSlider::nameOfLastRadioButton);
}

void ShipSlider::OnStart() {
    // OnUpdate uses this half width as the scroll range, so it has to be measured first.
    startingContainerhalfWidth = rect().size().x / 2;
    qFinLockIcon->SetActive(!Progress().QFinUnlocked);
    if (Progress().QFinSelected) RequireComponent<PagedScrollView>().NextPage();
}

void ShipSlider::OnUpdate() {
    if (!GameManager::Instance()) return;
    // Content at plus half the width gives the Cindrel's offset, at minus half the QFin's. With a
    // half width of 400 and offsets 0 and -10, content at 0 gives -5.
    const float x =
        ExtensionMethods::Remap(sliderContentRectTransform->transform().localPosition().x, startingContainerhalfWidth,
                                -startingContainerhalfWidth, cindrelPositionOffset, qfinPositionOffset);
    shipContainer->SetLocalPosition(shipContainer->position().WithX(x));

    // A dot without a sprite counts as the Cindrel's page.
    const bool showsQFin = lastRadioButton->sprite && lastRadioButton->sprite->name() == "radioButton_on";
    previousButton->SetInteractable(showsQFin);
    nextButton->SetInteractable(!showsQFin);
    customizerController->ToggleQFinShip(showsQFin);
}

}  // namespace TQVarlowRacer
