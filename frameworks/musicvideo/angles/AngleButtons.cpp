/*
 * Connects buttons to the video segments passed in. Each call adds one more listener, so a single
 * click can drive several segments.
 */
#include "frameworks/musicvideo/angles/AngleButtons.h"

#include "platform/ui/Button.h"

namespace MusicVideo {

using namespace engine;

void PopulateButtonClickEvents::Describe(Type<PopulateButtonClickEvents>& type) {
    type.Field("VideoCanvas", &PopulateButtonClickEvents::VideoCanvas)
        .Method("PopulateOnClickEvent", &PopulateButtonClickEvents::PopulateOnClickEvent);
}

void PopulateButtonClickEvents::PopulateOnClickEvent(ToggleUV& toggleUV) {
    RequireComponent<Button>().onClick.Add(toggleUV, &ToggleUV::SlideRawImage);
}

void PopulateSwitchLink::Describe(Type<PopulateSwitchLink>& type) {
    type.Field("VideoCanvas", &PopulateSwitchLink::VideoCanvas)
        .Method("PopulateOnClickEvent", &PopulateSwitchLink::PopulateOnClickEvent);
}

void PopulateSwitchLink::PopulateOnClickEvent(ToggleUV& toggleUV) {
    RequireComponent<Button>().onClick.Add(toggleUV, [link = Ref(this), angles = Ref(toggleUV)] {
        // Read at the click, not when connecting, so a button moved among its siblings follows its
        // new place.
        const int position = link->transform().SiblingIndex();
        angles->SlideToTargetRect(position);
        // Must come after the slide, which may store a tile instead. With order {2, 0, 1},
        // position 0 could leave 2 behind; this puts 0 back.
        angles->UpdateIndex(position);
    });
}

}  // namespace MusicVideo
