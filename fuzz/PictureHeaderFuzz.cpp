// Fuzzes the picture header reader and the decode behind it. Beyond "no crash, no sanitizer report, no
// hang": a header is read with a size, or refused with a reason; what the limits take is a PNG or JPEG
// within them; bytes after a PNG, JPEG, BMP or WebP header change nothing read from it; and a picture
// that decodes is the size its header said, so nothing larger than the limits is ever allocated.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/PictureDecoder.h"
#include "fuzz/FuzzPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::PictureHeader header = engine::ReadPictureHeader(bytes);
    const engine::PictureLimits limits;
    const std::string refusal = engine::RefusalOf(header, limits);
    if (!header.readable()) {
        CheckPromise(!refusal.empty() && header.width == 0 && header.height == 0, "an unread header says why");
        return 0;
    }
    CheckPromise(header.format != engine::PictureFormat::Unknown && header.width > 0 && header.height > 0,
                 "a read header has a format and a size");
    if (header.format != engine::PictureFormat::Gif) {
        const engine::PictureHeader longer = engine::ReadPictureHeader(std::string(bytes) + "\xff\xd9 trailing");
        CheckPromise(longer.readable() && longer.format == header.format && longer.width == header.width &&
                         longer.height == header.height && longer.bitDepth == header.bitDepth,
                     "the header alone says the size");
    }
    if (!refusal.empty()) return 0;
    CheckPromise(limits.Takes(header.format) && header.width <= limits.maxSide && header.height <= limits.maxSide &&
                     std::uint64_t{header.width} * header.height <= limits.maxPixels,
                 "what is taken is within the limits");
    const engine::DecodedPicture decoded = engine::DecodePicture(bytes, limits);
    if (decoded.pixels) {
        CheckPromise(static_cast<std::uint32_t>(decoded.pixels->w) == header.width &&
                         static_cast<std::uint32_t>(decoded.pixels->h) == header.height &&
                         decoded.pixels->format->format == SDL_PIXELFORMAT_ARGB8888,
                     "decoded pixels are ARGB of the header's size");
    } else {
        CheckPromise(!decoded.problem.empty() && !decoded.refused, "a picture that does not decode says why");
    }
    return 0;
}
