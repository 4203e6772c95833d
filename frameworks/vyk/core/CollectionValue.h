#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/PerLaunch.h"

namespace VYK {

/// A typed name: of a window, a scene, a sound or a sound bank. Values compare by name, and "none", a missing value
/// and the text "none" are all equal.
class CollectionValue {
public:
    static constexpr std::string_view NULL_VALUE = "none";

    explicit CollectionValue(std::string name) : m_Value(std::move(name)) {}
    virtual ~CollectionValue() = default;

    const std::string& Name() const { return m_Value; }
    const std::string& Value() const { return m_Value; }
    std::string ToString() const { return m_Value; }
    bool IsNone() const { return m_Value == NULL_VALUE; }

    friend bool operator==(const CollectionValue& a, const CollectionValue& b) { return Same(&a, b.m_Value); }
    friend bool operator==(const CollectionValue& a, std::string_view b) { return Same(&a, b); }
    /// Equality in which either side may be missing.
    static bool Equal(const CollectionValue* a, const CollectionValue* b) {
        return Same(a, b ? b->m_Value : NULL_VALUE);
    }
    static bool Equal(const CollectionValue* a, std::string_view b) { return Same(a, b); }

private:
    static std::string_view Normal(std::string_view name) { return name == NULL_VALUE ? std::string_view() : name; }
    static bool Same(const CollectionValue* a, std::string_view b) {
        return Normal(a ? std::string_view(a->m_Value) : NULL_VALUE) == Normal(b);
    }

    std::string m_Value;
};

/// The names of one kind of value that are known this launch, by name. A game's table derives from it, declares its
/// values as constants beginning with `none`, and registers them when it is made; a second table of the kind adds
/// only the names that are new.
///
///     struct Windows : VYK::CollectionEnum<VYK::WindowValue> {
///         static inline const VYK::WindowValue none{"none"}, HudWindow{"HudWindow"};
///         Windows() { Register({&none, &HudWindow}); }
///     };
template <class T>
class CollectionEnum {
public:
    /// Absent for an unknown name.
    static const T* GetValue(std::string_view name) {
        const auto found = References().find(name);
        return found == References().end() ? nullptr : found->second;
    }
    static std::vector<const T*> GetAllValues() {
        std::vector<const T*> all;
        for (const auto& [name, value] : References()) all.push_back(value);
        return all;
    }

protected:
    /// The values must outlast the launch: constants of the table class.
    static void Register(std::initializer_list<const T*> values) {
        for (const T* value : values) {
            if (!References().contains(value->Name())) References()[value->Name()] = value;
        }
    }

private:
    static engine::OrderedMap<std::string, const T*>& References() { return *m_ValueReferences; }
    static inline engine::PerLaunch<engine::OrderedMap<std::string, const T*>> m_ValueReferences;
};

}  // namespace VYK
