#pragma once

#include "engine/core/Color.h"
#include "engine/model/Shape.h"

#include <memory>

namespace landlux
{

class Model;

/// One entry of a model: a shape, a group of solids or another model, and the copies to make of it.
struct Solid
{
    struct Copy
    {
        Mat4 placement{1};
        Color tint;
    };

    void Read(Fields& fields);

    std::optional<Shape> shape;
    std::vector<Solid> group;
    std::shared_ptr<Model> model;
    std::vector<Copy> copies;

    /// Taken from the enclosing group when absent.
    std::optional<std::uint32_t> slot;

    /// The shape's colour at each point of its profile.
    std::vector<Color> bands;

    /// Multiplied in, side after side, round the shape.
    std::vector<Color> stripes;

    /// How far each corner of the shape may stray.
    float roughness = 0;
    bool faceted = false;

    /// Without the bottom face, for a shape that stands on something.
    bool open = false;

private:
    void ReadSurface(Fields& fields, const Shape& surface);
    void ReadCopies(Fields& fields);
};

/// Three numbers from -1 to 1 that look random but depend on the place alone.
Vec3 NoiseAt(Vec3 place);

} // namespace landlux
