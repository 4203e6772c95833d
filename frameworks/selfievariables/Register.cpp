#include "frameworks/selfievariables/Register.h"

#include "frameworks/selfievariables/ChildObjects.h"
#include "frameworks/selfievariables/ClickHandler.h"
#include "frameworks/selfievariables/PlayAudioEvent.h"
#include "frameworks/selfievariables/TextureScroll.h"
#include "frameworks/variables/Register.h"
#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/values/CopyArrayToVariable.h"
#include "platform/core/TypeRegistry.h"

namespace Variables {
namespace {

template <class Class>
void Name(engine::TypeRegistry& types, std::string_view name) {
    types.Alias<Class>(std::string(kSelfieCopy.prefix) + std::string(name));
}

}  // namespace

void RegisterSelfieCopy(engine::TypeRegistry& types) {
    RegisterCopy(types, kSelfieCopy);
    Name<CopyCameraArray>(types, "CopyCameraArray");
    Name<SetColorFromArray>(types, "SetColorFromArray");
    Name<PreserveLayer>(types, "PreserveLayer");
    Name<PlayAudioEvent>(types, "PlayAudioEvent");
    Name<ClickHandler>(types, "ClickHandler");
    Name<DestroyChildObjectsOnDisable>(types, "DestroyChildObjectsOnDisable");
    Name<SetGameObjectOnEnable>(types, "SetGameObjectOnEnable");
    Name<TextureScroll2UV>(types, "TextureScroll2UV");
    Name<TextureScroll2UVsModular>(types, "TextureScroll2UVsModular");
}

}  // namespace Variables
