#include "platform/core/Guard.h"

#include "platform/core/Log.h"

namespace engine {

void ReportCurrentException(const Object* culprit) noexcept {
    std::string text;
    try {
        throw;
    } catch (const std::exception& failure) {
        text = failure.what();
    } catch (...) {
        text = "an exception of an unknown kind";
    }
    Log::Write(LogLevel::Exception, culprit ? culprit->Path() + ": " + text : text);
}

}  // namespace engine
