/*
 * Shows and hides demonstration objects from flags of its own. The objects' real state is not
 * read, so the scene must begin as the flags do: question shown, the other two hidden.
 */
#include "frameworks/musicvideo/interactive/FrameworkDemo.h"

namespace MusicVideo {

using namespace engine;

void FrameworkDemo::Describe(Type<FrameworkDemo>& type) {
    type.Field("rubRevealGO", &FrameworkDemo::rubRevealGO)
        .Field("questionGO", &FrameworkDemo::questionGO)
        .Field("spotLightGO", &FrameworkDemo::spotLightGO)
        .Method("ToggleRubReveal", &FrameworkDemo::ToggleRubReveal)
        .Method("ToggleSpotLight", &FrameworkDemo::ToggleSpotLight)
        .Method("ToggleQuestion", &FrameworkDemo::ToggleQuestion);
}

void FrameworkDemo::ToggleRubReveal() {
    rubRevealGO->SetActive(rub = !rub);
    // Flag and object change together, so the spotlight's next toggle switches it on.
    if (rub) spotLightGO->SetActive(spotLight = false);
}

void FrameworkDemo::ToggleSpotLight() {
    spotLightGO->SetActive(spotLight = !spotLight);
    if (spotLight) rubRevealGO->SetActive(rub = false);
}

}  // namespace MusicVideo
