/*
 * Sorts scene objects into three lists by layer, then switches each list on or off as a whole.
 * Collect has to run first, since the other methods act only on the lists it fills.
 */
#include "frameworks/pavo/app/SceneVariants.h"

#include "platform/core/Screen.h"
#include "platform/scene/Scenes.h"

namespace Pavo {
namespace {

using engine::Ref;
using engine::SceneObject;

// A 1080 by 2400 screen has an aspect of 0.45 and counts; 1080 by 1920 gives 0.5625 and does not.
bool IsUltraWidescreen() { return engine::Screen::Aspect() < 0.5f; }

std::vector<Ref<SceneObject>> ActiveObjectsOn(int layer) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : engine::Scenes::AllRoots()) {
        for (const Ref<SceneObject>& object : engine::Descendants(*root, engine::Inactive::Skip)) {
            if (object->IsActive() && object->layer() == layer) found.push_back(object);
        }
    }
    return found;
}

void Show(const std::vector<Ref<SceneObject>>& objects, bool show) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(show);
    }
}

}  // namespace

void SceneVariants::Collect() {
    m_standardObjects = ActiveObjectsOn(kStandardLayer);
    m_standardObjectsX = ActiveObjectsOn(kUltraWidescreenLayer);
    // Only active objects are found, so both sets are gathered before this hides one of them.
    ShowUltraWidescreenObjects(IsUltraWidescreen());
    m_stageBackgroundObjects = ActiveObjectsOn(kStageBackgroundLayer);
    ShowStageBackgroundObjects(false);
}

void SceneVariants::FitScreen() {
    // Objects are touched only when the screen has crossed the limit since the last switch.
    if (IsUltraWidescreen() != m_isUltraWidescreen) ShowUltraWidescreenObjects(IsUltraWidescreen());
}

void SceneVariants::ShowUltraWidescreenObjects(bool show) {
    m_isUltraWidescreen = show;
    Show(m_standardObjects, !show);
    Show(m_standardObjectsX, show);
}

void SceneVariants::ShowStageBackgroundObjects(bool show) { Show(m_stageBackgroundObjects, show); }

}  // namespace Pavo
