#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/model/Mesh.h"

#include <optional>
#include <vector>

namespace landlux
{

struct Solid;

/// A list of coloured solids, merged into one mesh. assets/Models/README.md describes the format.
class Model : public DataAsset, public Trackable
{
public:
    Model();
    ~Model() override;

    /// Built at the first call, so a game without a window never pays for it. It never changes afterwards.
    const Mesh& GetMesh() const;

    void Read(Fields& fields) override;

private:
    std::vector<Solid> _solids;
    float _occlusionHeight = 0.4F;
    mutable std::optional<Mesh> _mesh;
};

using ModelPtr = std::shared_ptr<Model>;

} // namespace landlux
