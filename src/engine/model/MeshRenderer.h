#pragma once

#include "engine/model/Material.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace landlux
{

/// Shows a "model" in its "materials", one for each slot: vertex colour times the material's tint. A slot without a
/// material shows its vertex colours as they are.
class MeshRenderer : public Component
{
public:
    /// Never null once the template is read.
    const ModelPtr& GetModel() const { return _model; }

    /// Null for a slot that has none.
    const MaterialPtr& GetMaterial(std::size_t slot = 0) const;
    void SetMaterial(std::size_t slot, MaterialPtr material);

    /// "shadowHeight": the world height of the level plane that the model's shadow falls on; without it there is none.
    std::optional<float> ShadowHeight() const { return _shadowHeight; }

    void Read(Fields& fields) override;

private:
    ModelPtr _model;
    std::vector<MaterialPtr> _materials;
    std::optional<float> _shadowHeight;
};

} // namespace landlux
