/*
 * Chooses an encoder by file extension; both report failure by returning false with a message in
 * `error`. The PNG path also turns libpng's long jumps into that same result, so its cleanup runs
 * on success and failure alike.
 */
#include "platform/render/ScreenshotFile.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace Tallgrass::Engine {
namespace {

bool WriteBmp(const std::filesystem::path& file, const unsigned char* rgba, int width, int height, int pitch,
              std::string& error) {
    // The surface borrows the caller's pixels, so they must outlive it, and freeing it leaves them
    // alone. Saving only reads them, hence the const_cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32, pitch,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = SDL_SaveBMP(surface, file.string().c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void PngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    // libpng's error handler must not return; this lands in WritePng's setjmp with a nonzero
    // value.
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

bool WritePng(const std::filesystem::path& file, const unsigned char* rgba, int width, int height, int pitch,
              std::string& error) {
    FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) {
        error = "cannot open the file";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(out);
        error = "out of memory";
        return false;
    }
    // Built before setjmp, so that a jump never skips the vector's destructor.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    // Widened before multiplying, so that a large picture's offset does not overflow int.
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(height));
        png_write_end(png, nullptr);
        // Set after the last call that can jump, so any libpng error leaves it false.
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here. Testing `ok` keeps an
    // earlier libpng message from being overwritten.
    if (std::fclose(out) != 0 && ok) {
        error = "cannot finish the file";
        ok = false;
    }
    return ok;
}

}  // namespace

bool WriteScreenshotFile(const std::filesystem::path& file, const unsigned char* rgba, int width, int height, int pitch,
                         std::string& error) {
    if (file.extension() == ".bmp") return WriteBmp(file, rgba, width, height, pitch, error);
    return WritePng(file, rgba, width, height, pitch, error);
}

}  // namespace Tallgrass::Engine
