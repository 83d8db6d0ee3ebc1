/*
 * Holds the two folder settings; the setters append a backslash only where it is missing, so "Xml"
 * and "Xml\" both give "Xml\".
 */
#include "data/tables/FolderCfg.h"

std::string FolderCfg::BinPath = "Xml\\";
std::string FolderCfg::XmlPath = ".\\Xml\\";

namespace {

std::string WithSeparator(const std::string& folder) {
  return folder.ends_with('\\') ? folder : folder + "\\";
}

}  // namespace

void FolderCfg::SetBinFolder(const std::string& folder) { BinPath = WithSeparator(folder); }

void FolderCfg::SetXmlFolder(const std::string& folder) { XmlPath = WithSeparator(folder); }
