#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"

/// The log that games and the container write to. A line goes to the on-screen console while that is on, to the
/// host's log hook, and to the engine's log.
///
///     Debug::Log("Level " + engine::Strings::Of(level) + " begins");
///     Debug::LogErrorFormat("No clip named {}", name);
///
/// Only the host's hook sees `level`; games leave it at 0. A `context` puts its object's path into the engine's log.
struct Debug {
    static constexpr int kProgress = 1;
    static constexpr int kMemoryReport = 2;
    static constexpr int kRelayedError = 3;

    static void Log(std::string_view message, int level = 0);
    static void Log(std::string_view message, const engine::Object& context, int level = 0);
    static void LogWarning(std::string_view message, int level = 0);
    static void LogWarning(std::string_view message, const engine::Object& context, int level = 0);
    static void LogError(std::string_view message, int level = 0);
    static void LogError(std::string_view message, const engine::Object& context, int level = 0);
    static void LogException(const std::exception& exception, int level = 0);
    static void LogException(const std::exception& exception, const engine::Object& context, int level = 0);
    /// Does not reach the engine's log.
    static void LogAssertion(std::string_view message, int level = 0);

    // These three go to the engine's log only.
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Info(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Warning(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        engine::Log::Error(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// The engine's log, for its switch: `Debug::orvantLogger().SetEnabled(false)`.
    static engine::Log orvantLogger() { return {}; }

    // Games always run as they do in an installed app, where assertions, breaks and debug lines have no effect.
    static bool isDebugBuild() { return false; }
    static void Assert(bool, std::string_view = {}) {}
    static void Break() {}
    static void DrawLine(engine::Vec3, engine::Vec3, engine::Color = {}, float = 0) {}
    static void DrawRay(engine::Vec3, engine::Vec3, engine::Color = {}, float = 0) {}
};
