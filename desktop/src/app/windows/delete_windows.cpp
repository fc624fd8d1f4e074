// The windows that ask before a saved code or a brand kit is deleted.

#include <fmt/format.h>
#include <imgui.h>

#include <string>

#include "app/make/make.hpp"
#include "app/my_codes/my_codes.hpp"
#include "app/shell/card.hpp"
#include "app/shell/fit.hpp"
#include "app/shell/texts.hpp"
#include "app/windows/windows.hpp"

namespace zemlitra {

bool delete_code_window_ui(App& app, Frame&) {
    ImGui::TextUnformatted(tr(app.lang, TextKey::DeleteCodeQuestion).data());
    // delete_code_buttons_ui
    return delete_buttons_ui(app.lang, [&] { return delete_chosen_code(app); });
}

bool delete_kit_window_ui(App& app, Frame&, const std::string& kit_name) {
    label_within_display(fmt::format("{}: {}", tr(app.lang, TextKey::BrandKit), kit_name));
    // delete_kit_buttons_ui
    return delete_buttons_ui(app.lang, [&] { return delete_chosen_kit(app); });
}

}  // namespace zemlitra
