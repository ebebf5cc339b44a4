#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace landlux
{

using TextArg = std::variant<int, float, std::string>;
using TextArgs = std::vector<TextArg>;

/// Fills the places "{index[,width][:format]}" of `pattern`; "{{" and "}}" stand for one brace each. A positive width
/// pads on the left, a negative one on the right. Formats, where `n` is the number of decimals:
/// - "Nn" groups thousands, "Fn" does not, "Pn" writes a fraction as a percentage;
/// - "Dn" pads a whole number to `n` digits;
/// - a picture such as "0.##", "00" or "#,0.0", in which "0" is a digit always written and "#" one written if needed.
/// A text argument takes no format, except that "N" groups its leading digits and "L" puts a space after each comma.
///
/// A malformed pattern, or one that names a missing argument, is reported once and returned as it is.
std::string FormatText(std::string_view pattern, const TextArgs& args);

} // namespace landlux
