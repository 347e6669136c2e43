// The chase camera: a pivot child of the target gives the orientation, smoothing the position.
#include "host/scene/chase_camera.h"

namespace host {

std::shared_ptr<ChaseCamera> ChaseCamera::Create(const std::shared_ptr<Camera>& camera,
                                                 const std::shared_ptr<Node>& target, float offsetX, float offsetY,
                                                 float offsetZ, float smoothing) {
    // The pivot is set up with the target at the origin so that its look-at point is the target.
    float x = target->X(), y = target->Y(), z = target->Z();
    target->Position(0, 0, 0);
    std::shared_ptr<ChaseCamera> chase(new ChaseCamera());
    chase->smoothing_ = smoothing;
    chase->target_ = target;
    chase->camera_ = camera;
    chase->offsetX_ = offsetX;
    chase->offsetY_ = offsetY;
    chase->offsetZ_ = offsetZ;
    chase->pivot_ = target->CreateChild();
    chase->pivot_->Position(offsetX, offsetY, offsetZ);
    // Node and camera both look along their -Z axis, so the pivot's look-at is already the camera's
    // view; a further half turn about that axis would show the world upside down.
    chase->pivot_->LookAt(0, 0, 0, 0);
    target->Position(x, y, z);
    return chase;
}

void ChaseCamera::Update() {
    target_->TForm(offsetX_, offsetY_, offsetZ_);
    currentX_ += (target_->TX() - currentX_) * smoothing_;
    currentY_ += (target_->TY() - currentY_) * smoothing_;
    currentZ_ += (target_->TZ() - currentZ_) * smoothing_;
    camera_->Position(currentX_, currentY_, currentZ_);
    camera_->SetQuat(pivot_->GetQuatWorld());
}

}  // namespace host
