#pragma once

#include <vector>

#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "games/lanedefence/screens/ScreenController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Wobbletons {

class CharacterData;
class SkillData;

/// A row of portraits, one a hero of the team that its container holds, which follows each change of that team.
class UICharacterLoadout final : public engine::Component, public IRevealable, public ICharacterListUpdateListener {
public:
    static void Describe(engine::Type<UICharacterLoadout>& type);

    /// Builds the row the first time; later, hands each portrait the hero of its place.
    void InitializeLoadout(const CharacterTeam& characterList);
    void CharacterListUpdate(const CharacterTeam& characterList) override { InitializeLoadout(characterList); }
    void Hide() override {}
    void Reveal() override;
    /// Whether an object may be the container: none, or one that holds a team.
    static bool CheckCharacterList(const engine::Ref<engine::SceneObject>& container);

    engine::Ref<engine::SceneObject> _characterListContainer;
    engine::Ref<engine::SceneObject> _characterPortraitTemplate;  ///< Carries a `UICharacterPortrait`.

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool _isReady = false;
    std::vector<engine::Ref<engine::SceneObject>> _characterPortraitList;
};

/// A hero's info card: its name, colours and portrait, and a skill panel of two pages, the attack and the special.
class UICharacterInfo final : public engine::Component {
public:
    static constexpr int kAttackPage = 0;
    static constexpr int kSpecialPage = 1;

    static void Describe(engine::Type<UICharacterInfo>& type);

    void SetCharacter(engine::Ref<CharacterData> character);
    void SelectSkill(int index);
    void SelectNextSkill();
    void SelectPreviousSkill();
    void UpdateSkillUI(const engine::Ref<SkillData>& skill);
    void UpdateSkillIndicator();
    int activeIndex() const { return _activeIndex; }

    engine::Ref<engine::Text> _characterName;
    engine::Ref<engine::Image> _characterContainer;
    engine::Ref<engine::Image> _characterPortrait;
    engine::Ref<engine::Image> _characterBackground;
    engine::Ref<engine::Text> _skillName;
    engine::Ref<engine::Text> _skillRequirements;
    engine::Ref<engine::Text> _skillDescription;
    engine::Ref<engine::Image> _skillIcon;
    std::vector<engine::Ref<engine::SceneObject>> _skillOn;              ///< The pages' markers.
    std::vector<engine::Ref<engine::SceneObject>> _skillLevelIndicator;  ///< A mark a skill level.
    std::vector<engine::Ref<engine::Image>> _skillLevelIndicatorColor;   ///< Tinted in the hero's colour.

private:
    void Refresh();

    engine::Ref<CharacterData> _character;
    int _activeIndex = kAttackPage;
};

class UICharacterIconSmall;

/// A row of small hero icons, of which the one tapped picks the hero that the info card shows.
class UICharacterIconList final : public engine::Component {
public:
    static void Describe(engine::Type<UICharacterIconList>& type);

    void OnCharacterIconSelected(engine::Ref<CharacterData> character);
    void SelectNextCharacter();
    void SelectPreviousCharacter();
    int activeIndex() const { return _activeIndex; }

    engine::Ref<UICharacterInfo> _characterInfo;
    std::vector<engine::Ref<UICharacterIconSmall>> _iconList;

private:
    void OnCreate() override;
    void SelectAt(int index);

    int _activeIndex = 0;
};

/// One small hero icon; its main image shows while it is the one chosen.
class UICharacterIconSmall final : public engine::Component {
public:
    static void Describe(engine::Type<UICharacterIconSmall>& type);

    void Select();
    void OnCharacterIconSelected() { Select(); }
    void Initialize(engine::Callback<engine::Ref<CharacterData>> onSelectedCallback);
    void SetEnabled(bool value);
    /// Shows or hides the main image alone.
    void OnEnableChange(bool value);
    bool isEnabled() const { return _isEnabled; }
    const engine::Ref<CharacterData>& character() const { return _character; }

    engine::Ref<CharacterData> _character;
    engine::Ref<engine::Image> _mainIcon;
    engine::Event<> EventSelect;

private:
    bool _isEnabled = false;
    engine::Callback<engine::Ref<CharacterData>> _onSelectedCallback;
};

/// A label that names the hero in play, or tells that the game is over.
class UICharacter final : public engine::Component {
public:
    static void Describe(engine::Type<UICharacter>& type);

    void OnCharacterChange(CharacterData* character);

    engine::Ref<engine::Text> text;  ///< The label's own when unset.

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Wobbletons
