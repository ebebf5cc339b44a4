/*
 * Reads a renderer's model and materials, and lengthens the material list when a slot past its end
 * is set.
 */
#include "engine/model/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace landlux
{

const MaterialPtr& MeshRenderer::GetMaterial(std::size_t slot) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const MaterialPtr none;
    return slot < _materials.size() ? _materials[slot] : none;
}

void MeshRenderer::SetMaterial(std::size_t slot, MaterialPtr material)
{
    if (slot >= _materials.size())
        _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

void MeshRenderer::Read(Fields& fields)
{
    fields.Require("model", _model);
    fields.Read("materials", _materials);
    fields.Read("shadowHeight", _shadowHeight);
}

} // namespace landlux
