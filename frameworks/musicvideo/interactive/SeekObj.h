#pragma once

#include "platform/ui/PointerEvent.h"

namespace MusicVideo {

/// Beside an image: something to find. Any touch, even a finger that slides across, makes it grow, burst and fade.
class SeekObj final : public engine::Component,
                      public engine::PointerEnterHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<SeekObj>& type);

    void OnPointerEnter(const engine::PointerEvent&) override { Find(); }
    void OnPointerDown(const engine::PointerEvent&) override { Find(); }
    void OnPointerExit(const engine::PointerEvent&) override { Find(); }

    engine::Ref<engine::SceneObject> particleEffectGO;

private:
    void OnCreate() override;
    void Find();
    void Burst();

    engine::Ref<engine::SceneObject> particleParentGO;
    bool wasFound = false;
};

/// Beside UI particles: gives them a material of their own, whose "_Index" picks a cell of a flip-book texture.
class FlipbookHelper final : public engine::Component {
public:
    static void Describe(engine::Type<FlipbookHelper>& type);

    int cellCount = 0;
    bool isRandom = false;
    int targetIndex = 0;

private:
    void OnStart() override;
    void OnDestroy() override { Destroy(ownMaterial); }

    engine::Ref<engine::Object> ownMaterial;
};

}  // namespace MusicVideo
