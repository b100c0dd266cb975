// The tags the game compares colliders and objects against, and the names of
// the preference keys. Gameplay code names them only through these constants,
// so a typo is a compile error rather than a rule that silently never fires.
#pragma once

namespace ff {

// ---- tags ------------------------------------------------------------------------------
constexpr const char* kTagOyuncu = "Oyuncu";          // the player object
constexpr const char* kTagZemin = "Zemin";            // ground
constexpr const char* kTagCrop = "Crop";              // crops
constexpr const char* kTagTree = "Tree";              // trees
constexpr const char* kTagBuilding = "Building";      // buildings
constexpr const char* kTagBasicEnemy = "BasicEnemy";  // zombies
constexpr const char* kTagSword = "Sword";            // the sword's hit volume
constexpr const char* kTagTreeGhost = "TreeGhost";    // a sapling ghost
constexpr const char* kTagScripts = "Scripts";        // the scene's script object
constexpr const char* kTagButonlar = "Butonlar";      // the button canvas
constexpr const char* kTagMainCamera = "MainCamera";  // the camera the world is seen through

// ---- preference keys (integers in the key-value store) ---------------------------------
constexpr const char* kPrefTutorBitti = "TutorBitti";          // 1 once the tutorial is finished
constexpr const char* kPrefSkinCode = "SkinCode";              // the chosen character skin
constexpr const char* kPrefDeveloperPanel = "DeveloperPanel";  // 1 shows the "Dev" button on a phone
constexpr const char* kPrefFrameCap = "FrameCap30";            // 1 caps the frame rate at 30 for long play
constexpr const char* kPrefTextSize = "TextSize";      // the player's text size in percent: 100, 125, 150
constexpr const char* kPrefLeftHanded = "LeftHanded";  // 1 mirrors the heads-up layout for the left hand
constexpr const char* kPrefAdsOff = "AdsOff";          // 1: the player turned ads off in the settings
// How the local ads SDK behaves (services/LocalAdsSdk.h): scripts and testers set them with --pref.
constexpr const char* kPrefAdFillRate = "AdFillRate";        // 0..100: the share of loads that bring an ad
constexpr const char* kPrefAdLoadDelayMs = "AdLoadDelayMs";  // how long a load takes, in milliseconds
constexpr const char* kPrefAdOffline = "AdOffline";          // 1: no network, every load fails at once
constexpr const char* kPrefAdShowFails = "AdShowFails";      // 1: every show fails (the ad cannot play)
constexpr const char* kPrefAppServicesStatus = "AppServicesStatus";  // the local dependency check's answer

}  // namespace ff
