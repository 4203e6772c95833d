#pragma once

#include <string>

#include "platform/core/Type.h"

namespace VYK {

/// A record that the save store keeps in a file of its own. A record class has a `Describe` that names `BaseSave` as
/// its base and lists what is stored, and is declared to the store with `SaveGame::DeclareRecord`.
class BaseSave {
public:
    static void Describe(engine::Type<BaseSave>& type);

    virtual ~BaseSave() = default;

    /// Puts a fresh record in its first state.
    virtual void Reset() {}
    /// Brings a record just read up to date, as when the game has gained content since it was written.
    virtual void Update() {}
    /// What a record just read holds beyond what the game's data allows (more levels than the game has, say), or
    /// nothing. Such a file is damaged: taken as it stands it would cost what it claims, not what the game holds.
    virtual std::string Beyond() const { return {}; }
    /// Writes it through the store.
    void Save();

    std::string m_Name;  ///< Optional: the store hands records out by it.
};

}  // namespace VYK
