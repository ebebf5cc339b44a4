#pragma once

#include "foundation/Callbacks.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace landlux
{

enum class LoadResStatusEnum
{
    /// Spare or queued.
    Default,
    Waiting,
    Loading,

    /// Called back, or failed.
    Finished
};

enum class LoadResTypeEnum
{
    /// Any asset, fetched after its dependencies.
    Default,
    Sprite
};

/// One request to the paced loader, which `StartGame` works off a few at a time.
class LoadResByFrame
{
public:
    static constexpr std::size_t INIT_POOL_OBJECT_NUMBER = 15;

    /// Queues a load; it starts no earlier than the next pump.
    static std::shared_ptr<LoadResByFrame> GetLoadResByFrame(std::string address, std::string name,
                                                             LoadResourceCallback callback,
                                                             LoadResTypeEnum type = LoadResTypeEnum::Default);

    static void InitPool();

    /// Puts a finished request back among the spare ones; does nothing with any other.
    static void ReleaseResByFrame(const std::shared_ptr<LoadResByFrame>& request);

    /// Drops half of the spare requests beyond the start size.
    static void CheckAndReducePool();
    static std::size_t PoolSize() { return _pool.size(); }

    std::string path;
    std::string prefabName;
    LoadResourceCallback LRCallback;
    LoadResStatusEnum MStatus = LoadResStatusEnum::Default;
    LoadResTypeEnum MType = LoadResTypeEnum::Default;

private:
    static inline std::deque<std::shared_ptr<LoadResByFrame>> _pool;
};

} // namespace landlux
