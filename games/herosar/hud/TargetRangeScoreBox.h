/*
 * Shows the current score and the high score in two texts. The setters write straight to them,
 * with numbers turned into plain digits first, so both texts must be assigned before use.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace com::lantermoss::kestroar {

class TargetRangeScoreBox final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeScoreBox>& type);

    void SetScore(int value) { SetScore(std::to_string(value)); }
    void SetScore(std::string value) { currentScoreBox->text = std::move(value); }
    void SetHighScore(int value) { SetHighScore(std::to_string(value)); }
    void SetHighScore(std::string value) { highScoreBox->text = std::move(value); }

    engine::Ref<engine::Text> currentScoreBox, highScoreBox;
};

}  // namespace com::lantermoss::kestroar
