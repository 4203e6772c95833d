#pragma once

#include <array>

#include "platform/core/Type.h"

namespace VYK {

/// Where a window sorts: one of four groups, or a value of its own.
struct Layer {
    enum class Group { Background = 0, Menu = 1, Popup = 2, Loading = 3, Custom = 4 };
    static constexpr std::array<int, 4> m_BaseGroupValues{5, 35, 65, 95};

    static void Describe(engine::Type<Layer>& type);

    int Value() const { return m_Group == Group::Custom ? m_Value : m_BaseGroupValues.at(static_cast<int>(m_Group)); }

    int m_Value = 0;
    Group m_Group = Group::Menu;
};

}  // namespace VYK
