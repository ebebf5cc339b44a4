/*
 * Loads assets by address, keeps them for sharing, and delivers requested loads through a queue
 * that runs once a frame. `CheckAll` must come first: it reads the manifest, without which no
 * address is known, and creates the template reader that the other readers use. Both immediate and
 * queued loads end in `Fetch`, which reads an asset only if it is not already held. Failures are
 * thrown as `FatalError`, and `TryLoad` turns them into a result with a message.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>

namespace landlux
{

namespace
{

constexpr const char* MANIFEST = "Assets/manifest.txt";

bool IsPictureOrSound(const std::string& address)
{
    return address.ends_with(".png") || address.ends_with(".mp3");
}

bool IsDataAsset(const std::string& address)
{
    return address.ends_with(".json") || address.ends_with(".mat") || address.ends_with(".model");
}

} // namespace

AssetLoader::AssetLoader(std::filesystem::path root) : _root(std::move(root)) {}

AssetLoader::~AssetLoader() = default;

void AssetLoader::CheckAll()
{
    std::ifstream manifest(PathOf(MANIFEST));
    if (!manifest)
        throw FatalError(PathOf(MANIFEST).string() + ": the file is missing; the assets belong beside the executable");
    for (std::string address; std::getline(manifest, address);)
        _manifest.insert(address);

    // All styles are added before any data asset or template is read.
    _templates = std::make_unique<TemplateReader>(_root);
    for (const std::string& address : _manifest)
    {
        if (address.ends_with(".styles"))
            _templates->AddStyles(address);
    }
    for (const std::string& address : _manifest)
    {
        // This also keeps the asset in `_loaded`, so later requests share it. One that another
        // data asset has already fetched is not read again.
        if (IsDataAsset(address))
            Fetch(address);
    }
    for (const std::string& address : _manifest)
    {
        // The result is not kept. Building it here brings out a damaged template at the start
        // rather than at its first use.
        if (address.ends_with(".prefab"))
            Prefab::Build(_templates->ReadTemplate(address));
    }
}

void AssetLoader::InitializeCatalogue(Callback<> completed)
{
    // Due in the current frame, so the next `RunCompletions` runs it.
    _pending.push_back({_frame, std::move(completed)});
}

void AssetLoader::GetDownloadSize(const std::string& /*address*/, Callback<std::int64_t> completed)
{
    // The assets are local files, so there is nothing to download.
    _pending.push_back({_frame, [completed = std::move(completed)] { completed(0); }});
}

void AssetLoader::DownloadDependencies(const std::string& /*address*/, Callback<> completed)
{
    _pending.push_back({_frame, std::move(completed)});
}

void AssetLoader::Load(const std::string& address, AssetKind kind, Callback<const LoadResult&> completed)
{
    // Asked for in frame 10 without latency, a load is due in frame 11. The file is read when the
    // completion runs, not at the request.
    const std::int64_t dueFrame = _frame + 1 + (_latency ? _latency() : 0);
    _pending.push_back(
        {dueFrame, [this, address, kind, completed = std::move(completed)] { completed(TryLoad(address, kind)); }});
}

void AssetLoader::RunCompletions()
{
    ++_frame;
    // By index: a completion may ask for more. Of those, only a load has to wait for another frame.
    for (std::size_t i = 0; i < _pending.size();)
    {
        if (_pending[i].dueFrame > _frame)
        {
            ++i;
            continue;
        }
        // Moved out and erased before the call, because a completion may add to `_pending` and
        // move its elements. The index stays, as the next entry has slid into its place.
        const std::function<void()> complete = std::move(_pending[i].complete);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        complete();
    }
}

void AssetLoader::Release(const AssetPtr& asset)
{
    // Only prefabs are let go. Data assets stay held, since others may point into them, as
    // building types do into the `TimerInventory`.
    if (AssetAs<Prefab>(asset))
        _loaded.erase(asset->Address());
}

AssetPtr AssetLoader::LoadNow(const std::string& address)
{
    // A bad picture or sound gives null and a warning, while a bad asset of another kind throws.
    return IsPictureOrSound(address) ? TryLoad(address, AssetKind::Any).asset : Fetch(address);
}

LoadResult AssetLoader::TryLoad(const std::string& address, AssetKind kind)
{
    try
    {
        AssetPtr asset = Fetch(address);
        if (kind == AssetKind::Sprite && !AssetAs<Sprite>(asset))
            throw FatalError(address + ": not a picture");
        return {std::move(asset)};
    }
    catch (const FatalError& error)
    {
        WarnOnce(error.what());
        return {nullptr, error.what()};
    }
}

AssetPtr AssetLoader::Fetch(const std::string& address)
{
    if (const auto held = _loaded.find(address); held != _loaded.end())
        return held->second;
    if (!Contains(address))
        throw FatalError(address + ": there is no such asset");

    // If reading throws, nothing is stored, so `_loaded` holds only assets that were read in full.
    AssetPtr asset = ReadAsset(address);
    asset->_address = address;
    return _loaded[address] = asset;
}

AssetPtr AssetLoader::ReadAsset(const std::string& address)
{
    if (address.ends_with(".prefab"))
        return std::make_shared<Prefab>(_templates->ReadTemplate(address));
    if (address.ends_with(".png"))
        return std::make_shared<Sprite>(PathOf(address));
    if (address.ends_with(".mp3"))
        return std::make_shared<AudioClip>(PathOf(address));
    if (IsDataAsset(address))
        return ReadDataAsset(address);
    throw FatalError(address + ": not a kind of asset that can be loaded");
}

AssetPtr AssetLoader::ReadDataAsset(const std::string& address)
{
    // Reading one data asset may fetch another. If A needs B and B needs A, the second insert of A
    // fails here instead of recursing without end.
    if (!_beingRead.insert(address).second)
        throw FatalError(address + ": it refers to itself");

    Json json = _templates->ReadJson(address);
    const bool isCatalogue = address.ends_with(".json");
    if (!isCatalogue)
        _templates->ReplaceConstants(json, address);

    Fields fields(Field(json, address));
    // The extension decides the type of a ".mat" or ".model" file, while a ".json" file must name
    // its own.
    std::string type = address.ends_with(".mat") ? "Material" : "Model";
    if (isCatalogue)
        fields.Require("type", type);
    const std::shared_ptr<DataAsset> asset = TypeRegistry::Get().Make<DataAsset>(type);
    if (!asset)
        fields.Fail("unknown type \"" + type + "\"");

    asset->Read(fields);
    // This has to follow `Read`, which is what asks for the fields that the type knows.
    fields.RejectUnknown();
    // From here on a request is answered from `_loaded`, so the mark is no longer needed.
    _beingRead.erase(address);
    return asset;
}

} // namespace landlux
