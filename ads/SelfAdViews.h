// What the ad layer asks of the pop-ups that show campaigns and the quit prompt. The interface builds
// them as dialogs from the templates named here; the ad layer makes them from those templates under
// the canvas and reaches them through these views only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

struct SelfAdCampaign;

// The full-screen campaign picture.
class SelfAdInterstitialView {
public:
    static constexpr const char* kTemplate = "UIAdsWindow";
    virtual ~SelfAdInterstitialView() = default;
    virtual void SetAd(std::shared_ptr<SelfAdCampaign> adUnit, const std::string& tracking) = 0;
    // Opens once the campaign's picture has loaded (or failed to).
    virtual void ShowAdInterstitial() = 0;
};

// The quit prompt with a campaign picture.
class SelfAdQuitView {
public:
    static constexpr const char* kTemplate = "UIAdQuit";
    virtual ~SelfAdQuitView() = default;
    virtual void SetAd(std::shared_ptr<SelfAdCampaign> adUnit) = 0;
    virtual void ShowQuitDialog() = 0;
};

// The plain quit prompt.
class QuitWindowView {
public:
    static constexpr const char* kTemplate = "UIQuitWindow";
    virtual ~QuitWindowView() = default;
    virtual void ShowWindow() = 0;
};

namespace self_ad_views {

// Makes the view's template ("Prefabs/" + kTemplate) under parent, filling it; null (logged) when
// there is no parent, no template, or no such view on it.
engine::GameObject* CreateFromTemplate(engine::GameObject* parent, const char* templateName);

template <class View>
View* Create(engine::GameObject* parent) {
    engine::GameObject* object = CreateFromTemplate(parent, View::kTemplate);
    if (!object) return nullptr;
    if (View* view = object->GetComponent<View>()) return view;
    engine::Destroy(object);
    return nullptr;
}

}  // namespace self_ad_views
