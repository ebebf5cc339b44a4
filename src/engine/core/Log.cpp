#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <set>

namespace landlux
{

namespace
{

int warningCount = 0;

/// The length of the well-formed character that starts the text, or 0. Overlong forms, surrogates and code points
/// beyond U+10FFFF are no characters.
std::size_t CharacterLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;

    // The second byte's range depends on the lead; the later ones are plain continuations.
    struct Form
    {
        unsigned firstLead, lastLead;
        std::size_t length;
        unsigned lowSecond, highSecond;
    };
    constexpr std::array FORMS{
        Form{0xC2, 0xDF, 2, 0x80, 0xBF}, Form{0xE0, 0xE0, 3, 0xA0, 0xBF}, Form{0xE1, 0xEC, 3, 0x80, 0xBF},
        Form{0xED, 0xED, 3, 0x80, 0x9F}, Form{0xEE, 0xEF, 3, 0x80, 0xBF}, Form{0xF0, 0xF0, 4, 0x90, 0xBF},
        Form{0xF1, 0xF3, 4, 0x80, 0xBF}, Form{0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    for (const Form& form : FORMS)
    {
        if (lead < form.firstLead || lead > form.lastLead)
            continue;
        if (byte(1) < form.lowSecond || byte(1) > form.highSecond)
            return 0;
        for (std::size_t i = 2; i < form.length; ++i)
        {
            if (byte(i) < 0x80 || byte(i) > 0xBF)
                return 0;
        }
        return form.length;
    }
    return 0;
}

/// C0, DEL and C1: a terminal or a message box may act on them instead of showing them.
bool IsControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    return lead < 0x20 || lead == 0x7F || (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

void AppendEscaped(std::string& text, std::string_view bytes)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    for (const char byte : bytes)
    {
        const auto value = static_cast<unsigned char>(byte);
        text.append("\\x").append(1, DIGITS[value >> 4]).append(1, DIGITS[value & 0xF]);
    }
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty())
    {
        const std::size_t length = CharacterLength(text);
        const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
        if (length == 0 || IsControl(character))
            AppendEscaped(printable, character);
        else
            printable.append(character);
        text.remove_prefix(character.size());
    }
    return printable;
}

void Warn(std::string_view message)
{
    ++warningCount;
    std::cerr << "landlux: " << Printable(message) << '\n';
}

void WarnOnce(const std::string& message)
{
    static std::set<std::string> written;
    if (written.insert(message).second)
        Warn(message);
}

int WarningCount()
{
    return warningCount;
}

} // namespace landlux
