#pragma once

#include <string>
#include <string_view>

namespace landlux
{

/// One line on stderr, written as `Printable`. A healthy run writes none.
void Warn(std::string_view message);

/// As `Warn`, unless this very message has been written before.
void WarnOnce(const std::string& message);

/// The text as one line of valid UTF-8: a control character, or a byte that is no part of a well-formed character, is
/// written as \xNN. A damaged file's bytes end up in messages this way.
std::string Printable(std::string_view text);

/// Lines written so far, for tools and tests that expect a quiet run.
int WarningCount();

} // namespace landlux
