/*
 * Maps class names to functions that make a new object, with a separate map for each of three
 * kinds. `Add` picks the map from the base class of `T`, and `Make` looks only in the map of the
 * kind asked for, so one name may serve several kinds.
 */
#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace landlux
{

class AnimatorHook;
class Component;
class DataAsset;

/// The classes that assets may name: components, catalogues and animator hooks.
class TypeRegistry : public Service<TypeRegistry>
{
public:
    template <typename T>
    void Add(std::string className)
    {
        const auto make = [] { return std::make_unique<T>(); };
        // Whatever is neither a component nor a data asset counts as an animator hook. Adding a
        // name again within a kind replaces the earlier maker.
        if constexpr (std::is_base_of_v<Component, T>)
            std::get<Makers<Component>>(_makers)[std::move(className)] = make;
        else if constexpr (std::is_base_of_v<DataAsset, T>)
            std::get<Makers<DataAsset>>(_makers)[std::move(className)] = make;
        else
            std::get<Makers<AnimatorHook>>(_makers)[std::move(className)] = make;
    }

    /// Null when no class of that kind has the name.
    template <typename Kind>
    std::unique_ptr<Kind> Make(std::string_view className) const
    {
        const auto& makers = std::get<Makers<Kind>>(_makers);
        // `std::less<>` allows this lookup by `std::string_view` without building a string.
        const auto found = makers.find(className);
        return found == makers.end() ? nullptr : found->second();
    }

private:
    template <typename Kind>
    using Makers = std::map<std::string, std::function<std::unique_ptr<Kind>()>, std::less<>>;

    std::tuple<Makers<Component>, Makers<DataAsset>, Makers<AnimatorHook>> _makers;
};

} // namespace landlux
