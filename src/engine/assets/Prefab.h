#pragma once

#include "engine/assets/Asset.h"

namespace landlux
{

class SceneObject;
struct TemplateNode;

/// A template of scene objects, for `Scene::Instantiate`. assets/README.md describes the format.
class Prefab : public Asset
{
public:
    explicit Prefab(std::shared_ptr<const TemplateNode> root) : _root(std::move(root)) {}

    const std::shared_ptr<const TemplateNode>& Root() const { return _root; }

    /// The objects of `node` with their components read, outside the scene and not yet created. Throws `FatalError`
    /// for an unknown component or a bad field.
    static std::unique_ptr<SceneObject> Build(const std::shared_ptr<const TemplateNode>& node);

private:
    static std::unique_ptr<SceneObject> MakeObjects(const std::shared_ptr<const TemplateNode>& node);
    static void ReadComponents(SceneObject& object);

    std::shared_ptr<const TemplateNode> _root;
};

} // namespace landlux
