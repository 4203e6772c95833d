#pragma once

#include <vector>

#include "games/hiddenobject/screens/TravelScreen.h"

namespace engine {
class PointerEvent;
}

namespace Pavo {
class DisplayObject;
class Interpolate;
class SAnimation;
}  // namespace Pavo

namespace TrvHidden {

class GuiChecklist;

/// One object of a country's journal and how often it was found; never found, it is a black silhouette.
class GuiContentItems final : public Pavo::SScreen {
public:
    GuiContentItems(std::string clipId, int count);
    int count() const { return m_count; }

private:
    void OnCreate() override;

    std::string m_nameItem;
    int m_count;
};

/// One of a country's six characters, or a locked picture while it has not been found.
class GuiContentCharacters final : public Pavo::SScreen {
public:
    GuiContentCharacters(int frame, int count);

private:
    void OnCreate() override;

    int m_frame;
    int m_count;
};

/// The panel that slides up to count the hidden stars of the whole game, stays 2 s and slides back.
class GuiContentHidden final : public Pavo::SScreen {
public:
    static constexpr float kStayMs = 2000;

    explicit GuiContentHidden(int count);

    void OnUpdateCountHidden(int count);
    void OnAppearHidden();
    void OnDisappearHidden();
    void OnCompletedData();
    void Update(float dt) override;
    void Free() override;

    int count;

private:
    void OnCreate() override;
    void ShowPanel(bool shown);
    void OnMove(Pavo::Interpolate& tween);
    void OnGone(Pavo::Interpolate& tween);

    bool m_isActive = false;
    float m_posInit = 0;
    float m_time = 0;
    engine::Owned<Pavo::Interpolate> m_tween;
};

/// A page of the journal: the grid of objects, which a finger scrolls sideways, or the six characters.
class GuiContentChecklist final : public TravelScreen {
public:
    static constexpr int MAX_CHARACTERS = 6;
    static constexpr float LINE_LIMIT_X = 223;
    static constexpr float SPEED_DISPLACE = 0.1f;
    static constexpr float kItemSize = 130;
    static constexpr float kMaskScaleX = 10;
    static constexpr float kItemsViewScroll = 5;
    static constexpr float kLimitButtonMaxX = 620;

    GuiContentChecklist(int idList, GuiChecklist& owner, int country);
    ~GuiContentChecklist() override;

    /// Columns of the objects page: two objects to a column.
    static int Columns(int journalLength);
    /// How far the content scrolls for that many columns: from this to 0.
    static float ScrollMin(int columns);

    void OnValidationHiddenTobbin();
    void OnPressLine(float pointerX);
    void OnPressScroll(float pointerX);
    void OnPressBG(float pointerX);
    void OnRelease();
    void OnMouseMove(engine::Vec2 position) override;
    void Free() override;

    /// Where the grid has scrolled to, in the mask's units: ten of the grid's own to one (`kMaskScaleX`), so that
    /// the scroll's range of a tenth of the hidden columns' width carries the last column into the window, and a
    /// finger dragging the grid at a tenth of its speed (`SPEED_DISPLACE`) takes the grid along under it.
    float contentX() const;
    float handleX() const;
    int idList() const { return m_idList; }
    const std::vector<engine::Owned<GuiContentItems>>& items() const { return m_itemsList; }

private:
    void OnCreate() override;
    /// Every press counts: the journal around the page guards for it.
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    void BuildObjects();
    void BuildCharacters();
    void BindPointer(std::string_view control, void (GuiContentChecklist::*press)(float), bool withRelease);
    void SetContentX(float x);
    void SetHandleX(float x);
    float PointerX(engine::Vec2 screen) const;

    engine::Ref<GuiChecklist> m_check;
    std::vector<engine::Owned<GuiContentItems>> m_itemsList;
    std::vector<engine::Owned<GuiContentCharacters>> m_characterList;
    engine::Ref<Pavo::DisplayObject> m_tobbin;
    engine::Owned<Pavo::SAnimation> m_mask;
    int m_country;
    int m_idList;
    bool m_drag = false;
    bool m_dragButton = false;
    float m_lastMoveX = 0;
    float m_initScrollDragX = 0;
    float m_initButtonDragX = 0;
    float m_limitScrollMinX = 0;
    float m_limitScrollMaxX = 0;
};

/// The journal of one country, opened from the map: its objects, its characters, and the hidden star 52.
class GuiChecklist final : public TravelScreen {
public:
    GuiChecklist(std::string clipId, int country) : TravelScreen(std::move(clipId)), m_country(country) {}

    void OnCreateContent(int idList);
    void OnDestroyContent();
    void OnValidationHiddenObject();
    void OnUpdateCount() override;
    void OnMouseMove(engine::Vec2 position) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

    engine::Ref<GuiContentChecklist> content() const { return m_content.ref(); }
    engine::Ref<GuiContentHidden> hidden() const { return m_hidden.ref(); }

    int waitToCreate = 0;  ///< The page to build at the next update.

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    bool TakesPress(const std::string& /*controlName*/) const override { return m_activeHidden && !m_popup; }
    void OnPressBackground(const engine::PointerEvent&);
    void OnCreateFxHidden();
    void SetTextReplaceTitle(std::string_view control, std::string_view textId, std::string_view token);

    int m_country;
    bool m_activeHidden = false;
    engine::Owned<GuiContentHidden> m_hidden;
    engine::Owned<GuiContentChecklist> m_content;
};

}  // namespace TrvHidden
