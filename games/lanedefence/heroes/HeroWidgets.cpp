/*
 * Keeps the hero screens' widgets in step with the heroes they show. A portrait row takes its team
 * from components found on a container object, once on creation, again on reveal and whenever the
 * team's update event fires. In the icon list, choosing an icon calls back into the list, which
 * turns the other icons off and passes the hero to the info card; the card then redraws its skill
 * page. The label at the end works apart from these and follows the hero change event of
 * `CharacterActor`.
 */
#include "games/lanedefence/heroes/HeroWidgets.h"

#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "games/lanedefence/skills/SkillData.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Wobbletons {
namespace {

// Levels count from 0, so 2 means three levels: 0, 1 and 2. A level below 0 means that the skill
// is still locked.
constexpr int kMaxSkillLevel = 2;

// Finds the first component on the holder that also implements `Interface`. The interfaces asked
// for here are not components themselves, so each component is tried with a `dynamic_cast` across
// to the interface. Gives null for no holder or no match, and callers test for that.
template <class Interface>
Interface* Carried(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return nullptr;
    for (const engine::Ref<engine::Component>& found : holder->GetComponents<engine::Component>())
        if (auto* carried = found ? dynamic_cast<Interface*>(found.Get()) : nullptr) return carried;
    return nullptr;
}

// A level outside the skill's table needs 0 progress. With two entries in the table, level 1 reads
// the second and level 2 gives 0.
int RequirementOf(const SkillData& skill, int level) {
    return level >= 0 && level < static_cast<int>(skill._valuesPerLevel.size())
               ? skill._valuesPerLevel[level]._progressRequirement
               : 0;
}

}  // namespace

void UICharacterLoadout::Describe(engine::Type<UICharacterLoadout>& type) {
    type.Field("_characterListContainer", &UICharacterLoadout::_characterListContainer)
        .Field("_characterPortraitTemplate", &UICharacterLoadout::_characterPortraitTemplate)
        .Method("Reveal", &UICharacterLoadout::Reveal);
}

// Asks only for the team itself. An object that holds a team but sends no updates passes too; its
// row is then filled on creation and on `Reveal` alone.
bool UICharacterLoadout::CheckCharacterList(const engine::Ref<engine::SceneObject>& container) {
    return !container || Carried<ICharacterListContainer>(container);
}

// The two interfaces are looked up separately, since an object may offer only one. With no team to
// read yet, the row stays unbuilt until the first update brings one.
void UICharacterLoadout::OnCreate() {
    if (ICharacterListContainer* container = Carried<ICharacterListContainer>(_characterListContainer))
        InitializeLoadout(container->GetCharacterList());
    if (ICharacterListUpdateHandler* handler = Carried<ICharacterListUpdateHandler>(_characterListContainer))
        handler->AddCharacterListUpdateListener({this, &UICharacterLoadout::CharacterListUpdate});
}

// Looks the handler up again instead of keeping it, so the container must still be the object it
// was on creation, or the listener stays behind on the old one.
void UICharacterLoadout::OnDestroy() {
    if (ICharacterListUpdateHandler* handler = Carried<ICharacterListUpdateHandler>(_characterListContainer))
        handler->RemoveCharacterListUpdateListener({this, &UICharacterLoadout::CharacterListUpdate});
}

void UICharacterLoadout::Reveal() {
    if (ICharacterListContainer* container = Carried<ICharacterListContainer>(_characterListContainer))
        InitializeLoadout(container->GetCharacterList());
}

// The first team that is not empty fixes the row's length. After a row of three, a team of two
// changes the first two portraits and leaves the third as it was. An empty team changes nothing,
// so the row keeps its last heroes.
void UICharacterLoadout::InitializeLoadout(const CharacterTeam& characterList) {
    if (characterList.empty()) return;
    if (_isReady) {
        const std::size_t count = std::min(characterList.size(), _characterPortraitList.size());
        for (std::size_t index = 0; index < count; ++index) {
            const engine::Ref<UICharacterPortrait> portrait =
                _characterPortraitList[index] ? _characterPortraitList[index]->GetComponent<UICharacterPortrait>()
                                              : nullptr;
            if (portrait && characterList[index]) portrait->ChangeCharacter(characterList[index]);
        }
        return;
    }
    // Whatever already sits under the row goes before the portraits are made, so the template must
    // not be one of its children.
    for (const engine::Ref<engine::Transform>& child : transform().Children())
        if (child) engine::DestroyNow(child->object());
    _characterPortraitList.clear();
    // Leaves `_isReady` false, so a later call tries to build the row again.
    if (!_characterPortraitTemplate) return;
    for (const engine::Ref<CharacterData>& hero : characterList) {
        engine::SceneObject& made = engine::Clone(*_characterPortraitTemplate, transform());
        made.transform().SetLocalPosition({});
        made.transform().SetLocalScale(engine::Vec3::One);
        if (const engine::Ref<UICharacterPortrait> portrait = made.GetComponent<UICharacterPortrait>())
            portrait->ChangeCharacter(hero);
        // Added even when the clone has no portrait component, so that an index in this list stays
        // the hero's place in the team.
        _characterPortraitList.emplace_back(made);
    }
    _isReady = true;
}

void UICharacterInfo::Describe(engine::Type<UICharacterInfo>& type) {
    type.Field("_characterName", &UICharacterInfo::_characterName)
        .Field("_characterContainer", &UICharacterInfo::_characterContainer)
        .Field("_characterPortrait", &UICharacterInfo::_characterPortrait)
        .Field("_characterBackground", &UICharacterInfo::_characterBackground)
        .Field("_skillName", &UICharacterInfo::_skillName)
        .Field("_skillRequirements", &UICharacterInfo::_skillRequirements)
        .Field("_skillDescription", &UICharacterInfo::_skillDescription)
        .Field("_skillIcon", &UICharacterInfo::_skillIcon)
        .Field("_skillOn", &UICharacterInfo::_skillOn)
        .Field("_skillLevelIndicator", &UICharacterInfo::_skillLevelIndicator)
        .Field("_skillLevelIndicatorColor", &UICharacterInfo::_skillLevelIndicatorColor)
        .Method("SetCharacter", &UICharacterInfo::SetCharacter)
        .Method("SelectSkill", &UICharacterInfo::SelectSkill)
        .Method("SelectNextSkill", &UICharacterInfo::SelectNextSkill)
        .Method("SelectPreviousSkill", &UICharacterInfo::SelectPreviousSkill);
}

// The page stays as it was, so a card open on the special shows the next hero's special.
// `_character` is set before the redraw because the skill panel reads its colour and skills.
void UICharacterInfo::SetCharacter(engine::Ref<CharacterData> character) {
    if (!character) return;
    _character = character;
    Common::SetText(_characterName, character->_heroName);
    if (_characterContainer) _characterContainer->color = character->_characterColor;
    if (_characterPortrait) _characterPortrait->sprite = character->portrait;
    if (_characterBackground) _characterBackground->color = character->_characterColorBackground;
    Refresh();
}

void UICharacterInfo::SelectSkill(int index) {
    _activeIndex = index;
    Refresh();
}

// Stops at the last page instead of wrapping round, as the icon list does.
void UICharacterInfo::SelectNextSkill() {
    if (_activeIndex < kSpecialPage) SelectSkill(_activeIndex + 1);
}

void UICharacterInfo::SelectPreviousSkill() {
    if (_activeIndex > kAttackPage) SelectSkill(_activeIndex - 1);
}

void UICharacterInfo::Refresh() {
    if (_character && _activeIndex == kAttackPage) UpdateSkillUI(_character->_skillAttack);
    if (_character && _activeIndex == kSpecialPage) UpdateSkillUI(_character->_skillSpecial);
    UpdateSkillIndicator();
}

// Every marker goes off before the active one goes on, so no earlier page stays marked. An index
// without a marker leaves all of them off.
void UICharacterInfo::UpdateSkillIndicator() {
    for (const engine::Ref<engine::SceneObject>& marker : _skillOn)
        if (marker) marker->SetActive(false);
    if (_activeIndex >= 0 && _activeIndex < static_cast<int>(_skillOn.size()) && _skillOn[_activeIndex])
        _skillOn[_activeIndex]->SetActive(true);
}

// Clears the level marks first, then takes one of two paths. A locked skill shows the requirement
// of level 0 and its locked icon, with no mark lit. At level 1 the second mark lights in the
// hero's colour and the text gives the requirement of level 2; at level 2 it reads "Maxed!".
void UICharacterInfo::UpdateSkillUI(const engine::Ref<SkillData>& skill) {
    if (!skill) return;
    Common::SetText(_skillName, skill->_skillName);
    for (int level = 0; level <= kMaxSkillLevel && level < static_cast<int>(_skillLevelIndicator.size()); ++level)
        if (_skillLevelIndicator[level]) _skillLevelIndicator[level]->SetActive(false);
    const int level = skill->currentLevel();
    if (level < 0) {
        const std::string needed = std::to_string(RequirementOf(*skill, 0));
        Common::SetText(_skillRequirements, "Next Level: " + needed);
        Common::SetText(_skillDescription, "Clear Level " + needed + " to unlock");
        if (_skillIcon) _skillIcon->sprite = skill->_lockedIcon;
        return;
    }
    if (level < static_cast<int>(_skillLevelIndicator.size()) && _skillLevelIndicator[level])
        _skillLevelIndicator[level]->SetActive(true);
    if (level < static_cast<int>(_skillLevelIndicatorColor.size()) && _skillLevelIndicatorColor[level] && _character)
        _skillLevelIndicatorColor[level]->color = _character->_characterColor;
    Common::SetText(_skillDescription, skill->_skillDescription);
    Common::SetText(_skillRequirements, level < kMaxSkillLevel
                                            ? "Next Level: " + std::to_string(RequirementOf(*skill, level + 1))
                                            : "Maxed!");
    if (_skillIcon) _skillIcon->sprite = skill->_icon;
}

void UICharacterIconList::Describe(engine::Type<UICharacterIconList>& type) {
    type.Field("_characterInfo", &UICharacterIconList::_characterInfo)
        .Field("_iconList", &UICharacterIconList::_iconList)
        .Method("SelectNextCharacter", &UICharacterIconList::SelectNextCharacter)
        .Method("SelectPreviousCharacter", &UICharacterIconList::SelectPreviousCharacter);
}

// Every icon gets its callback before the first is selected, because that selection reaches the
// card and the other icons only through the callback.
void UICharacterIconList::OnCreate() {
    for (const engine::Ref<UICharacterIconSmall>& icon : _iconList)
        if (icon) icon->Initialize({this, &UICharacterIconList::OnCharacterIconSelected});
    if (!_iconList.empty() && _iconList.front()) _iconList.front()->Select();
}

// Turns off the icons of other heroes with `SetEnabled`, which does not call back, so a selection
// cannot loop. The chosen icon has already turned itself on in `Select`.
void UICharacterIconList::OnCharacterIconSelected(engine::Ref<CharacterData> character) {
    for (int index = 0; index < static_cast<int>(_iconList.size()); ++index) {
        const engine::Ref<UICharacterIconSmall>& icon = _iconList[index];
        if (!icon) continue;
        if (icon->character() != character) {
            icon->SetEnabled(false);
            continue;
        }
        if (_characterInfo) _characterInfo->SetCharacter(character);
        _activeIndex = index;
    }
}

void UICharacterIconList::SelectNextCharacter() {
    const int count = static_cast<int>(_iconList.size());
    if (count > 0) SelectAt((_activeIndex + 1) % count);
}

// Adding `count` before the remainder keeps it from going negative: with three icons, from 0 it is
// (0 + 3 - 1) % 3 = 2.
void UICharacterIconList::SelectPreviousCharacter() {
    const int count = static_cast<int>(_iconList.size());
    if (count > 0) SelectAt((_activeIndex + count - 1) % count);
}

// The index moves even onto an empty place, so that the next step carries on past it. Callers must
// pass an index within the list.
void UICharacterIconList::SelectAt(int index) {
    _activeIndex = index;
    if (_iconList[index]) _iconList[index]->Select();
}

void UICharacterIconSmall::Describe(engine::Type<UICharacterIconSmall>& type) {
    type.Field("_character", &UICharacterIconSmall::_character)
        .Field("_mainIcon", &UICharacterIconSmall::_mainIcon)
        .Field("EventSelect", &UICharacterIconSmall::EventSelect)
        .Method("Select", &UICharacterIconSmall::Select)
        .Method("OnCharacterIconSelected", &UICharacterIconSmall::OnCharacterIconSelected)
        .Method("OnEnableChange", &UICharacterIconSmall::OnEnableChange);
}

void UICharacterIconSmall::Initialize(engine::Callback<engine::Ref<CharacterData>> onSelectedCallback) {
    _onSelectedCallback = std::move(onSelectedCallback);
}

void UICharacterIconSmall::SetEnabled(bool value) {
    _isEnabled = value;
    OnEnableChange(value);
}

// Leaves `_isEnabled` alone; `SetEnabled` changes both together.
void UICharacterIconSmall::OnEnableChange(bool value) {
    if (_mainIcon) _mainIcon->SetEnabled(value);
}

// The icon turns on first, then the list hears of it, and `EventSelect` comes last, when the card
// and the other icons are already up to date.
void UICharacterIconSmall::Select() {
    SetEnabled(true);
    if (_onSelectedCallback) _onSelectedCallback(_character);
    EventSelect.Raise();
}

void UICharacter::Describe(engine::Type<UICharacter>& type) { type.Field("text", &UICharacter::text); }

void UICharacter::OnCreate() {
    if (!text) text = GetComponent<engine::Text>();
    CharacterActor::EventCharacterChange().Add(this, &UICharacter::OnCharacterChange);
}

// The event belongs to the class and not to one actor, so it can outlive this label; without the
// removal it would call a destroyed one.
void UICharacter::OnDestroy() { CharacterActor::EventCharacterChange().Remove(this, &UICharacter::OnCharacterChange); }

// A null hero is what tells that the game is over. Until the first change arrives, the label keeps
// the text it was made with.
void UICharacter::OnCharacterChange(CharacterData* character) {
    if (!text) return;
    text->text = character ? "Current Character: " + character->_heroName : "Game Over";
}

}  // namespace Wobbletons
