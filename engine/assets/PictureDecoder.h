// Decodes the pictures that come from outside (campaign pictures and icons cached in the data folder)
// on one worker thread of the scene, one picture at a time. On the worker the file is read (a regular
// file within the limits' bytes, never through a symlink nor from a FIFO), its header is checked
// against the limits before a pixel is decoded, and the pixels come out as 32-bit ARGB. The frame
// thread polls the pending picture once a frame and takes the pixels when it is done; pixels nobody
// takes are freed on the worker.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/PictureHeader.h"
#include "engine/core/EngineSystem.h"

struct SDL_Surface;

namespace engine {

class Scene;
class Worker;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What decoding one picture gave: its pixels, or why there are none.
struct DecodedPicture {
    SurfacePtr pixels;
    std::string problem;   // empty when decoded
    bool refused = false;  // the file or its header was refused: nothing was decoded
};

// Turns the bytes of a picture whose header was accepted into pixels; null when they do not decode.
using PixelDecoder = std::function<SDL_Surface*(std::string_view bytes, PictureFormat format)>;
// SDL_image's decoder of that one format (not its guess from the bytes).
SDL_Surface* DecodeWithSdlImage(std::string_view bytes, PictureFormat format);

// Reads the header and refuses what the limits do not take without calling decode; otherwise decodes,
// checks the pixels are the size the header said and converts them to ARGB8888.
DecodedPicture DecodePicture(std::string_view bytes, const PictureLimits& limits,
                             const PixelDecoder& decode = DecodeWithSdlImage);
// The same for a file: one that is not a regular file or is larger than the limits' bytes is refused
// unread.
DecodedPicture DecodePictureFile(const std::string& path, const PictureLimits& limits,
                                 const PixelDecoder& decode = DecodeWithSdlImage);

// A picture handed to the decoder, held on the frame thread.
class PendingPicture {
public:
    PendingPicture() = default;
    PendingPicture(PendingPicture&&) noexcept = default;
    PendingPicture& operator=(PendingPicture&& other) noexcept;
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;
    // Pixels not taken (or still to come) are freed on the worker.
    ~PendingPicture();

    bool Done() const;
    // Once done: why there are no pixels (empty when there are), and the pixels, once.
    const std::string& problem() const;
    bool refused() const;
    SurfacePtr TakePixels();

private:
    friend class PictureDecoder;
    struct State {
        std::atomic<bool> done{false};
        DecodedPicture result;
    };
    void Release();

    std::shared_ptr<State> mState;
    std::weak_ptr<Worker> mWorker;
};

class PictureDecoder : public EngineSystem {
public:
    enum class Keep {
        Pixels,   // the pixels are handed to the frame thread
        Verdict,  // only whether the file is a picture the game takes: the pixels are freed on the worker
    };

    // decode turns accepted bytes into pixels (tests watch it); SDL_image's by default.
    explicit PictureDecoder(PictureLimits taken = {}, PixelDecoder decode = DecodeWithSdlImage);
    ~PictureDecoder() override;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    static PictureDecoder& Of(Scene& scene);

    // Queues the file; pictures are decoded in the order they were asked for.
    PendingPicture Decode(std::string path, Keep keep);

    // Pictures queued or being decoded, and pixels waiting to be freed.
    std::size_t Pending() const;
    // Blocks until everything handed over so far has been done.
    void Drain();

    const PictureLimits limits;

private:
    const PixelDecoder mDecode;
    std::shared_ptr<Worker> mWorker;
};

}  // namespace engine
