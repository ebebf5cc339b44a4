#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"

#include <string>

namespace landlux
{

using CommonCallback = Callback<>;
using DownloadDependenciesCallback = Callback<>;

/// Gets the asset and the name that was given to the load.
using LoadResourceCallback = Callback<const AssetPtr&, const std::string&>;

/// Gets the address and the reason, on one line.
using LoadFailureCallback = Callback<const std::string&>;

} // namespace landlux
