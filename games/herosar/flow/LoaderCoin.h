#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// The loading screen's coin, which shows another face with each flip.
class LoaderCoin final : public engine::Component {
public:
    static void Describe(engine::Type<LoaderCoin>& type);

    std::vector<engine::Ref<engine::SceneObject>> coins;

private:
    void OnStart() override;

    void NextCoin();
    void ShowFace();

    int curCoin = 0;
};

}  // namespace com::lantermoss::kestroar
