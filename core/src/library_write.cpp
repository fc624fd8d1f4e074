// The library's JSON writer: the pretty file layout and the compact change
// key of a design.

#include <nlohmann/json.hpp>

#include "library_fields.hpp"
#include "zemlitra/base64.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

using library_fields::enum_name;
using nlohmann::ordered_json;

// Texts that are not valid UTF-8 cannot stand in JSON; such sequences are
// written as U+FFFD rather than failing the whole save.
std::string dump(const ordered_json& value, int indent) {
    // The false keeps characters outside ASCII as UTF-8 instead of escaping them. An indent of -1
    // puts everything on one line; 0 or more breaks lines.
    return value.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

ordered_json colour_json(Rgb c) {
    return ordered_json::array({c.r, c.g, c.b});
}

// ordered_json keeps members in the order they were first assigned, so the order of these
// statements is the order in the text.
ordered_json serialize_style_pretty(const Style& style) {
    ordered_json out = ordered_json::object();
    out["fg"] = colour_json(style.fg);
    // A default-made value is null, which marks a style without a background.
    out["bg"] = style.bg ? colour_json(*style.bg) : ordered_json();
    out["dots"] = enum_name(style.dots);
    out["round_corners"] = style.round_corners;
    out["quiet_zone"] = style.quiet_zone;
    return out;
}

ordered_json serialize_logo_png(const Bytes& png) {
    return base64_encode(png);
}

// Turns a payload field into a JSON value by its type. Enums go out by name, so the stored text
// doesn't depend on their numeric values.
struct FieldJson {
    ordered_json operator()(const std::string& text) const { return text; }
    ordered_json operator()(bool flag) const { return flag; }
    template <class Enum>
    requires std::is_enum_v<Enum> ordered_json operator()(Enum value) const {
        return enum_name(value);
    }
};

ordered_json payload_json(const Payload& payload) {
    ordered_json out = ordered_json::object();
    // Assigned first so that the tag leads the object; the variant's index must match the order of
    // the tags.
    out["kind"] = library_fields::kPayloadTags[payload.index()];
    std::visit(
        [&out](const auto& kind) {
            library_fields::visit_payload_fields(kind,
                                                 [&out](std::string_view name, const auto& field) {
                                                     // The view is copied into a string because the
                                                     // object owns its keys.
                                                     out[std::string(name)] = FieldJson{}(field);
                                                 });
        },
        payload);
    return out;
}

// Without a logo the member is missing altogether, not null.
void add_logo(ordered_json& record, const std::optional<Bytes>& logo_png) {
    if (logo_png)
        record["logo_png"] = serialize_logo_png(*logo_png);
}

ordered_json design_json(const Design& design) {
    ordered_json out = ordered_json::object();
    out["name"] = design.name;
    out["payload"] = payload_json(design.payload);
    out["style"] = serialize_style_pretty(design.style);
    add_logo(out, design.logo_png);
    return out;
}

ordered_json kit_json(const BrandKit& kit) {
    ordered_json out = ordered_json::object();
    out["name"] = kit.name;
    out["style"] = serialize_style_pretty(kit.style);
    add_logo(out, kit.logo_png);
    return out;
}

template <class Item, class ToJson>
ordered_json list_json(const std::vector<Item>& items, ToJson to_json) {
    // Started explicitly as an array: a default-made value would be null and an empty list would
    // be saved as null, which the reader refuses.
    ordered_json out = ordered_json::array();
    for (const Item& item : items)
        out.push_back(to_json(item));
    return out;
}

}  // namespace

Expected<std::string, std::string> serialize_library_pretty(const Library& library) {
    // dump() would replace bad sequences with U+FFFD and so save a different path without notice;
    // hence the path is refused before that.
    if (library.last_dir && !is_valid_utf8(*library.last_dir)) {
        return unexpected(std::string("path contains invalid UTF-8 characters"));
    }
    ordered_json out = ordered_json::object();
    out["schema"] = library.schema;
    // Both arms are wrapped as ordered_json because the conditional needs one common type.
    out["lang"] = library.lang ? ordered_json(enum_name(*library.lang)) : ordered_json();
    out["codes"] = list_json(library.codes, design_json);
    out["last_dir"] = library.last_dir ? ordered_json(*library.last_dir) : ordered_json();
    out["kits"] = list_json(library.kits, kit_json);
    out["theme"] = enum_name(library.theme);
    return dump(out, 2);
}

void serialize_design_compact(const Design& design, std::string& out) {
    // Appends, so whatever `out` already holds stays in front of the design.
    out += dump(design_json(design), -1);
}

}  // namespace zemlitra
