/*
 * Checks that a picture is judged by its header before any decoder runs, that accepted ones become
 * the same ARGB pixels SDL_image gives, and that queued files are decoded on one worker thread.
 * Input is either encoded by SDL_image or built by the testsupport helpers, which can claim sizes
 * no test could afford to decode. Two replacement decoders are passed in where the calls
 * themselves matter: one only counts them, the other records threads and surfaces and can be held.
 * Both keep their records behind a shared pointer, so the function handed to the engine and the
 * test see the same ones.
 */
#include "engine/assets/PictureDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace {

using engine::PictureFormat;
using engine::SurfacePtr;

// A w x h picture encoded by SDL_image as PNG (with or without alpha) or JPEG: files as a maker's
// tool writes them.
std::string Encoded(int w, int h, PictureFormat format, bool alpha = false) {
    // Both formats have 32 bits a pixel; only RGBA32 has an alpha channel, and that decides
    // whether the PNG is written with one.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < h; ++y) {
        const SDL_Rect row{0, y, w, 1};
        // Green climbs with the row, so rows that are lost or swapped show up in a comparison.
        // With h = 640, row 320 gets 127 and the last row 254, so the value fits a Uint8. The
        // alpha of 160 is ignored by the format that has none.
        SDL_FillRect(surface.get(), &row, SDL_MapRGBA(surface->format, 40, static_cast<Uint8>(y * 255 / h), 200, 160));
    }
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "picture").string();
    const int saved = format == PictureFormat::Png ? IMG_SavePNG(surface.get(), path.c_str())
                                                   : IMG_SaveJPG(surface.get(), path.c_str(), 90);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return nothing and so cannot be used in
    // a function that returns a string.
    EXPECT_EQ(saved, 0) << IMG_GetError();
    return testsupport::ReadBytes(path);
}

// A decoder that counts its calls and decodes nothing: what it sees was let through by the header.
struct CountingDecoder {
    // The function from Get() copies this pointer, not the number, so however often the engine
    // copies the function, the calls add up in one place.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    engine::PixelDecoder Get() const {
        return [calls = calls](std::string_view, PictureFormat) -> SDL_Surface* {
            ++*calls;
            return nullptr;
        };
    }
};

TEST(PictureHeader, ReadsFormatSizeAndDepthFromTheHeaderAlone) {
    std::string twoImages = testsupport::GifOf(100, 50);
    twoImages.pop_back();  // the trailer: a second image, placed beyond the screen, follows
    // The length is given because the bytes contain zeros, and a string built from the literal
    // alone would stop at the first. The expected 130 x 60 exceeds the 100 x 50 screen both ways:
    // the size reported has to cover every image, not just the screen.
    twoImages += std::string("\x2c\x0a\x00\x14\x00\x78\x00\x28\x00\x00\x02\x00\x3b", 13);
    struct Case {
        const char* name;
        std::string bytes;
        PictureFormat format;
        std::uint32_t width, height;
        int bitDepth;
    } cases[] = {
        {"a PNG made by SDL_image", Encoded(360, 640, PictureFormat::Png), PictureFormat::Png, 360, 640, 8},
        {"a JPEG made by SDL_image", Encoded(720, 1280, PictureFormat::Jpeg), PictureFormat::Jpeg, 720, 1280, 8},
        {"a 16-bit colour PNG", testsupport::PngOf(128, 128, 16, 2), PictureFormat::Png, 128, 128, 16},
        {"a 1-bit grey PNG", testsupport::PngOf(30000, 30000, 1, 0), PictureFormat::Png, 30000, 30000, 1},
        {"a JPEG at 65000 x 65000", testsupport::JpegOf(65000, 65000), PictureFormat::Jpeg, 65000, 65000, 8},
        {"a GIF at its screen size", testsupport::GifOf(46000, 46000), PictureFormat::Gif, 46000, 46000, 1},
        {"a GIF whose second image lies beyond its screen", twoImages, PictureFormat::Gif, 130, 60, 1},
        {"a BMP", testsupport::BmpOf(640, 480), PictureFormat::Bmp, 640, 480, 24},
        {"an extended WebP", testsupport::WebPOf(16384, 9000), PictureFormat::WebP, 16384, 9000, 8},
    };
    for (const Case& c : cases) {
        // Takes no limits: 65000 x 65000 is a readable header here, and turning such a size away
        // is left to DecodePicture, which is given the limits.
        const engine::PictureHeader header = engine::ReadPictureHeader(c.bytes);
        EXPECT_TRUE(header.readable()) << c.name << ": " << header.problem;
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
        EXPECT_EQ(header.bitDepth, c.bitDepth) << c.name;
    }
}

TEST(PictureDecoder, RefusesEveryHostilePictureFromItsHeaderWithoutDecodingIt) {
    const engine::PictureLimits limits;
    testsupport::TempFolder folder;
    for (const testsupport::HostilePicture& picture : testsupport::HostilePictures()) {
        // A new counter for each picture, shared by both routes below, so the zero at the end
        // speaks for the bytes and the file of this one picture.
        const CountingDecoder decoder;
        const engine::DecodedPicture fromBytes = engine::DecodePicture(picture.bytes, limits, decoder.Get());
        const std::string file = (folder.Path() / "cached").string();
        testsupport::WriteBytes(file, picture.bytes);
        const engine::DecodedPicture fromFile = engine::DecodePictureFile(file, limits, decoder.Get());
        // The same checks for both routes: a picture from a file has to be refused for the same
        // reason as the same bytes in memory.
        for (const engine::DecodedPicture* decoded : {&fromBytes, &fromFile}) {
            EXPECT_TRUE(decoded->refused) << picture.name;
            EXPECT_EQ(decoded->pixels, nullptr) << picture.name;
            EXPECT_NE(decoded->problem.find(picture.refusal), std::string::npos)
                << picture.name << ": " << decoded->problem;
        }
        EXPECT_EQ(decoder.calls->load(), 0) << picture.name << " reached the decoder";
    }
}

TEST(PictureDecoder, RefusesUnreadAFileThatIsNoRegularFileOrLargerThanAPictureMayBe) {
    testsupport::TempFolder folder;
    const std::filesystem::path picture = folder.Path() / "picture";
    testsupport::WriteBytes(picture, Encoded(8, 8, PictureFormat::Png));
    std::filesystem::create_directory(folder.Path() / "folder");
    // Points at a good picture, so being a link is the only ground for refusing it.
    std::filesystem::create_symlink(picture, folder.Path() / "link");
    // Opening a fifo to read normally blocks until someone writes, and nobody does here: a decoder
    // that opened first and checked later would hang this test.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    // 5u << 20 is 5242880, above the 4194304 bytes named in the refusal, while the 64 x 64 sides
    // are within the limits. So only the file's size can be the reason.
    testsupport::WriteBytes(folder.Path() / "big", testsupport::PngOf(64, 64, 8, 2, 5u << 20));
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"folder", "not a regular file"},         {"link", "symbolic link"},   {"fifo", "not a regular file"},
        {"big", "bigger than the 4194304 bytes"}, {"missing", "no such file"},
    };
    for (const auto& c : cases) {
        const CountingDecoder decoder;
        const engine::DecodedPicture decoded =
            engine::DecodePictureFile((folder.Path() / c.name).string(), engine::PictureLimits{}, decoder.Get());
        EXPECT_TRUE(decoded.refused) << c.name;
        EXPECT_NE(decoded.problem.find(c.refusal), std::string::npos) << c.name << ": " << decoded.problem;
        EXPECT_EQ(decoder.calls->load(), 0) << c.name;
    }
    // The control: the picture behind the link decodes under its own path, with the default
    // decoder and the same limits.
    EXPECT_NE(engine::DecodePictureFile(picture.string(), engine::PictureLimits{}).pixels, nullptr);
}

TEST(PictureDecoder, DecodesThePicturesTheGameTakesToArgbPixelsAsSdlImageReadsThem) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"colour PNG", Encoded(360, 640, PictureFormat::Png), 360, 640},
        {"PNG with alpha", Encoded(128, 128, PictureFormat::Png, true), 128, 128},
        {"JPEG", Encoded(720, 1280, PictureFormat::Jpeg), 720, 1280},
        {"PNG at the side cap", Encoded(4096, 16, PictureFormat::Png), 4096, 16},
    };
    for (const auto& c : cases) {
        // No decoder is passed, so this goes through the engine's own, unlike the refusal tests
        // above.
        const engine::DecodedPicture decoded = engine::DecodePicture(c.bytes, engine::PictureLimits{});
        ASSERT_NE(decoded.pixels, nullptr) << c.name << ": " << decoded.problem;
        EXPECT_TRUE(decoded.problem.empty()) << c.name;
        EXPECT_EQ(decoded.pixels->w, c.width) << c.name;
        EXPECT_EQ(decoded.pixels->h, c.height) << c.name;
        ASSERT_EQ(decoded.pixels->format->format, SDL_PIXELFORMAT_ARGB8888) << c.name;

        // The very pixels SDL_image gives for the file, converted as a sprite converts them.
        const std::string file = (folder.Path() / "picture").string();
        testsupport::WriteBytes(file, c.bytes);
        // The reference is read back from the encoded file and not taken from the surface that was
        // drawn: JPEG loses detail, so only two decodings of the same bytes can be equal.
        SurfacePtr loaded(IMG_Load(file.c_str()));
        ASSERT_NE(loaded, nullptr) << c.name;
        SurfacePtr expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // Has to hold before the memcmp, which reads pitch times height bytes from both surfaces.
        // For the 360 x 640 PNG that is 1440 x 640 = 921600 bytes; a shorter pitch in the decoded
        // one would let it read past the end.
        ASSERT_EQ(decoded.pixels->pitch, expected->pitch) << c.name;
        EXPECT_EQ(std::memcmp(decoded.pixels->pixels, expected->pixels,
                              static_cast<std::size_t>(expected->pitch) * static_cast<std::size_t>(expected->h)),
                  0)
            << c.name;
    }

    // A header within the limits over a body that is no picture: decoded, and refused by the decoder.
    const engine::DecodedPicture broken = engine::DecodePicture(testsupport::PngOf(64, 64, 8, 2), {});
    EXPECT_EQ(broken.pixels, nullptr);
    // Tells the two failures apart: refused means turned away before decoding, while here the
    // decoder ran and failed, leaving only a problem text.
    EXPECT_FALSE(broken.refused);
    EXPECT_NE(broken.problem.find("does not decode"), std::string::npos) << broken.problem;
}

// A decoder of sized blank pictures that notes the threads it runs on and how many run at once, and
// can be held at a picture until the test lets it go.
struct WatchedDecoder {
    struct Watch {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::atomic<int> running{0};
        std::atomic<int> mostAtOnce{0};
        std::promise<void> release;
        // Made from release, so it must stay declared after it. Once the promise is set, every
        // later wait returns at once.
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> holdAt{-1};  // the call to hold, counted from 0
        std::atomic<int> calls{0};
        std::vector<SDL_Surface*> made;  // each with a reference of the test's own
    };
    std::shared_ptr<Watch> watch = std::make_shared<Watch>();

    engine::PixelDecoder Get() const {
        return [watch = watch](std::string_view bytes, PictureFormat) -> SDL_Surface* {
            const int now = ++watch->running;
            watch->mostAtOnce = std::max(watch->mostAtOnce.load(), now);
            // calls++ gives the number before this call, so the first is 0 and a holdAt of -1
            // matches none. The wait comes before the surface is made, so a held call has not yet
            // added to made.
            if (watch->calls++ == watch->holdAt) watch->released.wait();
            const engine::PictureHeader header = engine::ReadPictureHeader(bytes);
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
                0, static_cast<int>(header.width), static_cast<int>(header.height), 32, SDL_PIXELFORMAT_ARGB8888);
            // SDL_FreeSurface lowers this count and frees the memory only at 0. With the extra
            // reference a surface stays readable after the engine lets go: 2 means the engine
            // still holds it, 1 means it has freed it.
            ++surface->refcount;
            {
                std::lock_guard lock(watch->mutex);
                watch->threads.insert(std::this_thread::get_id());
                watch->made.push_back(surface);
            }
            --watch->running;
            return surface;
        };
    }
    ~WatchedDecoder() {
        // Gives back the test's own references. The decoder is declared before the PictureDecoder
        // and the pending pictures, so it is destroyed after them.
        for (SDL_Surface* surface : watch->made) SDL_FreeSurface(surface);
    }
};

// Gives up silently after ten seconds so that a stuck worker cannot hang the run; the caller has
// to check Done() itself afterwards.
void WaitUntilDone(const std::vector<engine::PendingPicture*>& pictures) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline &&
           !std::all_of(pictures.begin(), pictures.end(), [](auto* p) { return p->Done(); })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(PictureDecoder, DecodesOnOneWorkerOneAtATimeAndFreesWhatIsDroppedThere) {
    testsupport::TempFolder folder;
    const WatchedDecoder decoder;
    engine::PictureDecoder pictures(engine::PictureLimits{}, decoder.Get());
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back((folder.Path() / std::to_string(i)).string());
        // Widths 10 to 15, one for each file, so the width of a result shows which file it came
        // from.
        testsupport::WriteBytes(files.back(), testsupport::PngOf(10 + i, 20, 8, 2));
    }
    testsupport::WriteBytes(folder.Path() / "huge", testsupport::PngOf(30000, 30000, 8, 2));

    std::vector<engine::PendingPicture> pending;
    for (const std::string& file : files)
        pending.push_back(pictures.Decode(file, engine::PictureDecoder::Keep::Pixels));
    pending.push_back(pictures.Decode((folder.Path() / "huge").string(), engine::PictureDecoder::Keep::Pixels));
    std::vector<engine::PendingPicture*> all;
    // The addresses are taken only once pending is full, since a push_back may move its elements
    // and leave earlier pointers dangling.
    for (auto& p : pending) all.push_back(&p);
    WaitUntilDone(all);
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_TRUE(pending[i].Done()) << i;
        SurfacePtr pixels = pending[i].TakePixels();
        ASSERT_NE(pixels, nullptr) << i;
        EXPECT_EQ(pixels->w, static_cast<int>(10 + i));
        EXPECT_EQ(pending[i].TakePixels(), nullptr) << "the pixels are handed over once";
    }
    EXPECT_TRUE(pending.back().refused());
    EXPECT_EQ(decoder.watch->calls.load(), 6) << "the huge one was never decoded";
    EXPECT_EQ(decoder.watch->mostAtOnce.load(), 1);
    EXPECT_EQ(decoder.watch->threads.size(), 1u);
    // The one thread seen is not the test's own, so the decoding did not happen inside Decode().
    EXPECT_EQ(decoder.watch->threads.count(std::this_thread::get_id()), 0u);

    // Pixels nobody takes are freed on the worker: held at a later picture, it has not freed them yet.
    decoder.watch->holdAt = 7;
    // The six files were calls 0 to 5 and the huge one made none, so this is call 6, which runs
    // through, and the next is call 7, where the worker is held.
    auto dropped =
        std::make_unique<engine::PendingPicture>(pictures.Decode(files[0], engine::PictureDecoder::Keep::Pixels));
    engine::PendingPicture held = pictures.Decode(files[1], engine::PictureDecoder::Keep::Pixels);
    WaitUntilDone({dropped.get()});
    ASSERT_TRUE(dropped->Done());
    // Index 6 is the surface of call 6. Call 7 waits before it adds its own, so the list does not
    // change while it is read here.
    SDL_Surface* droppedPixels = decoder.watch->made.at(6);
    ASSERT_EQ(droppedPixels->refcount, 2);
    dropped.reset();
    // Time for a release made by any other thread to show. The worker cannot do it yet, as it is
    // still held at call 7.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(droppedPixels->refcount, 2) << "freed on the frame thread";
    // Must come before Drain(), which waits for the queued work and would otherwise wait for a
    // worker that is itself waiting for this promise.
    decoder.watch->release.set_value();
    pictures.Drain();
    EXPECT_EQ(droppedPixels->refcount, 1) << "freed on the worker after the picture before it";
    EXPECT_TRUE(held.Done());

    // Only a verdict: the pixels never leave the worker.
    engine::PendingPicture verdict = pictures.Decode(files[2], engine::PictureDecoder::Keep::Verdict);
    pictures.Drain();
    ASSERT_TRUE(verdict.Done());
    EXPECT_TRUE(verdict.problem().empty());
    EXPECT_EQ(verdict.TakePixels(), nullptr);
    // Back to the test's reference alone though verdict is still alive: the pixels were freed
    // without waiting for the pending picture to go.
    EXPECT_EQ(decoder.watch->made.back()->refcount, 1);
}

}  // namespace
