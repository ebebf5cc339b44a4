/*
 * Steps an image through a list of sprites at a steady rate until it is stopped. `Read` reports an
 * empty list or a missing image, both of which `OnUpdate` relies on without checking.
 */
#include "presentation/UISequAnim.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "rules/player/GameUnit.h"

#include <limits>

namespace landlux
{

void UISequAnim::SetAnimStatus(bool stop, bool isDelay)
{
    _stop = stop;
    _isDelay = isDelay;
    if (!stop)
        _delayTime = 0;
}

const SpritePtr& UISequAnim::GetDiceSpriteByNumber(int diceNum) const
{
    // Numbers outside 1 to the frame count make `at` throw; 0 wraps to a huge index.
    return Container.at(static_cast<std::size_t>(diceNum - 1));
}

void UISequAnim::Read(Fields& fields)
{
    fields.Read("animSpeed", animSpeed);
    fields.Read("Container", Container);
    if (Container.empty())
        fields.Fail("a flip-book needs at least one frame in \"Container\"");
    if (!Object().Get<Image>())
        fields.Fail("a flip-book needs an Image on its object");
}

void UISequAnim::OnCreate()
{
    _image = Object().Get<Image>();
    // Without a positive speed the interval is infinite, so the frame stays put.
    animTimeInterval = animSpeed > 0 ? 1 / animSpeed : std::numeric_limits<float>::infinity();
}

void UISequAnim::OnUpdate(float deltaTime)
{
    if (_stop)
        return;
    _delayTime += deltaTime;
    if (_isDelay && _delayTime < GameUnit::CameraMoveTime)
        return;
    animTimer += deltaTime;
    if (animTimer <= animTimeInterval)
        return;

    // The excess carries over: at an interval of 0.1, a timer of 0.13 keeps 0.03.
    animTimer -= animTimeInterval;
    frameIndex = (frameIndex + 1) % Container.size();
    _image->SetSprite(Container[frameIndex]);
}

} // namespace landlux
