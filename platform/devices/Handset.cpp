#include "platform/devices/Handset.h"

#include "platform/core/Log.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/storage/Files.h"

namespace engine {

std::string Handset::Model() { return Use<SimulatedDevices>().model; }

void Handset::Vibrate() { ++Use<SimulatedDevices>().vibrations; }

bool Handset::Share(const std::string& file) {
    if (!Files::Exists(file)) {
        Log::Warning("Cannot share {}: there is no such file", file);
        return false;
    }
    Log::Info("The share sheet offers {}", file);
    Use<SimulatedDevices>().sharedFiles.push_back(file);
    return true;
}

}  // namespace engine
