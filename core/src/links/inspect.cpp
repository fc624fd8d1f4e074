/*
 * Sorts a text into one kind of payload by its opening characters or, for events, by a marker
 * anywhere in it, and gathers the link warnings that belong to it. inspect() calls
 * parse_payload_text(), which trims the text and hands it, mostly without its prefix, to one
 * parser. The payload then decides which URL, if any, goes to url_warnings(). The parsers here
 * work on views and copy what they keep into strings. Text that fits no other kind becomes a Text
 * payload, and blank text gives none.
 */
#include "zemlitra/inspect.hpp"

#include <utility>

#include "content/lines.hpp"
#include "zemlitra/services.hpp"
#include "zemlitra/text_pieces.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {

namespace {

// Gives -1 for a character that is no hex digit, which percent_decode tests before it uses the
// value. "F" is lowered first and gives 15.
int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = ascii_lower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "%xx" gives the byte it denotes and "+" a space; the bytes are then read
// as UTF-8.
std::string percent_decode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A broken escape stays as it stands: "%4" and "%zz" pass through, while "%41" becomes
        // "A". The size test comes first so that neither digit is read past the end.
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
            hex_value(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i] == '+' ? ' ' : text[i];
        }
    }
    // One character may span several escapes, so validity can only be judged on the joined bytes:
    // "%C3%A9" is two bytes but one letter.
    return to_valid_utf8(bytes);
}

std::string_view strip_cashtag_dollars(std::string_view text) {
    while (text.starts_with('$'))
        text.remove_prefix(1);
    return text;
}

struct LinkPath {
    std::string_view first;
    std::string_view second;
};

// Both parts are views into `rest`, so its owner must outlive them. "/a/b/c?x=/d" gives "a" and
// "b"; the second part is searched for in `path`, where the query is already cut off, so a slash
// inside the query starts no part.
LinkPath link_path(std::string_view rest) {
    while (rest.starts_with('/'))
        rest.remove_prefix(1);
    const std::string_view path = rest.substr(0, rest.find('?'));
    LinkPath result{rest.substr(0, rest.find_first_of("/?")), {}};
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        const std::string_view after = path.substr(slash + 1);
        result.second = after.substr(0, after.find('/'));
    }
    return result;
}

Payload parse_web_link(std::string_view t) {
    const SplitUrl url = *split_url(t);
    std::string_view host = url.host;
    while (host.starts_with("www."))
        host.remove_prefix(4);
    // `path` points into `url`, so the payment lambda copies its parts into strings before `url`
    // goes away.
    const LinkPath path = link_path(url.rest);
    auto payment = [](PaymentApp app, std::string_view handle, std::string_view amount) {
        return Payment{app, std::string(handle), std::string(amount)};
    };
    // The path "/$shop/25" gives the handle "shop" and the amount "25". Without the dollar sign
    // the text falls through to the later cases.
    if (host == CASH_APP_HOST && path.first.starts_with('$'))
        return payment(PaymentApp::CashApp, strip_cashtag_dollars(path.first), path.second);
    if (host == PAYPAL_LINK_HOST && !path.first.empty())
        return payment(PaymentApp::PayPal, strip_cashtag_dollars(path.first), path.second);
    if (host == VENMO_HOST && path.first == "u")
        return payment(PaymentApp::Venmo, path.second, "");
    return Link{std::string(t)};
}

// The body of a Wi-Fi text cut at every ";" that no "\" escapes, with the
// escapes resolved.
std::vector<std::string> wifi_fields(std::string_view body) {
    // One empty field to begin with keeps fields.back() valid from the first character on.
    // "S:a\;b;H:true;;" gives "S:a;b", "H:true" and two empty fields.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\') {
            // The character after a backslash is taken as it is; a backslash that ends the body is
            // dropped.
            if (++i < body.size())
                fields.back() += body[i];
        } else if (body[i] == ';') {
            fields.emplace_back();
        } else {
            fields.back() += body[i];
        }
    }
    return fields;
}

Wifi parse_wifi(std::string_view body) {
    Wifi wifi{"", "", WifiSecurity::Open, false};
    bool seen_t = false, seen_s = false, seen_p = false, seen_h = false;
    // True on the first call for a flag and false after that. It stands behind the key test in
    // each condition, so a flag is set only by its own key, and a repeated key keeps the value
    // seen first.
    const auto first = [](bool& seen) { return !std::exchange(seen, true); };
    for (const std::string& field : wifi_fields(body)) {
        // The first colon ends the key, so a value may hold more of them: "P:a:b" gives the
        // password "a:b". Fields without a colon, such as the empty ones after a closing ";;", are
        // passed over.
        const std::size_t colon = field.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = ascii_upper(std::string_view(field).substr(0, colon));
        const std::string value = field.substr(colon + 1);
        if (key == "T" && first(seen_t)) {
            // A text without a T field stays Open, but a T value other than the two named here,
            // "WPA2" for instance, counts as Wpa.
            wifi.security = ascii_equal_ci(value, "nopass") ? WifiSecurity::Open
                            : value == "WEP"                ? WifiSecurity::Wep
                                                            : WifiSecurity::Wpa;
        } else if (key == "S" && first(seen_s)) {
            wifi.ssid = value;
        } else if (key == "P" && first(seen_p)) {
            wifi.password = value;
        } else if (key == "H" && first(seen_h)) {
            wifi.hidden = ascii_equal_ci(value, "true");
        }
    }
    return wifi;
}

Email parse_email(std::string_view rest) {
    const std::size_t question = rest.find('?');
    Email email{percent_decode(rest.substr(0, question)), "", ""};
    if (question == std::string_view::npos)
        return email;
    // Items are cut apart before they are decoded, so "%26" inside a subject becomes "&" there
    // instead of ending the item. When a key is repeated, the last one wins.
    for (std::string_view item : split_pieces(rest.substr(question + 1), "&")) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = ascii_lower(item.substr(0, equals));
        if (key == "subject")
            email.subject = percent_decode(item.substr(equals + 1));
        else if (key == "body")
            email.body = percent_decode(item.substr(equals + 1));
    }
    return email;
}

// The decoded value of the first "body=" item of a query.
std::string find_body_param(std::string_view query) {
    for (std::string_view item : split_pieces(query, "&")) {
        if (item.starts_with("body="))
            return percent_decode(item.substr(5));
    }
    return {};
}

// Reads two forms: "123:hello" and "123?body=hello" both give the number "123" and the message
// "hello". The message is percent-decoded in the second form and copied as it stands in the first.
Sms parse_sms(std::string_view rest) {
    Sms sms;
    std::string_view number = rest;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        number = rest.substr(0, colon);
        sms.message = std::string(rest.substr(colon + 1));
    }
    if (const std::size_t question = number.find('?'); question != std::string_view::npos) {
        sms.message = find_body_param(number.substr(question + 1));
        number = number.substr(0, question);
    }
    sms.number = std::string(number);
    return sms;
}

// Coordinates stay text and their range is not checked. "52.5,13.4,30;u=10" gives "52.5" and
// "13.4": the parameters are cut off first, then the third number is dropped. Without a comma lng
// stays empty.
Location parse_geo(std::string_view rest) {
    const std::string_view point = rest.substr(0, rest.find_first_of(";?"));
    const std::size_t comma = point.find(',');
    Location location{"", std::string(point.substr(0, comma)), ""};
    if (comma != std::string_view::npos) {
        const std::string_view after = point.substr(comma + 1);
        location.lng = std::string(after.substr(0, after.find(',')));
    }
    return location;
}

std::vector<UrlWarning> payload_warnings(const Payload& payload) {
    if (const auto* link = std::get_if<Link>(&payload))
        return url_warnings(link->url);
    if (const auto* review = std::get_if<Review>(&payload))
        return url_warnings(review->url);
    if (const auto* contact = std::get_if<Contact>(&payload)) {
        if (!contact->website.empty())
            return url_warnings(contact->website);
    }
    return {};
}

// Warnings for a text that was not recognised but may still be a link.
std::vector<UrlWarning> plain_text_warnings(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.find("://") != std::string_view::npos || starts_with_ascii_ci(t, "javascript:"))
        return url_warnings(t);
    return {};
}

}  // namespace

// Prefixes are matched on a lowered copy, but the parsers get the trimmed original, so the case of
// names and passwords survives. Web links are tested first, so a URL that merely contains
// "begin:vevent" stays a link.
std::optional<Payload> parse_payload_text(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty())
        return std::nullopt;
    const std::string l = ascii_lower(t);
    if (l.starts_with("http://") || l.starts_with("https://"))
        return parse_web_link(t);
    if (l.starts_with("wifi:"))
        return parse_wifi(t.substr(5));
    if (l.starts_with("mailto:"))
        return parse_email(t.substr(7));
    if (l.starts_with("tel:"))
        return Phone{std::string(t.substr(4))};
    // Cutting after the first colon serves both prefixes, which differ in length.
    if (l.starts_with("smsto:") || l.starts_with("sms:"))
        return parse_sms(t.substr(t.find(':') + 1));
    if (l.starts_with("begin:vcard"))
        return parse_contact(t);
    // Searched for anywhere, since an event usually sits inside a calendar wrapper that opens the
    // text.
    if (l.find("begin:vevent") != std::string::npos)
        return parse_event(t);
    if (l.starts_with("geo:"))
        return parse_geo(t.substr(4));
    return Text{std::string(t)};
}

Inspection inspect(std::string_view text) {
    std::optional<Payload> payload = parse_payload_text(text);
    // The test for no payload comes first, so the variant is read only when there is one.
    const bool unrecognised = !payload || std::holds_alternative<Text>(*payload);
    // The warnings are worked out before the payload is moved into the result, which also keeps
    // the untrimmed text.
    std::vector<UrlWarning> warnings =
        unrecognised ? plain_text_warnings(text) : payload_warnings(*payload);
    return {std::string(text), std::move(warnings), std::move(payload)};
}

}  // namespace zemlitra
