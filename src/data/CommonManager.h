/*
 * Gives the program one shared way to the shop catalogue: OnCreate publishes the component through
 * Instance, where a component created later replaces an earlier one.
 */
#pragma once

#include "data/ShopItemInventory.h"
#include "engine/scene/Component.h"

#include <memory>

namespace landlux
{

/// Holds the shop catalogue.
class CommonManager : public Component
{
public:
    static inline Ref<CommonManager> Instance;

    void Read(Fields& fields) override;
    void OnCreate() override { Instance = this; }

    std::shared_ptr<ShopItemInventory> MShopItemInventory;
};

} // namespace landlux
