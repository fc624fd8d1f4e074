/*
 * Reads contacts and events from text made of "NAME;parameters:value" lines. The text is unfolded
 * into whole lines, each is split into a name and an unescaped value, and a Properties object
 * answers lookups by name. parse_contact and parse_event fill their fields from those lookups and
 * reshape names, addresses and dates on the way. Nothing is reported as an error: a line without a
 * colon is skipped and a missing property leaves its field empty.
 */
#include "content/lines.hpp"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "zemlitra/field_rules.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

struct ContentProperty {
    std::string name;   // upper-cased, without parameters
    std::string value;  // unescaped
};

// "\n" and "\N" give a line feed; "\,", "\;" and "\\" the character. Any
// other backslash is kept.
std::string unescape_value(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The zero stands for the end of the text, so a backslash in last place falls to the final
        // branch and is kept.
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] != '\\') {
            out += value[i];
        } else if (next == 'n' || next == 'N') {
            out += '\n';
            ++i;
        } else if (next == ',' || next == ';' || next == '\\') {
            out += next;
            // Skipping the second character keeps an escaped backslash from starting another
            // escape: two backslashes and an "n" give a backslash and an "n", not a line feed.
            ++i;
        } else {
            out += '\\';
        }
    }
    return out;
}

std::optional<ContentProperty> parse_property(std::string_view line) {
    // The first colon ends the name, so later ones, as in a web address, stay in the value.
    // "TEL;TYPE=cell:123" gives the name "TEL" and the value "123".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    return ContentProperty{ascii_upper(name.substr(0, name.find(';'))),
                           unescape_value(line.substr(colon + 1))};
}

// The unfolded lines: a line that begins with a space or a tab continues the
// one before it.
std::vector<std::string> unfold_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : split_pieces(text, "\n")) {
        // The carriage return has to go before the lines are joined, or it would end up in the
        // middle of a value.
        while (line.ends_with('\r'))
            line.remove_suffix(1);
        const bool continues = line.starts_with(' ') || line.starts_with('\t');
        // Only the one leading space or tab is removed; further ones belong to the value. A first
        // line that begins with one has nothing to continue and stands as a line of its own.
        if (continues && !lines.empty()) {
            lines.back().append(line.substr(1));
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

std::vector<ContentProperty> parse_content_lines(std::string_view text) {
    std::vector<ContentProperty> properties;
    for (const std::string& line : unfold_lines(text)) {
        if (std::optional<ContentProperty> property = parse_property(line))
            properties.push_back(std::move(*property));
    }
    return properties;
}

class Properties {
  public:
    // The properties hold their own strings, so the text need not outlive this object. Names are
    // stored in upper case, so get finds only names asked for in upper case.
    explicit Properties(std::string_view text) : properties_(parse_content_lines(text)) {}

    // The trimmed value of the first property with the name; empty when none.
    std::string get(std::string_view name) const {
        for (const ContentProperty& property : properties_) {
            if (property.name == name)
                return std::string(trim(property.value));
        }
        return {};
    }

  private:
    std::vector<ContentProperty> properties_;
};

std::string contact_name(const Properties& properties) {
    std::string name = properties.get("FN");
    if (!name.empty())
        return name;
    // Used when FN is missing or blank: "Family;Given" becomes "Given Family", and trimming
    // removes the space left when either is absent. The string n must stay alive because the parts
    // are views into it.
    const std::string n = properties.get("N");
    const std::vector<std::string_view> parts = split_pieces(n, ";");
    const std::string_view given = parts.size() > 1 ? parts[1] : std::string_view();
    return std::string(trim(fmt::format("{} {}", given, parts[0])));
}

std::string contact_address(std::string_view adr) {
    std::string address;
    // Empty components leave no stray commas: ";;Street;Town;;Code;" gives "Street, Town, Code".
    for (std::string_view part : split_pieces(adr, ";")) {
        if (is_blank(part))
            continue;
        if (!address.empty())
            address += ", ";
        address.append(part);
    }
    return address;
}

struct DateAndTime {
    std::string date;
    std::string time;
};

// "20250301T093000Z" gives "2025-03-01" and "09:30"; other forms are kept.
DateAndTime format_ical_datetime(std::string_view value) {
    while (value.ends_with('Z'))
        value.remove_suffix(1);
    // Without a "T" the whole value is the date and the time stays empty, which marks an all-day
    // event further down.
    const std::size_t t = value.find('T');
    const std::string_view date = value.substr(0, t);
    const std::string_view time = t == std::string_view::npos ? "" : value.substr(t + 1);

    DateAndTime result{std::string(date), ""};
    // Eight bytes need not be eight digits; the boundary checks keep a multi-byte UTF-8 character
    // from being cut in two.
    if (date.size() == 8 && is_char_boundary(date, 4) && is_char_boundary(date, 6)) {
        result.date = fmt::format("{}-{}-{}", date.substr(0, 4), date.substr(4, 2), date.substr(6));
    }
    // Seconds are dropped here, and a time shorter than four bytes is left out altogether.
    if (time.size() > 3) {
        result.time = is_char_boundary(time, 2) && is_char_boundary(time, 4)
                          ? fmt::format("{}:{}", time.substr(0, 2), time.substr(2, 2))
                          : std::string(time);
    }
    return result;
}

Date day_before(const Date& date) {
    // The day before 1 March 2025 is the 28th, taken from the length of February; before 1 January
    // it is 31 December of the previous year.
    if (date.day >= 2)
        return {date.year, date.month, date.day - 1};
    if (date.month > 1)
        return {date.year, date.month - 1, days_in_month(date.year, date.month - 1)};
    return {date.year - 1, 12, 31};
}

// All-day events store the day after their last day as the end.
std::string inclusive_end_date(const Event& event) {
    // An event with a start time is not an all-day one, so its end date stays as given.
    if (!event.start_time.empty() || event.end_date.empty())
        return event.end_date;
    const std::optional<Date> start = parse_date(event.start_date);
    const std::optional<Date> end = parse_date(event.end_date);
    // An end that cannot be parsed, or is not after the start, stays as it was, so the shift
    // cannot put the end before the start. A start of 2025-03-01 with an end of 2025-03-02 becomes
    // the single day 2025-03-01.
    if (!start || !end || *end <= *start)
        return event.end_date;
    const Date last = day_before(*end);
    return fmt::format("{:04}-{:02}-{:02}", last.year, last.month, last.day);
}

}  // namespace

Contact parse_contact(std::string_view text) {
    const Properties properties(text);
    Contact contact;
    contact.name = contact_name(properties);
    // The semicolons separate the organisation from its units; here they become spaces in one line
    // of text.
    contact.org = std::string(trim(replace_all(properties.get("ORG"), ";", " ")));
    contact.title = properties.get("TITLE");
    contact.phone = properties.get("TEL");
    contact.email = properties.get("EMAIL");
    contact.website = properties.get("URL");
    contact.address = contact_address(properties.get("ADR"));
    contact.note = properties.get("NOTE");
    return contact;
}

Event parse_event(std::string_view text) {
    const Properties properties(text);
    Event event;
    event.title = properties.get("SUMMARY");
    event.location = properties.get("LOCATION");
    event.note = properties.get("DESCRIPTION");
    DateAndTime start = format_ical_datetime(properties.get("DTSTART"));
    DateAndTime end = format_ical_datetime(properties.get("DTEND"));
    event.start_date = std::move(start.date);
    event.start_time = std::move(start.time);
    event.end_date = std::move(end.date);
    event.end_time = std::move(end.time);
    // This must come after the moves above, because it reads the start date, the start time and
    // the stored end date from the event.
    event.end_date = inclusive_end_date(event);
    return event;
}

}  // namespace zemlitra
