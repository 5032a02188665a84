#pragma once

#include "engine/scene/component.h"

namespace sb {

/// What a provider of ads would override. The game has none, so nothing is ever ready.
class ADBase : public Component {
public:
    virtual bool AdIsReady() { return false; }
    virtual bool AdInterstitialReady() { return false; }
    virtual void ShowInterstitial() {}
    virtual bool VideoIsReady() { return false; }
    virtual bool AdRewardVideoReady() { return false; }
    virtual bool AdNorVideoReady() { return false; }
    virtual void PlayRewardedVideo() {}
    virtual void PlayNorVideo() {}

    const std::string& GetSDKName() const { return object().name; }
};

}  // namespace sb
