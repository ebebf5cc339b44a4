#pragma once

namespace landlux
{

/// How far a piece of work that spans frames has come.
enum class CommonStatus
{
    Default,
    Enter,
    Execute,
    Exist
};

} // namespace landlux
