/*
 * Keeps the running game's profile for the launch and applies the parts of it that QZV must be
 * told about.
 */
#include "frameworks/stagekit/Profile.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/stagekit/Hub.h"
#include "platform/core/PerLaunch.h"

namespace StageKit {
namespace {
engine::PerLaunch<Profile> current;
}

const Profile& CurrentProfile() { return *current; }

void Begin(const Profile& profile) {
    *current = profile;
    QZV::GameObjectTween::SetTintsSpriteRenderers(profile.tintsSpriteRenderers);
    if (profile.announcesStoreWrites) {
        // The hook captures nothing and asks for `Hub()` at each write, so it holds no reference
        // to one launch's events.
        QZV::Cloud::SetMutationHook([](const std::string& key) { Hub().eventUpdateDisplay.Raise(key); });
    }
    QZV::SoundManager::Voice().SetSubtitleHook([](const std::string& text) { Hub().eventNewVOText.Raise(text); });
}

}  // namespace StageKit
