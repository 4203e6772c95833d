#pragma once

#include <vector>

#include "games/selfie/face/FaceData.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace Selfie {

/// Eyelids that follow the child's: each eye's opening is learnt from its widest and narrowest, and a blink is read
/// from where it lies between them.
class FaceEyesController final : public FaceController {
public:
    /// The range of one eye's opening seen so far, which only widens.
    struct EyeTracking {
        float min = 0;
        float max = 0;
        void updateMinMax(float dist);
        bool isClosed(float dist, float closedRatio) const { return dist < min + (max - min) * closedRatio; }
    };
    enum class EyeState { OPEN, CLOSED_BOTH, CLOSED_LEFT, CLOSED_RIGHT };

    static void Describe(engine::Type<FaceEyesController>& type);
    /// One sample of both eyes' openings, in face scales.
    void Sample(float left, float right, float deltaSeconds);
    EyeState state() const { return eyeState; }
    float leftWeight() const { return eyeWeightLeft; }
    float rightWeight() const { return eyeWeightRight; }

    int Eyelid_L = -1;  ///< Blend-shape indices; below 0 is not driven.
    int Eyelid_R = -1;
    float eyeOpenTime = 0.4f;
    int MinSamplesStartup = 100;
    int MinSamplesPerState = 15;
    float closeThresholdEasy = 0.3f;
    float closeThresholdHard = 0.12f;

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;
    void setNewEyeState(EyeState state);
    EyeState Proposed(float left, float right) const;

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    EyeTracking eyeStateLeft;
    EyeTracking eyeStateRight;
    EyeState eyeState = EyeState::OPEN;
    int trackingSampleCountTotal = 0;
    int trackingSampleCountState = 0;
    float eyeWeightLeft = 0;
    float eyeWeightRight = 0;
};

/// An emoji whose brows and mouth follow the child's, by the offset of its texture.
class FaceEmojiController final : public FaceController {
public:
    static void Describe(engine::Type<FaceEmojiController>& type);
    /// The texture's offset for these brow and mouth values, in face scales; the brows keep their hysteresis.
    engine::Vec2 Offset(float rightBrow, float leftBrow, float mouth);

    float browDistUp = 8;
    float browDistDown = 4;
    float mouthOpen = 6;
    float browHysteresis = 1;

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;

    engine::Ref<engine::Material> meshMaterial;
    bool browLeftUp = false;
    bool browLeftDown = false;
    bool browRightUp = false;
    bool browRightDown = false;
};

/// A masked head whose jaw and eyelids follow the child's, on fixed blend shapes.
class FaceMaskController final : public FaceController {
public:
    static void Describe(engine::Type<FaceMaskController>& type) { type.Base<FaceController>(); }

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
};

/// A masked head whose jaw and brows follow the child's, on the blend shapes that its scene names.
class FaceMaskController2 final : public FaceController {
public:
    static void Describe(engine::Type<FaceMaskController2>& type);

    int Jaw_Drop = -1;  ///< Blend-shape indices; below 0 is not driven.
    int Jaw_Squish = -1;
    int Brow_L_Center = -1;
    int Brow_R_Center = -1;
    int Brow_L_Outer = -1;
    int Brow_R_Outer = -1;

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
};

/// Bubble gum that grows while the mouth is open, and bursts.
class FaceGumController final : public FaceController {
public:
    enum class GumState { DEFAULT, INFLATING, POPPING, POPPED };
    static void Describe(engine::Type<FaceGumController>& type);
    void Step(bool mouthOpen, float deltaSeconds);
    GumState state() const { return gum; }
    float level() const { return popLevel; }

    float inflationSpeed = 20;
    float poppingSpeed = 200;

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;
    void Show();

    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    float popLevel = 0;
    GumState gum = GumState::DEFAULT;
};

/// A prop that falls into an open mouth, is held while it shuts, and drops out when it opens again.
class FallingProp : public FaceController {
public:
    enum class RoseState { DEFAULT, FALLINGIN, INMOUTH, FALLINGOUT, FELL };
    static void Describe(engine::Type<FallingProp>& type);
    /// One frame: the prop's height from its state and the mouth.
    void Step(bool mouthOpen);
    RoseState state() const { return rose; }

    float posY = 25;
    float speed = 1.75f;  ///< A frame's fall, not scaled by time.
    float roseYPos = 0;
    float startPos = 25;
    float catchPos = -0.62f;
    float holdPos = -3.2f;
    float endPos = -25;
    int caught = 0;

protected:
    virtual void Caught() {}
    /// In the mouth: true when the prop is to drop out now.
    virtual bool Held(bool mouthOpen) = 0;

private:
    void updateFromFaceData(const FaceData& face) override;

    RoseState rose = RoseState::DEFAULT;
};

/// A rose: its mouth piece shows it held, then bitten.
class FaceRoseController final : public FallingProp {
public:
    static void Describe(engine::Type<FaceRoseController>& type);

    engine::Ref<engine::SceneObject> MouthBit;
    std::vector<engine::Ref<engine::Texture>> textures;

private:
    void OnEnable() override;
    bool Held(bool mouthOpen) override;

    engine::Ref<engine::Renderer> rend;
};

/// A pacifier: its sparkles stop while it is held, and burst as it drops out.
class FacePacifierController final : public FallingProp {
public:
    static void Describe(engine::Type<FacePacifierController>& type);
    FacePacifierController() { holdPos = -3.3f; }

    engine::Ref<engine::ParticleSystem> EmitterL;
    engine::Ref<engine::ParticleSystem> EmitterR;

private:
    void Caught() override;
    bool Held(bool mouthOpen) override;
};

}  // namespace Selfie
