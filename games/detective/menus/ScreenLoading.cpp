/*
 * Shows a map with a marker at the coming stage while its scene loads. Init finds the pieces,
 * drops the marker and fits the layout; Update then sways the marker, pulses the glow, refits
 * everything and copies the loading progress into the bar.
 */
#include "games/detective/menus/ScreenLoading.h"

#include "frameworks/stagekit/glue/GameManager.h"
#include "games/detective/mystery/MysteryManager.h"

namespace NivraOstrell {
namespace {

// Marker positions on the map, in its unscaled units. The boutique and the waterfront share one,
// and a place not listed gets a default Vec2.
engine::Vec2 MarkerOf(MYSTERY_WORLDS place) {
    using enum MYSTERY_WORLDS;
    switch (place) {
        case BIKESHOP: return {-210, -17};
        case BOUTIQUE:
        case WATERFRONT: return {-120, -31};
        case CLOCK_TOWER: return {93, 118};
        case MARKET: return {-336, -16};
        case PARK_1: return {-160, 158};
        case PARK_2: return {320, -220};
        default: return {};
    }
}

}  // namespace

void ScreenLoading::Describe(engine::Type<ScreenLoading>& type) {
    type.Base<ScreenBase>().Field("holder", &ScreenLoading::holder);
}

void ScreenLoading::Init() {
    ScreenBase::Init();
    footer = TweenAt(*holder, "footer");
    bar = TweenAt(*footer, "loading_bar");
    map = TweenAt(*holder, "map_container/map");
    character = TweenAt(*map, "character");
    glow = TweenAt(*map, "glow");
    // The map's unscaled width, which FitToHolder divides by, so it must be set before the first
    // fit.
    baseWidth = map->rect().size().x;
    bar->SetScaleX(0);
    DropMarker();
    FitToHolder();
}

void ScreenLoading::DropMarker() {
    for (const auto& piece : {character, glow}) {
        piece->rect().SetAnchoredPosition(MarkerOf(Mystery().currentStage()));
        piece->SetAlpha(0);
    }
    character->SetScale(0.5f);
    tweener.Tween({character, 1, Ease::BounceOut, 0.5f}, {{"scale", 1.75f}, {"alpha", 1}});
    tweener.Tween({glow, 0.5f, Ease::Out, 0.25f}, {{"alpha", 1}});
}

void ScreenLoading::Update(float dt) {
    ScreenBase::Update(dt);
    AdvancePhase(phase, 3 * dt);
    Spin(*glow, 30 * dt);
    // The sine keeps the scale between 0.1 and 0.3.
    glow->SetScale(0.2f + 0.1f * std::sin(phase));
    character->SetRotationZ(5 * std::sin(phase));
    FitToHolder();
    bar->SetScaleX(StageKit::GameManager::Instance().GetLoadingProgress());
}

void ScreenLoading::FitToHolder() {
    // A holder of 500 and a map of 1000 give the map a scale of 0.5 and the footer 0.45.
    const float scale = holder->size().x / baseWidth;
    map->SetScale(scale);
    footer->SetScale(scale * 0.9f);
}

}  // namespace NivraOstrell
