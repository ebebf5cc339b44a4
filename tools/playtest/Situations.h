#pragma once

namespace landlux
{

void SwitchEveryoneToAuto();

/// Shares every plot out among the seats, with buildings of all types and levels, and makes every seat a millionaire.
void BuildUpTheBoard();

} // namespace landlux
