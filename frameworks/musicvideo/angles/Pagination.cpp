/*
 * Keeps the dots, the border and the language picture on one page number. A click on a dot also
 * moves the video, while UpdatePaginationIndex only follows a flip made elsewhere. Both go through
 * TurnTo, which stores the page before anything is redrawn.
 */
#include "frameworks/musicvideo/angles/Pagination.h"

#include "frameworks/musicvideo/Lists.h"
#include "frameworks/musicvideo/menus/ImageChange.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr int kDotOff = 0;
constexpr int kDotOn = 1;

}  // namespace

void Pagination::Describe(Type<Pagination>& type) {
    type.Base<CopyComponent>()
        .Field("vpc", &Pagination::vpc)
        .Field("paginationBtns", &Pagination::paginationBtns)
        .Field("videoBorder", &Pagination::videoBorder)
        .Field("languageImg", &Pagination::languageImg)
        .Method("ClickPagination", &Pagination::ClickPagination)
        .Method("UpdatePaginationIndex", &Pagination::UpdatePaginationIndex);
}

void Pagination::ClickPagination(SceneObject& dot) {
    // Comes first because it sets paginationIndex, which the next line passes to the player.
    TurnTo(dot.transform().SiblingIndex());
    vpc->ChangeSubVideoManually(paginationIndex);
}

void Pagination::UpdatePaginationIndex() {
    // With four dots, page 3 wraps to 0. An inactive row keeps its page unless the copy says
    // otherwise.
    if (object().IsActive() || copy().pagesWhileInactive) TurnTo(NextIndex(paginationIndex, paginationBtns.size()));
}

void Pagination::LightDot() {
    for (int page = 0; const Ref<SceneObject>& dot : paginationBtns) {
        dot->RequireComponent<ImageChange>().SetImageSprite(page++ == paginationIndex ? kDotOn : kDotOff);
    }
}

void Pagination::TurnTo(int page) {
    paginationIndex = page;
    LightDot();
    for (const Ref<SceneObject>& picture : {videoBorder, languageImg}) {
        if (!picture) continue;
        ImageChange& change = picture->RequireComponent<ImageChange>();
        // Select the picture first, then show it.
        change.UpdateImageIndex(page);
        change.ChangeImageSprite();
    }
}

}  // namespace MusicVideo
