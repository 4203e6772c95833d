#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace VelmoraColoring {

/// One hidden object of a magic page, named like its region group. Once revealed, a tap plays its animation and
/// its next sound.
class MagicElement : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<MagicElement>& type);

    void RevealHighlight();
    void SetColor(engine::Color color);
    virtual void HideAnim();
    virtual void MagicButtonPressed();
    void EnableButton() { touchEnabled = true; }
    void EnableHighlight();

    engine::Ref<engine::SceneObject> anim;
    engine::Ref<engine::SceneObject> highlight;
    engine::Ref<engine::Image> colorElement;
    engine::Ref<engine::Component> colorRenderer;  ///< A sprite renderer tinted instead of an image; may be absent.
    bool colorSet = false;
    std::vector<engine::Ref<engine::Animator>> m_Animator;
    float m_CurrentClipLength = 0;
    std::string sfx;
    bool touchEnabled = true;
    float enableDelayTime = 0;
    std::vector<std::string> sfxItems;
    int sfxCount = 0;

protected:
    void OnCreate() override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { MagicButtonPressed(); }
    /// The first steps of a tap: false when the tap is ignored.
    bool TakeTap();
    void PlayNextSound();
};

/// An element that shows its animations in turn, one a tap.
class MagicMultiElement final : public MagicElement {
public:
    static void Describe(engine::Type<MagicMultiElement>& type);

    void HideAnim() override;
    void MagicButtonPressed() override;

    engine::Ref<engine::SceneObject> animContainer;
    std::vector<engine::Ref<engine::SceneObject>> anims;
    int animCount = 0;
    int prevAnimCount = 2;
};

/// The root of a magic page's overlay; its children are the elements.
class MagicRevealController final : public engine::Component {
public:
    static void Describe(engine::Type<MagicRevealController>& type);

    void HideMagic();
    void RevealRegion(const std::string& name);
    void SetColor(engine::Color color);

private:
    void OnStart() override { HideMagic(); }
};

}  // namespace VelmoraColoring
