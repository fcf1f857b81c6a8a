/*
 * Puts an asset's fields into one line of text for logging.
 */
#include "ads/SelfAdAsset.h"

std::string SelfAdAsset::ToString() const {
    return "SelfAdAsset id: " + id + ", assetUrl: " + assetUrl + ", isLoaded: " + (isLoaded ? "true" : "false") +
           ", priority: " + std::to_string(priority);
}
