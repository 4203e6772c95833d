#pragma once

#include <string>
#include <vector>

#include "games/portals/content/WorldData.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Portals {

class HelpNavigation;
class ItemToView;

/// One place on the Trophy Room's shelves, with its found and its locked look.
class Trophy final : public engine::Component {
public:
    static void Describe(engine::Type<Trophy>& type);

    engine::Ref<TrophyData> trophyData;
    engine::Ref<engine::SceneObject> onRef;
    engine::Ref<engine::SceneObject> offRef;
    std::string trophyName;                       ///< The collectible's name, which the save record knows it by.
    engine::Ref<engine::SceneObject> itemViewGO;  ///< What the viewer shows when the trophy is picked.

private:
    void OnCreate() override;
};

/// Sets the shelves from the save record each time the room opens: found trophies in their found look, new ones
/// marked once and announced by the banner.
class TrophyController final : public engine::Component {
public:
    static void Describe(engine::Type<TrophyController>& type);

    void PlayStartBannerSound();
    void HideNewItemMsgBanner();

    std::vector<engine::Ref<Trophy>> trophies;
    std::vector<engine::Ref<ItemToView>> itemsToViewLst;
    int newUnlocks = 0;
    engine::Ref<engine::SceneObject> bannerGO;

private:
    void OnStart() override;
    void ShowBanner();
};

/// A picture frame that shows a world's completed rounds, and sparkles once when they have grown.
class PortraitController final : public engine::Component {
public:
    static void Describe(engine::Type<PortraitController>& type);

    std::string targetWorld;
    std::vector<engine::Ref<engine::Sprite>> portraitSprites;  ///< One a stage, from 0 to 3.
    engine::Ref<engine::SpriteRenderer> targetPictureFrameSpriteRenderer;
    engine::Ref<engine::SceneObject> sparkleGO;

private:
    void OnStart() override;
};

/// A picture frame that unlocks at one stage of a world's portrait.
class PortraitControllerSimple final : public engine::Component {
public:
    static void Describe(engine::Type<PortraitControllerSimple>& type);

    std::string targetWorld;
    int targetRound = 0;
    engine::Ref<engine::Sprite> unlockedSprite;
    engine::Ref<engine::SpriteRenderer> targetPictureFrameSpriteRenderer;
    engine::Ref<engine::SceneObject> sparkleGO;

private:
    void OnStart() override;
};

/// The page dots under the help pages.
class PaginationController final : public engine::Component {
public:
    static void Describe(engine::Type<PaginationController>& type);

    void UpdatePagination(int index);

    engine::Ref<engine::Sprite> activePaginationSpr;
    engine::Ref<engine::Sprite> nonActivePaginationSpr;
    engine::Ref<engine::SceneObject> paginationTemplateGO;
    engine::Ref<HelpNavigation> helpNavigation;
    std::vector<engine::Ref<engine::SceneObject>> paginations;

private:
    void OnCreate() override;
};

}  // namespace Portals
