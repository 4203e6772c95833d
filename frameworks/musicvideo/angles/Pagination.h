#pragma once

#include "frameworks/musicvideo/player/VideoPlayerController.h"

namespace MusicVideo {

/// A row of dots, one for each angle. Each dot, the border and the language picture carry an `ImageChange`: off and on
/// for a dot, a picture for each page for the other two.
class Pagination final : public CopyComponent {
public:
    static void Describe(engine::Type<Pagination>& type);

    /// Jumps the video to the position that the dot has among its siblings.
    void ClickPagination(engine::SceneObject& dot);
    /// Lights the next dot and leaves the video alone: for the controls that flip it.
    void UpdatePaginationIndex();

    engine::Ref<VideoPlayerController> vpc;
    std::vector<engine::Ref<engine::SceneObject>> paginationBtns;
    engine::Ref<engine::SceneObject> videoBorder;  ///< May be absent.
    engine::Ref<engine::SceneObject> languageImg;  ///< May be absent.

private:
    void OnStart() override { LightDot(); }

    void LightDot();
    void TurnTo(int page);

    int paginationIndex = 0;
};

}  // namespace MusicVideo
