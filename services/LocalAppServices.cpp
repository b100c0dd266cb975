// The local app-services SDK's check and its app.
#include "services/LocalAppServices.h"

#include "common/Tags.h"
#include "engine/Engine.h"

namespace ff {

namespace {

// Answers the dependency check with a status taken from the preferences, delivered through the
// main-thread queue, and hands out a single app object, created on first request and shared by
// later callers.
class LocalApp final : public AppServicesApp {
   public:
    std::string Name() const override { return "[DEFAULT]"; }
};

}  // namespace

void LocalAppServices::CheckAndFixDependenciesAsync(std::function<void(int status)> done) {
    engine::Engine& engine = engine::Engine::Get();
    // Read before the wait, so changing the preference meanwhile does not alter this answer.
    const int status = engine.preferences.GetInt(kPrefAppServicesStatus, kAvailable);
    engine.mainThread.PostAt(engine.time.unscaledTime + kCheckSeconds, [done = std::move(done), status] {
        if (done) done(status);
    });
}

std::shared_ptr<AppServicesApp> LocalAppServices::DefaultInstance() {
    if (!app_) app_ = std::make_shared<LocalApp>();
    return app_;
}

}  // namespace ff
