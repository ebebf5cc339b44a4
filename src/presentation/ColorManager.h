#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace landlux
{

class ColorInventory;

/// The colours that texts embed, by name. An unknown name gives opaque white.
class ColorManager : public Component
{
public:
    static inline Ref<ColorManager> Instance;

    /// "#RRGGBBAA", as a label's colour tag takes it.
    std::string GetColorHexWithSharp(const std::string& key) const;
    Color GetColor(const std::string& key) const;

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<ColorInventory> MColorInventory;
};

} // namespace landlux
