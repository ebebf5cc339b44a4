#pragma once

#include "engine/scene/SceneObject.h"
#include "playtest/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace landlux
{

/// The real game just launched, with its real assets, seeded and without a window. For other assets or settings, make
/// a `GameDriver` in a plain test.
class GameTest : public testing::Test, public GameDriver
{
protected:
    /// The lines of the action log without their tags, oldest first.
    std::vector<std::string> LogLines() const;
};

} // namespace landlux
