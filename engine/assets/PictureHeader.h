// What a picture file says about itself before any pixel is decoded: its format, its width and height
// and its bit depth, read from the header alone (PNG's IHDR chunk, JPEG's frame marker, GIF's logical
// screen and image descriptors, BMP's info header, WebP's VP8/VP8L/VP8X chunk). Pictures from outside
// are checked against PictureLimits on these numbers, so a small file that claims a huge picture is
// refused without decoding it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Bmp, WebP };

const char* PictureFormatName(PictureFormat format);

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Bits per sample (PNG, JPEG), per colour-table entry (GIF) or per pixel (BMP, and 8 for WebP).
    int bitDepth = 0;
    // Why the header could not be read (not a picture, cut short, inconsistent); empty when it was.
    std::string problem;

    bool readable() const { return problem.empty(); }
};

// Reads the header from the file's first bytes. Only header fields are looked at: GIF's image data is
// stepped over block by block, JPEG's segments by their lengths up to the frame marker.
PictureHeader ReadPictureHeader(std::string_view bytes);

// What the game decodes from outside. Pictures are decoded to 32 bits a pixel whatever their depth
// (a 1-bit PNG costs as much as a full-colour one), so the caps are on pixels: campaign pictures are
// portrait 720 x 1280 (0.9 Mpx) or smaller and icons 128 x 128, and 4096 a side and 8 Mpx (32 MB
// decoded) leave them a wide margin. The campaign list serves PNG; JPEG is taken too, the other
// formats SDL_image knows are not.
struct PictureLimits {
    std::uint32_t maxSide = 4096;
    std::uint64_t maxPixels = std::uint64_t{8} << 20;
    std::size_t maxFileBytes = std::size_t{4} << 20;  // the download queue's cap for a file
    bool takesPng = true;
    bool takesJpeg = true;

    bool Takes(PictureFormat format) const {
        return (format == PictureFormat::Png && takesPng) || (format == PictureFormat::Jpeg && takesJpeg);
    }
};

// Why a picture of this header is not decoded (unreadable header, a format not taken, a side or the
// area over the cap); empty when it is within the limits.
std::string RefusalOf(const PictureHeader& header, const PictureLimits& limits);

}  // namespace engine
