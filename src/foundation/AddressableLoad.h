#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Routine.h"
#include "foundation/Callbacks.h"

#include <memory>
#include <string>
#include <type_traits>

namespace landlux
{

class LoadResByFrame;
class Sprite;

/// The game's way to the `AssetLoader`. A callback runs in a later frame, and only when its load has succeeded.
/// These loads start at once; bulk loads go through `LoadResByFrame`.
class AddressableLoad
{
public:
    /// `LoadResources<Sprite>` fails for an asset that is no picture.
    template <typename T = Asset>
    static void LoadResources(const std::string& path, const std::string& prefabName, LoadResourceCallback callback,
                              LoadFailureCallback failed = {})
    {
        Load(path, KIND_OF<T>, prefabName, std::move(callback), std::move(failed));
    }

    template <typename T = Asset>
    static void LoadResources(const std::shared_ptr<LoadResByFrame>& request)
    {
        Load(request, KIND_OF<T>);
    }

    static void LoadSpriteResources(const std::string& path, const std::string& prefabName,
                                    LoadResourceCallback callback);

    static void LoadResourceAfterDependency(const std::string& path, const std::string& prefabName,
                                            LoadResourceCallback callback, LoadFailureCallback failed = {});
    static void LoadResourceAfterDependency(const std::shared_ptr<LoadResByFrame>& request);

    /// Calls back whatever came of the download.
    static void DownloadDependency(const std::string& prefabPath, DownloadDependenciesCallback callback);
    static Routine DownloadDependencies(std::string prefabPath, DownloadDependenciesCallback callback);

private:
    template <typename T>
    static constexpr AssetKind KIND_OF = std::is_same_v<T, Sprite> ? AssetKind::Sprite : AssetKind::Any;

    static void Load(const std::string& path, AssetKind kind, const std::string& prefabName,
                     LoadResourceCallback callback, LoadFailureCallback failed);
    static void Load(const std::shared_ptr<LoadResByFrame>& request, AssetKind kind);
};

} // namespace landlux
