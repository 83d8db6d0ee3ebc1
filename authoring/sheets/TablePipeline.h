#pragma once

#include <string>
#include <vector>

// Builds the encrypted tables from their source sheets (authoring side):
// every sheet <src>/<Table>.tsv is converted first, and only when all four
// are sound is anything written, so a faulty sheet leaves the output folder
// as it was. Each table's plain form is written beside its output and
// encrypted into <out>/<Table>.bytes by FileDes::EncryptFile, which deletes
// the plain file.
class TablePipeline {
 public:
  struct Built {
    std::string path;
    size_t plainBytes = 0;
  };

  // The files written, in load order; empty with the reason in *error when
  // the build stopped.
  static std::vector<Built> Build(const std::string& srcFolder, const std::string& outFolder, std::string* error);
};
