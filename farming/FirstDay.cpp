// Reading and laying out a new farm's first day.
#include "farming/FirstDay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "economy/Envanter.h"
#include "economy/ItemDatabase.h"
#include "engine/scene/GameObject.h"

namespace ff {

namespace {

using nlohmann::json;

// Reads the farm work's JSON into plain structs and lays out the first day from them.
// FarmWorkContent::Parse checks the models and times, then hands the firstDay part to
// FirstDayContent::Parse, which reads tiles before crops because each crop must lie on a tile
// already read. The readers stop at the first fault, set the error text and return false.
// LayFirstDay then turns the content into objects through the makers, using the same distance
// tolerance as the readers to match crops to tiles.
bool Point(const json& entry, const char* key, glm::vec2& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    // A number such as 1e39 is valid JSON but beyond a float's range, so the converted values are
    // checked too; by then `out` has been written.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Names an entry for an error message, counting from 0: the third crop is "crops[2]".
std::string Where(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// An absent key gives `fallback`; one of another type is an error, not a throw.
bool Whole(const json& entry, const char* key, int fallback, int& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return out = fallback, true;
    // The parser stores 2.0 as a floating-point number, so only a value written without a fraction
    // or exponent passes.
    if (!it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

bool Number(const json& entry, const char* key, float fallback, float& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return out = fallback, true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

// An absent list is an empty one; anything but a list is an error.
const json* List(const json& root, const char* key, std::string& error) {
    // Static, so the pointer returned for an absent key stays valid after the call. Otherwise the
    // pointer leads into `root`, which must outlive its use.
    static const json kEmpty = json::array();
    auto it = root.find(key);
    if (it == root.end()) return &kEmpty;
    if (!it->is_array()) return error = std::string(key) + " must be a list", nullptr;
    return &*it;
}

// Compares by distance rather than equality, so rounding does not matter: a point at 2.005 is on a
// tile at 2.0 when the other coordinate agrees.
bool OnATile(const FirstDayContent& content, glm::vec2 at) {
    for (glm::vec2 tile : content.tiles)
        if (glm::distance(tile, at) < 0.01f) return true;
    return false;
}

bool ReadTiles(const json& root, FirstDayContent& out, std::string& error) {
    const json* tiles = List(root, "tiles", error);
    if (!tiles) return false;
    for (std::size_t i = 0; i < tiles->size(); ++i) {
        // A tile is a bare [x, z] pair, so it is wrapped in an object for Point, which looks its
        // value up by key.
        json entry = json{{"at", (*tiles)[i]}};
        glm::vec2 at;
        if (!Point(entry, "at", at)) return error = Where("tiles", i) + ": not a point [x, z]", false;
        // Tested before the push, or the tile would match itself. With two tiles on one spot,
        // LayField would plant a crop there twice.
        if (OnATile(out, at)) return error = Where("tiles", i) + ": a second tile on the same spot", false;
        out.tiles.push_back(at);
    }
    return true;
}

bool ReadCrops(const json& root, const std::function<bool(std::string_view)>& isCrop, FirstDayContent& out,
               std::string& error) {
    const json* list = List(root, "crops", error);
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        FirstDayCrop crop;
        if (!e.is_object() || !Point(e, "at", crop.at))
            return error = Where("crops", i) + ": no point \"at\"", false;
        if (!OnATile(out, crop.at)) return error = Where("crops", i) + ": not on a tile of the field", false;
        for (const FirstDayCrop& earlier : out.crops)
            if (glm::distance(earlier.at, crop.at) < 0.01f)
                return error = Where("crops", i) + ": a second crop on the same tile", false;
        // The order matters: reading a missing key of a const object is not allowed, and
        // get<std::string>() throws on another type.
        if (!e.contains("crop") || !e["crop"].is_string() || !isCrop(e["crop"].get<std::string>()))
            return error = Where("crops", i) + ": \"crop\" names no crop", false;
        crop.crop = e["crop"].get<std::string>();
        if (!e.contains("secondsLeft") || !e["secondsLeft"].is_number_integer() ||
            e["secondsLeft"].get<int>() < 0)
            return error =
                       Where("crops", i) + ": \"secondsLeft\" must be a whole number of seconds, 0 or more",
                   false;
        crop.secondsLeft = e["secondsLeft"].get<int>();
        out.crops.push_back(crop);
    }
    return true;
}

bool ReadTrees(const json& root, int treeCodes, FirstDayContent& out, std::string& error) {
    const json* list = List(root, "trees", error);
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        FirstDayTree tree;
        if (!e.is_object() || !Point(e, "at", tree.at))
            return error = Where("trees", i) + ": no point \"at\"", false;
        // An absent code becomes -1 and fails the range test, so it shares the message. With three
        // tree models, codes 0 to 2 pass.
        if (!Whole(e, "treeKodu", -1, tree.treeKodu) || tree.treeKodu < 0 || tree.treeKodu >= treeCodes)
            return error = Where("trees", i) + ": \"treeKodu\" must be 0.." + std::to_string(treeCodes - 1),
                   false;
        if (!Number(e, "yaw", 0.0f, tree.yaw))
            return error = Where("trees", i) + ": \"yaw\" is no number", false;
        // Both bounds are exclusive and match those used when a saved tree's size is applied, so a
        // size accepted here also survives a save.
        if (!Number(e, "size", 1.0f, tree.size) || !(tree.size > 0.1f && tree.size < 5.0f))
            return error = Where("trees", i) + ": \"size\" must be a number over 0.1 and under 5", false;
        out.trees.push_back(tree);
    }
    return true;
}

bool ReadGifts(const json& root, const ItemDatabase& items, FirstDayContent& out, std::string& error) {
    const json* list = List(root, "gifts", error);
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        FirstDayGift gift;
        if (!e.is_object() || !Whole(e, "item", -1, gift.item) || !items.ByCode(gift.item))
            return error = Where("gifts", i) + ": \"item\" is no item code", false;
        // An absent count becomes 0 and is refused; the struct's default of 1 does not stand in
        // for it.
        if (!Whole(e, "count", 0, gift.count) || gift.count < 1 || gift.count > 1000)
            return error = Where("gifts", i) + ": \"count\" must be 1..1000", false;
        out.gifts.push_back(gift);
    }
    return true;
}

}  // namespace

bool FirstDayContent::Parse(std::string_view text, const std::function<bool(std::string_view)>& isCrop,
                            int treeCodes, const ItemDatabase& items, FirstDayContent& out,
                            std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // reports as an error.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return error = "not a JSON object", false;
    // Clears earlier content first. When a later reader fails, `out` keeps whatever was read up to
    // then, so it is only usable after a true result.
    out = {};
    return ReadTiles(root, out, error) && ReadCrops(root, isCrop, out, error) &&
           ReadTrees(root, treeCodes, out, error) && ReadGifts(root, items, out, error);
}

namespace {

// Unlike Whole, this has no fallback: the key must be there. On failure `out` is left as it was.
bool Seconds(const json& root, const char* key, int& out, std::string& error) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 3600)
        return error = std::string("\"") + key + "\" must be a whole number of seconds, 0..3600", false;
    out = it->get<int>();
    return true;
}

}  // namespace

bool FarmWorkContent::Parse(std::string_view text, const std::function<bool(std::string_view)>& isModel,
                            const std::function<bool(std::string_view)>& isCrop, const ItemDatabase& items,
                            FarmWorkContent& out, std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return error = "not a JSON object", false;
    // Everything is read into a local and moved to `out` at the very end, so a failed parse leaves
    // the caller's content untouched.
    FarmWorkContent work;
    auto found = root.find("tilledLand");
    if (found == root.end() || !found->is_object()) return error = "tilledLand must be an object", false;
    const json& tilled = *found;
    for (const char* key : {"model", "ghostModel"})
        if (!tilled.contains(key) || !tilled[key].is_string() || !isModel(tilled[key].get<std::string>()))
            return error = std::string("tilledLand: \"") + key + "\" names no model of the art kit", false;
    work.tileModel = tilled["model"].get<std::string>();
    work.ghostModel = tilled["ghostModel"].get<std::string>();
    // Seconds names only the key, so the object's name is put in front of its message; the two
    // times read from the root need no prefix.
    if (!Seconds(tilled, "BuildTime", work.BuildTime, error) ||
        !Seconds(tilled, "plantTime", work.plantTime, error))
        return error = "tilledLand: " + error, false;
    if (!Seconds(root, "harvestTime", work.harvestTime, error) ||
        !Seconds(root, "choppingTime", work.choppingTime, error))
        return false;
    const json* trees = List(root, "wildTrees", error);
    if (!trees) return false;
    for (std::size_t i = 0; i < trees->size(); ++i) {
        const json& tree = (*trees)[i];
        if (!tree.is_string() || !isModel(tree.get<std::string>()))
            return error = Where("wildTrees", i) + ": names no model of the art kit", false;
        // A model's place in this list is its tree code, so reordering the list changes which
        // model a treeKodu stands for.
        work.wildTreeModels.push_back(tree.get<std::string>());
    }
    // List treats an absent key as an empty list, so a missing "wildTrees" is caught here as well.
    if (work.wildTreeModels.empty()) return error = "wildTrees: at least one model", false;
    if (!root.contains("firstDay")) return error = "no firstDay", false;
    // The nested object is turned back into text because the parser takes text. The number of
    // models just read sets the upper limit for treeKodu.
    if (!FirstDayContent::Parse(root["firstDay"].dump(), isCrop, static_cast<int>(work.wildTreeModels.size()),
                                items, work.firstDay, error))
        return error = "firstDay: " + error, false;
    out = std::move(work);
    return true;
}

namespace {

// The backpack fills once the player's data has reached it, a frame into the scene.
class FirstDayGifts : public engine::Component {
   public:
    // Filled by GiveGifts right after the component is added, before Give reads it a frame after
    // Start. The items are pointers, so the catalogue must still hold them then.
    std::vector<std::pair<const Item*, int>> gifts;

    void Start() override { StartSequence(Give()); }

   private:
    engine::Sequence Give() {
        co_await engine::NextFrame();
        if (Envanter* backpack = Envanter::Instance)
            for (const auto& [item, count] : gifts) backpack->AddItem(*item, count);
        // The list is emptied even when there was no backpack, so those gifts are not tried again.
        gifts.clear();
    }
};

void LayField(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers) {
    // Runs parallel to content.tiles: tiles[i] is the object made for the i-th point, which is how
    // a crop finds its tile below.
    std::vector<engine::GameObject*> tiles;
    for (glm::vec2 at : content.tiles)
        tiles.push_back(&world.Instantiate(makers.tile, {at.x, 0.0f, at.y}, glm::quat(1, 0, 0, 0)));
    // Uses the tolerance of OnATile, so a crop that passed parsing finds its tile here. An empty
    // `plant` is skipped, since calling an empty std::function throws.
    for (const FirstDayCrop& crop : content.crops)
        for (std::size_t i = 0; i < content.tiles.size(); ++i)
            if (glm::distance(content.tiles[i], crop.at) < 0.01f && makers.plant)
                makers.plant(*tiles[i], crop);
}

void GiveGifts(engine::World& world, const FirstDayContent& content, const ItemDatabase& items) {
    auto& gifts = world.CreateObject("FirstDayGifts").AddComponent<FirstDayGifts>();
    for (const FirstDayGift& gift : content.gifts)
        if (const Item* item = items.ByCode(gift.item)) gifts.gifts.emplace_back(item, gift.count);
}

void LayTrees(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers) {
    for (const FirstDayTree& tree : content.trees) {
        // The makers' list may be shorter than the one the content was checked against, so a code
        // without a template is skipped rather than read past the end.
        if (tree.treeKodu < 0 || tree.treeKodu >= static_cast<int>(makers.trees.size())) continue;
        // The yaw is in degrees and glm takes radians: 90 becomes about 1.571, turned about the
        // upright axis.
        glm::quat turn = glm::angleAxis(glm::radians(tree.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        engine::GameObject& made = world.Instantiate(makers.trees[static_cast<std::size_t>(tree.treeKodu)],
                                                     {tree.at.x, 0.0f, tree.at.y}, turn);
        made.transform().SetLocalScale(glm::vec3(tree.size));
    }
}

}  // namespace

void LayFirstDay(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers,
                 const ItemDatabase& items, const FirstDayParts& parts) {
    // Crops have no switch of their own, because planting needs the tile objects made in the same
    // call.
    if (parts.field) LayField(world, content, makers);
    if (parts.gifts) GiveGifts(world, content, items);
    if (parts.trees) LayTrees(world, content, makers);
}

}  // namespace ff
