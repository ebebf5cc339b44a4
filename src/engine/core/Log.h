#pragma once

#include <string>
#include <string_view>

namespace landlux
{

/// One line on stderr. A healthy run writes none.
void Warn(std::string_view message);

/// As `Warn`, unless this very message has been written before.
void WarnOnce(const std::string& message);

/// Lines written so far, for tools and tests that expect a quiet run.
int WarningCount();

} // namespace landlux
