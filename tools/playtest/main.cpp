/*
 * Looks up the first command-line word in a table of functions, runs the match on the same
 * Arguments object, and prints the figures from its Report. The exit status tells a passed run
 * from a failed one, and a usage mistake from both.
 */
#include "playtest/Commands.h"

#include <iostream>
#include <map>

namespace
{

constexpr const char* USAGE = R"(Plays the real game without a person, and prints one JSON object.

  playtest dice   [--rolls N] [--first-seed S] [--speed 2]
  playtest games  [--seats K] [--count N] [--first-seed S] [--monkey]
  playtest growth [--turns N]

These need a display:

  playtest shots DIR [--size WxH]
  playtest frames [--seconds N] [--passes]
  playtest launch

With --passes, frames also gives the milliseconds of each pass of drawing, of the
clock and of all threads; it waits for the driver after each, so every figure rises.
)";

constexpr int EXIT_USAGE = 2;

} // namespace

int main(int argc, char** argv)
{
    using namespace landlux;
    try
    {
        const std::map<std::string, Report (*)(Arguments&)> commands{{"dice", RollDice},      {"games", PlayGames},
                                                                     {"growth", WatchGrowth}, {"shots", TakeShots},
                                                                     {"frames", TimeFrames},  {"launch", TimeLaunch}};
        // Starts at argv + 1 to leave out the program's name; "playtest dice --rolls 5" gives
        // three words.
        Arguments arguments({argv + 1, argv + argc});
        const auto command = commands.find(arguments.Word("the command"));
        if (command == commands.end())
            throw UsageError("there is no such command");

        // Nothing is printed until the command returns, so one that throws leaves only the error
        // on standard output.
        const Report report = command->second(arguments);
        std::cout << report.figures << '\n';
        return report.passed ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const UsageError& error)
    {
        // Goes to standard error, so plain text never mixes with the JSON.
        std::cerr << "playtest: " << error.what() << "\n\n" << USAGE;
        return EXIT_USAGE;
    }
    catch (const std::exception& error)
    {
        std::cout << Json{{"error", error.what()}} << '\n';
        return EXIT_FAILURE;
    }
}
