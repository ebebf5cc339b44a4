#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

class SceneObject;

/// One authored JSON value, which knows where it stands so that a complaint can say so.
class Field
{
public:
    /// `object` is the scene object that paths start from; null outside templates.
    Field(const Json& json, std::string where, SceneObject* object = nullptr);

    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(std::uint32_t& value) const;
    void Get(float& value) const;
    void Get(std::string& value) const;

    /// A list of numbers, or one number for all; a `Vec3` may leave out z.
    void Get(Vec2& value) const;
    void Get(Vec3& value) const;
    void Get(Vec4& value) const;

    /// "#RRGGBB" or "#RRGGBBAA".
    void Get(Color& value) const;

    std::size_t IndexAmong(std::span<const char* const> names) const;
    std::vector<Field> Elements() const;

    /// The asset at an address written without its leading "Assets/Res/". Null for a missing picture or sound.
    AssetPtr LoadAsset() const;
    SceneObject& FindObject() const;

    /// Throws `FatalError`, naming the file and the place in it.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class Fields;

    Vec4 Numbers(int least, int most) const;
    std::string Text() const;

    const Json* _json;
    std::string _where;
    SceneObject* _object;
};

} // namespace landlux
