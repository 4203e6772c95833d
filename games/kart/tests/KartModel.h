#pragma once

#include <string>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick::testing {

/// The least that a racer's model must carry: the car and driver meshes of every level of detail, and each upgrade
/// level's boost and second drift sparks (those of karts and of bikes), which the kart keeps for its own level.
inline engine::SceneObject& KartModel(const std::string& name = "Kart") {
    engine::SceneObject& kart = engine::SceneObject::Create(name);
    const auto add = [&](const std::string& part) -> engine::SceneObject& { return kart.AddChild(part); };
    for (const char* family : {"CarNormalLOD", "CarSuperChargeLOD", "CharacterLOD"}) {
        for (int lod = 0; lod < 3; ++lod) add(family + std::to_string(lod)).AddComponent<engine::MeshRenderer>();
    }
    for (const char* level : {"", "Lv1", "Lv2", "Lv3"}) {
        for (const std::string& fx : {"FxBoost" + std::string(level), "FxDrift2" + std::string(level),
                                      "FxDrift2" + std::string(level) + "L", "FxDrift2" + std::string(level) + "R"}) {
            add(fx);
        }
    }
    return kart;
}

}  // namespace Zipwick::testing
