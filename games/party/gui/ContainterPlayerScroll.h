#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/gui/Glide.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Utils {
class Shake;
}

namespace QEL::Gui {

class ContainterPlayerScroll;
class GuiSelectCharacter;

/// What the selection knows of one character.
struct CharacterData {
    int price = 0;
    int order = 0;  ///< 1-based place in the game data's list.
    int idPlayer = 1;
    bool isLocked = false;
    int idSelected = -1;  ///< The slot that holds it, or -1.
    int currentPlayer = 1;
    int numOrder = 0;  ///< Its display order.
};

/// Where record `index` of the grid goes: its page (from 0), and its place in the content, two columns to a page,
/// `rows` rows, filled row by row. Content units, y down.
struct SlotPlace {
    int page;
    float x, y;
};
SlotPlace PlaceOfSlot(int index, int slotsPerPage, int rows);
/// The content's x for each page; the last one is the left end of the strip.
std::vector<float> PageLimits(int pages);

/// One character of the grid: its portrait in the chooser's colour, a lock while it is for sale, and the marker of
/// the player who holds it or looks at it. A tap picks it, or shows its price.
class ContentSlotPlayer final : public Pavo::SScreen {
public:
    static constexpr float kGlowMs = 1000;

    ContentSlotPlayer(GuiSelectCharacter& screen, ContainterPlayerScroll& grid, const CharacterData& data);

    /// Shows or hides this player's marker.
    void OnSelection(bool value);
    /// A locked character is looked at: marked, and its price shown.
    void OnReadyBuy();
    void OnSelectCharacter(int id);
    void OnUnlockCharacter();
    /// A purchase: the slot shakes, glows, and then tells the screen.
    void StartPurchaseShake();
    void OnDestroyShake();
    void Update(float dt) override;
    void Free() override;

    int idPlayer = 1;
    int price = 0;
    bool isLocked = false;
    int typeSlot = 1;  ///< The player choosing.
    bool isSelected = false;
    bool fill = false;  ///< The other player holds it: it keeps that player's marker and cannot be taken.

private:
    void OnCreate() override;
    void OnPress(engine::Vec2 at);
    void OnRelease(engine::Vec2 at);
    void ShowLock();
    void OnEndShake();

    CharacterData m_data;
    engine::Ref<GuiSelectCharacter> m_guiCharacter;
    engine::Ref<ContainterPlayerScroll> m_grid;
    std::unique_ptr<Utils::Shake> m_shake;
    engine::Ref<engine::SceneObject> m_goFx;
    float m_timeFx = 0;  ///< ms
    PressBounce m_tween;
    bool m_isOver = false;
    SwipeTest m_swipeTest;
};

/// The dot of one page under the grid, lit while its page shows. A press scrolls to its page.
class IconPageCharacter final : public Pavo::SScreen {
public:
    IconPageCharacter(ContainterPlayerScroll& grid, int page);
    void OnChangeState(bool on);
    void OnSelectPage();

    int idPage;

private:
    void OnCreate() override;

    engine::Ref<ContainterPlayerScroll> m_guiParent;
};

/// The characters of the selection screen, a slot each, on pages of two columns that slide sideways, with a dot for
/// each page. Records past the last page get no slot.
class ContainterPlayerScroll final : public Pavo::SScreen {
public:
    static constexpr int SIZE_SLOT = 170;
    /// One unit of the content's x is this many of the screen's.
    static constexpr float MASK_SCALE_X = 2.656f;

    ContainterPlayerScroll(GuiSelectCharacter& screen, std::vector<CharacterData> records, int rows, int slotsPerPage,
                           int pages);

    /// Moves the current player's marker to that character.
    void OnSelectCharacter(int id);
    /// The slot of a character, or none.
    engine::Ref<ContentSlotPlayer> OnSlotplayer(int id) const;
    void OnUnlockCharacter(int id);
    /// Lights the dot of `page` alone.
    void OnSelectIconPage(int page);
    /// A dot was pressed.
    void OnPressIconPage(int page);
    /// A swipe on a slot: the screen turns the page.
    void OnSwipe(bool towardsStart);

    /// Where the strip is, in the content's units.
    float ContentX() const;
    void SetContentX(float x);

    void Update(float dt) override;
    void Free() override;

    int maxPage;
    int currentPage = 1;
    std::vector<float> listLimits;
    std::vector<engine::Owned<ContentSlotPlayer>> listSlots;
    int m_limitScrollMinX = 0;
    int m_limitScrollMaxX = 0;

private:
    void OnCreate() override;
    void OnChargeData();

    std::vector<engine::Owned<IconPageCharacter>> m_listIcons;
    int m_maxSlots;
    int m_viewSlots;  ///< Rows.
    float m_maskScaleX = MASK_SCALE_X;
    engine::Ref<Pavo::SAnimation> m_canvasContent;
    engine::Owned<Pavo::SAnimation> m_mask;
    engine::Ref<GuiSelectCharacter> m_guiParent;
    std::vector<CharacterData> m_dataCharacters;
};

}  // namespace QEL::Gui
