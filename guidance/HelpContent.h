// The paged help of the HUD's buttons, from assets/help/pages.json, checked
// when it is loaded: each page's text (in English; its Turkish and Filipino
// come from the text table, which must have it) and its picture, the button
// the page explains as the HUD shows it: an art kit picture (the backpack's
// icon, a tool), the button drawn with its caption, or both.
//
//   {"pages": [{"text": "This button opens up your inventory.", "sprite": "hud_backpack"},
//              {"text": "You pick up your hoe tool. ...", "button": "Hoe", "sprite": "hoe"}, ...]}
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr const char* kHelpPagesFile = "help/pages.json";  // below the asset folder

// The help explains each of the HUD's buttons once; the pages are turned one by one.
constexpr std::size_t kMostHelpPages = 20;

struct HelpPicture {
    std::string sprite;  // an art kit picture; empty for none
    std::string button;  // the caption of the HUD button, in English, drawn as a button; empty for none
};

struct HelpPage {
    std::string text;  // in English: the key into the text table
    HelpPicture picture;
};

struct HelpContent {
    std::vector<HelpPage> pages;

    // Reads and checks the whole file; on a fault `out` is left untouched and
    // `error` names the file, the page and what is wrong with it. `isModel`
    // says whether the art kit has a picture, `isTranslated` whether the text
    // table has a text.
    static bool Load(const std::string& path, const std::function<bool(std::string_view)>& isModel,
                     const std::function<bool(std::string_view)>& isTranslated, HelpContent& out,
                     std::string& error);
    static bool Parse(std::string_view text, const std::function<bool(std::string_view)>& isModel,
                      const std::function<bool(std::string_view)>& isTranslated, HelpContent& out,
                      std::string& error);
};

}  // namespace ff
