// The library's JSON reader. A SAX handler builds the document, refusing a
// duplicated member anywhere, and remembers where each value stands; the
// record readers then check the records and name the fault's line and
// column.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "library/fields.hpp"
#include "zemlitra/base64.hpp"
#include "zemlitra/library.hpp"

namespace zemlitra {

namespace {

using nlohmann::ordered_json;
namespace fields = library_fields;

// Deeper than any file the writer produces, shallow enough for any stack.
constexpr std::size_t kMaxDepth = 128;

// The members of each record in their saved order.
constexpr std::array<std::string_view, 6> kLibraryMembers = {"schema",   "lang", "codes",
                                                             "last_dir", "kits", "theme"};
// deserialize_design reads these slots by index, and the array form of a record is matched by
// position, so the order is part of the format. The optional logo stands last so that an array may
// leave it out.
constexpr std::array<std::string_view, 4> kDesignMembers = {"name", "payload", "style", "logo_png"};
constexpr std::array<std::string_view, 3> kKitMembers = {"name", "style", "logo_png"};
constexpr std::array<std::string_view, 5> kStyleMembers = {"fg", "bg", "dots", "round_corners",
                                                           "quiet_zone"};

const std::vector<std::string_view>& payload_members(std::size_t kind);

// A name that the format gives a member. Error texts name only these: any
// other text of the file may be a password or a note, and they go to the log.
bool is_member_name(std::string_view name) {
    // Generic because the lists are arrays of several sizes and, for payloads, vectors.
    const auto listed = [&](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (listed(kLibraryMembers) || listed(kDesignMembers) || listed(kKitMembers) ||
        listed(kStyleMembers))
        return true;
    for (std::size_t kind = 0; kind < kPayloadKindCount; ++kind) {
        if (listed(payload_members(kind)))
            return true;
    }
    return false;
}

// The parser's text with the piece of the file it quotes ("; last read:
// '...'") taken out; the rest names the fault and its line and column.
std::string without_quoted_input(std::string_view text, const std::string& last_token) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (const std::size_t start = text.find("] "); start != std::string_view::npos)
        text.remove_prefix(start + 2);
    std::string message(text);
    // The exact token is tried first, so only the quoted piece goes and the parser's hint after it
    // stays: "...; last read: 'ab'; expected end of input" becomes "...; expected end of input".
    const std::string quoted = "; last read: '" + last_token + "'";
    if (const std::size_t at = message.find(quoted); at != std::string::npos) {
        message.erase(at, quoted.size());
    } else if (const std::size_t cut = message.find("; last read:"); cut != std::string::npos) {
        // Without an exact match the end of the quote is unknown, so everything from the marker on
        // is dropped rather than risk showing file text.
        message.erase(cut);
    }
    return message;
}

// Where a value stands in the text (byte offset of its last character read),
// and the same for its elements or members in order.
struct Located {
    std::size_t offset = 0;
    // Kept parallel to the JSON value: child i of the value stands at children[i]. The readers
    // index both with one number and don't compare the sizes.
    std::vector<Located> children;
};

// Used in two ways: the builder stores one and stops the parse, while the record readers throw one
// that deserialize_library catches.
struct ReadError {
    std::string message;
    std::size_t offset;
};

// A char iterator that counts what the parser has consumed.
class CountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The counter lives outside the iterator because the parser works on its own copies; all of
    // them advance the same count.
    CountingIterator(const char* at, std::size_t* consumed) : at_(at), consumed_(consumed) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*consumed_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    // Compares positions only, so the end iterator needs no count of its own.
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_;
    std::size_t* consumed_;
};

// Receives the parser's events and grows the value tree and the Located tree side by side. An
// event that returns false ends the parse, with the reason left in error_.
class DocumentBuilder final : public nlohmann::json_sax<ordered_json> {
  public:
    // Keeps a reference to the counter, which the iterators go on changing during the parse, so
    // the counter must outlive the builder.
    explicit DocumentBuilder(const std::size_t& consumed) : consumed_(consumed) {}

    bool null() override { return add(ordered_json()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(ordered_json::object()); }
    bool start_array(std::size_t) override { return open(ordered_json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        if (!open_.back().keys.insert(name).second) {
            return fail(is_member_name(name) ? fmt::format("duplicate field `{}`", name)
                                             : std::string("duplicate field"));
        }
        // One slot is enough for nested objects: place() takes the name when the value starts,
        // before any inner key can arrive.
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string& last_token,
                     const nlohmann::detail::exception& error) override {
        // The parser's text already gives line and column, so kNoOffset tells located_message to
        // add none.
        error_ = ReadError{without_quoted_input(error.what(), last_token), kNoOffset};
        return false;
    }

    const std::optional<ReadError>& error() const { return error_; }
    const ordered_json& root() const { return root_; }
    const Located& root_location() const { return root_location_; }

    // The largest size_t, which no real position in the text can reach.
    static constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);

  private:
    // The pointers lead into the parent's vectors. They stay valid because a parent gets no new
    // child while one of its children is open, so those vectors can't reallocate under them.
    struct Open {
        ordered_json* value;
        Located* location;
        std::unordered_set<std::string> keys;
    };

    // The count is one past the last character read: after 5 characters the offset is 4. The zero
    // case keeps the subtraction from wrapping round.
    std::size_t offset() const { return consumed_ == 0 ? 0 : consumed_ - 1; }

    bool fail(std::string message) {
        error_ = ReadError{std::move(message), offset()};
        return false;
    }

    // Places a new value in the open container (or at the top) and returns
    // where it went.
    std::pair<ordered_json*, Located*> place(ordered_json value) {
        // No open container means that this is the document's top value.
        if (open_.empty()) {
            root_ = std::move(value);
            root_location_.offset = offset();
            return {&root_, &root_location_};
        }
        Open& parent = open_.back();
        // Recorded for every child, before the value itself is stored, which keeps the two trees
        // in step.
        parent.location->children.push_back(Located{offset(), {}});
        Located* location = &parent.location->children.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return {&parent.value->back(), location};
        }
        // Duplicates are refused in key(), so the member is appended without
        // the ordered map's linear search.
        auto& members = static_cast<std::vector<std::pair<const std::string, ordered_json>>&>(
            parent.value->get_ref<ordered_json::object_t&>());
        // Leaves key_ moved from; the next key() assigns it again before it is used.
        members.emplace_back(std::move(key_), std::move(value));
        return {&members.back().second, location};
    }

    bool add(ordered_json value) {
        // A scalar gets no children, so the place it went to isn't needed.
        place(std::move(value));
        return true;
    }

    bool open(ordered_json container) {
        // Tested before place(), so a refused container leaves no trace in either tree. With 128
        // containers open, the next one fails. The bound also limits the recursion when the nested
        // Located vectors are destroyed.
        if (open_.size() >= kMaxDepth)
            return fail("recursion limit exceeded");
        const auto [value, location] = place(std::move(container));
        open_.push_back(Open{value, location, {}});
        return true;
    }

    bool close() {
        // Also drops the object's set of names, so the same name may appear again in another
        // object.
        open_.pop_back();
        return true;
    }

    const std::size_t& consumed_;
    ordered_json root_;
    Located root_location_;
    std::vector<Open> open_;
    std::string key_;
    std::optional<ReadError> error_;
};

// One value of the document with its place in the text.
struct Node {
    // Both members are references: a Node owns nothing and is valid only while the builder that
    // holds the trees lives.
    const ordered_json& value;
    const Located& location;
};

// The kind of a value, never the value itself.
std::string_view describe(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::null:
            return "null";
        case ordered_json::value_t::boolean:
            return "boolean";
        case ordered_json::value_t::number_unsigned:
            return "integer";
        case ordered_json::value_t::number_integer:
            // The parser reports whole numbers without a minus sign as unsigned, so a signed one
            // from the text is normally negative.
            return value.get<std::int64_t>() < 0 ? "negative integer" : "integer";
        case ordered_json::value_t::number_float:
            return "floating point";
        case ordered_json::value_t::string:
            return "string";
        case ordered_json::value_t::array:
            return "sequence";
        // Objects end up here; binary values can't, since the builder refuses them.
        default:
            return "map";
    }
}

// Being noreturn, it can stand as the last statement of a function that returns a value, as in
// payload_tag.
[[noreturn]] void fail(const Node& node, std::string message) {
    throw ReadError{std::move(message), node.location.offset};
}

[[noreturn]] void invalid_type(const Node& node, std::string_view expected) {
    // A null where a string belongs reads "invalid type: null, expected a string".
    fail(node, fmt::format("invalid type: {}, expected {}", describe(node.value), expected));
}

std::string read_string(const Node& node) {
    if (!node.value.is_string())
        invalid_type(node, "a string");
    return node.value.get<std::string>();
}

bool read_bool(const Node& node) {
    if (!node.value.is_boolean())
        invalid_type(node, "a boolean");
    return node.value.get<bool>();
}

// A whole number from 0 to max; `name` is the integer type's name.
std::uint64_t read_unsigned(const Node& node, std::uint64_t max, std::string_view name) {
    // True for signed and unsigned integers but not for 1.0, which is therefore a wrong type, not
    // a wrong value.
    const bool whole = node.value.is_number_integer();
    if (!whole)
        invalid_type(node, name);
    // The sign is tested first, so get<std::uint64_t>() never converts a negative number. With max
    // 255, both 256 and -1 fail as "invalid value", described as "integer" and "negative integer".
    if (!node.value.is_number_unsigned() || node.value.get<std::uint64_t>() > max) {
        fail(node, fmt::format("invalid value: {}, expected {}", describe(node.value), name));
    }
    return node.value.get<std::uint64_t>();
}

// The position of `name` in `names`; any other name fails, listing them.
std::size_t index_of_name(const Node& node, std::span<const std::string_view> names,
                          std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        // The unknown name itself is left out of the message, because it is text from the file.
        fail(node, fmt::format("unknown variant, expected one of `{}`", fmt::join(names, "`, `")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

template <class Enum>
Enum enum_from_name(const Node& node, std::string_view name) {
    // The position becomes the enum value, so enum_names must list the names in the order of the
    // enumerators, counted from 0.
    return static_cast<Enum>(index_of_name(node, fields::enum_names<Enum>(), name));
}

// A name as a string, or an object whose only member has the name as its
// key and null as its value.
template <class Enum>
Enum read_enum(const Node& node) {
    if (node.value.is_string())
        return enum_from_name<Enum>(node, node.value.get<std::string>());
    if (!node.value.is_object())
        invalid_type(node, "variant identifier");
    if (node.value.size() != 1) {
        fail(node,
             fmt::format("invalid length {}, expected map with a single key", node.value.size()));
    }
    const auto member = node.value.items().begin();
    // The size check above guarantees that front() exists. From here on faults point at the
    // member's value instead of the whole object.
    const Node value{member.value(), node.location.children.front()};
    // The name is checked before the null, so an unknown name is the fault reported when both are
    // wrong.
    const Enum result = enum_from_name<Enum>(value, member.key());
    if (!value.value.is_null())
        invalid_type(value, "unit variant");
    return result;
}

// The members of a record, by the record's member order; each is the value
// found or none when absent.
using Members = std::vector<std::optional<Node>>;

struct RecordShape {
    std::string_view expected;  // "struct Design"
    std::span<const std::string_view> members;
    std::size_t min_elements;  // of the array form
};

// Accepts a record as an object, matched by name, or as an array, matched by position, and brings
// both to one slot per member so that the readers needn't know which form was used.
Members gather(const Node& node, const RecordShape& shape) {
    Members found(shape.members.size());
    if (node.value.is_object()) {
        std::size_t index = 0;
        for (const auto& member : node.value.items()) {
            // The index advances for unknown members too; otherwise later members would get the
            // location of a neighbour.
            const Located& location = node.location.children[index++];
            // A name that matches no slot is ignored without a fault. No slot is filled twice,
            // because the builder has already refused duplicates.
            for (std::size_t i = 0; i < shape.members.size(); ++i) {
                if (shape.members[i] == member.key())
                    found[i].emplace(Node{member.value(), location});
            }
        }
        return found;
    }
    if (!node.value.is_array())
        invalid_type(node, shape.expected);
    const std::size_t count = node.value.size();
    if (count > shape.members.size()) {
        fail(node, fmt::format("invalid length {}, expected fewer elements in array", count));
    }
    // For a design, 2 elements fail with "invalid length 2, expected struct Design with 4
    // elements", while 3 pass and leave the logo slot empty.
    if (count < shape.min_elements) {
        fail(node, fmt::format("invalid length {}, expected {} with {} elements", count,
                               shape.expected, shape.members.size()));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // emplace rather than assignment, since a Node holds references and can't be assigned.
        found[i].emplace(Node{node.value[i], node.location.children[i]});
    }
    return found;
}

// The result refers into `members`, which must stay alive while it is used. An absent member has
// no place of its own, so the fault points at the record. A null counts as present and is left to
// the value's reader.
const Node& required(const Members& members, std::size_t index, const Node& record,
                     const RecordShape& shape) {
    if (!members[index])
        fail(record, fmt::format("missing field `{}`", shape.members[index]));
    return *members[index];
}

// Absent and null are both "none".
bool absent_or_null(const std::optional<Node>& member) {
    return !member || member->value.is_null();
}

Rgb read_colour(const Node& node) {
    constexpr std::string_view kExpected = "an array of 3 colour values";
    if (!node.value.is_array())
        invalid_type(node, kExpected);
    if (node.value.size() != 3) {
        fail(node, fmt::format("invalid length {}, expected {}", node.value.size(), kExpected));
    }
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The cast loses nothing, because read_unsigned has already refused anything above 255.
        channels[i] = static_cast<std::uint8_t>(
            read_unsigned(Node{node.value[i], node.location.children[i]}, 255, "u8"));
    }
    return {channels[0], channels[1], channels[2]};
}

std::optional<Bytes> deserialize_logo_png(const std::optional<Node>& member) {
    if (absent_or_null(member))
        return std::nullopt;
    if (!member->value.is_string())
        invalid_type(*member, "a base64 string");
    // Only the type is checked here; this function raises no fault of its own over what the text
    // contains.
    return base64_decode(member->value.get_ref<const std::string&>());
}

Style deserialize_style(const Node& node) {
    // A minimum of 5 means that the array form must be complete, with null in the place of a
    // missing background. The object form may omit "bg".
    static constexpr RecordShape kShape{"struct Style", kStyleMembers, 5};
    const Members m = gather(node, kShape);
    Style style;
    style.fg = read_colour(required(m, 0, node, kShape));
    style.bg = absent_or_null(m[1]) ? std::nullopt : std::optional(read_colour(*m[1]));
    style.dots = read_enum<DotShape>(required(m, 2, node, kShape));
    style.round_corners = read_bool(required(m, 3, node, kShape));
    style.quiet_zone =
        static_cast<std::uint32_t>(read_unsigned(required(m, 4, node, kShape), UINT32_MAX, "u32"));
    return style;
}

// Picks the reader by the type of the payload field. A field that is neither a string, a bool nor
// an enum has no matching overload and doesn't compile, so a new field type needs an overload
// here.
struct ReadField {
    const Node& node;
    void operator()(std::string& text) const { text = read_string(node); }
    void operator()(bool& flag) const { flag = read_bool(node); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(Enum& value) const { value = read_enum<Enum>(node); }
};

// "kind" followed by the members of each payload kind.
const std::vector<std::string_view>& payload_members(std::size_t kind) {
    // Built once, on the first call. It keeps views, so the names that visit_payload_fields passes
    // must last as long as the program.
    static const std::array<std::vector<std::string_view>, kPayloadKindCount> table = [] {
        std::array<std::vector<std::string_view>, kPayloadKindCount> names;
        for (std::size_t i = 0; i < kPayloadKindCount; ++i) {
            // Slot 0 belongs to the tag; deserialize_payload relies on this when it starts its
            // fields at 1.
            names[i].push_back("kind");
            // The empty payload only selects the variant type whose fields are visited; their
            // values are ignored.
            std::visit(
                [&](const auto& payload) {
                    fields::visit_payload_fields(payload, [&](std::string_view name, const auto&) {
                        names[i].push_back(name);
                    });
                },
                empty_payload(static_cast<PayloadKind>(i)));
        }
        return names;
    }();
    return table[kind];
}

// Finds the tag before the other members can be checked, since the tag decides which members the
// record has. In the array form it is the first element.
Node payload_tag(const Node& node) {
    constexpr std::string_view kExpected = "internally tagged enum Payload";
    if (node.value.is_array()) {
        if (node.value.empty())
            fail(node, fmt::format("invalid length 0, expected {}", kExpected));
        return Node{node.value[0], node.location.children[0]};
    }
    if (!node.value.is_object())
        invalid_type(node, kExpected);
    std::size_t index = 0;
    for (const auto& member : node.value.items()) {
        if (member.key() == "kind")
            return Node{member.value(), node.location.children[index]};
        ++index;
    }
    fail(node, "missing field `kind`");
}

std::size_t read_payload_kind(const Node& tag) {
    if (!tag.value.is_string())
        invalid_type(tag, "variant identifier");
    // The result serves as an index into kPayloadVariants and as a PayloadKind, so the tag list
    // must keep the same order as both.
    return index_of_name(tag, fields::kPayloadTags, tag.value.get_ref<const std::string&>());
}

Payload deserialize_payload(const Node& node) {
    const std::size_t kind = read_payload_kind(payload_tag(node));
    const std::vector<std::string_view>& names = payload_members(kind);
    const RecordShape shape{fields::kPayloadVariants[kind], names, names.size()};
    const Members m = gather(node, shape);
    // Puts the right alternative into the variant, so that the visit below fills the fields of
    // that type.
    Payload payload = empty_payload(static_cast<PayloadKind>(kind));
    std::visit(
        [&](auto& variant) {
            std::size_t index = 1;
            // The same visitor built the name table, so the n-th field visited matches slot n.
            // Each field is required in both forms.
            fields::visit_payload_fields(variant, [&](std::string_view, auto& field) {
                ReadField{required(m, index++, node, shape)}(field);
            });
        },
        payload);
    return payload;
}

Design deserialize_design(const Node& node) {
    static constexpr RecordShape kShape{"struct Design", kDesignMembers, 3};
    const Members m = gather(node, kShape);
    Design design;
    // Members are read in slot order, so of several faults the first in this order is the one
    // reported.
    design.name = read_string(required(m, 0, node, kShape));
    design.payload = deserialize_payload(required(m, 1, node, kShape));
    design.style = deserialize_style(required(m, 2, node, kShape));
    design.logo_png = deserialize_logo_png(m[3]);
    return design;
}

BrandKit deserialize_brand_kit(const Node& node) {
    static constexpr RecordShape kShape{"struct BrandKit", kKitMembers, 2};
    const Members m = gather(node, kShape);
    BrandKit kit;
    kit.name = read_string(required(m, 0, node, kShape));
    kit.style = deserialize_style(required(m, 1, node, kShape));
    kit.logo_png = deserialize_logo_png(m[2]);
    return kit;
}

template <class Item, class Read>
std::vector<Item> read_list(const std::optional<Node>& member, Read read) {
    std::vector<Item> items;
    // An absent list is empty, but a null one is not an array and fails below.
    if (!member)
        return items;
    if (!member->value.is_array())
        invalid_type(*member, "a sequence");
    items.reserve(member->value.size());
    for (std::size_t i = 0; i < member->value.size(); ++i) {
        // One bad item throws out of the loop, so the list is read whole or not at all.
        items.push_back(read(Node{member->value[i], member->location.children[i]}));
    }
    return items;
}

Library read_library(const Node& node) {
    // No member is required: both {} and [] give a Library with its default values.
    static constexpr RecordShape kShape{"struct Library", kLibraryMembers, 0};
    const Members m = gather(node, kShape);
    Library library;
    // Here null is a fault, unlike for lang and last_dir, where it means none.
    if (m[0])
        library.schema = static_cast<std::uint32_t>(read_unsigned(*m[0], UINT32_MAX, "u32"));
    if (!absent_or_null(m[1]))
        library.lang = read_enum<Lang>(*m[1]);
    library.codes = read_list<Design>(m[2], deserialize_design);
    if (!absent_or_null(m[3]))
        library.last_dir = read_string(*m[3]);
    library.kits = read_list<BrandKit>(m[4], deserialize_brand_kit);
    if (m[5])
        library.theme = read_enum<Theme>(*m[5]);
    return library;
}

std::string located_message(std::string_view bytes, const ReadError& error) {
    if (error.offset == DocumentBuilder::kNoOffset)
        return error.message;
    // Line breaks are counted only before the offset, so a fault on a line break belongs to the
    // line it ends.
    const std::string_view before = bytes.substr(0, error.offset);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t line_start = before.rfind('\n');
    // Columns count bytes from 1. With a line break at offset 1 and a fault at offset 5, the line
    // starts at 2 and the column is 5 - 2 + 1 = 4.
    const std::size_t column =
        error.offset - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
    return fmt::format("{} at line {} column {}", error.message, line, column);
}

}  // namespace

Expected<Library, std::string> deserialize_library(std::string_view bytes) {
    // Tested here because the parser would skip the mark without a fault.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return unexpected(std::string("a byte-order mark is not allowed at line 1 column 1"));
    }
    std::size_t consumed = 0;
    DocumentBuilder builder(consumed);
    // The parse is strict: text after the top value is a fault. Both iterators share the counter
    // that the builder reads.
    const bool parsed =
        ordered_json::sax_parse(CountingIterator(bytes.data(), &consumed),
                                CountingIterator(bytes.data() + bytes.size(), &consumed), &builder);
    if (!parsed) {
        return unexpected(builder.error() ? located_message(bytes, *builder.error())
                                          : std::string("malformed JSON"));
    }
    // The readers report faults by throwing; this catch turns a ReadError into the returned text,
    // so none leaves the function.
    try {
        return read_library(Node{builder.root(), builder.root_location()});
    } catch (const ReadError& error) {
        return unexpected(located_message(bytes, error));
    }
}

}  // namespace zemlitra
