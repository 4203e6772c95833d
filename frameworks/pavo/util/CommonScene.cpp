#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScreenSpace.h"

namespace Pavo::Common {

using engine::Ref;
using engine::SceneObject;

void DestroyAndNull(Ref<SceneObject>& gameObject) { engine::Destroy(std::exchange(gameObject, nullptr)); }

Ref<engine::Transform> FindChild(const engine::Transform& parent, std::string_view name) {
    Ref<engine::Transform> found = parent.Find(name);
    for (int i = 0; !found && i < parent.ChildCount(); ++i) found = FindChild(parent.Child(i), name);
    return found;
}

void SetLayerRecursively(SceneObject& obj, int newLayer) {
    for (const Ref<SceneObject>& each : engine::Descendants(obj)) each->SetLayer(newLayer);
}

std::vector<Ref<SceneObject>> getChildren(const SceneObject& gameObject) {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<engine::Transform>& child : gameObject.transform().Children())
        children.emplace_back(child->object());
    return children;
}

void getChildrenRecursive(const SceneObject& gameObject, std::vector<Ref<SceneObject>>& list) {
    for (const Ref<SceneObject>& child : getChildren(gameObject)) {
        list.push_back(child);
        getChildrenRecursive(*child, list);
    }
}

engine::Vec3 GetPositionInRect(engine::Vec2 screenPos, const engine::RectTransform& rect, Ref<engine::Camera> camera,
                               bool local) {
    if (local) return engine::ScreenSpace::ToLocal(rect.transform(), screenPos, camera).value_or(EMPTY_VECTOR2).WithZ();
    return engine::ScreenSpace::ToWorld(rect.transform(), screenPos, camera).value_or(EMPTY_VECTOR3);
}

Ref<engine::Texture> SnapshotToTexture(engine::Camera& cam, engine::RenderTarget& rtx) {
    cam.targetTexture = rtx;
    cam.Render();
    cam.targetTexture = nullptr;

    engine::Bitmap picture = rtx.bitmap();
    for (engine::Color32& pixel : picture.pixels()) pixel.a = 255;
    engine::Destroy(rtx);
    return engine::Texture::Create(std::move(picture));
}

engine::Owned<SAnimation> AddClip(std::string_view name, SceneObject& canvas, engine::Vec2 pos, int layer,
                                  engine::Callback<SAnimation&> onEnd) {
    engine::Owned<SAnimation> clip = engine::MakeOwned<SAnimation>(std::string(name));
    SetLayerRecursively(*clip->gameObject(), layer);
    clip->SetAnimationCallback(std::move(onEnd));
    clip->SetParent(canvas);
    clip->SetPosition(pos.x, pos.y);

    engine::CanvasGroup& group = clip->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = group.interactable = false;
    return clip;
}

}  // namespace Pavo::Common
