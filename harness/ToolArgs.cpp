/*
 * Sorts a command's words into values, switches and positionals, and checks numbers on request.
 * Parsing stops at the first bad option and leaves its reason in mError, which Number also sets
 * later; callers therefore ask for their numbers first and test Ok afterwards.
 */
#include "harness/ToolArgs.h"

#include <charconv>

ToolArgs::ToolArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                   const std::set<std::string>& switches) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "--" or a word with a single dash counts as a positional.
    if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
      std::string name = arg.substr(2);
      std::string inlineValue;
      bool hasInline = false;
      // Split at the first '=', so --report=a=b gives the value "a=b".
      if (auto eq = name.find('='); eq != std::string::npos) {
        inlineValue = name.substr(eq + 1);
        name = name.substr(0, eq);
        hasInline = true;
      }
      if (valueOptions.count(name)) {
        if (hasInline) {
          mValues[name] = inlineValue;
        } else if (i + 1 < args.size()) {
          // The next word is taken whatever it looks like, even with leading dashes, and a
          // repeated option keeps its last value.
          mValues[name] = args[++i];
        } else {
          mError = "option --" + name + " needs a value";
          return;
        }
      } else if (switches.count(name) && !hasInline) {
        mSwitches.insert(name);
      } else {
        // A switch given a value, such as --headless=1, ends up here too.
        mError = "unknown option --" + name;
        return;
      }
    } else {
      mPositionals.push_back(arg);
    }
  }
}

bool ToolArgs::Has(const std::string& name) const { return mSwitches.count(name) || mValues.count(name); }

std::optional<std::string> ToolArgs::Value(const std::string& name) const {
  auto it = mValues.find(name);
  if (it == mValues.end()) return std::nullopt;
  return it->second;
}

std::string ToolArgs::ValueOr(const std::string& name, const std::string& fallback) const {
  return Value(name).value_or(fallback);
}

std::optional<long long> ToolArgs::Number(const std::string& name, long long min, long long max) {
  auto text = Value(name);
  if (!text) return std::nullopt;
  long long value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be digits, with at most a leading minus: "12x" stops early and an empty
  // value does not parse.
  if (ec != std::errc() || end != text->data() + text->size() || value < min || value > max) {
    mError = "--" + name + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", not '" + *text + "'";
    return std::nullopt;
  }
  return value;
}

std::optional<std::pair<uint16_t, uint16_t>> ToolArgs::LevelRange(const std::string& first, const std::string& last,
                                                                  std::string* error) {
  // Goes through the option parser to reuse the checks of Number; since both options are present,
  // Ok means that both numbers are set.
  ToolArgs range({"--first", first, "--last", last}, {"first", "last"}, {});
  auto a = range.Number("first", 1, 65535);
  auto b = range.Number("last", 1, 65535);
  if (!range.Ok()) {
    *error = "level ids are whole numbers from 1 to 65535";
    return std::nullopt;
  }
  if (*a > *b) {
    *error = "the first level id is greater than the last";
    return std::nullopt;
  }
  return std::pair{static_cast<uint16_t>(*a), static_cast<uint16_t>(*b)};
}
