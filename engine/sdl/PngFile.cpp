/*
 * Moves pictures between PNG files and memory through SDL surfaces. Textures store the bottom row
 * first and surfaces the top row first, so loading and saving textures reverse the rows, while RGB
 * captures already match and are wrapped directly. Both ways of saving share one path that encodes
 * into memory, compares with the file on disk and writes only if the bytes differ.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// An SDL stream that appends to a byte vector, so the PNG is encoded in
// memory and then written with the atomic file replace.
SDL_RWops* VectorWriter(std::vector<uint8_t>* bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = bytes;
  // Encoding runs straight through, so the stream offers neither a size nor seeking nor reading.
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    // SDL expects the number of objects written, not bytes; a smaller number would signal a failed
    // write.
    return count;
  };
  // Frees the stream alone; the byte vector belongs to the caller and is read after the close.
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

bool SaveSurface(SDL_Surface* surface, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  SDL_RWops* rw = VectorWriter(&bytes);
  std::string failure;
  // The last argument hands the stream over to be closed by SDL_image, so it is not freed here.
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    failure = SDL_GetError();
  } else if (const auto old = BinaryReader::ReadFileBytes(path, nullptr); old && *old == bytes) {
    // The same picture is there already: a redraw of unchanged previews
    // leaves their files (and the disk's flushes) alone.
    return true;
  } else if (!BinaryWriter::WriteFileAtomically(path, bytes.data(), bytes.size(), &failure)) {
    // failure carries the reason
  } else {
    return true;
  }
  if (error) *error = failure;
  return false;
}

}  // namespace

std::optional<Texture> PngFile::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Warning("PNG load failed: " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  // Whatever the file's format, this gives bytes in the order R, G, B, A, so that whole rows can
  // be copied into Color32 pixels.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("PNG load failed: " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Texture texture(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may be wider than its pixels. In a picture 4 high,
  // surface row 0 lands in texture row 3.
  for (int row = 0; row < rgba->h; ++row) {
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
    std::memcpy(&texture.MutablePixels()[static_cast<size_t>(rgba->h - 1 - row) * rgba->w], src,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // The pixels were written after construction gave the texture its version.
  texture.Apply();
  return texture;
}

bool PngFile::Save(const Texture& texture, const std::string& path, std::string* error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // The reverse of the copy in Load: the texture's last row becomes the surface's first.
  for (int row = 0; row < texture.Height(); ++row) {
    auto* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
    std::memcpy(dst, &texture.Pixels()[static_cast<size_t>(texture.Height() - 1 - row) * texture.Width()],
                static_cast<size_t>(texture.Width()) * 4);
  }
  const bool ok = SaveSurface(surface, path, error);
  SDL_FreeSurface(surface);
  return ok;
}

bool PngFile::SaveRgb(const unsigned char* rgb, int width, int height, const std::string& path, std::string* error) {
  // The surface borrows the caller's pixels without copying them, so rgb must stay valid until it
  // is freed, and freeing it leaves them alone. Rows are tightly packed at width * 3 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgb), width, height, 24,
                                                            width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool ok = SaveSurface(surface, path, error);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace Engine
