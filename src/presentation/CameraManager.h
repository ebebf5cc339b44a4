#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace landlux
{

class DollyCart;
class VirtualCamera;

/// Chooses the view by rewriting the virtual cameras' priorities, and hands over from the intro to play.
class CameraManager : public Component
{
public:
    static inline Ref<CameraManager> Instance;

    /// With `mainVirtual` the view follows that player (`playerIndex`: a seat, from 1); without, it is on the die.
    void setCinemaPriority(const std::string& vcamName, bool mainVirtual);
    void setCinemaPriority(int playerIndex, bool mainVirtual);

    /// Without a `follow` the camera follows what it looks at.
    void SetMainCameraFollowAndLookAt(SceneObject* lookAt, const std::string& vcamName, SceneObject* follow = nullptr);
    void SetMainCameraFollowAndLookAt(SceneObject* lookAt, int playerIndex, SceneObject* follow = nullptr);
    void SetDiceCameraFollowAndLootAt(SceneObject* lookAt, SceneObject* follow);

    /// Switches the overview on or off, and tells whether it is now on.
    bool ActiveGlobalVirtualCamera();

    /// Opens the first stage's banner, which calls `StartFirstStage`.
    void AfterCGStartGame();
    void StartFirstStage();

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// In seat order.
    std::vector<Ref<VirtualCamera>> PlayVirtualCameras;
    Ref<VirtualCamera> DiceVirtualCamera;

    /// The intro's camera, and the cart that flies it.
    Ref<VirtualCamera> CGVirtualCamera;
    Ref<DollyCart> CGDollyCart;

    /// The overview.
    Ref<VirtualCamera> GlobalVirtualCamera;

    /// Set once the intro's buildings stand.
    bool IsCGEnd = false;

private:
    /// Puts every player camera in the background, and the die's too unless it is to have the view.
    void ResetPriorities(bool mainVirtual);

    /// 0 when no player camera has the name.
    int SeatOf(const std::string& vcamName) const;
};

} // namespace landlux
