/*
 * Refresh has the main camera render into a texture, takes that texture one frame later as the
 * backdrop's image and switches the camera off; Hide switches the camera on again. The image
 * object is kept inactive until the texture has been assigned.
 */
#include "ui/UICameraRenderTexture.h"

#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Canvas.h"

namespace {
::MainCameraCtrl* MainCamera() {
    return GameMgr::GetInstance().MainCameraCtrl();
}
}  // namespace

UICameraRenderTexture::UICameraRenderTexture() : UIBase(kClassName) {
    m_pageType = PageType::Scene;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
}

void UICameraRenderTexture::RegisterComponents() {
    rawImage = RegistCompent<engine::RawImage>("bgImage");
    if (rawImage) rawImage->gameObject().SetActive(false);
}

void UICameraRenderTexture::Refresh() {
    SetOrder();
    if (m_uiView) m_uiView->canvas().sortingOrder = 0;
    if (rawImage) rawImage->gameObject().SetActive(false);
    ::MainCameraCtrl* camera = MainCamera();
    if (!camera) return;
    camera->CameraOpenRenderTexture();
    engine::Scheduler::Get().NextFrame(
        [this] {
            ::MainCameraCtrl* camera = MainCamera();
            // The page may have been hidden during the frame in between. Hide has then already
            // switched the camera on, and going ahead here would turn it off with no page left to
            // restore it.
            if (!IsActive() || !camera) return;
            if (rawImage) rawImage->renderTexture = camera->GetRenderTexture();
            camera->OpenCamera(false);
            camera->CameraCloseRenderTexture();
            if (rawImage) rawImage->gameObject().SetActive(true);
        },
        {.owner = gameObject});
}

void UICameraRenderTexture::Hide() {
    UIBase::Hide();
    if (rawImage) rawImage->gameObject().SetActive(false);
    if (::MainCameraCtrl* camera = MainCamera()) camera->OpenCamera(true);
}
