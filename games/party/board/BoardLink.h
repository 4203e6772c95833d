#pragma once

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class SceneObject;
}

namespace QEL::PartyBoard {

class PlayerAvatar;

/// What the avatars ask of the board game that runs them. The board game installs itself for the time it runs.
class BoardLink {
public:
    virtual ~BoardLink() = default;

    virtual void GoToNextPhase() = 0;
    virtual void SpawnBigGem(bool noStart) = 0;
    /// Puts the avatar on the start square.
    virtual void SendToStart(PlayerAvatar& avatar) = 0;
    virtual void ReturnToGame() = 0;
    /// The board camera follows `target`; with none it stands where it is.
    virtual void FollowWithCamera(engine::Ref<engine::SceneObject> target) = 0;
    virtual engine::Vec3 GetCameraPosition() const = 0;
    /// A camera sequence holds the avatars.
    virtual bool CinematicCamera() const = 0;
    virtual bool isAi(int player) const = 0;
    /// The camera's big-gem shot, after which the walk goes on.
    virtual void ShowBigGem() = 0;
    /// The surprise square's camera shots and board actions.
    virtual void DoSurprise(PlayerAvatar& avatar, int squareId) = 0;

    // The camera's sequences call these.
    virtual void ShowBoardName() = 0;
    virtual void CallSetupOrder() = 0;
    /// The middle of a Teleport: the two players swap squares.
    virtual void TeleportItem() = 0;

    static BoardLink* Current();
    static void Install(BoardLink* link);
};

}  // namespace QEL::PartyBoard
