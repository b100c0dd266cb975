// What the content loaders' fuzz targets check their input against: the
// game's own art kit, fields and item catalogue, read once from the source
// tree, so that a mutated file is judged as the game would judge it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "economy/ItemDatabase.h"
#include "engine/render/ModelData.h"
#include "farming/FieldContent.h"

namespace fuzzkit {

// A broken promise of the code under test: libFuzzer keeps the input that did it.
inline void Check(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const engine::ModelLibrary& Models() {
    static const engine::ModelLibrary library = [] {
        engine::ModelLibrary models;
        std::vector<std::string> errors;
        Check(models.LoadFolder(FF_SOURCE_DIR "/assets/models", errors));
        return models;
    }();
    return library;
}

inline bool IsModel(std::string_view name) { return Models().Find(std::string(name)) != nullptr; }

inline const ff::FieldContent& Fields() {
    static const ff::FieldContent fields = [] {
        ff::FieldContent content;
        std::string error;
        Check(ff::FieldContent::Load(FF_SOURCE_DIR "/assets/fields/fields.json", content, error));
        return content;
    }();
    return fields;
}

// The templates the scenes provide, as the game's content loader gathers them.
inline const ff::ItemTemplateNames& Templates() {
    static const ff::ItemTemplateNames names = [] {
        ff::ItemTemplateNames known;
        for (const ff::CropContent& crop : Fields().crops) known.crops.insert(crop.name);
        for (const ff::SaplingContent& sapling : Fields().saplings) known.saplingGhosts.insert(sapling.name);
        for (const engine::ModelData& model : Models().All()) {
            known.buildingGhosts.insert(model.name);
            known.buildingObjects.insert(model.name);
        }
        return known;
    }();
    return names;
}

inline const ff::ItemDatabase& Items() {
    static const ff::ItemDatabase items = [] {
        ff::ItemDatabase catalogue;
        std::string error;
        Check(
            ff::ItemDatabase::Load(FF_SOURCE_DIR "/assets/items/items.json", Templates(), catalogue, error));
        return catalogue;
    }();
    return items;
}

}  // namespace fuzzkit
