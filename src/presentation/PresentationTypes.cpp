/*
 * Enters the presentation components listed here in the registry that the caller passes in, and
 * keeps no state of its own. Each class is bound to a string literal, so renaming a class leaves
 * its registered name as it was until the string is edited too. A further component needs both its
 * header and its own `Add` call here.
 */
#include "presentation/PresentationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/ColorManager.h"
#include "presentation/DiceManager.h"
#include "presentation/PreSetAudioTarget.h"
#include "presentation/PreSetNumber.h"
#include "presentation/ResetPosition.h"
#include "presentation/RotationSelf.h"
#include "presentation/SpriteContainer.h"
#include "presentation/TextManager.h"
#include "presentation/UIRecyclableEffect.h"
#include "presentation/UISequAnim.h"

namespace landlux
{

void RegisterPresentationTypes(TypeRegistry& types)
{
    types.Add<AudioManager>("AudioManager");
    types.Add<CameraManager>("CameraManager");
    types.Add<ColorManager>("ColorManager");
    types.Add<DiceManager>("DiceManager");
    types.Add<PreSetAudioTarget>("PreSetAudioTarget");
    types.Add<PreSetNumber>("PreSetNumber");
    types.Add<ResetPosition>("ResetPosition");
    types.Add<RotationSelf>("RotationSelf");
    types.Add<SpriteContainer>("SpriteContainer");
    types.Add<TextManager>("TextManager");
    types.Add<UIRecyclableEffect>("UIRecyclableEffect");
    types.Add<UISequAnim>("UISequAnim");
}

} // namespace landlux
