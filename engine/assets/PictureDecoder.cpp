/*
 * Turns picture files into ARGB8888 surfaces on a worker thread and hands the result back through
 * a state that the job and a PendingPicture share. Decode queues a job that runs
 * DecodePictureFile, which reads the file and passes its bytes to DecodePicture for the header
 * check, decoding and conversion. The job fills the state's result and then sets its done flag;
 * until that flag is seen, the result belongs to the worker. Surfaces are owned by SurfacePtr
 * throughout, so each early return frees what was decoded.
 */
#include "engine/assets/PictureDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <utility>

#include "engine/core/DataFile.h"
#include "engine/core/Scene.h"
#include "engine/thread/Worker.h"

namespace engine {
namespace {

// Sets the flag that tells a picture turned away before decoding from one whose decoding failed;
// the failures inside DecodePicture leave it false.
DecodedPicture Refused(std::string problem) {
    DecodedPicture decoded;
    decoded.problem = std::move(problem);
    decoded.refused = true;
    return decoded;
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// The stream reads the caller's bytes in place, so they must stay alive for the whole call, and
// closing it does not free them. A format other than PNG or JPEG gives null.
SDL_Surface* DecodeWithSdlImage(std::string_view bytes, PictureFormat format) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SDL_Surface* surface = nullptr;
    if (format == PictureFormat::Png) surface = IMG_LoadPNG_RW(source);
    if (format == PictureFormat::Jpeg) surface = IMG_LoadJPG_RW(source);
    SDL_RWclose(source);
    return surface;
}

DecodedPicture DecodePicture(std::string_view bytes, const PictureLimits& limits, const PixelDecoder& decode) {
    const PictureHeader header = ReadPictureHeader(bytes);
    if (std::string refusal = RefusalOf(header, limits); !refusal.empty()) return Refused(std::move(refusal));
    DecodedPicture decoded;
    SurfacePtr pixels(decode(bytes, header.format));
    if (!pixels) {
        const char* why = SDL_GetError();
        decoded.problem = std::string("it does not decode: ") + (why && *why ? why : "no reason given");
        return decoded;
    }
    // The limits were checked against the header's size, so a surface of another size has not
    // passed them: a header of 64 x 64 over pixels of 64 x 128 ends here.
    if (static_cast<std::uint32_t>(pixels->w) != header.width ||
        static_cast<std::uint32_t>(pixels->h) != header.height) {
        decoded.problem = "it decodes to another size than its header says";
        return decoded;
    }
    if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The conversion makes a new surface before reset frees the old one; if it fails, pixels
        // becomes null and the old surface is still freed.
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!pixels) {
            decoded.problem = std::string("cannot convert its pixels: ") + SDL_GetError();
            return decoded;
        }
    }
    decoded.pixels = std::move(pixels);
    return decoded;
}

DecodedPicture DecodePictureFile(const std::string& path, const PictureLimits& limits, const PixelDecoder& decode) {
    // A file of the data folder: no link followed, no waiting on a FIFO, no more than a picture may weigh.
    const DataFile::Text file = DataFile::Read(path, limits.maxFileBytes);
    if (!file.Ok()) return Refused(file.status == DataFile::Text::Status::Missing ? "no such file" : file.problem);
    return DecodePicture(file.text, limits, decode);
}

PendingPicture& PendingPicture::operator=(PendingPicture&& other) noexcept {
    if (this != &other) {
        // The picture being replaced is released first, while mWorker still names the worker that
        // must free it.
        Release();
        mState = std::move(other.mState);
        mWorker = std::move(other.mWorker);
    }
    return *this;
}

PendingPicture::~PendingPicture() { Release(); }

void PendingPicture::Release() {
    if (!mState) return;
    // The flag is tested first because the worker may still be writing result. A job that is not
    // done counts as holding pixels, since they may yet come.
    const bool holdsPixels = !mState->done.load(std::memory_order_acquire) || mState->result.pixels;
    if (!holdsPixels) return;
    // The worker takes its jobs in order, so this one runs after the decode: the state, and the
    // pixels with it, go there.
    if (std::shared_ptr<Worker> worker = mWorker.lock()) worker->Post([state = std::move(mState)] {});
    mState.reset();  // the decoder is gone: its thread has ended, nothing else holds the state
}

bool PendingPicture::Done() const { return mState && mState->done.load(std::memory_order_acquire); }

// Ask only after Done() is true: the flag is not checked here, and before it is set the worker may
// be writing this string.
const std::string& PendingPicture::problem() const {
    static const std::string kNotAsked = "no picture was asked for";
    return mState ? mState->result.problem : kNotAsked;
}

bool PendingPicture::refused() const { return mState && mState->result.refused; }

// Moving the pointer out leaves null behind, so a second call gives null and Release finds nothing
// to hand to the worker.
SurfacePtr PendingPicture::TakePixels() { return Done() ? std::move(mState->result.pixels) : SurfacePtr(); }

PictureDecoder::PictureDecoder(PictureLimits taken, PixelDecoder decode)
    : limits(taken),
      mDecode(std::move(decode)),
      mWorker(std::make_shared<Worker>(Worker::Options{
          .atStop = Worker::AtStop::Drop,
          .threadScope =
              [](const std::function<void()>& run) {
                  run();
                  SDL_TLSCleanup();  // the error text SDL keeps for this thread
              },
      })) {
    // The decoders' set-up is not made for two threads at once: it is done here, on the frame thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Queued jobs hold a plain pointer to this decoder and read limits and mDecode, so the worker is
// stopped before those members go.
PictureDecoder::~PictureDecoder() { mWorker->Stop(); }

PictureDecoder& PictureDecoder::Of(Scene& scene) { return scene.GetOrAddSystem<PictureDecoder>(); }

PendingPicture PictureDecoder::Decode(std::string path, Keep keep) {
    PendingPicture pending;
    pending.mState = std::make_shared<PendingPicture::State>();
    pending.mWorker = mWorker;
    // The job shares ownership of the state, so it can finish even if the PendingPicture is gone
    // by then.
    mWorker->Post([this, state = pending.mState, path = std::move(path), keep] {
        state->result = DecodePictureFile(path, limits, mDecode);
        if (keep == Keep::Verdict) state->result.pixels.reset();
        // Stored last, with release order: a thread that reads true with acquire also sees the
        // finished result, including the reset above.
        state->done.store(true, std::memory_order_release);
    });
    return pending;
}

std::size_t PictureDecoder::Pending() const { return mWorker->Pending(); }

void PictureDecoder::Drain() { mWorker->Drain(); }

}  // namespace engine
