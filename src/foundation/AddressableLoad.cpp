#include "foundation/AddressableLoad.h"

#include "foundation/LoadResByFrame.h"

namespace landlux
{

void AddressableLoad::LoadSpriteResources(const std::string& path, const std::string& prefabName,
                                          LoadResourceCallback callback)
{
    LoadResources<Sprite>(path, prefabName, std::move(callback));
}

void AddressableLoad::LoadResourceAfterDependency(const std::string& path, const std::string& prefabName,
                                                  LoadResourceCallback callback, LoadFailureCallback failed)
{
    const auto load = [path, prefabName, callback = std::move(callback), failed = std::move(failed)] {
        LoadResources(path, prefabName, callback, failed);
    };
    DownloadDependency(path, Unowned(load));
}

void AddressableLoad::LoadResourceAfterDependency(const std::shared_ptr<LoadResByFrame>& request)
{
    DownloadDependency(request->path, Unowned([request] { LoadResources(request); }));
}

void AddressableLoad::DownloadDependency(const std::string& prefabPath, DownloadDependenciesCallback callback)
{
    const auto download = [prefabPath, callback = std::move(callback)](std::int64_t /*bytes*/) {
        AssetLoader::Get().DownloadDependencies(prefabPath, callback);
    };
    const auto askSize = [prefabPath, download] { AssetLoader::Get().GetDownloadSize(prefabPath, Unowned(download)); };
    AssetLoader::Get().InitializeCatalogue(Unowned(askSize));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine outlives its caller's arguments
Routine AddressableLoad::DownloadDependencies(std::string prefabPath, DownloadDependenciesCallback callback)
{
    // Shared, because the download may outlive the routine.
    const auto isDone = std::make_shared<bool>(false);
    DownloadDependency(prefabPath, Unowned([isDone] { *isDone = true; }));
    const Wait download = Wait::Until([isDone] { return *isDone; });
    co_await download;
    callback();
}

void AddressableLoad::Load(const std::string& path, AssetKind kind, const std::string& prefabName,
                           LoadResourceCallback callback, LoadFailureCallback failed)
{
    const auto completed = [prefabName, callback = std::move(callback),
                            failed = std::move(failed)](const LoadResult& result) {
        if (result.asset)
            callback(result.asset, prefabName);
        else
            failed(result.error);
    };
    AssetLoader::Get().Load(path, kind, Unowned(completed));
}

void AddressableLoad::Load(const std::shared_ptr<LoadResByFrame>& request, AssetKind kind)
{
    // A request that failed is finished too, or it would keep its place in flight for good.
    const auto completed = [request](const LoadResult& result) {
        if (result.asset)
            request->LRCallback(result.asset, request->prefabName);
        request->MStatus = LoadResStatusEnum::Finished;
    };
    AssetLoader::Get().Load(request->path, kind, Unowned(completed));
}

} // namespace landlux
