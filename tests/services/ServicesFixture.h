#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/preferences/CryptoPrefs.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/headless/HeadlessGame.h"
#include "services/analytics/AnalyticsLogPlugin.h"
#include "tests/data/CatalogueFixture.h"

// The small catalogue of CatalogueFixture (tables, preferences and data
// folder of the test's own), the analytics log switched on, sound going to
// a null output, and a headless game.
class ServicesFixture {
 public:
  ServicesFixture() {
    AnalyticsLogPlugin::SetSwitchedOn(true);
    Engine::AudioOutput::SetCurrent(&audio);
  }
  ~ServicesFixture() {
    AnalyticsLogPlugin::SetSwitchedOn(std::nullopt);
    Engine::AudioOutput::SetCurrent(nullptr);
  }

  // The value of a logical key in the preferences file on disk (not the
  // store in memory), or "<unset>".
  std::string OnDisk(const std::string& key) const {
    Engine::PrefsStore file(catalogue.PrefsPath());
    file.Load(nullptr);
    const std::string hash = CryptoPrefs::GetHash(key);
    return file.HasKey(hash) ? CryptoPrefs::Decrypt(file.GetString(hash, "")) : "<unset>";
  }

  // The analytics lines written so far, parsed.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(catalogue.DataFolder() + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Method and arguments of each line, without the time.
  std::vector<nlohmann::json> AnalyticsCalls() const {
    std::vector<nlohmann::json> calls;
    for (const auto& line : AnalyticsLines()) calls.push_back({line.at("method"), line.at("args")});
    return calls;
  }

  // Declared before the game: its objects save into the preferences and
  // play through the output until the world ends.
  CatalogueFixture catalogue{CatalogueFixture::DefaultPacks(), false};
  Engine::NullAudioOutput audio;
  Engine::HeadlessGame game;
};
