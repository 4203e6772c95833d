/*
 * Play works with either reference unset and still sends its event; Describe gives the engine the
 * names of both and of Play.
 */
#include "games/match3/title/Title.h"

#include "container/Platform.h"

namespace Match3 {

void Title::Describe(engine::Type<Title>& type) {
    type.Field("menu", &Title::menu).Field("result", &Title::result).Method("Play", &Title::Play);
}

void Title::Play() {
    if (menu) menu->SetActive(false);
    if (result) result->SetActive(true);
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({"Match3", "Played"});
}

}  // namespace Match3
