// Picture files made in code for the tests of pictures from outside: headers written byte by byte
// that claim what the test asks (sizes far beyond any screen, depths, cut-short bodies), and the
// table of hostile files the game must refuse from their header alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline void AppendBigEndian32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}
inline void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A PNG chunk: length, type, data and the CRC-32 of type and data, as a decoder checks it.
inline std::string PngChunk(const std::string& type, const std::string& data) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char c : type + data) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xff] ^ (crc >> 8);
    std::string chunk;
    AppendBigEndian32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type + data;
    AppendBigEndian32(chunk, crc ^ 0xffffffffu);
    return chunk;
}

// A PNG whose header says width x height at that depth and colour type (0 grey, 2 colour, 6 colour
// and alpha), with a body of bodyBytes of compressed-looking data and an end chunk.
inline std::string PngOf(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                         std::size_t bodyBytes = 64) {
    std::string header;
    AppendBigEndian32(header, width);
    AppendBigEndian32(header, height);
    header += static_cast<char>(depth);
    header += static_cast<char>(colourType);
    header += std::string(3, '\0');  // deflate, adaptive filters, not interlaced
    std::string body = "\x78\x9c";   // a zlib stream's start
    for (std::size_t i = 0; body.size() < bodyBytes; ++i) body += static_cast<char>(i * 151 % 251);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", body) +
           PngChunk("IEND", "");
}

// A GIF of one image as large as its logical screen, with an empty image body: 26 bytes.
inline std::string GifOf(std::uint32_t width, std::uint32_t height) {
    std::string gif = "GIF89a";
    AppendLittleEndian(gif, width, 2);
    AppendLittleEndian(gif, height, 2);
    gif += std::string(3, '\0');  // no colour table, background, aspect
    gif += '\x2c';                // image descriptor at 0, 0
    AppendLittleEndian(gif, 0, 4);
    AppendLittleEndian(gif, width, 2);
    AppendLittleEndian(gif, height, 2);
    gif += '\0';
    gif += std::string("\x02\x00\x3b", 3);  // code size, no data, trailer
    return gif;
}

// A JPEG of a JFIF segment and a baseline frame header of three components; no tables, no scan.
inline std::string JpegOf(std::uint32_t width, std::uint32_t height) {
    std::string jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    jpeg += std::string("\xff\xc0\x00\x11\x08", 5);
    jpeg += static_cast<char>(height >> 8);
    jpeg += static_cast<char>(height & 0xff);
    jpeg += static_cast<char>(width >> 8);
    jpeg += static_cast<char>(width & 0xff);
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return jpeg;
}

// A BMP with a 40-byte info header at 24 bits a pixel and no pixel rows.
inline std::string BmpOf(std::uint32_t width, std::uint32_t height) {
    std::string bmp = "BM";
    AppendLittleEndian(bmp, 54, 4);
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, 54, 4);
    AppendLittleEndian(bmp, 40, 4);
    AppendLittleEndian(bmp, width, 4);
    AppendLittleEndian(bmp, height, 4);
    AppendLittleEndian(bmp, 1, 2);
    AppendLittleEndian(bmp, 24, 2);
    bmp += std::string(24, '\0');
    return bmp;
}

// An extended WebP: its canvas header and nothing else.
inline std::string WebPOf(std::uint32_t width, std::uint32_t height) {
    std::string webp = "RIFF";
    AppendLittleEndian(webp, 22, 4);
    webp += "WEBPVP8X";
    AppendLittleEndian(webp, 10, 4);
    AppendLittleEndian(webp, 0, 4);
    AppendLittleEndian(webp, width - 1, 3);
    AppendLittleEndian(webp, height - 1, 3);
    return webp;
}

struct HostilePicture {
    const char* name;
    std::string bytes;
    const char* refusal;  // a part of the reason it is refused with
};

// Files that cost gigabytes, or crash, when decoded without a look at their header first.
inline std::vector<HostilePicture> HostilePictures() {
    return {
        {"a 3 KB PNG of 30000 x 30000", PngOf(30000, 30000, 8, 2, 3000), "30000 x 30000 pixels, over the 4096"},
        {"a 26-byte GIF of 46000 x 46000", GifOf(46000, 46000), "a format the game does not take"},
        {"a PNG of 20000 x 20000 cut at 425 bytes", PngOf(20000, 20000, 8, 6, 2000).substr(0, 425), "over the 4096"},
        {"a 1-bit PNG of 60000 x 60000", PngOf(60000, 60000, 1, 0), "over the 4096"},
        {"a 1-bit PNG of 4096 x 4096", PngOf(4096, 4096, 1, 0), "over the 8388608 pixels"},
        {"a JPEG of 65000 x 65000", JpegOf(65000, 65000), "65000 x 65000 pixels, over the 4096"},
        {"a BMP of 50000 x 50000", BmpOf(50000, 50000), "a format the game does not take"},
        {"a WebP of 16384 x 16384", WebPOf(16384, 16384), "a format the game does not take"},
        {"an empty file", "", "an empty file"},
        {"a web page", "<html><body>Not found</body></html>", "no picture format"},
        {"a PNG whose first chunk is no header",
         std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IDAT", "xxxxxxxxxxxxx"), "first chunk is no header"},
        {"a PNG of no pixels", PngOf(0, 720, 8, 2), "of no pixels"},
        {"a JPEG with its scan before a frame header", std::string("\xff\xd8\xff\xda\x00\x02", 6), "no frame header"},
    };
}

}  // namespace testsupport
