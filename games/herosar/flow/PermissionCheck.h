#pragma once

#include "platform/devices/Permissions.h"
#include "platform/render/Camera.h"

namespace com::lantermoss::kestroar {

enum class PermissionType { CAMERA, GALLERY };

namespace PermissionCheck {

/// The gallery needs no permission.
inline bool IsPermissionGranted(PermissionType perm) {
    return perm == PermissionType::CAMERA ? engine::Permissions::IsGranted(engine::Permission::Camera)
                                          : perm == PermissionType::GALLERY;
}

/// Nobody waits for the answer: a refused camera stays dark.
inline void RequestPermission(PermissionType perm) {
    if (perm == PermissionType::CAMERA) engine::Permissions::Request({engine::Permission::Camera});
}

}  // namespace PermissionCheck

}  // namespace com::lantermoss::kestroar
