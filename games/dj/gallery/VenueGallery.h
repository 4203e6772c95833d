#pragma once

#include <string>
#include <vector>

#include "games/dj/progress/Progression.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Dj {

/// One venue of the venue gallery: open once a Venue item of its name is unlocked, and new until it was entered.
class VenueButton final : public engine::Component {
public:
    static void Describe(engine::Type<VenueButton>& type);

    void Initialize(int venue, const std::vector<UnlockItem>& venueUnlocks);
    /// The game of the mode that the main menu chose, on this stage.
    void LoadVenue();

    std::string m_gameScene;
    std::vector<engine::Ref<engine::Sprite>> m_venueSprites;  ///< From venue 1 on.
    engine::Ref<engine::Image> m_buttonImage;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::SceneObject> m_new;

private:
    int m_venueIndex = 0;
};

/// The stages that an endless or freestyle game can be played on; the first stage is the levels' own and has no
/// button.
class VenueGallery final : public engine::Component {
public:
    static void Describe(engine::Type<VenueGallery>& type);

    engine::Ref<engine::SceneObject> m_venueButton;  ///< Inactive, carrying a `VenueButton`.
    engine::Ref<engine::SceneObject> m_venueParent;
    engine::Ref<StoryProgression> m_storyProgression;
    engine::Ref<Unlocks> m_unlocks;

private:
    void OnStart() override;
};

}  // namespace Dj
