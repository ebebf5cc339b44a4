/*
 * Registers the engine's components and asset kinds with the `TypeRegistry` under the names that
 * authored data uses. The registry makes an object from such a name, as the asset loader does for
 * the type of a data asset. `Engine` calls this before it adds the game's own classes and before
 * it checks the assets, because that check already makes objects by name. Renaming a string here
 * breaks the data that uses it, even though the code still compiles.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/model/Material.h"
#include "engine/model/MeshRenderer.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/text/SpriteSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/PressBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace landlux
{

void RegisterEngineTypes(TypeRegistry& types)
{
    types.Add<Animator>("Animator");
    types.Add<Camera>("Camera");
    types.Add<DollyCart>("DollyCart");
    types.Add<DollyTrack>("DollyTrack");
    types.Add<VirtualCamera>("VirtualCamera");
    // The asset loader asks for exactly this name for a ".mat" file, which holds no type of its
    // own.
    types.Add<Material>("Material");
    types.Add<MeshRenderer>("MeshRenderer");
    // Likewise the fixed name for a ".model" file.
    types.Add<Model>("Model");
    types.Add<BoxCollider>("BoxCollider");
    types.Add<Environment>("Environment");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<RigidBody>("RigidBody");

    types.Add<Button>("Button");
    types.Add<Canvas>("Canvas");
    types.Add<GridLayout>("GridLayout");
    types.Add<Image>("Image");
    types.Add<Label>("Label");
    types.Add<ListLayout>("ListLayout");
    types.Add<PressBlocker>("PressBlocker");
    types.Add<RectTransform>("RectTransform");
    types.Add<ScrollSnap>("ScrollSnap");
    types.Add<ScrollView>("ScrollView");
    types.Add<Slider>("Slider");
    types.Add<SpriteSet>("SpriteSet");
    types.Add<Toggle>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
}

} // namespace landlux
