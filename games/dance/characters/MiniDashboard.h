#pragma once

#include "games/dance/Forward.h"
#include "platform/ui/InputField.h"

namespace Tressol::Nivra::UI {

/// A developer's panel that hands two numbers to the character controller. Text that is no number is ignored.
class MiniDashboard final : public engine::Component {
public:
    static void Describe(engine::Type<MiniDashboard>& type);

    void ConfigUpdate();
    // All four add their step, so a "down" button binds a negative one.
    void AnimUp(float step) { Nudge(animSpeedTime, step); }
    void AnimDown(float step) { Nudge(animSpeedTime, step); }
    void OffsetUp(float step) { Nudge(offsetTime, step); }
    void OffsetDown(float step) { Nudge(offsetTime, step); }
    void AnimSpeedUpdated(const std::string& text) { Parse(animSpeedTime, text); }
    void OffsetUpdated(const std::string& text) { Parse(offsetTime, text); }

    engine::Ref<engine::InputField> animSpeed, offSet;
    float animSpeedTime = 1;
    float offsetTime = 0;
    engine::Ref<Characters::CharacterController> characterController;

private:
    void OnStart() override;
    void Nudge(float& value, float step);
    void Parse(float& value, const std::string& text);
};

}  // namespace Tressol::Nivra::UI
