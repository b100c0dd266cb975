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

bool Point(const json& entry, const char* key, glm::vec2& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

std::string Where(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

bool ReadTiles(const json& root, FirstDayContent& out, std::string& error) {
    const json& tiles = root.value("tiles", json::array());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        json entry = json{{"at", tiles[i]}};
        glm::vec2 at;
        if (!Point(entry, "at", at)) return error = Where("tiles", i) + ": not a point [x, z]", false;
        out.tiles.push_back(at);
    }
    return true;
}

bool OnATile(const FirstDayContent& content, glm::vec2 at) {
    for (glm::vec2 tile : content.tiles)
        if (glm::distance(tile, at) < 0.01f) return true;
    return false;
}

bool ReadCrops(const json& root, const std::function<bool(std::string_view)>& isCrop, FirstDayContent& out,
               std::string& error) {
    const json& crops = root.value("crops", json::array());
    for (std::size_t i = 0; i < crops.size(); ++i) {
        const json& e = crops[i];
        FirstDayCrop crop;
        if (!e.is_object() || !Point(e, "at", crop.at))
            return error = Where("crops", i) + ": no point \"at\"", false;
        if (!OnATile(out, crop.at)) return error = Where("crops", i) + ": not on a tile of the field", false;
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
    const json& trees = root.value("trees", json::array());
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const json& e = trees[i];
        FirstDayTree tree;
        if (!e.is_object() || !Point(e, "at", tree.at))
            return error = Where("trees", i) + ": no point \"at\"", false;
        tree.treeKodu = e.value("treeKodu", -1);
        if (tree.treeKodu < 0 || tree.treeKodu >= treeCodes)
            return error = Where("trees", i) + ": \"treeKodu\" must be 0.." + std::to_string(treeCodes - 1),
                   false;
        tree.yaw = e.value("yaw", 0.0f);
        tree.size = e.value("size", 1.0f);
        if (!(tree.size > 0.1f && tree.size < 5.0f))
            return error = Where("trees", i) + ": \"size\" out of range", false;
        out.trees.push_back(tree);
    }
    return true;
}

bool ReadGifts(const json& root, const ItemDatabase& items, FirstDayContent& out, std::string& error) {
    const json& gifts = root.value("gifts", json::array());
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const json& e = gifts[i];
        FirstDayGift gift;
        gift.item = e.is_object() ? e.value("item", -1) : -1;
        gift.count = e.is_object() ? e.value("count", 0) : 0;
        if (!items.ByCode(gift.item)) return error = Where("gifts", i) + ": \"item\" is no item code", false;
        if (gift.count < 1 || gift.count > 1000)
            return error = Where("gifts", i) + ": \"count\" must be 1..1000", false;
        out.gifts.push_back(gift);
    }
    return true;
}

}  // namespace

bool FirstDayContent::Parse(std::string_view text, const std::function<bool(std::string_view)>& isCrop,
                            int treeCodes, const ItemDatabase& items, FirstDayContent& out,
                            std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return error = "not a JSON object", false;
    out = {};
    return ReadTiles(root, out, error) && ReadCrops(root, isCrop, out, error) &&
           ReadTrees(root, treeCodes, out, error) && ReadGifts(root, items, out, error);
}

namespace {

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
    FarmWorkContent work;
    const json& tilled = root.value("tilledLand", json::object());
    if (!tilled.is_object() || !tilled.contains("model") || !tilled["model"].is_string() ||
        !isModel(tilled["model"].get<std::string>()))
        return error = "tilledLand: \"model\" names no model of the art kit", false;
    work.tileModel = tilled["model"].get<std::string>();
    if (!Seconds(tilled, "BuildTime", work.BuildTime, error) ||
        !Seconds(tilled, "plantTime", work.plantTime, error))
        return error = "tilledLand: " + error, false;
    if (!Seconds(root, "harvestTime", work.harvestTime, error) ||
        !Seconds(root, "choppingTime", work.choppingTime, error))
        return false;
    const json& trees = root.value("wildTrees", json::array());
    for (std::size_t i = 0; i < trees.size(); ++i) {
        if (!trees[i].is_string() || !isModel(trees[i].get<std::string>()))
            return error = Where("wildTrees", i) + ": names no model of the art kit", false;
        work.wildTreeModels.push_back(trees[i].get<std::string>());
    }
    if (work.wildTreeModels.empty()) return error = "wildTrees: at least one model", false;
    if (!root.contains("firstDay")) return error = "no firstDay", false;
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
    std::vector<std::pair<const Item*, int>> gifts;

    void Start() override { StartSequence(Give()); }

   private:
    engine::Sequence Give() {
        co_await engine::NextFrame();
        if (Envanter* backpack = Envanter::Instance)
            for (const auto& [item, count] : gifts) backpack->AddItem(*item, count);
        gifts.clear();
    }
};

void LayField(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers) {
    std::vector<engine::GameObject*> tiles;
    for (glm::vec2 at : content.tiles)
        tiles.push_back(&world.Instantiate(makers.tile, {at.x, 0.0f, at.y}, glm::quat(1, 0, 0, 0)));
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
        if (tree.treeKodu < 0 || tree.treeKodu >= static_cast<int>(makers.trees.size())) continue;
        glm::quat turn = glm::angleAxis(glm::radians(tree.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        engine::GameObject& made = world.Instantiate(makers.trees[static_cast<std::size_t>(tree.treeKodu)],
                                                     {tree.at.x, 0.0f, tree.at.y}, turn);
        made.transform().SetLocalScale(glm::vec3(tree.size));
    }
}

}  // namespace

void LayFirstDay(engine::World& world, const FirstDayContent& content, const FirstDayMakers& makers,
                 const ItemDatabase& items, const FirstDayParts& parts) {
    if (parts.field) LayField(world, content, makers);
    if (parts.gifts) GiveGifts(world, content, items);
    if (parts.trees) LayTrees(world, content, makers);
}

}  // namespace ff
