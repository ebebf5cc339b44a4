#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace landlux
{

class TypeRegistry;

/// The folder of the running executable, beside which the baked "Assets" lie.
std::filesystem::path ExecutableFolder();

struct EngineSettings
{
    /// The folder that holds "Assets".
    std::filesystem::path assetRoot = ExecutableFolder();

    /// Empty for a store that is never written.
    std::filesystem::path storeFile;

    /// With a seed the wall clock is simulated and the run repeats exactly.
    std::optional<std::uint32_t> seed;

    /// Adds the game's own classes.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// Owns the engine's services and runs their frame. There is one at a time, and it needs no window.
class Engine
{
public:
    /// Checks the assets; throws `FatalError` for a damaged one.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Puts the children of a template's root at the top level of the scene.
    void LoadScene(const std::string& address);

    /// Everything but the drawing: input, load completions, physics, behaviours, routines, tweens, cameras,
    /// destruction.
    void Frame(float realSeconds);

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

} // namespace landlux
