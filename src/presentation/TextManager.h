#pragma once

#include "engine/scene/Component.h"
#include "presentation/TextFormat.h"

#include <memory>
#include <string>

namespace landlux
{

class TextInventory;
struct TextInventorySlot;

/// Every wording of the game, by key. An unknown key gives an empty text.
class TextManager : public Component
{
public:
    static inline Ref<TextManager> Instance;

    /// The text as it is stored, places and doubled braces included.
    std::string GetValue(const std::string& key) const;

    /// The text filled in by `FormatText`.
    std::string GetValue(const std::string& key, const TextArgs& args) const;
    const TextInventorySlot* GetTextInventorySlot(const std::string& key) const;

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<TextInventory> MTextInventory;
};

} // namespace landlux
