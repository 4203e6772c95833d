#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Dj {

/// A named page of slides that teaches a control. Each slide carries an `HTPAdvanceButton` below it.
struct HowToPlaySequence {
    static void Describe(engine::Type<HowToPlaySequence>& type);

    std::string m_name;
    std::vector<engine::Ref<engine::SceneObject>> m_slides;  ///< Inactive slides, copied when the page is shown.
};

/// The button of a slide that uncovers the next one.
class HTPAdvanceButton final : public engine::Component {
public:
    static void Describe(engine::Type<HTPAdvanceButton>& type);

    void SetAdvanceHandler(std::function<void()> handler) { m_advanceHandler = std::move(handler); }
    void Advance();

private:
    std::function<void()> m_advanceHandler;
};

/// The how-to-play overlay: one page at a time, its first slide on top; the advance on the last slide closes it.
class HTPPanel final : public engine::Component {
public:
    static void Describe(engine::Type<HTPPanel>& type);

    /// Nothing is shown, and false, for a page name that the list does not hold.
    bool TriggerHTP(const std::string& pageName);
    void TriggerHTP(const HowToPlaySequence& sequence);
    void Advance();
    const HowToPlaySequence* GetHTPSequence(const std::string& name) const;

    std::vector<HowToPlaySequence> m_htpList;

private:
    std::vector<engine::Ref<engine::SceneObject>> m_slides;
};

/// One page of the access panel.
class HTPAccessButton final : public engine::Component {
public:
    static void Describe(engine::Type<HTPAccessButton>& type);

    void Initialize(const HowToPlaySequence& sequence, std::function<void(const HowToPlaySequence&)> selected);
    void OnClick();

private:
    HowToPlaySequence m_htp;
    std::function<void(const HowToPlaySequence&)> m_selectHTP;
};

/// Lists the pages already seen, from the pause menu, and shows the one chosen.
class HTPAccessPanel final : public engine::Component {
public:
    static void Describe(engine::Type<HTPAccessPanel>& type);

    void Initialize(const std::vector<HowToPlaySequence>& list);
    void OnSelectHTP(const HowToPlaySequence& sequence);

    engine::Ref<engine::SceneObject> m_buttonPrefab;  ///< Inactive, carrying an `HTPAccessButton`.
    engine::Ref<engine::SceneObject> m_buttonParent;
    engine::Ref<HTPPanel> m_htpPanel;
};

}  // namespace Dj
