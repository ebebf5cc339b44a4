/*
 * Checks, while a catalogue is read, that the assets it names exist and that templates have the
 * children they need.
 */
#include "data/CatalogueChecks.h"

#include "engine/assets/Prefab.h"

namespace landlux
{

std::string Quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

void RequireAsset(const Fields& fields, const std::string& address)
{
    if (!AssetLoader::Get().Contains(address))
        fields.Fail("there is no asset " + address);
}

void RequireTemplate(const Fields& fields, const std::string& address, std::initializer_list<const char*> children)
{
    RequireAsset(fields, address);
    if (children.size() == 0)
        return;

    // Searching for children takes a built copy of the template, so calls that name none return
    // before this cost.
    const auto sample = Prefab::Build(AssetAs<Prefab>(AssetLoader::Get().LoadNow(address))->Root());
    for (const char* child : children)
    {
        if (!sample->Find(child))
            fields.Fail(address + " lacks the child " + Quoted(child));
    }
}

} // namespace landlux
