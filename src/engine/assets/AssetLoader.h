#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/core/Callback.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace landlux
{

class TemplateReader;

enum class AssetKind
{
    Any,
    Sprite
};

struct LoadResult
{
    /// Null when the load failed.
    AssetPtr asset;

    /// The address and the reason, on one line. The loader itself warns once of every failure.
    std::string error;
};

/// Fetches baked assets by address ("Assets/Res/..."). Completions run early in a later frame, oldest first.
class AssetLoader : public Service<AssetLoader>
{
public:
    static constexpr const char* ADDRESS_PREFIX = "Assets/Res/";

    /// `root` is the folder that holds "Assets".
    explicit AssetLoader(std::filesystem::path root);
    ~AssetLoader();

    /// Reads the manifest and checks every template, model, material and catalogue in it. Throws `FatalError`.
    void CheckAll();

    void InitializeCatalogue(Callback<> completed);

    /// Bytes still to fetch. Everything ships with the game, so there are none.
    void GetDownloadSize(const std::string& address, Callback<std::int64_t> completed);
    void DownloadDependencies(const std::string& address, Callback<> completed);
    void Load(const std::string& address, AssetKind kind, Callback<const LoadResult&> completed);

    /// Lets go of a template, which the next load reads again. Its instances are not affected.
    void Release(const AssetPtr& asset);

    /// For one asset that refers to another. A missing picture or sound is a warning and gives null; any other
    /// failure throws `FatalError`.
    AssetPtr LoadNow(const std::string& address);

    /// Whether the manifest lists the address.
    bool Contains(const std::string& address) const { return _manifest.contains(address); }
    std::filesystem::path PathOf(const std::string& address) const { return _root / address; }

    /// Makes each load wait that many more frames, as a slow disk would.
    void SetLatency(std::function<int()> extraFrames) { _latency = std::move(extraFrames); }
    void RunCompletions();

private:
    struct Pending
    {
        std::int64_t dueFrame;
        std::function<void()> complete;
    };

    LoadResult TryLoad(const std::string& address, AssetKind kind);
    AssetPtr Fetch(const std::string& address);
    AssetPtr ReadAsset(const std::string& address);
    AssetPtr ReadDataAsset(const std::string& address);

    std::filesystem::path _root;
    std::set<std::string> _manifest;
    std::unique_ptr<TemplateReader> _templates;
    std::map<std::string, AssetPtr> _loaded;
    std::set<std::string> _beingRead;
    std::deque<Pending> _pending;
    std::function<int()> _latency;
    std::int64_t _frame = 0;
};

} // namespace landlux
