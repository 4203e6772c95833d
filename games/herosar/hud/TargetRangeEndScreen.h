/*
 * Declares the result screen, whose texts, picture and buttons are references filled in through
 * Describe. The setters write straight to those widgets and keep no copy, so the widgets must be
 * assigned before a setter is called.
 */
#pragma once

#include <string>
#include <vector>

#include "games/herosar/widgets/OverlayParticle.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace com::lantermoss::kestroar {

/// The result: score, high score, the child's photo, stars and confetti.
class TargetRangeEndScreen final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeEndScreen>& type);

    // The number becomes plain digits without grouping, so 12500 reads "12500". The string
    // overload takes any other text.
    void SetScore(int value) { SetScore(std::to_string(value)); }
    void SetScore(std::string value) { score->text = std::move(value); }
    void SetHighScore(int value) { SetHighScore(std::to_string(value)); }
    void SetHighScore(std::string value) { highScore->text = std::move(value); }
    void SetPhoto(engine::Ref<engine::Texture> photoTex);
    engine::Sequence AnimateIn();
    // Call it before the screen is shown, and AnimateStars later.
    void PrepareAnimateStars();
    /// The stars burst from the centre to their places.
    engine::Sequence AnimateStars();
    void DoConfetti();

    engine::Ref<engine::Text> score, highScore;
    engine::Ref<engine::RawImage> photo;
    engine::Ref<engine::Button> replayButton, homeButton;
    engine::Ref<engine::SceneObject> starContainer;
    // An anchored position, in the same terms as the stars' own, from which they burst.
    engine::Vec2 starCenterAnchor;
    std::vector<engine::Ref<OverlayParticle>> particleGroups;
};

}  // namespace com::lantermoss::kestroar
