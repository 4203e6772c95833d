#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace Zipwick {

class AnimViewerElement;

/// The developers' animation viewer: a scene of its own, with one `AnimViewerElement` a racer, cameras, and a small
/// panel. It shows one racer at a time and plays a clip, a racer's clips or every racer's clips one after another,
/// each once and then `loopTimes` more times. Each clip is seen through the camera that the first matching rule
/// names, and the racer's optional parts hide for the clips that `optionalPartRules` match. H shows and hides the
/// side panel. The widgets come with the scene, and any may be absent.
class AnimViewerManager final : public engine::Component {
public:
    /// A clip whose name `searchStr` matches, anywhere in it, is seen through camera `cameraIdx`.
    struct CameraRule {
        static void Describe(engine::Type<CameraRule>& type);

        std::string searchStr;
        int cameraIdx = 0;
    };

    /// A clip waiting to be played: racer `charIdx`'s clip `animIdx`.
    struct AnimQueueInfo {
        int charIdx = 0;
        int animIdx = 0;
        bool operator==(const AnimQueueInfo&) const = default;
    };

    static void Describe(engine::Type<AnimViewerManager>& type);

    /// Shows only racer `index`, and offers its clips.
    void SelectChar(int index);
    /// Plays clip `index` of the racer shown, through its camera.
    void SelectAnim(int index);
    /// Switches on camera `index` alone.
    void SelectCamera(int index);
    /// 0 when no rule matches.
    int GetCameraIndexForAnim(const std::string& name) const;
    bool GetOptionalPartVisibleForAnim(const std::string& name) const;

    /// Stops what plays, or plays the clip chosen in the lists.
    void OnPressPlaySingleAnim();
    void OnPressPlayCharacter();
    void OnPressPlayAll();
    void IFieldLoopTimesValueChanged(const std::string& text);

    bool IsPlayingAnim() const { return isPlayingAnim; }
    void IsPlayingAnim(bool playing);
    void OnChangePlayingState(bool playing);

    const std::vector<engine::Ref<AnimViewerElement>>& Elements() const { return elements; }
    const std::deque<AnimQueueInfo>& Queue() const { return animationQueue; }
    int LoopTimes() const { return loopTimes; }

    engine::Ref<engine::Text> txtClipName, txtCharName;
    engine::Ref<engine::Dropdown> cboxChar, cboxAnim;
    engine::Ref<engine::InputField> ifLoopTimes;
    engine::Ref<engine::SceneObject> sidePanel;
    engine::Ref<engine::Text> txtBtnPlay;
    std::vector<engine::Ref<engine::Camera>> cameras;
    std::vector<CameraRule> cameraRules;
    std::vector<std::string> optionalPartRules;        ///< Regular expressions.
    std::vector<std::string> preferredAnimationOrder;  ///< Scenes set it; the viewer does not read it.

private:
    void OnStart() override;
    void OnUpdate() override;
    void ReadLoopTimes();
    /// Every racer's every clip, in the order of the lists, after what is playing has stopped.
    void QueueClipsOf(int firstChar, int lastChar);
    void StopEverything();
    engine::Ref<AnimViewerElement> Selected() const;

    std::vector<engine::Ref<AnimViewerElement>> elements;  ///< By the names of their objects.
    int loopTimes = 2;
    std::deque<AnimQueueInfo> animationQueue;
    int selCharIdx = 0;
    bool isPlayingAnim = false;
    bool hasElements = false;
};

}  // namespace Zipwick
