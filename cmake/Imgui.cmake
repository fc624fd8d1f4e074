# Dear ImGui from Debian's own source package (scripts/install-deps fetches it
# into third_party/imgui), built as Debian builds it (stb from libstb-dev) but
# with 32-bit characters, so that text fields hold every Unicode scalar value.
# Only the core, the std::string helpers and the SDL2 and OpenGL 3 backends.
set(ZEMLITRA_IMGUI_DIR ${PROJECT_SOURCE_DIR}/third_party/imgui
    CACHE PATH "Dear ImGui 1.86 source folder")
if(NOT EXISTS ${ZEMLITRA_IMGUI_DIR}/imgui.cpp)
  message(FATAL_ERROR "No Dear ImGui source in ${ZEMLITRA_IMGUI_DIR}: run scripts/install-deps")
endif()

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
add_library(zemlitra_imgui STATIC
  ${ZEMLITRA_IMGUI_DIR}/imgui.cpp
  ${ZEMLITRA_IMGUI_DIR}/imgui_draw.cpp
  ${ZEMLITRA_IMGUI_DIR}/imgui_tables.cpp
  ${ZEMLITRA_IMGUI_DIR}/imgui_widgets.cpp
  ${ZEMLITRA_IMGUI_DIR}/misc/cpp/imgui_stdlib.cpp
  ${ZEMLITRA_IMGUI_DIR}/backends/imgui_impl_sdl.cpp
  ${ZEMLITRA_IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_include_directories(zemlitra_imgui SYSTEM PUBLIC ${ZEMLITRA_IMGUI_DIR}
                           ${ZEMLITRA_IMGUI_DIR}/misc/cpp)
target_compile_definitions(zemlitra_imgui
  PUBLIC IMGUI_USE_WCHAR32
  PRIVATE IMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION
          IMGUI_STB_RECT_PACK_FILENAME=<stb/stb_rect_pack.h>
          IMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION
          IMGUI_STB_TRUETYPE_FILENAME=<stb/stb_truetype.h>)
# As Debian compiles it, in C++17.
set_target_properties(zemlitra_imgui PROPERTIES CXX_STANDARD 17)
target_link_libraries(zemlitra_imgui PUBLIC PkgConfig::SDL2 PRIVATE PkgConfig::STB ${CMAKE_DL_LIBS})
