#pragma once

#include <string>

// The two folder settings of the tables: BinPath, the resource folder the
// game loads the encrypted tables from, and XmlPath, the folder of the
// source sheets (authoring tools only). Both end in a backslash, the folder
// separator of resource names.
class FolderCfg {
 public:
  static std::string BinPath;
  static std::string XmlPath;

  static const std::string& BinFolder() { return BinPath; }
  static const std::string& XmlFolder() { return XmlPath; }
  static void SetBinFolder(const std::string& folder);
  static void SetXmlFolder(const std::string& folder);
};
