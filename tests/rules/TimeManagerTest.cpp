/*
 * Times the start of the first day: the stage banner must open 4.5 seconds after the intro ends,
 * and the day's clock must stand at 0 until the frame after that.
 */
#include "rules/TimeManager.h"

#include "engine/core/Clock.h"
#include "game_support/GameTest.h"
#include "presentation/CameraManager.h"
#include "ui/UIManager.h"
#include "ui/UINameEnum.h"

namespace landlux
{
namespace
{

using TimeManagerTest = GameTest;

TEST_F(TimeManagerTest, TheFirstBannerComesFourAndAHalfSecondsAfterTheFlyThroughAndOnlyThenTheClockRuns)
{
    PressStart(1, 1);
    RunUntil([] { return CameraManager::Instance && CameraManager::Instance->IsCGEnd; }, "the intro's buildings");
    const double introEnded = Clock::Get().Time();
    EXPECT_EQ(TimeManager::Instance->CurrTime, 0);

    RunUntil([] { return UIManager::Instance->GetPhase(UINameEnum::StageUI) != UIPhase::Closed; }, "the first banner");
    // Both moments are seen at the end of a frame, hence the margin of one and a half frames.
    EXPECT_NEAR(Clock::Get().Time() - introEnded, 4.5, 1.5 * GameDriver::FRAME_SECONDS);
    EXPECT_EQ(TimeManager::Instance->CurrTime, 0) << "the day begins in the next frame";
    RunFrames(1);
    EXPECT_FLOAT_EQ(TimeManager::Instance->CurrTime, GameDriver::FRAME_SECONDS);
}

} // namespace
} // namespace landlux
