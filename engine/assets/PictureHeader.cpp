#include "engine/assets/PictureHeader.h"

#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The bytes of the file with bounds-checked reads: a read past the end gives nothing and marks the
// reader as cut short.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : mBytes(bytes) {}

    bool Has(std::size_t at, std::size_t count) const { return at <= mBytes.size() && count <= mBytes.size() - at; }
    std::size_t size() const { return mBytes.size(); }
    bool StartsWith(std::size_t at, std::string_view text) const {
        return Has(at, text.size()) && mBytes.substr(at, text.size()) == text;
    }
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(mBytes[at]); }
    std::uint32_t BigEndian16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t BigEndian32(std::size_t at) const { return BigEndian16(at) << 16 | BigEndian16(at + 2); }
    std::uint32_t LittleEndian16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t LittleEndian24(std::size_t at) const { return LittleEndian16(at) | U8(at + 2) << 16; }
    std::uint32_t LittleEndian32(std::size_t at) const { return LittleEndian16(at) | LittleEndian16(at + 2) << 16; }

private:
    std::string_view mBytes;
};

PictureHeader Problem(PictureFormat format, std::string problem) {
    PictureHeader header;
    header.format = format;
    header.problem = std::string("a ") + PictureFormatName(format) + " " + std::move(problem);
    return header;
}

PictureHeader Sized(PictureFormat format, std::uint32_t width, std::uint32_t height, int bitDepth) {
    if (width == 0 || height == 0) return Problem(format, "of no pixels");
    PictureHeader header;
    header.format = format;
    header.width = width;
    header.height = height;
    header.bitDepth = bitDepth;
    return header;
}

bool PngDepthFits(std::uint32_t colourType, std::uint32_t depth) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;  // palette
        case 2:                                                           // colour
        case 4:                                                           // grey and alpha
        case 6:
            return depth == 8 || depth == 16;  // colour and alpha
        default:
            return false;
    }
}

// The signature, then IHDR as the first chunk: width, height, bit depth, colour type, compression,
// filter and interlace method.
PictureHeader ReadPng(const Bytes& b) {
    constexpr PictureFormat kPng = PictureFormat::Png;
    if (!b.Has(0, 29)) return Problem(kPng, "cut short before the end of its header");
    if (b.BigEndian32(8) != 13 || !b.StartsWith(12, "IHDR")) return Problem(kPng, "whose first chunk is no header");
    const std::uint32_t width = b.BigEndian32(16);
    const std::uint32_t height = b.BigEndian32(20);
    const std::uint32_t depth = b.U8(24);
    if (width > 0x7fffffffu || height > 0x7fffffffu) return Problem(kPng, "of a size out of the format's range");
    if (!PngDepthFits(b.U8(25), depth)) return Problem(kPng, "of a bit depth its colour type does not have");
    if (b.U8(26) != 0 || b.U8(27) != 0 || b.U8(28) > 1) return Problem(kPng, "of an unknown coding method");
    return Sized(kPng, width, height, static_cast<int>(depth));
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// SOI, then marker segments stepped over by their lengths up to the first frame marker (SOFn):
// precision, height, width and the number of components. A scan or the end before it, a byte that is
// no marker where one is due, or a second SOI is refused: the decoder would not take them either.
PictureHeader ReadJpeg(const Bytes& b) {
    constexpr PictureFormat kJpeg = PictureFormat::Jpeg;
    std::size_t at = 2;
    for (;;) {
        if (!b.Has(at, 2)) return Problem(kJpeg, "cut short before its frame header");
        if (b.U8(at) != 0xff) return Problem(kJpeg, "with stray bytes where a marker is due");
        while (b.Has(at, 1) && b.U8(at) == 0xff) ++at;  // fill bytes
        if (!b.Has(at, 1)) return Problem(kJpeg, "cut short before its frame header");
        const std::uint32_t marker = b.U8(at++);
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // TEM, RSTn: no segment
        if (marker == 0x00 || marker == 0xd8) return Problem(kJpeg, "with a misplaced marker");
        if (marker == 0xd9 || marker == 0xda) return Problem(kJpeg, "with no frame header before its scan");
        if (!b.Has(at, 2)) return Problem(kJpeg, "cut short before its frame header");
        const std::uint32_t length = b.BigEndian16(at);
        if (length < 2) return Problem(kJpeg, "with a segment shorter than its length field");
        if (IsJpegFrameMarker(marker)) {
            if (length < 8 || !b.Has(at, 8)) return Problem(kJpeg, "cut short in its frame header");
            const std::uint32_t components = b.U8(at + 7);
            if (components != 1 && components != 3 && components != 4) {
                return Problem(kJpeg, "of " + std::to_string(components) + " colour components");
            }
            return Sized(kJpeg, b.BigEndian16(at + 5), b.BigEndian16(at + 3), static_cast<int>(b.U8(at + 2)));
        }
        at += length;
    }
}

// Steps over a run of GIF data sub-blocks (a length byte, that many bytes, until a zero length);
// false when the bytes end first.
bool SkipGifSubBlocks(const Bytes& b, std::size_t& at) {
    while (b.Has(at, 1)) {
        const std::uint32_t length = b.U8(at++);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

std::size_t GifColourTableBytes(std::uint32_t packed) { return packed & 0x80 ? 3u << ((packed & 7) + 1) : 0; }

// The logical screen, then every image descriptor up to the trailer: the picture is as large as the
// screen or the farthest image, whichever is larger (the decoder sizes its surface from the image).
PictureHeader ReadGif(const Bytes& b) {
    constexpr PictureFormat kGif = PictureFormat::Gif;
    if (!b.Has(0, 13)) return Problem(kGif, "cut short before the end of its header");
    std::uint32_t width = b.LittleEndian16(6);
    std::uint32_t height = b.LittleEndian16(8);
    const int depth = static_cast<int>((b.U8(10) & 7) + 1);
    std::size_t at = 13 + GifColourTableBytes(b.U8(10));
    bool anImage = false;
    for (;;) {
        if (!b.Has(at, 1)) {
            // A tail cut short holds no image that could be larger than those before it.
            if (!anImage) return Problem(kGif, "cut short before its first image");
            break;
        }
        const std::uint32_t block = b.U8(at++);
        if (block == 0x3b) break;  // trailer
        if (block == 0x21) {       // extension: a label, then sub-blocks
            ++at;
            if (!SkipGifSubBlocks(b, at) && !anImage) return Problem(kGif, "cut short before its first image");
            continue;
        }
        if (block != 0x2c) return Problem(kGif, "with an unknown block");
        if (!b.Has(at, 9)) {
            if (!anImage) return Problem(kGif, "cut short in its first image descriptor");
            break;
        }
        width = std::max(width, b.LittleEndian16(at) + b.LittleEndian16(at + 4));
        height = std::max(height, b.LittleEndian16(at + 2) + b.LittleEndian16(at + 6));
        anImage = true;
        at += 9 + GifColourTableBytes(b.U8(at + 8)) + 1;  // the descriptor, its colour table, the code size
        if (!SkipGifSubBlocks(b, at)) break;
    }
    return Sized(kGif, width, height, depth);
}

// The file header, then the info header: the old 12-byte core header with 16-bit sizes, or one of 40
// bytes or more with signed 32-bit sizes (a negative height is a top-down picture).
PictureHeader ReadBmp(const Bytes& b) {
    constexpr PictureFormat kBmp = PictureFormat::Bmp;
    if (!b.Has(0, 18)) return Problem(kBmp, "cut short before the end of its header");
    const std::uint32_t infoBytes = b.LittleEndian32(14);
    std::uint32_t width = 0, height = 0, bits = 0;
    if (infoBytes == 12) {
        if (!b.Has(14, 12)) return Problem(kBmp, "cut short before the end of its header");
        width = b.LittleEndian16(18);
        height = b.LittleEndian16(20);
        bits = b.LittleEndian16(24);
    } else if (infoBytes >= 40 && infoBytes <= 124) {
        if (!b.Has(14, 40)) return Problem(kBmp, "cut short before the end of its header");
        const auto signedWidth = static_cast<std::int32_t>(b.LittleEndian32(18));
        const auto signedHeight = static_cast<std::int32_t>(b.LittleEndian32(22));
        if (signedWidth < 0 || signedHeight == std::numeric_limits<std::int32_t>::min()) {
            return Problem(kBmp, "of a size out of the format's range");
        }
        width = static_cast<std::uint32_t>(signedWidth);
        height = static_cast<std::uint32_t>(std::abs(signedHeight));
        bits = b.LittleEndian16(28);
    } else {
        return Problem(kBmp, "with an unknown info header");
    }
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return Problem(kBmp, "of " + std::to_string(bits) + " bits a pixel");
    }
    return Sized(kBmp, width, height, static_cast<int>(bits));
}

// RIFF, then the first chunk: VP8 (lossy: 14-bit sizes after the start code), VP8L (lossless: 14-bit
// sizes less one after the signature byte) or VP8X (extended: 24-bit canvas sizes less one).
PictureHeader ReadWebP(const Bytes& b) {
    constexpr PictureFormat kWebP = PictureFormat::WebP;
    constexpr std::size_t kData = 20;
    if (!b.Has(0, kData)) return Problem(kWebP, "cut short before its first chunk");
    if (b.StartsWith(12, "VP8 ")) {
        if (!b.Has(kData, 10)) return Problem(kWebP, "cut short in its frame header");
        if (b.U8(kData + 3) != 0x9d || b.U8(kData + 4) != 0x01 || b.U8(kData + 5) != 0x2a) {
            return Problem(kWebP, "with no start code in its frame header");
        }
        return Sized(kWebP, b.LittleEndian16(kData + 6) & 0x3fff, b.LittleEndian16(kData + 8) & 0x3fff, 8);
    }
    if (b.StartsWith(12, "VP8L")) {
        if (!b.Has(kData, 5)) return Problem(kWebP, "cut short in its frame header");
        if (b.U8(kData) != 0x2f) return Problem(kWebP, "with no signature in its lossless header");
        const std::uint32_t sizes = b.LittleEndian32(kData + 1);
        return Sized(kWebP, (sizes & 0x3fff) + 1, ((sizes >> 14) & 0x3fff) + 1, 8);
    }
    if (b.StartsWith(12, "VP8X")) {
        if (!b.Has(kData, 10)) return Problem(kWebP, "cut short in its canvas header");
        return Sized(kWebP, b.LittleEndian24(kData + 4) + 1, b.LittleEndian24(kData + 7) + 1, 8);
    }
    return Problem(kWebP, "with an unknown first chunk");
}

}  // namespace

const char* PictureFormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Jpeg:
            return "JPEG";
        case PictureFormat::Gif:
            return "GIF";
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::WebP:
            return "WebP";
        case PictureFormat::Unknown:
            break;
    }
    return "file";
}

PictureHeader ReadPictureHeader(std::string_view bytes) {
    const Bytes b(bytes);
    if (b.StartsWith(0, std::string_view("\x89PNG\r\n\x1a\n", 8))) return ReadPng(b);
    if (b.StartsWith(0, "\xff\xd8")) return ReadJpeg(b);
    if (b.StartsWith(0, "GIF87a") || b.StartsWith(0, "GIF89a")) return ReadGif(b);
    if (b.StartsWith(0, "BM")) return ReadBmp(b);
    if (b.StartsWith(0, "RIFF") && b.StartsWith(8, "WEBP")) return ReadWebP(b);
    PictureHeader header;
    header.problem = bytes.empty() ? "an empty file" : "a file of no picture format the game knows";
    return header;
}

std::string RefusalOf(const PictureHeader& header, const PictureLimits& limits) {
    if (!header.readable()) return header.problem;
    const std::string what = std::string("a ") + PictureFormatName(header.format) + " of " +
                             std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels";
    if (!limits.Takes(header.format)) return what + ", a format the game does not take";
    if (header.width > limits.maxSide || header.height > limits.maxSide) {
        return what + ", over the " + std::to_string(limits.maxSide) + " pixels a side the game takes";
    }
    if (std::uint64_t{header.width} * header.height > limits.maxPixels) {
        return what + ", over the " + std::to_string(limits.maxPixels) + " pixels the game takes";
    }
    return "";
}

}  // namespace engine
