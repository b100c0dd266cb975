// The SDKs installed for this run.
#include "services/AdsSdk.h"

#include "engine/core/RunStatics.h"
#include "services/AppServicesSdk.h"

namespace ff {

namespace {

// Owns the two SDKs of a run, each in a function-local static that is made on first use, so the
// reset registered below does not depend on the order of static initialization.
std::unique_ptr<AdsSdk>& InstalledAds() {
    static std::unique_ptr<AdsSdk> sdk;
    return sdk;
}

std::unique_ptr<AppServicesSdk>& InstalledAppServices() {
    static std::unique_ptr<AppServicesSdk> sdk;
    return sdk;
}

[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    InstalledAds().reset();
    InstalledAppServices().reset();
});

}  // namespace

AdsSdk* AdsSdk::Installed() { return InstalledAds().get(); }
// Replacing the SDK destroys the former one, so a pointer kept from Installed() then dangles.
void AdsSdk::Install(std::unique_ptr<AdsSdk> sdk) { InstalledAds() = std::move(sdk); }

AppServicesSdk* AppServicesSdk::Installed() { return InstalledAppServices().get(); }
void AppServicesSdk::Install(std::unique_ptr<AppServicesSdk> sdk) { InstalledAppServices() = std::move(sdk); }

}  // namespace ff
