/*
 * Reads a material's fields and shows its emission colour only under a keyword.
 */
#include "engine/model/Material.h"

#include "engine/assets/Fields.h"

namespace landlux
{

Color Material::Emission() const
{
    return IsKeywordEnabled(EMISSION_KEYWORD) ? _emission : Color{0, 0, 0, 1};
}

void Material::Read(Fields& fields)
{
    fields.Read("color", _tint);
    fields.Read("emission", _emission);
    std::vector<std::string> keywords;
    fields.Read("keywords", keywords);
    // Adds to the set, so a keyword enabled before stays enabled.
    _keywords.insert(keywords.begin(), keywords.end());
}

} // namespace landlux
