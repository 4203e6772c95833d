#include "games/selfie/gallery/FacePrompt.h"

#include "container/Debug.h"
#include "games/selfie/gallery/Collections.h"
#include "platform/ui/Image.h"

namespace Selfie {

void FacePrompt::Describe(engine::Type<FacePrompt>& type) {
    type.Field("m_faceImage", &FacePrompt::m_faceImage).Field("m_faceSprites", &FacePrompt::m_faceSprites);
}

void FacePrompt::OnEnable() {
    if (!m_faceImage) return Debug::LogError("m_faceImage is null");
    // A list that the scene leaves unset reads as empty here: the two cases have one remedy.
    if (m_faceSprites.empty()) return Debug::LogError("m_faceSprites is empty");
    const int count = static_cast<int>(m_faceSprites.size());
    const int slot = FaceCollectionManager::CurrentFaceSlot();
    m_faceImage->sprite = m_faceSprites[static_cast<std::size_t>((slot % count + count) % count)];
}

}  // namespace Selfie
