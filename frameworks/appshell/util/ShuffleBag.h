#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "container/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace Quillstep {

/// How a bag draws across its passes.
enum class DrawRule {
    Full,   ///< A one-item bag never shuffles, and a pass never begins with the item that ended the last one.
    Plain,  ///< Shuffle at the end of each pass, and nothing more.
};

/// Hands out its items in random order, each once per pass, from the engine's shared generator.
///
///     ShuffleBag<std::string> names({"Bo", "Kit", "Zed"});
///     std::string next = names.GetNext();
///
/// A new bag shuffles before its first draw. `GetNext` needs at least one item. A bag of an enumeration writes its
/// items by name in `ToString`, through a `NameOf(T)` found beside the enumeration.
template <class T>
class ShuffleBag {
public:
    ShuffleBag() = default;
    explicit ShuffleBag(std::vector<T> items, DrawRule rule = DrawRule::Full) : m_rule(rule) {
        SetData(std::move(items));
    }

    /// Every value given, in ascending order of the values taken as unsigned numbers.
    static ShuffleBag CreateFromEnumType(std::span<const T> values)
        requires std::is_enum_v<T>
    {
        std::vector<T> items(values.begin(), values.end());
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::sort(items.begin(), items.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
        return ShuffleBag(std::move(items));
    }
    /// minInclusive to maxInclusive, empty when they are reversed, drawn by the plain rule.
    static ShuffleBag CreateFromRangeInclusive(int minInclusive, int maxInclusive)
        requires std::is_same_v<T, int>
    {
        std::vector<int> items;
        for (int value = minInclusive; value <= maxInclusive; ++value) items.push_back(value);
        return ShuffleBag(std::move(items), DrawRule::Plain);
    }

    static void Shuffle(std::vector<T>& items) { engine::Random::Shuffle(items); }

    void SetData(std::vector<T> items) {
        m_arr = std::move(items);
        m_index = static_cast<int>(m_arr.size());
    }
    std::vector<T>& Array() { return m_arr; }

    T GetNext() {
        const int count = static_cast<int>(m_arr.size());
        if (count == 0) throw std::out_of_range("a shuffle bag without items");
        if (m_rule == DrawRule::Full && count < 2) return m_arr.at(0);
        if (m_index >= count) StartPass();
        return m_arr.at(m_index++);
    }

    /// The position, then each item, each followed by ";": "2;A;B;C;".
    std::string ToString() const {
        std::string text = std::to_string(m_index) + ";";
        for (const T& item : m_arr) text += TextOf(item) + ";";
        return text;
    }

    /// Restores what `ToString` wrote. A part that is no item is logged and skipped.
    void FromString(const std::string& text) {
        std::vector<std::string> parts = Split(text);
        m_index = ParseIndex(parts.front());
        m_arr.clear();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string& part = parts[i];
            if (std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isspace(c); })) continue;
            if (std::optional<T> item = ItemOf(part)) {
                m_arr.push_back(std::move(*item));
            } else {
                Debug::LogError("Cannot read \"" + engine::Strings::Excerpt(part) + "\" as an item of a shuffle bag");
            }
        }
    }

private:
    void StartPass() {
        const bool avoidRepeat = m_rule == DrawRule::Full;
        const T last = m_arr.back();
        Shuffle(m_arr);
        m_index = 0;
        if (avoidRepeat && m_arr.front() == last) std::swap(m_arr[0], m_arr[1]);
    }

    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> parts(1);
        for (const char c : text) {
            if (c == ';') {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
        return parts;
    }

    static int ParseIndex(const std::string& text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : 0;
    }

    static std::string TextOf(const T& item) {
        if constexpr (std::is_same_v<T, std::string>) {
            return item;
        } else if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", item);
        } else if constexpr (std::is_enum_v<T>) {
            return std::string(NameOf(item));
        } else {
            return fmt::format("{}", item);
        }
    }

    static std::optional<T> ItemOf(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "True" || text == "true") return true;
            if (text == "False" || text == "false") return false;
            return std::nullopt;
        } else if constexpr (std::is_arithmetic_v<T>) {
            T value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        } else {
            return std::nullopt;  // Enumerations and vectors have no text form to read back.
        }
    }

    std::vector<T> m_arr;
    int m_index = 0;
    DrawRule m_rule = DrawRule::Full;
};

}  // namespace Quillstep
