/*
 * Loads pictures into sprites and owns them until the program ends. A path goes through the cache,
 * then the resource files, then a conversion to one 32-bit format, and the sprite picks up its
 * 9-slice borders from a table read once. A path that yields no pixels still gets a cached sprite,
 * so it is not tried again. Sprites made from a surface at run time live in a separate list that
 * path lookups do not see.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/PixelOps.h"

namespace engine {
namespace {

// Held by pointer, so a Sprite* handed out stays valid however much the map grows. The key is the
// path as given: two spellings of one file make two sprites.
std::map<std::string, std::unique_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}

std::vector<std::unique_ptr<Sprite>>& RuntimeSprites() {
    static std::vector<std::unique_ptr<Sprite>> sprites;
    return sprites;
}

int NextId() {
    static int id = 0;
    return ++id;
}

// Borders by resource key, from the art generator's index (insets listed left, top, right, bottom).
const std::map<std::string, SpriteBorder>& Borders() {
    // Read at the first call and kept for the run: a missing or unreadable index leaves the table
    // empty from then on.
    static std::map<std::string, SpriteBorder> borders = [] {
        std::map<std::string, SpriteBorder> out;
        const auto file = Resources::Resolve("Textures/index.json", {});
        if (!file) return out;
        const auto text = Resources::LoadText("Textures/index.json");
        if (!text) return out;
        const nlohmann::json index = nlohmann::json::parse(*text, nullptr, false);
        if (index.is_discarded() || !index.is_object() || !index.contains("sprites") || !index["sprites"].is_array()) {
            Debug::LogWarning("Textures/index.json is not a sprite index; sprites load without borders");
            return out;
        }
        for (const auto& entry : index["sprites"]) {
            if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) continue;
            if (!entry.contains("border") || !entry["border"].is_array() || entry["border"].size() != 4) continue;
            const auto& b = entry["border"];
            if (!std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return v.is_number(); })) continue;
            // SpriteBorder is filled in the order left, bottom, right, top, hence the indices 0,
            // 3, 2, 1: an entry [4, 8, 6, 10] gives left 4, bottom 10, right 6, top 8.
            out[entry["key"].get<std::string>()] = {b[0].get<float>(), b[3].get<float>(), b[2].get<float>(),
                                                    b[1].get<float>()};
        }
        return out;
    }();
    return borders;
}

SDL_Surface* LoadPixels(const std::string& file) {
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    if (!bytes) return nullptr;
    // Typed by the file's extension, as a picture loaded by its name is.
    const std::size_t dot = file.rfind('.');
    const std::string type = dot == std::string::npos ? std::string() : file.substr(dot + 1);
    // SDL reads straight from bytes without copying them, so that buffer must outlive this call;
    // the 1 has the stream closed whether or not decoding works.
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                           type.empty() ? nullptr : type.c_str());
    if (!loaded) {
        Debug::LogWarning("cannot read the picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) Debug::LogWarning("cannot convert the picture " + file + ": " + SDL_GetError());
    return argb;
}

}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface) : mName(std::move(name)), mSurface(surface), mId(NextId()) {
    // Without pixels the size stays at 100 x 100, so the placeholder measures 1 x 1 unit at 100
    // pixels per unit.
    if (mSurface) {
        mWidth = mSurface->w;
        mHeight = mSurface->h;
    }
}

Sprite::~Sprite() {
    if (mSurface) SDL_FreeSurface(mSurface);
}

bool Sprite::LooksTheSameTurned() const {
    if (mLooksTheSameTurned < 0) {
        bool same = mSurface != nullptr;
        // Once one angle differs too much the rest are skipped. The answer is kept, so pixels
        // altered later are not measured again.
        for (const float degrees : {30.f, 45.f, 90.f}) {
            if (same) same = TurnDifference(mSurface, degrees) <= kTurnTolerance;
        }
        mLooksTheSameTurned = same ? 1 : 0;
    }
    return mLooksTheSameTurned == 1;
}

Sprite* Sprite::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    SDL_Surface* pixels = nullptr;
    if (const auto file = Resources::Resolve(path, {".png"})) {
        pixels = LoadPixels(*file);
    } else {
        Debug::LogWarning("sprite not found: " + path + " (drawn as a plain rectangle)");
    }
    auto sprite = std::unique_ptr<Sprite>(new Sprite(path, pixels));
    if (auto b = Borders().find(path); b != Borders().end()) sprite->border = b->second;
    Sprite* raw = sprite.get();
    cache.emplace(path, std::move(sprite));
    return raw;
}

std::vector<Sprite*> Sprite::LoadAll(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Resources::FullPath(folder), ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png")
            names.push_back(entry.path().stem().string());
    }
    if (ec) Debug::LogWarning("cannot list the sprites in " + folder + ": " + ec.message());
    std::sort(names.begin(), names.end());
    std::vector<Sprite*> out;
    out.reserve(names.size());
    // The names have lost their extension, so each path is the one a plain Load would use and
    // shares its cache entry.
    for (const auto& n : names) out.push_back(Load(folder + "/" + n));
    return out;
}

Sprite* Sprite::Create(SDL_Surface* surface, const std::string& name, float pixelsPerUnit) {
    SDL_Surface* argb = nullptr;
    if (surface) {
        argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                   ? surface
                   : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The caller gives the surface up in either case: it is kept as it is when already ARGB,
        // and freed once converted. If the conversion fails it is freed too, and the sprite counts
        // as missing.
        if (argb != surface) SDL_FreeSurface(surface);
    }
    auto sprite = std::unique_ptr<Sprite>(new Sprite(name, argb));
    sprite->pixelsPerUnit = pixelsPerUnit;
    RuntimeSprites().push_back(std::move(sprite));
    return RuntimeSprites().back().get();
}

}  // namespace engine
