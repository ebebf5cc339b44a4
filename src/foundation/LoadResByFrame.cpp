#include "foundation/LoadResByFrame.h"

#include "foundation/StartGame.h"

#include <algorithm>

namespace landlux
{

std::shared_ptr<LoadResByFrame> LoadResByFrame::GetLoadResByFrame(std::string address, std::string name,
                                                                  LoadResourceCallback callback, LoadResTypeEnum type)
{
    if (_pool.empty())
        _pool.push_back(std::make_shared<LoadResByFrame>());
    std::shared_ptr<LoadResByFrame> request = std::move(_pool.front());
    _pool.pop_front();

    *request = {std::move(address), std::move(name), std::move(callback), LoadResStatusEnum::Default, type};
    StartGame::LoadResByFrameContainer.push_back(request);
    return request;
}

void LoadResByFrame::InitPool()
{
    for (std::size_t i = 0; i < INIT_POOL_OBJECT_NUMBER; ++i)
        _pool.push_back(std::make_shared<LoadResByFrame>());
}

void LoadResByFrame::ReleaseResByFrame(const std::shared_ptr<LoadResByFrame>& request)
{
    if (request->MStatus != LoadResStatusEnum::Finished)
        return;
    *request = {.MType = request->MType};
    _pool.push_back(request);
}

void LoadResByFrame::CheckAndReducePool()
{
    const std::size_t kept = std::max(INIT_POOL_OBJECT_NUMBER, (_pool.size() + INIT_POOL_OBJECT_NUMBER) / 2);
    while (_pool.size() > kept)
        _pool.pop_front();
}

} // namespace landlux
