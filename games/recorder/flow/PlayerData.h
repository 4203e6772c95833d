#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// What one screen hands to the next. It lasts for the launch, whether or not a scene holds the component.
class PlayerData final : public engine::Component {
public:
    static engine::Ref<PlayerData> instance();

    /// The last finished recording; empty until there is one. The file goes with the launch at the latest.
    static const std::string& VideoPath();
    static void SetVideoPath(std::string path);
    /// Deletes the file, and keeps the path.
    static void DeleteVideo();

    static bool ComingFromLanding();
    static bool ComingFromResults();
    /// Each notes where the child comes from, and loads the record screen: with the rehearsal, or ready to record.
    static void OpenRecordFromLanding();
    static void OpenRecordFromResults();

    static void MyFunction();

private:
    void OnCreate() override;
};

}  // namespace SigilIDCreator
