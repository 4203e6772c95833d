#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class CharacterData;

/// A team is whole at three heroes, and never holds more.
inline constexpr int kTeamSize = 3;

/// A team of heroes by place; a place may be empty.
using CharacterTeam = std::vector<engine::Ref<CharacterData>>;
using CharacterListHandler = engine::Callback<const CharacterTeam&>;
/// A scene event that tells of one hero.
using OrvantEventCharacterData = engine::Event<CharacterData&>;

/// Whatever stands for one hero, such as a portrait that a tap offers as the hero to change to.
class ICharacterData {
public:
    virtual ~ICharacterData() = default;
    virtual engine::Ref<CharacterData> characterData() const = 0;
    virtual void setCharacterData(engine::Ref<CharacterData> character) = 0;
};

/// Whatever holds a team that a widget may show.
class ICharacterListContainer {
public:
    virtual ~ICharacterListContainer() = default;
    virtual CharacterTeam GetCharacterList() const = 0;
};

/// Whatever tells of each change of its team.
class ICharacterListUpdateHandler {
public:
    virtual ~ICharacterListUpdateHandler() = default;
    virtual void AddCharacterListUpdateListener(CharacterListHandler listener) = 0;
    virtual void RemoveCharacterListUpdateListener(CharacterListHandler listener) = 0;
};

/// Whatever shows a team as it changes.
class ICharacterListUpdateListener {
public:
    virtual ~ICharacterListUpdateListener() = default;
    virtual void CharacterListUpdate(const CharacterTeam& characterList) = 0;
};

/// A team held on its own, which tells its listeners whenever it is set.
class CharacterLoadout final : public engine::Component,
                               public ICharacterListContainer,
                               public ICharacterListUpdateHandler {
public:
    static void Describe(engine::Type<CharacterLoadout>& type);

    CharacterTeam GetCharacterList() const override { return _characterLoadout; }
    CharacterTeam GetCharacterLoadout() const { return _characterLoadout; }
    void SetCharacterLoadout(const CharacterTeam& characterList);
    void AddCharacterListUpdateListener(CharacterListHandler listener) override;
    void RemoveCharacterListUpdateListener(CharacterListHandler listener) override;

    CharacterTeam _characterLoadout;
    engine::Event<const CharacterTeam&> EventCharacterUpdate;
};

/// Loads and stores the chosen team as the heroes' one-letter ids, in place order.
class CharacterLoadoutData final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterLoadoutData>& type);

    /// Declares the stored team to the checks over every sample.
    static void DeclareStoredTeam();
    void Initialize(const CharacterTeam& characterList) { _characterList = characterList; }
    /// The stored team's heroes in stored order; a letter that names no hero adds nothing. A team that the game cannot
    /// have stored (of more than `kTeamSize` places, or with a hero twice) is set aside, and the first team is read
    /// instead.
    CharacterTeam LoadTeam() const;
    /// Stores the ids of the team's heroes, skipping empty places, and writes the store at once.
    void SaveTeam(const CharacterTeam& team) const;
    /// Whether no team has been stored yet.
    bool isFirstTime() const;

    CharacterTeam _characterList;  ///< The heroes among which a stored team is looked up.

private:
    /// The heroes that the letters name, in their order.
    CharacterTeam TeamOf(std::string_view letters) const;
};

}  // namespace Wobbletons
