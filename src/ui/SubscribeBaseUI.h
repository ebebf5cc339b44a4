#pragma once

#include "ui/UITools.h"

#include <string_view>

namespace landlux
{

class Button;

/// The base of the panels inside the HUD, which owns them.
class SubscribeBaseUI : public Trackable
{
public:
    explicit SubscribeBaseUI(SceneObject& root);
    SubscribeBaseUI(const SubscribeBaseUI&) = delete;
    SubscribeBaseUI& operator=(const SubscribeBaseUI&) = delete;
    virtual ~SubscribeBaseUI() = default;

    Ref<SceneObject> Root;

    /// The base gives the click feedback; an override calls it first.
    virtual void OnClick(SceneObject& item);

protected:
    SceneObject& GetChild(std::string_view childPath) const { return UITools::GetChild(*Root, childPath); }

    template <typename T>
    T& GetChild(std::string_view childPath) const
    {
        return UITools::GetChild<T>(*Root, childPath);
    }

    /// Finds a button under the root and sends its clicks to `OnClick`.
    Button& WireButton(std::string_view childPath);
};

} // namespace landlux
