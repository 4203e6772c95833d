#pragma once

#include "frameworks/appshell/app/Constants.h"
#include "games/selfie/face/FaceData.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Material;
class RectTransform;
class ScrollView;
}  // namespace engine

// Small looks of scene objects: idle animations that do not move in step, a mouth drawn from a strip of pictures, what
// a mode hides, a party horn blown with the mouth, and the photo panel's buttons.

namespace Selfie {

/// Starts the first animator below it at a random point of its idle animation.
class RandomAnimationOffset final : public engine::Component {
public:
    static void Describe(engine::Type<RandomAnimationOffset>& type);
    float m_RangeMin = 0;
    float m_RangeMax = 1;

private:
    void OnStart() override;
};

/// Holds its animator back for a random time, in seconds between the two values of the range.
class RandomAnimationDelay final : public engine::Component {
public:
    static void Describe(engine::Type<RandomAnimationDelay>& type);
    engine::Ref<engine::Animator> m_animator;
    engine::Vec2 m_randomRange;

private:
    void OnStart() override;
    engine::Routine Delay();
};

/// Keeps the immediate-mode interface alive across scene loads with a label of one space.
class GuiFix final : public engine::Component {
public:
    static void Describe(engine::Type<GuiFix>&) {}

private:
    void OnStart() override;
    void OnGui() override;
};

/// A row of buttons narrower than its view is centred at the top, and does not scroll.
class ResizeSelfieButtonPanel final : public engine::ActionTask {
public:
    static void Describe(engine::Type<ResizeSelfieButtonPanel>& type);
    engine::GraphValue<engine::Ref<engine::ScrollView>> scrollRect;
    engine::GraphValue<engine::Ref<engine::RectTransform>> contentHolder;
    engine::GraphValue<engine::Ref<engine::RectTransform>> viewport;

private:
    void OnExecute() override;
};

/// A car's mouth, drawn from a strip of pictures: the mouth pivot's z scale, whole, picks the picture.
class TextureAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<TextureAnimation>& type);

    /// The strip's offset for picture `z`: none below 1.
    static float OffsetFor(int z, float offsetPerPicture);

    void SetChangeMaterial(int newZ);

    float offSetMaterial = -0.125f;  ///< A picture's share of the strip.

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(int z);

    engine::Ref<engine::Transform> mouthPivot;
    engine::Ref<engine::Material> mouthMaterial;
    int currentZ = 0;
};

/// Hides its object in one selfie mode.
class HideInSelfieMode final : public engine::Component {
public:
    static void Describe(engine::Type<HideInSelfieMode>& type);
    Quillstep::SelfieMode m_modeToHideIn = Quillstep::SelfieMode::MakeAFace;

private:
    void OnCreate() override;
};

/// A party horn: opening the mouth takes a breath, and shutting it blows.
class Holiday_PartyHatInteraction final : public FaceController {
public:
    static void Describe(engine::Type<Holiday_PartyHatInteraction>& type);
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::AudioSource> m_audioSource;

private:
    void updateFromFaceData(const FaceData& face) override;

    bool ready = false;
};

}  // namespace Selfie
