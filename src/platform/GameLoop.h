#pragma once

#include "platform/gl/PassClock.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace landlux
{

class AudioOutput;
class Engine;
class InputReader;
class Renderer;
class Window;
struct Bitmap;

/// Runs an engine in a window: input in, picture and sound out. Make it after the `Engine`.
class GameLoop
{
public:
    using Seconds = std::chrono::duration<double>;

    GameLoop(Window& window, Engine& engine);
    ~GameLoop();

    /// Until the window is closed, or SIGINT or SIGTERM arrives.
    void Run();

    /// One whole frame in real time: waits as the frame-rate cap asks, then events, the engine's frame, sound, drawing
    /// and presenting. Gives the time that this took without the wait, or nothing when it is time to quit.
    std::optional<Seconds> RunFrame();

    /// Passes mouse and touch on to `PointerInput` and keeps `Display` in step. False when it is time to quit.
    bool PumpEvents();

    /// Draws the scene as it stands, without showing it yet.
    void Draw();
    void Present();

    /// Draws the scene as it stands and gives its pixels.
    Bitmap Capture();

    /// Writes `Capture` as a PNG file; throws `FatalError` when it can't.
    void SaveScreenshot(const std::filesystem::path& file);

    /// Times each pass of drawing from the next frame on, which makes drawing dearer.
    void TimeDrawingPasses();
    std::vector<PassClock::Cost> DrawingPassCosts() const;

private:
    using Moment = std::chrono::steady_clock::time_point;

    void SyncDisplay();
    void WaitForFrame();

    Window& _window;
    Engine& _engine;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<InputReader> _input;
    std::unique_ptr<AudioOutput> _audio;
    std::optional<Moment> _lastFrame;
    Moment _nextFrame;
};

} // namespace landlux
