/*
 * Reads a model's solids and merges them into a mesh on first use.
 */
#include "engine/model/Model.h"

#include "engine/assets/Fields.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/Solid.h"

namespace landlux
{

// Defined here because the header only declares Solid, and the vector needs the whole type.
Model::Model() = default;
Model::~Model() = default;

const Mesh& Model::GetMesh() const
{
    if (!_mesh)
        _mesh = BuildMesh(_solids, _occlusionHeight);
    return *_mesh;
}

void Model::Read(Fields& fields)
{
    fields.Require("solids", _solids);
    fields.Read("occlusionHeight", _occlusionHeight);
    if (_solids.empty())
        fields.Fail("a model needs at least one solid");
}

} // namespace landlux
