#pragma once

#include <memory>
#include <string>

namespace landlux
{

/// Whatever the `AssetLoader` fetches. Everyone who asks for one address shares one object.
class Asset
{
public:
    virtual ~Asset() = default;

    const std::string& Address() const { return _address; }

private:
    friend class AssetLoader;

    std::string _address;
};

using AssetPtr = std::shared_ptr<Asset>;

/// Null when `asset` is of another kind.
template <typename T>
std::shared_ptr<T> AssetAs(const AssetPtr& asset)
{
    return std::dynamic_pointer_cast<T>(asset);
}

} // namespace landlux
