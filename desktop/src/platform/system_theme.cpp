/*
 * Asks the desktop portal for the colour scheme over a private session bus connection, then
 * listens for its change signal. start_theme_watch passes the connection, or null, to a
 * ThemeWatch, which does one blocking read and subscribes. The first reply and later signals both
 * go through theme_from_color_scheme, and the result lands in the atomic that current() reads.
 * Without a bus the theme stays Unknown.
 */
#include "platform/system_theme.hpp"

#include <cstdlib>
#include <cstring>

namespace zemlitra {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
constexpr int kStartTimeoutMs = 200;

GDBusConnection* connect_session_bus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') {
        return nullptr;  // no bus: autolaunching one could block start-up
    }
    // The message bus flag makes GIO register with the bus daemon, which calls to a named service
    // need. A failed connection gives null, which ThemeWatch accepts.
    return g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
}

SystemTheme read_color_scheme(GDBusConnection* bus) {
    // A timeout, a missing portal or a reply of another shape than "(v)" all come back as null
    // here.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kPortalName, kPortalPath, kSettings, "Read", g_variant_new("(ss)", kNamespace, kKey),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, kStartTimeoutMs, nullptr, nullptr);
    if (reply == nullptr) {
        return SystemTheme::Unknown;
    }
    GVariant* value = g_variant_get_child_value(reply, 0);
    const SystemTheme theme = theme_from_color_scheme(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    return theme;
}

}  // namespace

SystemTheme theme_from_color_scheme(GVariant* value) {
    // Holds a reference of its own, so the loop can release each layer while the caller's value
    // stays intact. A reply with uint32 1 inside two variants takes two rounds and gives Dark.
    GVariant* inner = g_variant_ref(value);
    while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
        GVariant* next = g_variant_get_variant(inner);
        g_variant_unref(inner);
        inner = next;
    }
    SystemTheme theme = SystemTheme::Unknown;
    if (g_variant_is_of_type(inner, G_VARIANT_TYPE_UINT32)) {
        const guint32 scheme = g_variant_get_uint32(inner);
        theme = scheme == 1 ? SystemTheme::Dark : scheme == 2 ? SystemTheme::Light : theme;
    }
    g_variant_unref(inner);
    return theme;
}

// Takes over the caller's reference to the connection and releases it in the destructor.
ThemeWatch::ThemeWatch(GDBusConnection* bus) : bus_(bus) {
    if (bus_ == nullptr) {
        return;
    }
    scheme_.store(read_color_scheme(bus_));
    subscription_ = g_dbus_connection_signal_subscribe(
        bus_, kPortalName, kSettings, "SettingChanged", kPortalPath, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, &ThemeWatch::on_setting_changed, this, nullptr);
}

ThemeWatch::~ThemeWatch() {
    if (bus_ != nullptr) {
        // Unsubscribes first, since the subscription carries a raw pointer to this object.
        g_dbus_connection_signal_unsubscribe(bus_, subscription_);
        g_object_unref(bus_);
    }
}

void ThemeWatch::on_setting_changed(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                    const gchar*, GVariant* parameters, gpointer self) {
    // g_variant_get needs a format that matches the value, so a signal with other arguments is
    // dropped before unpacking.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) {
        return;
    }
    const gchar* name_space = nullptr;
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    // The two strings are borrowed from parameters and must not be freed; value is a new
    // reference, released below whether or not the setting matched.
    g_variant_get(parameters, "(&s&sv)", &name_space, &key, &value);
    if (std::strcmp(name_space, kNamespace) == 0 && std::strcmp(key, kKey) == 0) {
        static_cast<ThemeWatch*>(self)->scheme_.store(theme_from_color_scheme(value));
    }
    g_variant_unref(value);
}

std::unique_ptr<ThemeWatch> start_theme_watch() {
    return std::make_unique<ThemeWatch>(connect_session_bus());
}

}  // namespace zemlitra
