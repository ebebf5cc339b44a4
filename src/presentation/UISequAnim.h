#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <vector>

namespace landlux
{

class Image;

/// A flip-book on its object's image. It starts stopped, and a restart goes on from the frame shown last.
class UISequAnim : public Behaviour
{
public:
    /// A start with `isDelay` first gives the camera time to reach the player.
    void SetAnimStatus(bool stop, bool isDelay);

    /// The frame of that number, from 1.
    const SpritePtr& GetDiceSpriteByNumber(int diceNum) const;

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    /// Frames a second.
    float animSpeed = 10;
    std::vector<SpritePtr> Container;

private:
    Ref<Image> _image;
    float animTimeInterval = 0;
    std::size_t frameIndex = 0;
    float animTimer = 0;
    float _delayTime = 0;
    bool _stop = true;
    bool _isDelay = true;
};

} // namespace landlux
