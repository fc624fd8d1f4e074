#pragma once

#include "app/texture.hpp"

namespace zemlitra {

// Textures in the window's OpenGL context.
class GlTextures final : public TextureLoader {
  public:
    ImTextureID upload(const Bitmap& rgba) override;
    void release(ImTextureID id) override;
};

}  // namespace zemlitra
