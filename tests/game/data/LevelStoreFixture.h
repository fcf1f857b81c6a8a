// A scene over a temporary store, with level resources written to a temporary assets folder and a
// level database of its own in the data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/db/SqliteDatabase.h"
#include "support/TempFolder.h"
#include "support/TempStore.h"

struct LevelStoreFixture : ::testing::Test {
    TempStore store;
    testsupport::TempFolder assets;
    std::string previousRoot = engine::Resources::Root();
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();

    LevelStoreFixture() {
        std::filesystem::create_directories(assets.Path() / "Level");
        engine::Resources::SetRoot(assets.Path().string());
    }
    ~LevelStoreFixture() override {
        scene.reset();
        engine::Resources::SetRoot(previousRoot);
    }

    void WriteResource(const std::string& name, const std::string& text) {
        testsupport::WriteBytes(assets.Path() / "Level" / (name + ".txt"), text);
    }

    engine::db::SqliteDatabase* MakeDatabase() {
        auto* db = scene->CreateGameObject("LevelDatabase")->AddComponent<engine::db::SqliteDatabase>();
        db->files.installed = store.folder() / "levels.db";
        return db;
    }
};
