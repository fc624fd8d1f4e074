#include "window.hpp"

#include <GL/gl.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/app.hpp"
#include "app/shell/glyph_fallback.hpp"
#include "app/shell/icon.hpp"
#include "app/shell/product.hpp"
#include "app/shell/theme.hpp"
#include "drag_hover.hpp"
#include "gl_textures.hpp"
#include "platform/gtk_platform.hpp"
#include "storage.hpp"

namespace zemlitra {

namespace {

constexpr const char* kAppId = "Tarnquill.Zemlitra";
constexpr int kWidth = 1180;
constexpr int kHeight = 780;
constexpr int kMinWidth = 720;
constexpr int kMinHeight = 520;
// While the program owns the clipboard, GTK must answer other programs.
constexpr double kPumpSeconds = 0.05;
// ImGui settles hover and pop-up state in the frames after the input.
constexpr int kFramesAfterInput = 2;

// What one round of event handling found.
enum class Events { None, Some, Close };

std::string sdl_error(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Without a display SDL falls back to drivers that show nothing; running on
// one unasked would leave the user with an invisible program.
std::optional<std::string> check_display() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        return "no display to open a window on (video driver " + driver + ")";
    }
    return std::nullopt;
}

void set_window_icon(SDL_Window* window) {
    auto icon = decode_png_rgba(window_icon_png());
    if (!icon) {
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon->pixels.data(), static_cast<int>(icon->width), static_cast<int>(icon->height), 32,
        static_cast<int>(icon->width * 4), SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

float pixel_scale(SDL_Window* window) {
    int width = 0;
    int height = 0;
    int drawable_width = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &drawable_width, &height);
    return width > 0 ? std::max(1.0f, static_cast<float>(drawable_width) / width) : 1.0f;
}

// The toolkit's SDL layer takes the mouse from SDL's global mouse state,
// which some X servers leave stale (no input-extension events, as on Xvfb),
// and from a window position that no window manager may have reported. The
// position SDL's own events give inside the window is always current.
void use_window_mouse_position(SDL_Window* window) {
    if (SDL_GetMouseFocus() != window) {
        return;
    }
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    ImGui::GetIO().MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

class Window {
  public:
    ~Window() {
        app_.reset();
        if (gl_ready_) {
            ImGui_ImplOpenGL3_Shutdown();
        }
        if (sdl_ready_) {
            ImGui_ImplSDL2_Shutdown();
        }
        if (ImGui::GetCurrentContext() != nullptr) {
            ImGui::DestroyContext();
        }
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    std::optional<std::string> open() {
        setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            return sdl_error("SDL_Init");
        }
        if (auto error = check_display()) {
            return error;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(
            kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            return sdl_error("SDL_CreateWindow");
        }
        SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
        set_window_icon(window_);
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) {
            return sdl_error("SDL_GL_CreateContext");
        }
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(1);
        drag_.emplace(window_);
        start_imgui();
        return std::nullopt;
    }

    void run() {
        platform_ = make_gtk_platform();
        scale_ = pixel_scale(window_);
        app_ =
            create_app(AppContext{*platform_, textures_, load_context_fonts(scale_), data_dir()});
        std::optional<double> repaint_after = 0.0;
        int frames_owed = 0;
        while (true) {
            wait_for_input(repaint_after);
            Frame frame;
            const Events events = handle_events(frame);
            if (events == Events::Close) {
                return;
            }
            const bool had_input = events == Events::Some;
            platform_->pump();
            frames_owed = had_input ? kFramesAfterInput : frames_owed;
            const bool repaint_due = repaint_after && since_last_frame() >= *repaint_after;
            if (!had_input && !repaint_due && frames_owed == 0) {
                continue;  // woken only to pump
            }
            run_frame(frame);
            repaint_after = frame.repaint_after;
            if (noted_count() != glyphs_loaded_) {
                repaint_after = 0.0;  // with the glyphs the frame lacked
            }
            if (frames_owed > 0) {
                --frames_owed;
                repaint_after = 0.0;
            }
        }
    }

  private:
    void start_imgui() {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        sdl_ready_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_);
        gl_ready_ = ImGui_ImplOpenGL3_Init("#version 150");
    }

    static double clock_seconds() {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    double since_last_frame() const { return clock_seconds() - last_frame_at_; }

    // Sleeps until input arrives, the repaint asked for is due or GTK must be
    // pumped.
    void wait_for_input(const std::optional<double>& repaint_after) {
        if (held_back_) {
            return;
        }
        std::optional<double> wake;
        if (repaint_after) {
            wake = *repaint_after - since_last_frame();
        }
        if (platform_->needs_pumping()) {
            wake = std::min(wake.value_or(kPumpSeconds), kPumpSeconds);
        }
        if (!wake) {
            SDL_WaitEvent(nullptr);
        } else if (*wake > 0.0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*wake * 1000.0)));
        }
    }

    // Hands every pending event to ImGui and the frame. ImGui sees only
    // whether a key is down when the frame starts, so a key released in the
    // same round as it was pressed is released in the next round instead.
    Events handle_events(Frame& frame) {
        Events events = Events::None;
        std::vector<SDL_Scancode> pressed;
        SDL_Event event;
        while (next_event(event)) {
            if (event.type == SDL_SYSWMEVENT) {
                // The window system's own events count only when files
                // begin or stop hovering.
                if (drag_->take(*event.syswm.msg)) {
                    events = Events::Some;
                }
                continue;
            }
            events = Events::Some;
            if (event.type == SDL_KEYDOWN) {
                pressed.push_back(event.key.keysym.scancode);
            } else if (event.type == SDL_KEYUP &&
                       std::find(pressed.begin(), pressed.end(), event.key.keysym.scancode) !=
                           pressed.end()) {
                held_back_ = event;
                break;
            }
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                take_modifiers(event.key.keysym.mod);
            }
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                 event.window.windowID == SDL_GetWindowID(window_))) {
                return Events::Close;
            }
            if (event.type == SDL_DROPFILE) {
                frame.dropped_files.emplace_back(event.drop.file);
                SDL_free(event.drop.file);
            }
        }
        frame.files_hovering = drag_->hovering();
        return events;
    }

    // The modifiers as they were at the key event; the backend reads them as
    // they are once every queued event has arrived.
    static void take_modifiers(Uint16 mod) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = (mod & KMOD_CTRL) != 0;
        io.KeyShift = (mod & KMOD_SHIFT) != 0;
        io.KeyAlt = (mod & KMOD_ALT) != 0;
        io.KeySuper = (mod & KMOD_GUI) != 0;
    }

    bool next_event(SDL_Event& event) {
        if (held_back_) {
            event = *held_back_;
            held_back_.reset();
            return true;
        }
        return SDL_PollEvent(&event) == 1;
    }

    // Loads the fonts again for a new pixel scale or glyphs newly noted.
    void follow_fonts() {
        const float scale = pixel_scale(window_);
        if (scale == scale_ && noted_count() == glyphs_loaded_) {
            return;
        }
        scale_ = scale;
        glyphs_loaded_ = noted_count();
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        app_->fonts = load_context_fonts(scale_);
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }

    void run_frame(Frame& frame) {
        follow_fonts();
        last_frame_at_ = clock_seconds();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        use_window_mouse_position(window_);
        ImGui::NewFrame();
        frame.now = ImGui::GetTime();
        frame.system_theme = platform_->system_theme();
        update(*app_, frame);
        ImGui::Render();
        const ImGuiIO& io = ImGui::GetIO();
        glViewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
                   static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
        const ImVec4 fill = page_fill_color();
        glClearColor(fill.x, fill.y, fill.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_);
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdl_ready_ = false;
    bool gl_ready_ = false;
    float scale_ = 1.0f;
    std::size_t glyphs_loaded_ = 0;  // of noted_count()
    double last_frame_at_ = 0.0;
    std::unique_ptr<Platform> platform_;
    GlTextures textures_;
    std::unique_ptr<App> app_;
    std::optional<SDL_Event> held_back_;
    std::optional<DragHover> drag_;
};

}  // namespace

std::optional<std::string> run_window() {
    Window window;
    if (auto error = window.open()) {
        return error;
    }
    window.run();
    return std::nullopt;
}

}  // namespace zemlitra
