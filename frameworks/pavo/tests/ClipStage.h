#pragma once

#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/DataKinetra.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/sample/ClipFile.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"

// For tests of clips that need no application: the clip files go straight to where its loader would put them.
namespace Pavo::test {

/// Makes the profile current, and is a clip file in its dialect.
class ClipStage : public sample::ClipFile {
public:
    explicit ClipStage(const Profile& profile) : ClipFile("stage", profile.display) { UseProfile(profile); }

    /// A new clip, made from the file as it is now.
    engine::Owned<SAnimation> Play(const std::string& clipName) {
        const Packed packed = Pack();
        const auto findPage = [&](const std::string& name) {
            const content::Picture& picture = std::ranges::find(packed.pages, name, &Page::name)->picture;
            return engine::Texture::Create(engine::Bitmap::Decode(picture.ToPng()));
        };
        SApplication::resources().m_kinetraContent[id()] =
            std::make_shared<DataKinetra>(id(), packed.json, DisplayTraits::Current().dialect, findPage);
        return engine::MakeOwned<SAnimation>(clipName);
    }
};

/// Runs `check` once for each profile, each time in a new engine.
inline void ForProfiles(const std::vector<Profile>& profiles,
                        engine::FunctionRef<void(ClipStage&, rig::TestEngine&)> check) {
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.name);
        rig::TestEngine test;
        ClipStage stage(profile);
        check(stage, test);
    }
}

inline content::Picture Block(int width = 40, int height = 20) { return {width, height, content::kRed}; }

inline engine::Image& ImageOf(SAnimation& clip, std::string_view layer = "art") {
    return clip.GetInstance(layer)->RequireComponent<engine::Image>();
}

/// In the clip's own terms: y is down.
inline engine::Vec2 PlaceOf(SAnimation& clip, std::string_view layer = "art") {
    const engine::Vec3 local = clip.GetInstance(layer)->transform().localPosition();
    return {local.x, -local.y};
}

inline void Tick(SAnimation& clip, float dt, int times) {
    while (times-- > 0) clip.Update(dt);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - float(x)) < 1e-3f && std::abs(arg.y - float(y)) < 1e-3f;
}

class ScreenProbe final : public engine::Object, public ClipScreen {
public:
    void OnFinishScreen() override { onFinish(); }
    void OnStopScreen() override { ++stops; }

    engine::Callback<> onFinish;
    int stops = 0;
};

}  // namespace Pavo::test
