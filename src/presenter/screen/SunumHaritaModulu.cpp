#include "presenter/screen/SunumHaritaModulu.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "map/camera/PresentCamera.h"
#include "map/markers/OtomatikBoyut.h"
#include "map/markers/PresenterMarkers.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "presenter/navigation/NavigationPanel.h"

namespace Dravik::VelantoConnect {

void SunumHaritaModulu::tiklandi_arti_gosterge_boyutu()
{
    OtomatikBoyut::degistir_gosterge_boyutu(1.3f);
}

void SunumHaritaModulu::tiklandi_eksi_gosterge_boyutu()
{
    OtomatikBoyut::degistir_gosterge_boyutu(0.7f);
}

void SunumHaritaModulu::Start()
{
    DrawPOIs();
}

void SunumHaritaModulu::DrawPOIs()
{
    if (Static::ActivePresent)
        PresenterMarkers::Instance()->DrawPOIs(Static::ActivePresent->POIs);
    else
        Log::Info("Veritabanı okunamadı");
}

void SunumHaritaModulu::LateUpdate()
{
    // Over a list or a window, the wheel scrolls that.
    if (Input::MouseScroll() == 0 || Input::IsPointerOverUi())
        return;
    if (Input::MouseScroll() > 0)
        tiklandi_arti_gosterge_boyutu();
    else
        tiklandi_eksi_gosterge_boyutu();
}

void SunumHaritaModulu::onRefresh()
{
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene || NavigationPanel::SelectionMode)
        return;
    PresenterMarkers::Instance()->ShowScene(*scene->MapData);
    HandleCameraMovement(*scene->MapData);
    OtomatikBoyut::boyutuYenile();
}

void SunumHaritaModulu::HandleCameraMovement(const MapData& scene)
{
    PresentCamera::Instance()->MoveToScene(scene);
}

} // namespace Dravik::VelantoConnect
