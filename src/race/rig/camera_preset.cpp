/*
 * Takes the anchors' poses out of the scene once and later blends them by vehicle size, so Init
 * has to run before the getters give anything but defaults.
 */
#include "race/rig/camera_preset.h"

using namespace engine;

void CameraPreset::Init() {
    if (MinCameraLocalPosition) {
        GetMinLocalPosition = MinCameraLocalPosition->LocalPosition();
        GetMinLocalRotation = MinCameraLocalPosition->LocalRotation();
        MinCameraLocalPosition->Destroy();
    }
    // Without a large-vehicle anchor the smaller pose serves both ends, which is why that one is
    // read first.
    GetMaxLocalPosition = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalPosition() : GetMinLocalPosition;
    GetMaxLocalRotation = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalRotation() : GetMinLocalRotation;
    if (MaxCameraLocalPosition) MaxCameraLocalPosition->Destroy();
}

Vec3 CameraPreset::GetLocalPosition(float vehicleSize) const {
    if (IsFirstPerson) return Vec3(0);
    // With the default sizes, a 12 m vehicle gets (12 - 5) / 35 = 0.2.
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, vehicleSize);
    return Lerp(GetMinLocalPosition, GetMaxLocalPosition, share);
}

Quat CameraPreset::GetLocalRotation(float vehicleSize) const {
    if (IsFirstPerson) return NoRotation;
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, vehicleSize);
    return Slerp(GetMinLocalRotation, GetMaxLocalRotation, share);
}
