/*
 * Ties a picture uploaded to the renderer to the lifetime of an object. A Texture uploads on
 * construction through a TextureLoader, lends out the id for drawing, and gives the id back to the
 * same loader when destroyed or overwritten. The loader must therefore outlive its textures.
 */
#pragma once

// Pictures handed to the renderer for drawing.

#include <imgui.h>

#include <utility>

#include "zemlitra/model.hpp"

namespace zemlitra {

class TextureLoader {
  public:
    virtual ~TextureLoader() = default;
    // Uploads an 8-bit RGBA picture.
    virtual ImTextureID upload(const Bitmap& rgba) = 0;
    virtual void release(ImTextureID id) = 0;
};

// One uploaded picture, released when it goes.
class Texture {
  public:
    Texture(TextureLoader& loader, const Bitmap& rgba)
        : loader_(&loader),
          id_(loader.upload(rgba)),
          size_(static_cast<float>(rgba.width), static_cast<float>(rgba.height)) {}
    ~Texture() { reset(); }
    Texture(Texture&& other) noexcept
        : loader_(std::exchange(other.loader_, nullptr)), id_(other.id_), size_(other.size_) {}
    Texture& operator=(Texture&& other) noexcept {
        if (this != &other) {
            // Gives back the picture held so far, before its id is overwritten and lost.
            reset();
            loader_ = std::exchange(other.loader_, nullptr);
            id_ = other.id_;
            size_ = other.size_;
        }
        return *this;
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    ImTextureID id() const { return id_; }
    ImVec2 size() const { return size_; }

  private:
    void reset() {
        if (loader_ != nullptr) {
            loader_->release(id_);
            loader_ = nullptr;
        }
    }

    // Null once moved from or reset; id_ keeps its old value then, and reset() does nothing.
    TextureLoader* loader_;
    ImTextureID id_;
    ImVec2 size_;
};

}  // namespace zemlitra
