#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/lanedefence/board/Board.h"

namespace Wobbletons {

/// What happens on a tile, as its effects hear it.
enum class TileEvent { Reserve, Enter, Leave };

/// Something laid on a tile that reacts to enemies reserving, entering and leaving it.
class TileEffect {
public:
    virtual ~TileEffect() = default;
    virtual void Apply(TileEvent event, Occupant who) = 0;
    /// A one-time effect goes once an event spends it; a permanent one never does.
    virtual bool SpentBy(TileEvent) const = 0;
};

/// A one-time effect that is spent by the first event of any kind.
class OneTimeEffect : public TileEffect {
public:
    bool SpentBy(TileEvent) const override { return true; }
};

/// Freezes the first enemy that lands on its tile. Enemies hopping on or away do not spend it.
class IceMine final : public TileEffect {
public:
    using Freeze = std::function<void(Occupant who, float seconds)>;
    IceMine(float seconds, Freeze freeze) : seconds(seconds), freeze(std::move(freeze)) {}

    void Apply(TileEvent event, Occupant who) override;
    bool SpentBy(TileEvent event) const override { return event == TileEvent::Enter; }

private:
    float seconds;
    Freeze freeze;
};

/// A tile's effects: the permanent ones hear every event first, then the one-time ones, which go once spent.
class TileEffects {
public:
    void Add(std::unique_ptr<TileEffect> effect);
    void Raise(TileEvent event, Occupant who);
    int count() const { return static_cast<int>(effects.size()); }

private:
    std::vector<std::shared_ptr<TileEffect>> effects;
};

}  // namespace Wobbletons
