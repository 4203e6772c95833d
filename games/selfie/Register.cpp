#include "games/selfie/Register.h"

#include "frameworks/appshell/Register.h"
#include "frameworks/selfievariables/Register.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/camera/CameraTable.h"
#include "games/selfie/camera/CameraTasks.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/capture/PhotoCapture.h"
#include "games/selfie/face/FaceData.h"
#include "games/selfie/face/FaceTrackerFeed.h"
#include "games/selfie/face/Object3D.h"

void Selfie::Register(engine::TypeRegistry& types) {
    Quillstep::Register(types);
    Variables::RegisterSelfieCopy(types);
    types.Add<FaceDebugController, Object3D, FaceTrackerFeed>();
    types.Add<DeviceCameraController, CameraPair, CameraTable, GetPermissions, CheckFrontCamera, CaptureScreen>();
    types.Add<CreateTexture2DAtScreenSize, CaptureSelfiePhoto, SaveDecoratedPhoto>();
    types.Add<BrandtoAnalyticKeyword>();
}
