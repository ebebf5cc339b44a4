/*
 * Steers the view through camera priorities and hands over from the intro to the first stage. A
 * change of view first puts the player cameras back to idle, then raises the chosen one or the
 * die's. The overview sits above them all while it is on, so the choice beneath it can change
 * unseen. Player cameras are addressed by object name or by seat, which is their place in the list
 * counted from 1.
 */
#include "presentation/CameraManager.h"

#include "data/SceneInventory.h"
#include "engine/assets/Fields.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/TextManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/StageUI.h"

namespace landlux
{

namespace
{

// Priorities; the highest has the view. A player camera that is not chosen has `IDLE_DICE` plus its seat.
constexpr int IDLE_DICE = 10;
// With four seats the idle player cameras take 11 to 14, so this lies above them and below a
// chosen camera.
constexpr int IDLE_OVERVIEW = 15;
constexpr int IDLE_INTRO = 16;
constexpr int CHOSEN = 100;
// Above CHOSEN, so switching the overview off returns the view to whichever camera is chosen by
// then.
constexpr int OVERVIEW = 300;

} // namespace

void CameraManager::setCinemaPriority(const std::string& vcamName, bool mainVirtual)
{
    // A name that matches no camera raises none, and the view falls to the highest of the idle
    // priorities.
    ResetPriorities(mainVirtual);
    for (const Ref<VirtualCamera>& camera : PlayVirtualCameras)
    {
        if (mainVirtual && camera->Object().Name() == vcamName)
            camera->SetPriority(CHOSEN);
    }
}

void CameraManager::setCinemaPriority(int playerIndex, bool mainVirtual)
{
    ResetPriorities(mainVirtual);
    // Seats outside the list are ignored here, leaving the player cameras idle.
    if (mainVirtual && playerIndex >= 1 && playerIndex <= std::ssize(PlayVirtualCameras))
        PlayVirtualCameras[static_cast<std::size_t>(playerIndex - 1)]->SetPriority(CHOSEN);
}

void CameraManager::ResetPriorities(bool mainVirtual)
{
    int priority = IDLE_DICE;
    // The increment comes first, so seat 1 gets 11 and seat 2 gets 12, and none ties with the
    // die's idle 10.
    for (const Ref<VirtualCamera>& camera : PlayVirtualCameras)
        camera->SetPriority(++priority);
    DiceVirtualCamera->SetPriority(mainVirtual ? IDLE_DICE : CHOSEN);
}

void CameraManager::SetMainCameraFollowAndLookAt(SceneObject* lookAt, const std::string& vcamName, SceneObject* follow)
{
    // An unknown name only logs a warning; every camera keeps its targets.
    if (const int seat = SeatOf(vcamName); seat != 0)
        SetMainCameraFollowAndLookAt(lookAt, seat, follow);
    else
        WarnOnce("no player camera is named \"" + vcamName + "\"");
}

void CameraManager::SetMainCameraFollowAndLookAt(SceneObject* lookAt, int playerIndex, SceneObject* follow)
{
    // Seat 0 wraps to a huge index, so at() throws for it just as it does for a seat past the end.
    VirtualCamera& camera = *PlayVirtualCameras.at(static_cast<std::size_t>(playerIndex - 1));
    camera.SetFollow(follow ? follow : lookAt);
    camera.SetLookAt(lookAt);
}

void CameraManager::SetDiceCameraFollowAndLootAt(SceneObject* lookAt, SceneObject* follow)
{
    // Unlike the player cameras, a null follow is passed on as it is and not replaced by the
    // look-at target.
    DiceVirtualCamera->SetFollow(follow);
    DiceVirtualCamera->SetLookAt(lookAt);
}

bool CameraManager::ActiveGlobalVirtualCamera()
{
    // The priority itself is the switch's state: at 15 the call raises it to 300 and returns true,
    // and the next call undoes that and returns false.
    const bool switchOn = GlobalVirtualCamera->Priority() < OVERVIEW;
    GlobalVirtualCamera->SetPriority(switchOn ? OVERVIEW : IDLE_OVERVIEW);
    return switchOn;
}

void CameraManager::AfterCGStartGame()
{
    if (!MainUI::Instance)
        return;
    StageUI::ShowStageUI(TextManager::Instance->GetValue("Stage_Tips_1", {}),
                         Bind(this, &CameraManager::StartFirstStage));
}

void CameraManager::StartFirstStage()
{
    SceneManager::Instance->MSceneInventory->AfterCGDestroyBuildings();
    SceneManager::Instance->EnableGateEmission(false);
    LeftTopFuncUI::Instance->SetStage("Stage_Title_1");
    GlobalEventManager::Instance->MCurrStageType = StageType::Stage_1;
    UIManager::Instance->HideMainUI(false);

    // The intro's camera drops below CHOSEN and is disabled with its cart before the view goes to
    // seat 1.
    CGVirtualCamera->SetPriority(IDLE_INTRO);
    CGDollyCart->SetEnabled(false);
    CGVirtualCamera->SetEnabled(false);
    setCinemaPriority(1, true);
}

void CameraManager::Read(Fields& fields)
{
    fields.Require("PlayVirtualCameras", PlayVirtualCameras);
    fields.Require("DiceVirtualCamera", DiceVirtualCamera);
    fields.Require("CGVirtualCamera", CGVirtualCamera);
    fields.Require("CGDollyCart", CGDollyCart);
    fields.Require("GlobalVirtualCamera", GlobalVirtualCamera);
}

void CameraManager::OnCreate()
{
    Instance = this;
    CGDollyCart->SetPosition(0);
}

void CameraManager::OnDestroy()
{
    // The cart may already be gone when the scene is torn down.
    if (CGDollyCart)
        CGDollyCart->SetPosition(0);
}

int CameraManager::SeatOf(const std::string& vcamName) const
{
    for (std::size_t i = 0; i < PlayVirtualCameras.size(); ++i)
    {
        // The first match wins if two cameras share a name.
        if (PlayVirtualCameras[i]->Object().Name() == vcamName)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace landlux
