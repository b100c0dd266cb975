// The local ads SDK's banner strip and full-screen ads, built with the UI kit
// on canvases of their own above the game's (a full-screen ad over the death
// screen too: a respawn ad is watched from there).
#include "services/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/Localized.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

constexpr int kBannerLayer = 40;   // over the heads-up controls and their panels
constexpr int kOverlayLayer = 50;  // over everything, the death screen (10) included
constexpr glm::vec2 kCard{600.0f, 420.0f};
constexpr glm::vec2 kTag{96.0f, 40.0f};  // "Reklam" is the longest
constexpr glm::vec2 kClose{220.0f, 64.0f};
constexpr float kTextWidth = 540.0f;

// The small "Ad" mark every ad carries.
void AddTag(engine::World& world, engine::GameObject& parent, const UiPlace& place) {
    engine::Image& tag = MakePanel(world, parent, "AdTag", place, UiStyle::kAdTag, 6.0f, false);
    MakeLabel(world, tag.gameObject(), "AdTagText", "Ad", Fill(), UiStyle::kLabelFont, UiStyle::kAdTagText);
}

}  // namespace

void LocalAdOverlay::Start() { StartSequence(Countdown()); }

// 1. count the seconds down; 2. a rewarded ad has earned its reward, an
// interstitial may now be closed.
engine::Sequence LocalAdOverlay::Countdown() {
    co_await engine::OverRealtime(seconds, [this](float elapsed, float) {
        ShowLeft(std::max(0, static_cast<int>(std::ceil(seconds - elapsed))));
    });
    if (engine::Text* label = countdown.Get())
        ShowTranslated(*label, kind == AdOverlayKind::Rewarded ? "Reward earned!" : "");
    if (kind == AdOverlayKind::Rewarded) {
        if (earned) earned();
    } else if (engine::GameObject* button = closeButton.Get()) {
        button->SetActive(true);
    }
}

// The label changes once a second, not every frame.
void LocalAdOverlay::ShowLeft(int left) {
    if (left == shownLeft_ || left == 0) return;
    shownLeft_ = left;
    if (engine::Text* label = countdown.Get())
        ShowTranslated(*label,
                       kind == AdOverlayKind::Rewarded ? "Reward in {0}" : "You can close the ad in {0}",
                       {std::to_string(left)});
}

void LocalAdOverlay::Close() {
    if (closed_) return;
    closed_ = true;
    StopAllSequences();  // a reward not yet earned is not earned now
    if (closed) closed();
    engine::Engine::Get().world.Destroy(gameObject());
}

// A scene that goes with the ad on screen closes it.
void LocalAdOverlay::OnDestroy() {
    if (closed_) return;
    closed_ = true;
    if (closed) closed();
}

engine::ObjectHandle OpenAdOverlay(AdOverlayKind kind, float seconds, std::function<void()> earned,
                                   std::function<void()> closed) {
    engine::World& world = engine::Engine::Get().world;
    engine::GameObject& canvas = MakeScreenCanvas(world, "AdCanvas", kOverlayLayer);
    // Takes every tap: the game under a full-screen ad is out of reach.
    engine::GameObject& backdrop =
        MakePanel(world, canvas, "AdOverlay", Fill(), UiStyle::kAdBackdrop).gameObject();
    engine::GameObject& card = MakePanel(world, backdrop, "AdCard", Centre(0, 0, kCard.x, kCard.y),
                                         UiStyle::kAdCard, UiStyle::kAdCorner)
                                   .gameObject();
    AddTag(world, card, TopLeft(20, 20, kTag.x, kTag.y));
    MakeLabel(world, card, "AdHeadline", "A test ad",
              Top(0, 76, kTextWidth, LineHeight(UiStyle::kPanelTitleFont)), UiStyle::kPanelTitleFont);
    MakeLabel(world, card, "AdBody",
              kind == AdOverlayKind::Rewarded ? "Watch it to the end for your reward."
                                              : "The ads network shows its ads here.",
              Top(0, 150, kTextWidth, 2 * LineHeight(UiStyle::kCaptionFont)), UiStyle::kCaptionFont);
    engine::Text& left =
        MakeLabel(world, card, "AdCountdown", "", Top(0, 246, kTextWidth, LineHeight(UiStyle::kCaptionFont)),
                  UiStyle::kCaptionFont);
    auto& overlay = canvas.AddComponent<LocalAdOverlay>();
    engine::Ref<LocalAdOverlay> self = &overlay;
    engine::Button& close =
        MakeButton(world, card, "AdClose", "Close", Bottom(0, 28, kClose.x, kClose.y), [self] {
            if (self) self->Close();
        });
    overlay.kind = kind;
    overlay.seconds = seconds;
    overlay.earned = std::move(earned);
    overlay.closed = std::move(closed);
    overlay.countdown = &left;
    overlay.closeButton = close.gameObject().Handle();
    // A rewarded ad may be left at any time (for nothing); an interstitial once its countdown is over.
    if (kind == AdOverlayKind::Interstitial) close.gameObject().SetActive(false);
    return canvas.Handle();
}

engine::ObjectHandle OpenBannerStrip(AdPosition position) {
    engine::World& world = engine::Engine::Get().world;
    engine::GameObject& canvas = MakeScreenCanvas(world, "AdBannerCanvas", kBannerLayer);
    const UiPlace landscape = position == AdPosition::Top ? Top(0, kBannerTop, kBannerWidth, kBannerHeight)
                                                          : Bottom(0, 0, kBannerWidth, kBannerHeight);
    const UiPlace upright = position == AdPosition::Top
                                ? Top(0, kUprightBannerTop, kBannerWidth, kBannerHeight)
                                : Bottom(0, 0, kBannerWidth, kBannerHeight);
    engine::GameObject& strip = MakePanel(world, SafeAreaOf(world, canvas), "AdBanner", landscape,
                                          UiStyle::kAdBanner, UiStyle::kButtonCorner)
                                    .gameObject();
    PlaceByShape(strip, landscape, upright);
    AddTag(world, strip, Left(10, 0, kTag.x, kTag.y));
    MakeLabel(world, strip, "AdBannerText", "A test banner ad",
              Right(10, 0, kBannerWidth - kTag.x - 30, LineHeight(UiStyle::kLabelFont)), UiStyle::kLabelFont);
    return canvas.Handle();
}

}  // namespace ff
