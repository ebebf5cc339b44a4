#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"

#include <set>
#include <string>
#include <string_view>

namespace landlux
{

/// How a part of a model is tinted. Fields: "color", "emission", "keywords". Everything that wears a material shares
/// it, so a keyword switched here shows on all of them.
class Material : public DataAsset
{
public:
    /// The emission colour counts only while this keyword is enabled.
    static constexpr const char* EMISSION_KEYWORD = "_EMISSION";

    /// Multiplies the model's vertex colours.
    Color Tint() const { return _tint; }

    /// Light to add after shading; black unless the emission keyword is enabled.
    Color Emission() const;

    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }

    void Read(Fields& fields) override;

private:
    Color _tint;
    Color _emission{0, 0, 0, 1};
    std::set<std::string, std::less<>> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace landlux
