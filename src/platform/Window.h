#pragma once

#include <memory>
#include <optional>

struct SDL_Window;

namespace landlux
{

struct Bitmap;

/// In pixels.
struct WindowSize
{
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The game's resizable window with its OpenGL ES 3.0 context. Make it before the `Engine`; from then on SIGINT and
/// SIGTERM count as closing it.
class Window
{
public:
    /// Without a size, the largest 16:9 one that fits the desktop, up to 1920 by 1080. Throws `FatalError` when there
    /// is no display or no OpenGL ES 3.0.
    explicit Window(std::optional<WindowSize> size = std::nullopt);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static WindowSize LargestFitting(WindowSize desktop);

    /// Whether the open window is drawn without a graphics card. With one it is multisampled.
    static bool IsDrawnInSoftware();

    /// Of the drawing surface.
    WindowSize Size() const;

    /// In the units of pointer events, which a dense screen makes larger than pixels.
    WindowSize SizeInPoints() const;
    bool IsMinimised() const;

    void SetIcon(Bitmap icon);
    void KeepScreenAwake(bool awake);
    void Swap();

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// Replaces the window, hidden, and its context.
    bool Open(WindowSize size, int samples);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace landlux
