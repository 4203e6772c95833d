#pragma once

#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// One timeline of the scene played as a cutscene: while it plays, the gameplay manager counts an in-game cutscene and
/// the level's voice lines follow it; `Completed` comes once, when it has played to its end.
class GameCutscene final : public engine::Component {
public:
    static void Describe(engine::Type<GameCutscene>& type);

    void Play();
    void Stop();
    /// A voice line at priority 0, for the timeline's signals.
    void PlayVO(const std::string& eventID);
    bool IsPlaying() const { return isPlaying; }
    bool IsCompleted() const { return isCompleted; }

    engine::Ref<engine::TimelinePlayer> director;
    engine::Event<> Completed;

private:
    void OnUpdate() override;

    bool isPlaying = false;
    bool isCompleted = false;
};

}  // namespace Kestro
