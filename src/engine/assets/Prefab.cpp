/*
 * Builds a tree of scene objects from a template in two passes. The first makes every object and
 * attaches its components with their fields unread; the second walks the finished tree and reads
 * the fields. A component can therefore refer to an object or component that stands later in the
 * template.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TemplateNode.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/FatalError.h"

namespace landlux
{

std::unique_ptr<SceneObject> Prefab::Build(const std::shared_ptr<const TemplateNode>& node)
{
    std::unique_ptr<SceneObject> object = MakeObjects(node);
    ReadComponents(*object);
    return object;
}

std::unique_ptr<SceneObject> Prefab::MakeObjects(const std::shared_ptr<const TemplateNode>& node)
{
    std::unique_ptr<SceneObject> object(new SceneObject(node->name));
    // The second pass finds the components' JSON through this node.
    object->_source = node;
    object->SetActive(node->active);
    object->SetLocalPosition(node->position);
    object->SetLocalRotation(FromEuler(node->rotation));
    object->SetLocalScale(node->scale);

    for (const auto& [className, fields] : node->components)
    {
        std::unique_ptr<Component> component = TypeRegistry::Get().Make<Component>(className);
        if (!component)
            throw FatalError(node->where + ": unknown component \"" + className + "\"");
        object->Attach(std::move(component));
    }
    for (const auto& child : node->children)
        object->Adopt(MakeObjects(child));
    return object;
}

void Prefab::ReadComponents(SceneObject& object)
{
    const TemplateNode& node = *object._source;
    // Components and their JSON are paired by index, so `_components` must still be in the order
    // of the node's list, with nothing added or removed between the passes.
    for (std::size_t i = 0; i < node.components.size(); ++i)
    {
        const auto& [className, json] = node.components[i];
        Component& component = *object._components[i];
        Fields fields(Field(json, node.where + " > " + className, &object));
        // Every component accepts this field without reading it itself; it has to be taken before
        // `RejectUnknown`.
        fields.Read("enabled", component._enabled);
        component.Read(fields);
        fields.RejectUnknown();
    }
    for (const auto& child : object._children)
        ReadComponents(*child);
}

} // namespace landlux
