#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Bundle.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace Portals::Launcher {

/// The editions that this launcher expects, with their versions, and the stored list of those seen before. An
/// edition whose version has changed is removed from the bundle cache, so that it downloads afresh.
class Version final : public engine::Component {
public:
    struct IP {
        static void Describe(engine::Type<IP>& type);

        std::string name;  ///< The edition's bundle.
        int version = 0;
    };
    struct AppData {
        static void Describe(engine::Type<AppData>& type);

        std::vector<IP> appIPLst;
    };

    static void Describe(engine::Type<Version>& type);

    static constexpr std::string_view kKeySuffix = "_PlayerProgress";
    std::string Key() const { return StoredPrefsIdString + std::string(kKeySuffix); }

    void Save() const;
    void Delete() const;

    std::string StoredPrefsIdString;
    AppData appData;         ///< What this build lists, in the order that builds keep.
    AppData sessionAppData;  ///< The stored list, or the scene's when none was stored.
    std::string jsonData;

private:
    void OnCreate() override;
    std::optional<AppData> Load();
    void IPWasUpdated(const std::string& ip);
};

/// Loads the chosen edition's bundle through the container, and opens its "Redirect" scene. Another edition's bundles
/// and kept game manager go first. An edition that cannot be opened is told on the loading screen a moment, through
/// `onLoadFailed`, before the launcher's tiles come back.
class AssetBundlePreloader final : public engine::Component {
public:
    static void Describe(engine::Type<AssetBundlePreloader>& type);

    std::string assetBundleName;
    bool isAutomatic = false;
    std::vector<std::string> ipBundleNames;
    engine::Event<> onLoadFailed;  ///< The scene shows that the edition's door stays shut.

private:
    void OnStart() override;
    void LoadComplete(engine::Bundle& bundle);
    void AutoLoadComplete(engine::Bundle& bundle);
    void LoadingErrorCallback(std::string bundleName, std::string message);
    void Fail();
    engine::Routine BackToLandingAfterAMoment();
};

}  // namespace Portals::Launcher
