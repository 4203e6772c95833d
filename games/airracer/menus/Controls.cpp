/*
 * Small helpers the menus share for arrows, images and label texts.
 */
#include "games/airracer/menus/Controls.h"

#include "platform/core/Strings.h"

namespace TQVarlowRacer {

using namespace engine;

void EnableArrows(const PagedScrollView& view, Button& previous, Button& next) {
    // With three pages, page 0 allows only next and page 2 only previous; a single page disables
    // both.
    previous.SetInteractable(view.currentPage() > 0);
    next.SetInteractable(view.currentPage() < view.pageCount() - 1);
}

void ShowNative(Image& image, Ref<Sprite> sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

void FillIn(Text& label, std::string_view token, std::string_view value) {
    label.text = Strings::Replace(label.text, token, value);
}

}  // namespace TQVarlowRacer
