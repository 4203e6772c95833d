/*
 * Draws piece types from a pool whose slots change with every draw. Get rerolls types found in the
 * recent history, then records the draw in the history and the order, which steer later draws.
 * GetExcept repeats whole draws on top of that.
 */
#include "games/blocks/engine/board/Generator.h"

#include <algorithm>
#include "container/Debug.h"

namespace BlockBoard {
namespace {

bool Has(const Generator::Types& types, TetrominoType type) { return std::ranges::count(types, type) > 0; }

std::string Listed(const Generator::Types& types) {
    std::string text;
    for (const TetrominoType type : types) text += fmt::format("{} ", static_cast<int>(type));
    return text;
}

}  // namespace

void Generator::AddHistory(TetrominoType type) {
    // Adding one and erasing one keeps the length that SetHistory gave; an empty history stays
    // empty.
    m_history.push_back(type);
    m_history.erase(m_history.begin());
}

TetrominoType Generator::Get() {
    const auto draw = [this] { return m_random.Range(0, static_cast<int>(m_pool.size())); };
    int index = draw();
    int rejected = 0;
    // At most 19 rejections: the twentieth draw is taken even if the history has it.
    while (Has(m_history, m_pool.at(index)) && rejected + 1 < m_rerolls) {
        if (!m_order.empty()) m_pool[index] = m_order.front();
        index = draw();
        ++rejected;
    }

    const TetrominoType type = m_pool[index];
    std::erase(m_order, type);
    m_order.push_back(type);
    m_pool[index] = m_order.front();
    Debug::LogWarning(fmt::format("<color=cyan>{}{{{}}} <color=magenta>[{}]</color> {}</color>", rejected,
                                  Listed(m_history), Listed(m_order), static_cast<int>(type)));
    AddHistory(type);
    return type;
}

TetrominoType Generator::GetExcept(const Types& excluded) {
    Debug::LogWarning("GetExcept");
    TetrominoType type = Get();
    // A rejected type has already entered the history and the order.
    for (int draws = 1; draws < m_rerolls && Has(excluded, type); ++draws) type = Get();
    return type;
}

}  // namespace BlockBoard
