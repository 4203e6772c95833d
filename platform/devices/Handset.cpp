#include "platform/devices/Handset.h"

#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/devices/sdl/SdlVibrator.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

constexpr float kBuzzStrength = 0.75f;
constexpr float kBuzzSeconds = 0.5f;

/// The real motor, opened at the first buzz and closed by the clean-up.
class Vibration final : public Service {
public:
    void Buzz() {
        if (!motor && Application::Settings().usesRealDevices) motor.emplace();
        if (motor) motor->Buzz(kBuzzStrength, kBuzzSeconds);
    }

    void CleanUp() override { motor.reset(); }
    void Count(Census& census) const override { census["vibration motors"] += motor.has_value(); }

private:
    std::optional<SdlVibrator> motor;
};

}  // namespace

std::string Handset::Model() { return Use<SimulatedDevices>().model; }

void Handset::Vibrate() {
    ++Use<SimulatedDevices>().vibrations;
    Use<Vibration>().Buzz();
}

bool Handset::Share(const std::string& file) {
    if (!Files::Exists(file)) {
        Log::Warning("Cannot share {}: there is no such file", Strings::Excerpt(file));
        return false;
    }
    Log::Info("The share sheet offers {}", Strings::Excerpt(file));
    Use<SimulatedDevices>().sharedFiles.push_back(file);
    return true;
}

}  // namespace engine
