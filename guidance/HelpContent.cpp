// Reading and checking the help pages, page by page.
#include "guidance/HelpContent.h"

#include <nlohmann/json.hpp>

#include "common/ContentEntry.h"
#include "common/ContentFile.h"

namespace ff {

namespace {

using nlohmann::json;
using Check = std::function<bool(std::string_view)>;

// Turns the JSON text of the help into a list of pages, or into a message about the first fault
// met. Load hands the file's text to Parse, which has PageList find the array and then runs
// ReadPage on its elements in order. Parse takes an empty `fault` after ReadPage as a good page;
// anything else ends the reading there.
void ReadPage(const json& item, const Check& isModel, const Check& isTranslated, HelpPage& out,
              std::string& fault) {
    if (!item.is_object()) {
        fault = "not an object";
        return;
    }
    ContentEntry r(item, fault);
    r.Text("text", out.text);
    // The table is asked only while the entry is still Ok, so a text that could not be read is not
    // looked up as well.
    if (r.Ok() && !isTranslated(out.text))
        r.Fail(Quoted(out.text) +
               " is not in the text table (assets/texts/), so it would show in English only");
    r.Text("sprite", out.picture.sprite, false);
    if (r.Ok() && !out.picture.sprite.empty() && !isModel(out.picture.sprite))
        r.Fail("sprite " + Quoted(out.picture.sprite) + " is not in the art kit");
    r.Text("button", out.picture.button, false);
    if (r.Ok() && out.picture.sprite.empty() && out.picture.button.empty())
        r.Fail("no picture: it needs a \"sprite\", a \"button\" or both");
    if (std::string unknown = r.UnknownField({"text", "sprite", "button"}); r.Ok() && !unknown.empty())
        r.Fail("field " + Quoted(unknown) + " does not belong to a help page");
}

// The result points into `root`, so it is good only as long as `root` lives; on null, `error` has
// been set.
const json* PageList(const json& root, std::string& error) {
    if (root.is_discarded() || !root.is_object()) {
        error = root.is_discarded() ? "not valid JSON" : "not an object with a \"pages\" list";
        return nullptr;
    }
    for (const auto& [key, value] : root.items())
        if (key != "pages") {
            error = "field " + Quoted(key) + " does not belong here; only \"pages\" does";
            return nullptr;
        }
    auto list = root.find("pages");
    // An empty list is refused too; with the limit at 20, 20 pages pass and 21 do not.
    if (list == root.end() || !list->is_array() || list->empty() || list->size() > kMostHelpPages) {
        error = "no \"pages\" list of 1 to " + std::to_string(kMostHelpPages) + " pages";
        return nullptr;
    }
    return &*list;
}

}  // namespace

bool HelpContent::Parse(std::string_view text, const Check& isModel, const Check& isTranslated,
                        HelpContent& out, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which PageList reports.
    const json root = json::parse(text, nullptr, false);
    const json* list = PageList(root, error);
    if (!list) return false;
    HelpContent loaded;
    for (std::size_t i = 0; i < list->size(); ++i) {
        HelpPage page;
        std::string fault;
        ReadPage((*list)[i], isModel, isTranslated, page, fault);
        if (!fault.empty()) {
            // Counted from zero: a fault in the second page reads "pages[1]: ...".
            error = "pages[" + std::to_string(i) + "]: " + fault;
            return false;
        }
        loaded.pages.push_back(std::move(page));
    }
    out = std::move(loaded);
    return true;
}

bool HelpContent::Load(const std::string& path, const Check& isModel, const Check& isTranslated,
                       HelpContent& out, std::string& error) {
    return LoadContentFile(path, error, [&](std::string_view text, std::string& fault) {
        return Parse(text, isModel, isTranslated, out, fault);
    });
}

}  // namespace ff
