/*
 * Forwards to the pool, which does the bookkeeping and ignores repeats.
 */
#include "engine/scene/Recyclable.h"

#include "engine/scene/ObjectPool.h"

namespace landlux
{

void Recyclable::Despawn()
{
    ObjectPool::Get().Despawn(*this);
}

} // namespace landlux
