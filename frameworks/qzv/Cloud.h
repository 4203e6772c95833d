#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"

namespace QZV {

/// A game's running state, by key, in memory and for one launch. Each type has its own keys, and an absent key reads
/// as zero, false or empty. Every write returns the value written, and is reported even if it changes nothing.
/// A text key can also hold no text at all, written as a null text: it then reads as none, and not as empty.
///
///     Cloud::Modify("int_score", 5);
struct Cloud {
    static float GetFloat(std::string_view key);
    static int GetInt(std::string_view key);
    static bool GetBool(std::string_view key);
    static std::optional<std::string> GetString(std::string_view key);
    static engine::Ref<engine::Object> GetObject(std::string_view key);
    /// Absent if the object is not a `T`.
    template <class T>
    static engine::Ref<T> GetObject(std::string_view key) {
        return GetObject(key).As<T>();
    }

    static float Set(std::string_view key, float value);
    static int Set(std::string_view key, int value);
    static bool Set(std::string_view key, bool value);
    /// Returns what the key holds once the hook has run.
    static std::optional<std::string> Set(std::string_view key, std::string_view value);
    /// A null text is kept as no text.
    static std::optional<std::string> Set(std::string_view key, const char* value);
    /// The store does not keep the object alive.
    static engine::Ref<engine::Object> SetObject(std::string_view key, engine::Ref<engine::Object> value);

    static float Modify(std::string_view key, float amount);
    static int Modify(std::string_view key, int amount);
    static bool Toggle(std::string_view key);

    /// The hook gets the key after each write, for the rest of the launch.
    static void SetMutationHook(engine::Callback<std::string> hook);
};

}  // namespace QZV
