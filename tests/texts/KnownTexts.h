// What a shown text may be in a language: the text of an entry of the text
// table in that language (assets/texts/), an item's name or description in it
// (assets/items/), a shopkeeper's greeting in it (assets/town/), or a name,
// which reads the same in every language (the game's, a shopkeeper's, a
// language's own on the first-run screen). An
// entry with numbers in it ("Lv {0}") matches with anything without letters
// in their place, or with another known text of the same language (a reason
// in a message) or a list of them joined by ", ".
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ff::texttest {

class KnownTexts {
   public:
    // From the loaded content.
    KnownTexts();

    bool Accepts(std::string_view shown, int language) const;
    // The languages whose texts hold `shown` (to tell "in the wrong language" from "in none").
    std::vector<int> LanguagesOf(std::string_view shown) const;

   private:
    bool Exact(std::string_view shown, int language) const;
    bool ListOfKnown(std::string_view shown, int language) const;
    bool Matches(std::string_view shown, std::string_view pattern, int language) const;

    std::set<std::string, std::less<>> exact_[3];
    std::vector<std::string> patterns_[3];  // the texts with a "{0}"
};

}  // namespace ff::texttest
