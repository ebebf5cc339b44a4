/*
 * Builds the window, the engine and the loop in turn and runs the game; a standard exception from
 * there ends in a warning, an error box and a failing exit code.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "foundation/GameTypes.h"
#include "platform/Desktop.h"
#include "platform/GameLoop.h"
#include "platform/Window.h"

#include <cstdlib>
#include <exception>

namespace landlux
{
namespace
{

void Play()
{
    // Declared first, so that it outlives the engine and the loop.
    Window window;
    const std::filesystem::path userData = UserDataFolder();
    Engine engine(
        {.storeFile = userData.empty() ? userData : userData / "store.json", .registerTypes = RegisterGameTypes});
    engine.LoadScene(START_SCENE);
    GameLoop(window, engine).Run();
}

} // namespace
} // namespace landlux

int main()
{
    try
    {
        landlux::Play();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        landlux::Warn(error.what());
        landlux::ShowErrorBox(error.what());
        return EXIT_FAILURE;
    }
}
