/*
 * Registers the figure's animator and `PlayAnim`, so that content can refer to them by name.
 */
#include "games/detective/narration/NivraController.h"

namespace NivraOstrell {

void NivraController::Describe(engine::Type<NivraController>& type) {
    type.Field("_animator", &NivraController::animator).Method("PlayAnim", &NivraController::PlayAnim);
}

}  // namespace NivraOstrell
