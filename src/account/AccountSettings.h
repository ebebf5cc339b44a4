#pragma once

#include "account/AccountKit.h"

namespace landlux
{

/// The values given to the build, empty by default. They are secrets: never log them.
AccountConfig AccountSettings();

} // namespace landlux
