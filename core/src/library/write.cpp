// The library's JSON writer: the pretty file layout and the compact change
// key of a design.

#include "library/fields.hpp"
#include "library/json_writer.hpp"
#include "zemlitra/library.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

using library_fields::enum_name;

// The order red, green, blue is the format: read_colour takes the channels by position.
void write_colour(JsonWriter& json, Rgb c) {
    json.begin_array();
    json.number(c.r);
    json.number(c.g);
    json.number(c.b);
    json.end_array();
}

// Serves both layouts, since the writer decides the spacing. The members follow the order of
// kStyleMembers in the reader.
void serialize_style_pretty(JsonWriter& json, const Style& style) {
    json.begin_object();
    json.key("fg");
    write_colour(json, style.fg);
    // Written even without a background, as null, so a style has the same five members in every
    // record.
    json.key("bg");
    if (style.bg)
        write_colour(json, *style.bg);
    else
        json.null();
    json.key("dots");
    json.string(enum_name(style.dots));
    json.key("round_corners");
    json.boolean(style.round_corners);
    json.key("quiet_zone");
    json.number(style.quiet_zone);
    json.end_object();
}

// Written only when there is a logo.
void serialize_logo_png(JsonWriter& json, const std::optional<Bytes>& logo_png) {
    if (!logo_png)
        return;
    // The reader takes an absent logo and a null one alike, so leaving the member out loses
    // nothing.
    json.key("logo_png");
    json.base64(*logo_png);
}

// The counterpart of ReadField: one overload for each type a payload field may have. A new field
// type needs a case in both.
struct FieldWriter {
    JsonWriter& json;
    void operator()(const std::string& text) const { json.string(text); }
    void operator()(bool flag) const { json.boolean(flag); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum value) const { json.string(enum_name(value)); }
};

void write_payload(JsonWriter& json, const Payload& payload) {
    json.begin_object();
    json.key("kind");
    // The variant's index selects the tag, so kPayloadTags must keep the order of the variant's
    // alternatives.
    json.string(library_fields::kPayloadTags[payload.index()]);
    std::visit(
        [&json](const auto& kind) {
            // The reader visits the fields with the same function, which keeps names and order
            // equal on both sides.
            library_fields::visit_payload_fields(kind,
                                                 [&json](std::string_view name, const auto& field) {
                                                     json.key(name);
                                                     FieldWriter{json}(field);
                                                 });
        },
        payload);
    json.end_object();
}

// Shared by the file and by the compact form, so a member added here shows up in both.
void write_design(JsonWriter& json, const Design& design) {
    json.begin_object();
    json.key("name");
    json.string(design.name);
    json.key("payload");
    write_payload(json, design.payload);
    json.key("style");
    serialize_style_pretty(json, design.style);
    serialize_logo_png(json, design.logo_png);
    json.end_object();
}

void write_kit(JsonWriter& json, const BrandKit& kit) {
    json.begin_object();
    json.key("name");
    json.string(kit.name);
    json.key("style");
    serialize_style_pretty(json, kit.style);
    serialize_logo_png(json, kit.logo_png);
    json.end_object();
}

template <class Item, class Write>
void write_list(JsonWriter& json, const std::vector<Item>& items, Write write) {
    // An empty list still writes its brackets, so the member is present as an empty array.
    json.begin_array();
    for (const Item& item : items)
        write(json, item);
    json.end_array();
}

// Room for the whole file at once: its logos in base64 and a few hundred
// bytes for everything else of each code or kit.
std::size_t expected_size(const Library& library) {
    constexpr std::size_t kRecordBytes = 512;
    // The 1 stands for the library's own members. The sum is only a reservation: a low guess costs
    // a reallocation, not a wrong result.
    std::size_t size = kRecordBytes * (1 + library.codes.size() + library.kits.size());
    const auto add_logo = [&size](const std::optional<Bytes>& logo) {
        // Base64 turns each started group of 3 bytes into 4 characters: a logo of 10 bytes takes
        // (10 + 2) / 3 * 4 = 16.
        size += logo ? (logo->size() + 2) / 3 * 4 : 0;
    };
    for (const Design& code : library.codes)
        add_logo(code.logo_png);
    for (const BrandKit& kit : library.kits)
        add_logo(kit.logo_png);
    return size;
}

}  // namespace

Expected<std::string, std::string> serialize_library_pretty(const Library& library) {
    // Checked before anything is written, so a refused path leaves no partial text behind.
    if (library.last_dir && !is_valid_utf8(*library.last_dir)) {
        return unexpected(std::string("path contains invalid UTF-8 characters"));
    }
    std::string out;
    out.reserve(expected_size(library));
    JsonWriter json(out, JsonWriter::Layout::Pretty);
    // The members follow the order of kLibraryMembers. lang and last_dir are written as null when
    // unset, never left out.
    json.begin_object();
    json.key("schema");
    json.number(library.schema);
    json.key("lang");
    if (library.lang)
        json.string(enum_name(*library.lang));
    else
        json.null();
    json.key("codes");
    write_list(json, library.codes, write_design);
    json.key("last_dir");
    if (library.last_dir)
        json.string(*library.last_dir);
    else
        json.null();
    json.key("kits");
    write_list(json, library.kits, write_kit);
    json.key("theme");
    json.string(enum_name(library.theme));
    json.end_object();
    return out;
}

void serialize_design_compact(const Design& design, std::string& out) {
    JsonWriter json(out, JsonWriter::Layout::Compact);
    write_design(json, design);
}

}  // namespace zemlitra
