#pragma once

// Public addresses of the outside services that content texts point to.

#include <string_view>

namespace zemlitra {

// Host of PayPal's personal payment links.
inline constexpr std::string_view PAYPAL_LINK_HOST = "paypal.me";
// PayPal's main site; its path "/paypalme/" also leads to payment links.
inline constexpr std::string_view PAYPAL_SITE_HOST = "paypal.com";
// Venmo's main site.
inline constexpr std::string_view VENMO_HOST = "venmo.com";
// Host of Venmo's account pages.
inline constexpr std::string_view VENMO_ACCOUNT_HOST = "account.venmo.com";
// Host of Cash App's personal payment links.
inline constexpr std::string_view CASH_APP_HOST = "cash.app";

// A shop's address, for the sample texts of the forms.
inline constexpr std::string_view SAMPLE_SHOP_HOST = "www.yourshop.com";
// Host of Google's short review links.
inline constexpr std::string_view REVIEW_LINK_HOST = "g.page";

// Search page of a public map service; "?api=1&query=" follows it.
inline constexpr std::string_view MAP_SEARCH_BASE = "https://www.google.com/maps/search/";

}  // namespace zemlitra
