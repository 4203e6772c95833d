#include "container/console/Console.h"

#include <array>

#include "container/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace OrvantContainer {
namespace {

constexpr std::array kColorNames{"gray", "orange", "yellow", "white", "red"};

struct Entries final : engine::Service {
    Entries() {
        engine::Log::Written().Add(this, [](const engine::LogEntry& entry) {
            // Debug has already added the other kinds.
            if (entry.level == engine::LogLevel::Exception) Console::UpdateLogList(Console::LogColor::red, entry.text);
        });
    }

    int MaxLogCount = 512;
    std::deque<std::string> list;
};

}  // namespace

void Console::UpdateLogList(LogColor color, std::string_view message) {
    if (!AppPlatform::Platform::IsDebug()) return;
    Entries& entries = engine::Use<Entries>();
    entries.list.push_back(fmt::format("<color={}>{}</color>", kColorNames.at(std::size_t(color)), message));
    if (std::ssize(entries.list) > entries.MaxLogCount) entries.list.pop_front();
}

void Console::ClearConsole() { engine::Use<Entries>().list.clear(); }

const std::deque<std::string>& Console::LogList() { return engine::Use<Entries>().list; }

void Console::SetMaxLogCount(int count) { engine::Use<Entries>().MaxLogCount = count; }

}  // namespace OrvantContainer
