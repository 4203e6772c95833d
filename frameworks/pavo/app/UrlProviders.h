#pragma once

#include "platform/scene/Component.h"

namespace Pavo {

/// The container's object, which answers "RequestGameURL". Absent when the game runs without a container.
engine::Ref<engine::SceneObject> FindGameLoader();

/// Tells the application its URL, after a short wait, when there is no container to do so. When there is one, it
/// destroys its own object.
class AssetBundleUrlProvider final : public engine::Component {
public:
    static void Describe(engine::Type<AssetBundleUrlProvider>& type);

    std::string url;
    float initTimer = 0.15f;  ///< Unscaled seconds.

private:
    void OnUpdate() override;
};

/// Tells the application its URL as it starts, when there is no container to do so.
class ZuviLoader final : public engine::Component {
public:
    static void Describe(engine::Type<ZuviLoader>& type);

    std::string url;

private:
    void OnStart() override;
};

}  // namespace Pavo
