#pragma once

#include "platform/ui/PointerEvent.h"
#include "platform/ui/RawImage.h"

namespace MusicVideo {

/// Beside an image: a black mask, a pixel to each unit of its rectangle, that becomes the main texture of the image's
/// material and has holes scratched into it.
class RevealMask final : public engine::Component {
public:
    static void Describe(engine::Type<RevealMask>& type);

    /// Around a pixel, counted from the bottom-left corner. Scenes pass the two as one vector.
    void Scratch(int xCenter, int yCenter);
    /// Covers everything again.
    void Reset();

    int scratchRadius = 0;
    engine::Event<> OnScratch;  ///< For each scratch that uncovers something new.

private:
    void OnCreate() override { Reset(); }
    void OnDestroy() override { Destroy(maskTexture); }

    engine::Ref<engine::Texture> maskTexture;  // Owned.
};

/// Beside a raw image: shows a cover that fingers rub away. Scenes name it "MusicVideo.ScratchCard".
class ScratchCard final : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<ScratchCard>& type);

    /// Makes the cover whole again.
    void Reset();
    /// Takes all of it away.
    void Clear();
    /// The share of the cover that is gone, from 0 to 1.
    float Progress() const;

    void OnPointerDown(const engine::PointerEvent& event) override { Rub(event.position, event.position); }
    void OnDrag(const engine::PointerEvent& event) override { Rub(event.position - event.delta, event.position); }
    bool UsesDragThreshold() const override { return false; }

    engine::Ref<engine::Texture> cover;
    int brushRadius = 16;  ///< In the cover's pixels.

private:
    void OnCreate() override;
    void OnDestroy() override { Destroy(surface); }

    void Rub(engine::Vec2 fromScreen, engine::Vec2 toScreen);
    std::optional<engine::Vec2> PixelUnder(engine::Vec2 screen) const;

    engine::Ref<engine::Texture> surface;  // Owned: what is left of the cover.
};

/// Shows one of its children at a time. The first child of each of those has a `ScratchCard`.
class InteractiveOverlayManager final : public engine::Component {
public:
    static void Describe(engine::Type<InteractiveOverlayManager>& type);

    void ChangeToIndex(int newIndex);
    /// Ignored while its object is inactive.
    void IncrementIndex();
    void ShowRubObject() { rubObjectLst.at(index)->SetActive(true); }
    void HideRubObjects();

    void ResetCurrentRubObject() { CardAt(index).Reset(); }
    void ClearCurrentRubObject() { CardAt(index).Clear(); }
    void ResetAllRubObjects();
    void ClearAllRubObjects();

    int index = 0;
    bool isHiddenByDefault = false;

private:
    void OnStart() override;
    ScratchCard& CardAt(int place) const;

    std::vector<engine::Ref<engine::SceneObject>> rubObjectLst;
};

}  // namespace MusicVideo
