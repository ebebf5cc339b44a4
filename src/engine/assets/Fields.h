#pragma once

#include "engine/assets/Field.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>
#include <type_traits>

namespace landlux
{

/// The fields of an authored JSON object. Besides what `Field::Get` takes, a value may be
/// - an enumeration, by name, given `constexpr auto EnumNames(E) { return std::array{"First", "Second"}; }` beside it;
/// - a record with a `void Read(Fields&)`;
/// - a `std::shared_ptr` to an asset, by address;
/// - a `Ref` to a scene object or a component, by its path from the object being read;
/// - a `std::vector` or `std::optional` of any of these.
class Fields
{
public:
    explicit Fields(Field field);

    /// Leaves `value` as it is and returns false when the field is absent.
    template <typename T>
    bool Read(std::string_view key, T& value)
    {
        const std::optional<Field> field = Take(key);
        if (field)
            Convert(*field, value);
        return field.has_value();
    }

    template <typename T>
    void Require(std::string_view key, T& value)
    {
        if (!Read(key, value))
            Fail("\"" + std::string(key) + "\" is missing");
    }

    [[noreturn]] void Fail(std::string_view reason) const { _field.Fail(reason); }

    /// Fails on a field that nobody asked for. Whoever makes a `Fields` calls this last.
    void RejectUnknown() const;

private:
    std::optional<Field> Take(std::string_view key);

    template <typename T>
    static void Convert(const Field& field, T& value)
    {
        if constexpr (std::is_enum_v<T>)
        {
            value = static_cast<T>(field.IndexAmong(EnumNames(value)));
        }
        else if constexpr (requires { field.Get(value); })
        {
            field.Get(value);
        }
        else
        {
            Fields fields(field);
            value.Read(fields);
            fields.RejectUnknown();
        }
    }

    template <typename T>
    static void Convert(const Field& field, std::vector<T>& values)
    {
        const std::vector<Field> elements = field.Elements();
        values = std::vector<T>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            Convert(elements[i], values[i]);
    }

    template <typename T>
    static void Convert(const Field& field, std::optional<T>& value)
    {
        Convert(field, value.emplace());
    }

    template <typename T>
    static void Convert(const Field& field, std::shared_ptr<T>& value)
    {
        const AssetPtr asset = field.LoadAsset();
        value = AssetAs<T>(asset);
        if (asset && !value)
            field.Fail(asset->Address() + " is the wrong kind of asset");
    }

    template <typename T>
    static void Convert(const Field& field, Ref<T>& value)
    {
        SceneObject& object = field.FindObject();
        if constexpr (std::is_same_v<T, SceneObject>)
            value = object;
        else
            value = object.Get<T>();
        if (!value)
            field.Fail("\"" + object.Name() + "\" lacks the component that is needed here");
    }

    Field _field;
    std::vector<std::string> _taken;
};

} // namespace landlux
