#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScrollView.h"

namespace VelmoraColoring {

class ColorButtonGroup;
class PaintingScene;

/// A number in one region of a colour-by-number page, hidden once the region is coloured.
class CBNElement final : public engine::Component {
public:
    static void Describe(engine::Type<CBNElement>& type);

    /// Reads the region under the number from the page's region map.
    void SetRegionColor(const engine::Texture& tex);
    /// "r,g,b#colour": hides the number when the region matches; the colour is not compared.
    void CheckElement(const std::string& regionAndColor);
    void RevertState(bool state);
    const std::string& GetColor() const { return color; }
    const std::string& GetRegion() const { return region; }
    bool DataLoaded() const { return dataLoaded; }

    bool visibleState = true;
    std::string region;
    std::string color;                        ///< The key of the number: the group key of the region table.
    engine::Ref<engine::Camera> paintCamera;  ///< Set: the number shows only while zoomed in.

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowNumber(bool shown);

    bool dataLoaded = false;
};

/// The numbers' visibility at one moment, by object name.
struct CBNElementState {
    void AddElementState(const std::string& key, bool state) { elementStates[key] = state; }
    engine::OrderedMap<std::string, bool> elementStates;
};

/// The numbers of an overlay, with an undo stack of their visibility.
class CBNElementStateManager final : public engine::Component {
public:
    static void Describe(engine::Type<CBNElementStateManager>& type);
    void AddState();
    void RevertElementStates();
    int UndoDepth() const { return static_cast<int>(undoStates.size()); }

    std::vector<engine::Ref<engine::SceneObject>> elementHolders;
    std::vector<engine::Ref<CBNElement>> elements;

private:
    void OnStart() override;
    std::vector<CBNElementState> undoStates;
};

/// The numbers that show only while the page is zoomed in.
class CBNZoomManager final : public engine::Component {
public:
    static void Describe(engine::Type<CBNZoomManager>& type);
    void SetHideableElementsCamera(engine::Ref<engine::Camera> paintCamera);

    std::vector<engine::Ref<CBNElement>> hideableElements;
};

/// Gathers the page's region table from the overlay: one group a number, keyed by the number's colour text.
class CBNDataGatherer final : public engine::Component {
public:
    static void Describe(engine::Type<CBNDataGatherer>& type);
    engine::Routine GatherData();

    std::string cbnData;
};

/// The strip of numbered colours on the painting screen.
class CBNScrollview final : public engine::Component {
public:
    static void Describe(engine::Type<CBNScrollview>& type);
    void SetScrollviewSize(int numColors);
    void EnableColorbyNumbers(const std::string& cbnColors);
    void DisableColorbyNumbers();

    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<engine::SceneObject>> cbnButtons;
    engine::Ref<engine::SceneObject> swipeIndicatorLeft;
    std::vector<engine::Ref<engine::SceneObject>> cbnSwatchNumbers;
    engine::Ref<engine::SceneObject> contentView;

private:
    void OnStart() override { CollectSwatches(); }
    /// Takes the strip's swatches and their number labels. The strip lies in the colour panel, which has not opened
    /// yet when the page's palette is chosen: the first palette change collects them.
    void CollectSwatches();

    bool collected = false;
};

/// A developer tool that colours every number with its own colour, one after another.
class CBNAutoColorTool final : public engine::Component {
public:
    static void Describe(engine::Type<CBNAutoColorTool>& type);

    bool runSetup = false;
    bool runTool = false;
    float paintDelay = 0.05f;
    engine::Ref<PaintingScene> painting;
    engine::Ref<CBNElementStateManager> numbers;
    engine::Ref<ColorButtonGroup> palette;

private:
    void OnUpdate() override;
    void AutoColor();
    engine::Routine PaintElement(float delay, engine::Ref<engine::Component> button, engine::Ref<CBNElement> element);
};

}  // namespace VelmoraColoring
