/*
 * Turns a JSON template into a tree of `TemplateNode`. `Expand` works bottom up: it lays the
 * include, then the styles, then the entry's own fields over one another, for the entry and all
 * its children. Constants are replaced in the merged result, and `MakeNode` then sorts the keys
 * into components, children and plain object fields. `AddStyles` fills the shared constants and
 * styles, so it has to run before any template that uses them is read.
 */
#include "engine/assets/TemplateReader.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/FatalError.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace landlux
{

namespace
{

constexpr int DEEPEST_NESTING = 64;

// An upper-case first letter alone marks a key as a component; `MakeNode` treats other keys as
// fields of the object.
bool IsComponentName(const std::string& key)
{
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

// A letter must follow the "$", so a text such as "$5" stays as it is.
bool IsConstantName(const std::string& text)
{
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) != 0;
}

std::string NameOf(const Json& entry)
{
    return entry.is_object() ? entry.value("name", "") : "";
}

void LayOver(Json& base, Json entry);

void LayChildrenOver(Json& base, Json children)
{
    // Only the children that were there at the start can be matched. With A and B below, laying B,
    // C and C over them changes B and appends both Cs. Children without a name are always
    // appended.
    const auto inherited = static_cast<std::ptrdiff_t>(base.size());
    for (Json& child : children)
    {
        // Worked out anew for each child, because `push_back` may invalidate iterators.
        const auto last = base.begin() + inherited;
        const auto namesake = std::find_if(base.begin(), last, [name = NameOf(child)](const Json& other) {
            return !name.empty() && NameOf(other) == name;
        });
        if (namesake == last)
            base.push_back(std::move(child));
        else
            LayOver(*namesake, std::move(child));
    }
}

/// A `null` is kept rather than acted on, so that it also removes what a style further down would bring.
void LayOver(Json& base, Json entry)
{
    for (const auto& [key, value] : entry.items())
    {
        // A key that is missing below is created as null and then takes the whole value. Only
        // objects and "children" are merged; any other list is replaced outright.
        Json& below = base[key];
        if (key == "children" && below.is_array())
            LayChildrenOver(below, std::move(value));
        else if (below.is_object() && value.is_object())
            LayOver(below, std::move(value));
        else
            below = std::move(value);
    }
}

// Clears one level only. `MakeNode` calls it once all layers are merged, for the entry and for
// each component's fields, so a component set to null vanishes even if a style brought it.
void DropNulls(Json& object)
{
    for (auto entry = object.begin(); entry != object.end();)
        entry = entry->is_null() ? object.erase(entry) : std::next(entry);
}

std::shared_ptr<const TemplateNode> MakeNode(Json entry, const std::string& where)
{
    auto node = std::make_shared<TemplateNode>();
    node->where = where;

    // Gathers what is neither a component nor "children", so that `RejectUnknown` catches a
    // misspelt key. `Field` points into it, so it must live as long as `fields`.
    Json own = Json::object();
    DropNulls(entry);
    for (const auto& [key, value] : entry.items())
    {
        if (IsComponentName(key))
        {
            if (value.is_object())
                DropNulls(value);
            node->components.emplace_back(key, std::move(value));
        }
        else if (key == "children")
        {
            for (Json& child : value)
            {
                const std::string childWhere = where + " > " + NameOf(child);
                node->children.push_back(MakeNode(std::move(child), childWhere));
            }
        }
        else
        {
            own[key] = std::move(value);
        }
    }

    Fields fields(Field(own, where));
    fields.Read("name", node->name);
    fields.Read("active", node->active);
    fields.Read("position", node->position);
    fields.Read("rotation", node->rotation);
    fields.Read("scale", node->scale);
    fields.RejectUnknown();
    return node;
}

} // namespace

void TemplateReader::AddStyles(const std::string& address)
{
    const Json file = ReadJson(address);
    for (const auto& [section, entries] : file.items())
    {
        const Field place(entries, std::string(address).append(" > ").append(section));
        if ((section != "constants" && section != "styles") || !entries.is_object())
            place.Fail(R"(expected the objects "constants" and "styles")");
        for (const auto& [name, value] : entries.items())
        {
            // `emplace` keeps the first entry and reports a clash. The maps outlast the call, so a
            // name repeated in another style file fails too, while a constant and a style may
            // share one.
            if (!(section == "styles" ? _styles : _constants).emplace(name, value).second)
                place.Fail("\"" + name + "\" is defined twice");
        }
    }
}

Json TemplateReader::ReadJson(const std::string& address) const
{
    std::ifstream file(_root / address);
    if (!file)
        throw FatalError(address + ": the file is missing or can't be read");
    try
    {
        // The last two arguments make the parser throw on bad syntax and skip comments.
        Json json = Json::parse(file, nullptr, true, true);
        if (!json.is_object())
            throw FatalError(address + ": expected an object");
        return json;
    }
    catch (const Json::exception& error)
    {
        throw FatalError(address + ": " + error.what());
    }
}

void TemplateReader::ReplaceConstants(Json& json, const std::string& address) const
{
    if (json.is_structured())
    {
        for (Json& value : json)
            ReplaceConstants(value, address);
        return;
    }

    const auto* text = json.get_ptr<const std::string*>();
    if (!text || !IsConstantName(*text))
        return;
    const auto constant = _constants.find(text->substr(1));
    if (constant == _constants.end())
        throw FatalError(address + ": unknown constant \"" + *text + "\"");
    // The new value is not searched again, so a constant whose value names another constant yields
    // that text unchanged.
    json = constant->second;
}

std::shared_ptr<const TemplateNode> TemplateReader::ReadTemplate(const std::string& address) const
{
    try
    {
        Json root = Expand(ReadJson(address), address, 0);
        // Comes after `Expand` so that constants brought in by styles and includes are replaced as
        // well. Those in "style" or "include" are not, since both keys are used up by then.
        ReplaceConstants(root, address);
        return MakeNode(std::move(root), address);
    }
    catch (const Json::exception& error)
    {
        throw FatalError(address + ": " + error.what());
    }
}

Json TemplateReader::Expand(Json entry, const std::string& where, int depth) const
{
    // Children, includes and styles each add one level, so a style that names itself ends here at
    // depth 65 instead of overflowing the stack. Deep but finite nesting meets the same limit.
    if (depth > DEEPEST_NESTING)
        throw FatalError(where + ": styles or includes go round in a circle");
    if (!entry.is_object() || (entry.contains("children") && !entry["children"].is_array()))
        throw FatalError(where + ": expected an object, with a list as its \"children\"");

    Json expanded = BaseOf(entry, where, depth);
    // Both keys have done their work in `BaseOf`; left in, they would reach `MakeNode` and be
    // refused as unknown fields.
    entry.erase("style");
    entry.erase("include");
    if (entry.contains("children"))
    {
        for (Json& child : entry["children"])
        {
            const std::string childWhere = where + " > " + NameOf(child);
            child = Expand(std::move(child), childWhere, depth + 1);
        }
    }
    LayOver(expanded, std::move(entry));
    return expanded;
}

Json TemplateReader::BaseOf(const Json& entry, const std::string& where, int depth) const
{
    Json base = Json::object();
    if (entry.contains("include"))
    {
        const std::string address = AssetLoader::ADDRESS_PREFIX + entry["include"].get<std::string>();
        base = Expand(ReadJson(address), address, depth + 1);
    }

    // A lone name walks like a list of one.
    for (const Json& name : entry.value("style", Json::array()))
    {
        const auto style = _styles.find(name.get<std::string>());
        if (style == _styles.end())
            throw FatalError(where + ": unknown style " + name.dump());
        // Later layers win: if styles "a" and "b" are listed in that order and both set "scale",
        // the value from "b" replaces that of "a", and the entry's own replaces both.
        LayOver(base, Expand(style->second, where, depth + 1));
    }
    return base;
}

} // namespace landlux
