// The maker's asset server for the campaign tests: a loopback server answering from a table of
// paths (the campaign list, icons, pictures), with small PNG pictures made here, our own art.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace testsupport {

// A w x h PNG: a flat colour with a lighter band across its middle.
inline std::string SamplePng(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    const SDL_Rect band{0, h / 3, w, h / 3};
    SDL_FillRect(surface, &band,
                 SDL_MapRGBA(surface->format, static_cast<std::uint8_t>(r / 2 + 127),
                             static_cast<std::uint8_t>(g / 2 + 127), static_cast<std::uint8_t>(b / 2 + 127), 255));
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "sample.png";
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SampleCampaignServer {
public:
    // Paths the server answers with 200 and the bytes; any other path gets 404.
    explicit SampleCampaignServer(std::map<std::string, std::string> files)
        : mFiles(std::make_shared<std::map<std::string, std::string>>(std::move(files))),
          mServer([files = mFiles](const LoopbackServer::Request& request) {
              const auto it = files->find(request.path);
              return it == files->end() ? LoopbackServer::Reply{404, "missing"}
                                        : LoopbackServer::Reply{200, it->second};
          }) {}

    // The server's address without a trailing slash (the asset server's host).
    std::string Host() const { return mServer.Url(""); }
    // How many requests asked for paths that start with prefix.
    int Requests(const std::string& prefix) const {
        int count = 0;
        for (const auto& request : mServer.Received()) count += request.path.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<std::map<std::string, std::string>> mFiles;
    LoopbackServer mServer;
};

}  // namespace testsupport
