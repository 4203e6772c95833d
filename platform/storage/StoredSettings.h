#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlast the run, by key. All games share one store, "settings.json" in the data folder.
///
///     if (score > StoredSettings::GetInt("HighScore")) StoredSettings::SetInt("HighScore", score);
///
/// A key holds one kind of value; reading it as another kind gives the fallback. Changes reach the disk by themselves
/// within a second, and when a game ends.
struct StoredSettings {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    /// Moves a value that cannot be used (unreadable, say, or of another data version) to "KEY.damaged", numbered
    /// when that is taken, so that writing a fresh one loses nothing. It logs a warning that says `why`, and returns
    /// the new key; an empty one when there is no such key.
    static std::string SetAside(std::string_view key, std::string_view why);
    static void Delete(std::string_view key);
    static void DeleteAll();
    /// Deletes the keys that begin with `prefix`: what one game stored, leaving the other games' keys alone.
    static void DeleteWithPrefix(std::string_view prefix);

    /// Writes the changes now; free when there are none. On failure it logs why, keeps them, and returns false.
    static bool Flush();
};

}  // namespace engine
