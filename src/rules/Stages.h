#pragma once

namespace landlux
{

/// The percent that the present stage adds to every rent.
int StageRentPercent();

/// Counts one hop toward the next point of that percentage.
void CalStageProfit();

/// After a purchase: with every plot sold, everybody gets an award and the second stage begins.
void CheckStageTwo();

/// After a visit to one's own plot: with enough tall buildings besides, the third stage begins.
void CheckStageThree();

} // namespace landlux
