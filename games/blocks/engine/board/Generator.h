#pragma once

#include <vector>
#include "games/blocks/engine/board/Kinds.h"
#include "platform/core/Random.h"

namespace BlockBoard {

/// Draws the types of new pieces. It avoids the recent ones, and after each draw it feeds the type that has been
/// missing longest back into its pool.
class Generator {
public:
    using Types = std::vector<TetrominoType>;

    explicit Generator(std::uint64_t seed = 0) : m_random(seed) {}

    void AddPool(TetrominoType type, int count) { m_pool.insert(m_pool.end(), count, type); }
    void SetHistory(const Types& types) { m_history.insert(m_history.end(), types.begin(), types.end()); }
    /// The oldest entry makes way.
    void AddHistory(TetrominoType type);

    /// The pool must not be empty.
    TetrominoType Get();
    /// Gives up, with an excluded type, after 20 draws.
    TetrominoType GetExcept(const Types& excluded);

    const Types& pool() const { return m_pool; }
    const Types& history() const { return m_history; }

private:
    static constexpr int m_rerolls = 20;

    engine::RandomStream m_random;
    Types m_pool;
    Types m_history;  ///< Oldest first.
    Types m_order;    ///< Every type drawn so far, the one missing longest first.
};

}  // namespace BlockBoard
