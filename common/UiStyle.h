// The look of every screen in one place: the colours, font sizes and corner
// radii that the UI kit (common/UiKit.h) and the screens built with it use.
// A screen names a role here (kButton, kCaptionFont) instead of writing its
// own numbers, so that a change of look is one edit and screens stay alike.
//
// Every text reads at a contrast of at least 4.5:1 against what is behind it
// (relative luminance as the web's accessibility guidelines measure it): light
// captions and numbers stand on the dark or deep colours below, a bar's number
// on its fill as well as on its dark back, and dark text on the light panels
// (fields, backpack slots). A text over the world itself has a panel behind it.
#pragma once

#include <glm/glm.hpp>

namespace ff {

struct UiStyle {
    // ---- the kit's controls ------------------------------------------------------------
    static constexpr glm::vec4 kButton{0.3f, 0.48f, 0.2f, 1.0f};
    static constexpr glm::vec4 kChosenButton{0.68f, 0.36f, 0.04f, 1.0f};  // the current pick of a row
    static constexpr glm::vec4 kChosenRing{1.0f, 0.96f, 0.78f, 1.0f};     // around the current pick
    static constexpr float kChosenRingWidth = 4.0f;
    static constexpr glm::vec4 kCaption{1.0f, 1.0f, 0.95f, 1.0f};  // button captions and labels
    static constexpr glm::vec4 kNumber{1.0f, 1.0f, 1.0f, 1.0f};    // amounts and counters
    static constexpr glm::vec4 kField{0.96f, 0.95f, 0.9f, 1.0f};
    static constexpr glm::vec4 kTitleBack{0.08f, 0.1f, 0.07f, 0.7f};  // behind a title over the world
    static constexpr glm::vec4 kTrack{0.18f, 0.2f, 0.16f, 1.0f};      // behind a bar's fill
    static constexpr glm::vec4 kProgressFill{0.55f, 0.8f, 0.3f, 1.0f};
    static constexpr glm::vec4 kHealthFill{0.85f, 0.22f, 0.2f, 1.0f};
    static constexpr glm::vec4 kPicture{1.0f, 1.0f, 1.0f, 1.0f};  // a picture shows its own colours
    static constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};    // catches taps, shows nothing
    static constexpr float kButtonCorner = 12.0f;
    // Points across, at the least, of anything a finger works, as phone guidelines ask.
    static constexpr float kLeastTouch = 44.0f;
    static constexpr float kFieldCorner = 8.0f;

    // ---- heads-up controls -------------------------------------------------------------
    static constexpr glm::vec4 kJoystickPad{1.0f, 1.0f, 1.0f, 0.25f};
    static constexpr glm::vec4 kJoystickKnob{1.0f, 1.0f, 1.0f, 0.6f};
    static constexpr glm::vec4 kTray{0.12f, 0.16f, 0.1f, 0.55f};
    static constexpr float kTrayCorner = 14.0f;
    static constexpr glm::vec4 kSkillLock{0.12f, 0.14f, 0.12f, 0.94f};  // the counter reads clean over it

    // ---- currency bars and the backpack --------------------------------------------------
    static constexpr glm::vec4 kBarBack{0.08f, 0.08f, 0.1f, 0.8f};
    // Deep enough that the light amount reads where the bar has filled.
    static constexpr glm::vec4 kXpFill{0.16f, 0.4f, 0.82f, 1.0f};
    static constexpr glm::vec4 kGoldFill{0.64f, 0.4f, 0.02f, 1.0f};
    static constexpr glm::vec4 kLevelBadge{0.16f, 0.38f, 0.82f, 1.0f};
    static constexpr glm::vec4 kInventoryBack{0.2f, 0.14f, 0.09f, 0.95f};
    static constexpr glm::vec4 kInventoryCard{0.2f, 0.14f, 0.09f, 1.0f};  // a panel laid over another one
    static constexpr glm::vec4 kSlot{0.93f, 0.86f, 0.7f, 1.0f};
    static constexpr glm::vec4 kSlotCount{0.22f, 0.14f, 0.06f, 1.0f};  // dark on the light slot
    static constexpr float kInventoryCorner = 20.0f;
    static constexpr float kSlotCorner = 12.0f;
    static constexpr float kBackpackCorner = 18.0f;

    // ---- levels --------------------------------------------------------------------------
    // A lock all but hides what it covers, so its own label reads clean over it.
    static constexpr glm::vec4 kLevelLock{0.09f, 0.09f, 0.11f, 0.94f};
    static constexpr glm::vec4 kLevelBackdrop{0.0f, 0.0f, 0.0f, 0.6f};  // behind the level-up screen
    static constexpr glm::vec4 kLevelCard{0.12f, 0.2f, 0.1f, 0.97f};
    static constexpr float kLevelCardCorner = 24.0f;
    // ---- the shops and the cash panel --------------------------------------------------
    static constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};     // over the game behind an open panel
    static constexpr glm::vec4 kInfoBox{0.1f, 0.07f, 0.04f, 0.9f};  // the chosen product's strip
    static constexpr glm::vec4 kChosenProduct{0.68f, 0.36f, 0.04f, 1.0f};  // its ring in the grid
    static constexpr float kChosenProductRing = 5.0f;
    static constexpr glm::vec4 kWarning{0.55f, 0.1f, 0.08f, 1.0f};  // "Not enough gold!" stands on it

    // ---- the fields --------------------------------------------------------------------
    static constexpr glm::vec4 kFieldPanel{0.08f, 0.1f, 0.07f, 0.78f};    // over a tapped tile, crop or tree
    static constexpr glm::vec4 kFieldQuestion{0.08f, 0.1f, 0.07f, 1.0f};  // over such a panel, hiding it

    // ---- a conversation ------------------------------------------------------------------
    static constexpr glm::vec4 kDialogue{0.1f, 0.12f, 0.08f, 0.94f};  // under the words typed out
    static constexpr glm::vec4 kNamePlate{0.55f, 0.3f, 0.05f, 1.0f};  // who is talking
    static constexpr float kDialogueCorner = 18.0f;

    // ---- the death screen and the developer panel -------------------------------------------
    static constexpr glm::vec4 kDeathBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
    static constexpr glm::vec4 kDeathPanel{0.25f, 0.08f, 0.08f, 0.9f};
    static constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.45f};  // behind a panel that takes the screen
    static constexpr glm::vec4 kBlocked{0.2f, 0.2f, 0.2f, 0.8f};    // over a button not yet usable
    static constexpr glm::vec4 kDeveloperPanel{0.1f, 0.13f, 0.09f, 0.85f};
    static constexpr glm::vec4 kToast{0.08f, 0.08f, 0.07f, 0.88f};  // a message to the player
    static constexpr float kDeveloperPanelCorner = 16.0f;

    // ---- ads: the local ads SDK's overlays, and a reward button with no ad to offer ----------
    static constexpr glm::vec4 kAdBackdrop{0.02f, 0.03f, 0.05f, 0.96f};  // a full-screen ad hides the game
    static constexpr glm::vec4 kAdCard{0.1f, 0.2f, 0.32f, 1.0f};
    static constexpr glm::vec4 kAdBanner{0.1f, 0.2f, 0.32f, 0.97f};
    static constexpr glm::vec4 kAdTag{0.95f, 0.75f, 0.2f, 1.0f};  // the "Ad" mark, dark text on it
    static constexpr glm::vec4 kAdTagText{0.12f, 0.08f, 0.02f, 1.0f};
    static constexpr glm::vec4 kNoAd{0.3f, 0.31f, 0.29f, 1.0f};
    static constexpr float kAdCorner = 20.0f;

    // ---- font sizes, in canvas pixels --------------------------------------------------------
    static constexpr float kLoaderTitleFont = 84.0f;
    static constexpr float kTitleFont = 72.0f;
    static constexpr float kCountdownFont = 72.0f;
    static constexpr float kHeadingFont = 56.0f;
    static constexpr float kCooldownFont = 32.0f;
    static constexpr float kPanelTitleFont = 36.0f;
    static constexpr float kCaptionFont = 26.0f;
    static constexpr float kLabelFont = 24.0f;
    static constexpr float kAmountFont = 22.0f;
    static constexpr float kCountFont = 20.0f;
    static constexpr float kLockFont = 22.0f;
    static constexpr float kItemNameFont = 20.0f;  // under a picture, two lines at most
    static constexpr float kProductFont = 18.0f;   // a product's name under its picture
    static constexpr float kLineHeight = 1.6f;     // a label's line box, in font sizes
};

}  // namespace ff
