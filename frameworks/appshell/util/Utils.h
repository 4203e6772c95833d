#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Quillstep {

/// The shell's small helpers, shared by the four apps.
struct Utils {
    static constexpr int DATA_VERSION = 2;

    /// `val` from the first range to the second, clamped to it. Reversed output bounds run backwards.
    static float MapMinMax(float minValue, float maxValue, float minValueOut, float maxValueOut, float val);
    /// Puts the data version before the extension: "Hub.scene" gives "Hub_v2.scene", and "Hub" gives "Hub_v2".
    static std::string DataVersionString(const std::string& inputStr);
    /// Every "{DJ_NAME}" becomes `djName`; while the DJ has no name, the placeholder goes.
    static std::string DoTextReplacement(const std::string& inText, const std::string& djName);
    /// With the culture-invariant rules: only A to Z change.
    static std::string LowerCase(std::string text);
    /// Whether a finger landed this frame, or the primary mouse button went down.
    static bool ScreenClicked();
};

struct SceneObjectExtensions {
    /// Whether the object carries a component of that class. Nothing is allocated.
    template <class T>
    static bool HasComponent(const engine::SceneObject& go) {
        return static_cast<bool>(go.GetComponent<T>());
    }
};

/// Newest first: orders file paths by when the files were made.
struct CreationDateComparer {
    /// 1 when `lhs` was made before `rhs`, -1 when after, 0 when at the same time.
    static int Compare(const std::string& lhs, const std::string& rhs);
    bool operator()(const std::string& lhs, const std::string& rhs) const { return Compare(lhs, rhs) < 0; }
};

/// The files directly in a folder, newest first; empty when the folder is missing.
std::vector<std::string> FilesNewestFirst(const std::string& folder);

}  // namespace Quillstep
