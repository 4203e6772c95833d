#pragma once

#include "games/dj/music/AudioLoop.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Dj {

class LoopManager;

/// The button of one loop of the song that plays. A tap hands it to the loop manager; the manager colours it by
/// whether it is silent, queued or audible, and fills its arc over the bar.
class LoopButton final : public engine::Component {
public:
    static void Describe(engine::Type<LoopButton>& type);

    /// Takes the loop's icon and colour; a locked loop shows its lock and takes no taps. One-shots are round and have
    /// no arc.
    void Init(LoopManager& manager, const AudioLoop& loop, int index, bool locked);
    void StartLoop();

    /// The arc over the bar: the loop's own colour while active, a darker one while it waits.
    void SetArc(float fraction, bool active);
    void SetColorMultiple(float multiple);
    void SetPulse(float scale);

    bool IsLocked() const { return m_locked && m_locked->activeSelf(); }
    int LoopIndex = 0;

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_radialFill;
    engine::Ref<engine::Image> m_radialFillBacking;
    engine::Ref<engine::SceneObject> m_locked;
    engine::Ref<engine::Sprite> circleSprite;

private:
    engine::Ref<LoopManager> manager;
    engine::Color color;
};

}  // namespace Dj
