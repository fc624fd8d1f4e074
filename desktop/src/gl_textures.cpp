/*
 * Uploads RGBA bitmaps as OpenGL textures and deletes them again. The texture's name itself
 * travels as the ImTextureID, so release undoes the cast made in upload. Both need the GL context
 * to be current on the calling thread.
 */
#include "gl_textures.hpp"

#include <GL/gl.h>

#include <cstdint>

namespace zemlitra {

ImTextureID GlTextures::upload(const Bitmap& rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reads width * height * 4 bytes, so the pixels must be tightly packed RGBA.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(rgba.width),
                 static_cast<GLsizei>(rgba.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.pixels.data());
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
}

void GlTextures::release(ImTextureID id) {
    const auto name = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
    glDeleteTextures(1, &name);
}

}  // namespace zemlitra
