#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Splits a command's arguments into positionals, `--name value` options and
// `--name` switches. Which names take a value is the command's to say, so a
// misspelt option is an error instead of a silently ignored word.
class ToolArgs {
 public:
  ToolArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
           const std::set<std::string>& switches);

  bool Ok() const { return mError.empty(); }
  const std::string& Error() const { return mError; }

  const std::vector<std::string>& Positionals() const { return mPositionals; }
  bool Has(const std::string& name) const;
  std::optional<std::string> Value(const std::string& name) const;
  std::string ValueOr(const std::string& name, const std::string& fallback) const;
  // Parses an option as a whole number within [min, max]; sets the error text
  // when it is present but not such a number.
  std::optional<long long> Number(const std::string& name, long long min, long long max);

  // Two words as a range of level ids first..last (1 to 65535, first not
  // above last); nothing, with the reason in *error, otherwise.
  static std::optional<std::pair<uint16_t, uint16_t>> LevelRange(const std::string& first, const std::string& last,
                                                                 std::string* error);

 private:
  std::vector<std::string> mPositionals;
  std::map<std::string, std::string> mValues;
  std::set<std::string> mSwitches;
  std::string mError;
};
