#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Pavo {
class GuiEffect;
}

namespace TrvHidden {

class HiddenGame;

/// The first level's lesson, page by page: tap the hidden star, drag the street, pinch it, slide the strip, press a
/// cell for a hint. Each page waits for its gesture; the last one starts the level and marks the tutorial as seen.
class GameTutorial final : public engine::Object {
public:
    static constexpr int ST_SHOW_HIDDEN_TOBBIN = 1;
    static constexpr int ST_DRAG_SCREEN = 2;
    static constexpr int ST_PINCH_ZOOM = 3;
    static constexpr int ST_SCROLL_ITEMS = 4;
    static constexpr int ST_TAP_ITEM = 5;
    static constexpr int ST_COMPLETE = 6;
    static constexpr const char* kSymbol = "frqh21";  ///< The star that the first page asks for.

    explicit GameTutorial(HiddenGame& game);
    ~GameTutorial() override;

    void Init();
    void OnTapHiddenTobbin();
    void OnEndDragMove();
    void OnEndPinchZoom();
    void OnEndScrollItemsBar();
    void OnEndTapItems();
    void OnResumeHintPanel();
    void Update(float) {}
    void Free();

    int state() const { return m_state; }
    engine::Ref<Pavo::GuiEffect> page() const;

private:
    void OnCreatePage(int page);
    void OnCloseGuiEffect(Pavo::GuiEffect& effect);
    void ResumePageIn(int state);
    static void PlayVoice(int line);

    engine::Ref<Pavo::GuiEffect> m_guiEffect;
    engine::Ref<HiddenGame> m_game;
    int m_state = 0;
};

}  // namespace TrvHidden
