#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace Vexlo {

/// A horizontal carousel on a scroll view: tiles half a screen apart, one of them centred. It reports the centred
/// tile to `indexChangedDelegate` by the message "IndexChanged" (1-based), and taps on tiles to `OnItemClick`.
class CarouselView final : public engine::Component {
public:
    static void Describe(engine::Type<CarouselView>& type);

    /// Ignored while the content moves; an index outside the tiles is an error.
    void SelectIndex(int index, bool animate);
    void Next();
    void Previous();
    int GetCurrentItem() const { return selectedIndex; }
    void AddOnItemSelectedListener(engine::Callback<int> listener) { OnItemClick.Add(std::move(listener)); }
    void JumpToPosition(engine::Transform& item, engine::Vec2 destination);
    int TileCount() const;
    float Spacing() const { return viewWidth * 0.5f; }

    engine::Ref<engine::Canvas> parentCanvas;
    float maxScale = 1;
    float minScale = 0;
    float axisSlideDuration = 0.3f;
    engine::Ref<engine::SceneObject> indexChangedDelegate;
    int selectedIndex = -1;
    engine::Ref<engine::SceneObject> selectedItem;
    engine::Event<int> OnItemClick;
    bool overrideItemPositions = false;
    /// With `overrideItemPositions`, each tile's rectangle also takes the width that turns the carousel to the next
    /// tile and back to the last as near half way between them as the window's fixed extra on the right allows, on
    /// any screen. The tile's pictures, its children, keep their own sizes.
    bool fitTileWidths = false;

private:
    friend class CarouselItem;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
    void ScrollChanged(engine::Vec2 position);
    /// A short move of the content to the centred tile.
    void SnapToSelected();
    bool RestsBetweenTiles() const;
    /// Lets every tile claim the selection where it stands now.
    void ClaimTheMiddle();
    void Move();
    void SetPosition();
    engine::Routine Tween(engine::Ref<engine::Transform> item, float x, float y, float duration);
    void snappingOff() { isSnapping = false; }
    void ReportIndex();
    void ReadViewWidth();
    void FitTileWidth(engine::RectTransform& tile) const;
    engine::Ref<engine::Transform> Tile(int index) const;

    engine::Ref<engine::RectTransform> contentT;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::ScrollView> scrollT;
    bool isPressed = false;
    bool isSnapping = false;
    engine::RoutineHandle snapper;
    float viewWidth = 0;
    bool scrolling = false;
};

/// A tile of a carousel: it grows towards the centre, and claims the selection as it passes it.
class CarouselItem final : public engine::Component {
public:
    static void Describe(engine::Type<CarouselItem>& type);
    void UpdateScale();

    float selectionMargin = 50;

private:
    void OnStart() override;
    void OnGui() override { UpdateScale(); }
    void Tapped();

    engine::Ref<CarouselView> carouselView;
    float maxScale = 1, minScale = 0, rightLimit = 0, scaleDiff = 0, scaleRatio = 0;
};

enum class Orientation { Horizontal, Vertical };

/// Reports turns of the screen between upright and sideways.
class DeviceOrientation final : public engine::Component {
public:
    static void Describe(engine::Type<DeviceOrientation>& type);
    void AddOnOrienationChange(engine::Callback<Orientation> listener) { OnOrientationChange.Add(std::move(listener)); }

    Orientation orientation = Orientation::Vertical;
    engine::Event<Orientation> OnOrientationChange;

private:
    void OnUpdate() override;
};

}  // namespace Vexlo
