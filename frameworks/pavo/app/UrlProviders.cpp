/*
 * Sends the application its game URL when no container object is in the scene, either at start or
 * after a countdown.
 */
#include "frameworks/pavo/app/UrlProviders.h"

#include "frameworks/pavo/app/SApplication.h"
#include "platform/core/Time.h"

namespace Pavo {
namespace {

void SendGameURL(const std::string& url) { SApplication::instance()->object().Broadcast("SetGameURL", url); }

}  // namespace

engine::Ref<engine::SceneObject> FindGameLoader() { return engine::SceneObject::Find("GameLoader"); }

void AssetBundleUrlProvider::Describe(engine::Type<AssetBundleUrlProvider>& type) {
    type.Field("url", &AssetBundleUrlProvider::url).Field("initTimer", &AssetBundleUrlProvider::initTimer);
}

void AssetBundleUrlProvider::OnUpdate() {
    if (FindGameLoader()) return engine::Destroy(object());
    // A spent timer stops here, so the URL is sent once. From 0.15 with updates of 0.06 seconds,
    // the third update takes it below zero and sends.
    if (initTimer <= 0) return;
    initTimer -= engine::Time::UnscaledDelta();
    if (initTimer <= 0) SendGameURL(url);
}

void ZuviLoader::Describe(engine::Type<ZuviLoader>& type) { type.Field("url", &ZuviLoader::url); }

void ZuviLoader::OnStart() {
    if (!FindGameLoader()) SendGameURL(url);
}

}  // namespace Pavo
