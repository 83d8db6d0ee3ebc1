#pragma once

#include <string>
#include <vector>

#include "data/tables/DesCbcStream.h"
#include "data/tables/FileDes.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/HostEnvironment.h"
#include "tests/support/TempFolder.h"

// A resource root of its own with encrypted tables written by the test, and a
// static data manager emptied before and after.
class TableFixture {
 public:
  TableFixture() {
    Engine::HostEnvironment::SetResourceRoot(mRoot.Path().string());
    StaticDataMgr::mInstance().Clear();
  }
  ~TableFixture() {
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
    Engine::HostEnvironment::SetSystemLanguage("");
    StringMgr::mInitialized = false;
  }

  // Encrypts the plain form of a table into <root>/Xml/<fileName>.
  void WriteTable(const std::string& fileName, const std::vector<uint8_t>& plain) const {
    std::string error;
    std::vector<uint8_t> cipher = DesCbcStream::Encrypt(FileDes::sKey, FileDes::sIV, plain, &error);
    std::string text(cipher.begin(), cipher.end());
    mRoot.Write("Xml/" + fileName, text);
  }
  // The four tables, each with the given plain form or empty.
  void WriteTables(const std::vector<uint8_t>& iap, const std::vector<uint8_t>& level,
                   const std::vector<uint8_t>& pack, const std::vector<uint8_t>& strings) const {
    WriteTable("IAP.bytes", iap);
    WriteTable("Level.bytes", level);
    WriteTable("Pack.bytes", pack);
    WriteTable("Strings.bytes", strings);
  }

  static void WriteStrings(Engine::BinaryWriter& w, uint16_t id, const std::string& refName,
                           const std::vector<std::string>& texts) {
    w.WriteUInt16(id);
    w.WriteString(refName);
    w.WriteUInt16(static_cast<uint16_t>(texts.size()));
    for (const auto& text : texts) w.WriteString(text);
  }

  const TempFolder& Root() const { return mRoot; }

 private:
  TempFolder mRoot;
};
