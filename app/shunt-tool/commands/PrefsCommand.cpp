/*
 * Reads, changes and rescues preferences whose entries are stored under a hash of the key with an
 * encrypted value. Dump, Get and Set share OpenStore, which decides whether a file may be used at
 * all, while Salvage reads the raw bytes itself because that check would turn a damaged file away.
 * As the hashes don't reveal the keys, Dump and Salvage start from the game's own key list, part
 * of which comes from the data tables. The factory at the end picks the action from the first
 * argument.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/shunt-tool/toolkit/JsonText.h"
#include "app/shunt-tool/commands/ProgressReport.h"
#include "harness/ToolArgs.h"
#include "app/shunt-tool/toolkit/ToolCommand.h"
#include "app/shunt-tool/toolkit/ToolLogForward.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeyList.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/BinaryReader.h"
#include "engine/prefs/PrefsFileFormat.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using Engine::PrefsStore;

// The options listed for each action are also spelled out in the sets passed to ToolArgs in
// MakePrefsCommand.
constexpr const char* kHelp =
    "usage: shunt-tool prefs dump [--file F] [--json] [--progress]\n"
    "       shunt-tool prefs get KEY [--file F]\n"
    "       shunt-tool prefs set KEY VALUE [--file F]\n"
    "       shunt-tool prefs salvage DAMAGED --out F\n"
    "\n"
    "Reads and repairs a player's encrypted preferences (default: prefs.txt in the\n"
    "data folder, $XDG_DATA_HOME/shunt or ~/.local/share/shunt; $SHUNT_DATA_DIR sets it).\n"
    "KEY is a logical key of the game (CurLevel, StartCount_12, ...), VALUE its text\n"
    "form (numbers in decimal, booleans 1 or 0).\n"
    "\n"
    "dump  prints every key of the game that is set, with its value, as KEY = VALUE\n"
    "      lines or with --json as one object. The per-level and per-category keys\n"
    "      come from the tables under the resource root ($SHUNT_RESOURCE_ROOT, else\n"
    "      Assets/Resources).\n"
    "      With --progress it prints the progress as the game reads it instead: launches,\n"
    "      hint items and last level (defaults for missing keys), the star total, and per\n"
    "      category its lock state, passed level, playable levels and won levels.\n"
    "get   prints the value of one key; exit status 1 when it is not set.\n"
    "set   stores one value and saves the file, which it creates when missing (in a\n"
    "      folder that exists). A key of the game takes a value of its kind: a whole\n"
    "      number in range, a finite number, or 1 or 0.\n"
    "salvage  writes to the new file F every entry of a damaged file (one the game\n"
    "      kept aside as prefs.txt.corrupt-<time>) that still reads, and says how many\n"
    "      were left out. With the game closed, F can then replace prefs.txt.\n"
    "dump and get end with status 2 when the file does not exist.\n";

int Fail(ToolIO& io, const std::string& what) {
  io.err << "shunt-tool prefs: " << what << "\n";
  return kToolBadInput;
}

// The store of the file, read as it is: an unusable file is reported, never
// moved aside or overwritten. A missing file is an error unless the command
// is to create it, and then only in a folder that exists: a mistyped path
// must not read as a fresh player, nor grow a tree of folders.
std::unique_ptr<PrefsStore> OpenStore(const ToolArgs& args, ToolIO& io, bool create = false) {
  auto store = std::make_unique<PrefsStore>(args.ValueOr("file", PrefsStore::DefaultPath()));
  std::string why;
  const PrefsStore::LoadResult result = store->Load(&why);
  if (result == PrefsStore::LoadResult::Corrupt || result == PrefsStore::LoadResult::Unreadable) {
    Fail(io, "'" + store->Path() + "' is not a usable preferences file: " + why);
    return nullptr;
  }
  // Corrupt and Unreadable have returned by now, so what is left is a loaded file or a missing
  // one; only Set passes create.
  if (result == PrefsStore::LoadResult::Missing && !create) {
    Fail(io, "'" + store->Path() + "': no such file");
    return nullptr;
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(store->Path()).parent_path();
  if (result == PrefsStore::LoadResult::Missing && !std::filesystem::is_directory(folder, ec)) {
    Fail(io, "'" + store->Path() + "': no such folder '" + folder.string() + "'");
    return nullptr;
  }
  return store;
}

// Text for a key that isn't stored can't be told from a stored value by this result alone, so Dump
// and Get ask HasKey first.
std::string ValueOf(const PrefsStore& store, const std::string& key) {
  return CryptoPrefs::Decrypt(store.GetString(CryptoPrefs::GetHash(key), ""));
}

int Dump(const ToolArgs& args, ToolIO& io) {
  if (!args.Positionals().empty()) return Fail(io, "dump takes no key (see --help)");
  auto store = OpenStore(args, io);
  if (!store) return kToolBadInput;
  // The store is given away here, so nothing after this line may rely on it in the progress case.
  if (args.Has("progress")) return PrintProgress(std::move(store), args.Has("json"), io);

  ToolLogForward log(io.err);
  StaticDataMgr& data = StaticDataMgr::mInstance();
  // The tables live in one shared instance; clearing it first keeps rows of an earlier load out of
  // the key list.
  data.Clear();
  if (!data.LoadData()) {
    io.err << "shunt-tool prefs: the tables did not load; per-level and per-category keys are left out\n";
  }
  // The list holds its own strings, so the tables can be cleared right after it is made.
  std::vector<std::string> keys = PrefsKeyList::All(data);
  data.Clear();
  const bool json = args.Has("json");
  size_t known = 0;
  ToolJson values = ToolJson::object();
  for (const std::string& key : keys) {
    if (!store->HasKey(CryptoPrefs::GetHash(key))) continue;
    const std::string value = ValueOf(*store, key);
    if (json) {
      values[key] = value;
    } else {
      io.out << key << " = " << value << "\n";
    }
    ++known;
  }
  if (json) io.out << JsonText(values) << "\n";
  // The test also guards the unsigned subtraction. With 10 stored entries and 7 recognised, 3 are
  // reported, on io.err so that JSON on io.out stays parseable.
  if (store->Count() > known) {
    io.err << "shunt-tool prefs: " << store->Count() - known << " stored entries match none of the game's keys\n";
  }
  return kToolOk;
}

int Get(const ToolArgs& args, ToolIO& io) {
  if (args.Positionals().size() != 1) return Fail(io, "get takes one key (see --help)");
  auto store = OpenStore(args, io);
  if (!store) return kToolBadInput;
  const std::string& key = args.Positionals()[0];
  // Keeps a key that is not set apart from one whose value is an empty text, which would print as
  // an empty line.
  if (!store->HasKey(CryptoPrefs::GetHash(key))) {
    io.err << "shunt-tool prefs: " << key << " is not set\n";
    return kToolFailed;
  }
  ToolLogForward log(io.err);
  io.out << ValueOf(*store, key) << "\n";
  // Messages logged while the value was decrypted turn the status into bad input, even though a
  // line has been printed.
  return log.Flush() ? kToolBadInput : kToolOk;
}

int Set(const ToolArgs& args, ToolIO& io) {
  if (args.Positionals().size() != 2) return Fail(io, "set takes a key and a value (see --help)");
  const std::string& key = args.Positionals()[0];
  const std::string& value = args.Positionals()[1];
  // The game would read a value it cannot parse as 0 and carry on.
  if (const auto kind = PrefsKeyList::KindOf(key)) {
    // ValueProblem returns an empty string for a good value and otherwise a phrase that completes
    // "takes ...". This runs before the store is opened, so a wrong value touches no file.
    if (std::string wanted = PrefsKeyList::ValueProblem(*kind, value); !wanted.empty()) {
      return Fail(io, key + " takes " + wanted + ", not '" + value + "'");
    }
  }
  auto store = OpenStore(args, io, true);
  if (!store) return kToolBadInput;
  // An unknown key is stored all the same, and without a check of its value, since it has no known
  // kind.
  if (!PrefsKeyList::IsKnown(key)) io.err << "shunt-tool prefs: note: " << key << " is not one of the game's keys\n";
  // Key and value are both transformed before they reach the store, matching the way ValueOf reads
  // them back.
  store->SetString(CryptoPrefs::GetHash(key), CryptoPrefs::Encrypt(value));
  ToolLogForward log(io.err);
  return store->Save() ? kToolOk : kToolFailed;
}

// The game's keys by the hash they are stored under: the fixed ones and the
// per-item ones of the tables, when those load.
std::map<std::string, std::string> KeysByHash(ToolIO& io) {
  ToolLogForward log(io.err);
  StaticDataMgr& data = StaticDataMgr::mInstance();
  data.Clear();
  const bool tables = data.LoadData();
  std::map<std::string, std::string> names;
  for (const std::string& key : tables ? PrefsKeyList::All(data) : PrefsKeyList::Fixed()) {
    // Maps backwards from hash to key, which the hash alone would not allow. If two keys shared a
    // hash, emplace would keep the first.
    names.emplace(CryptoPrefs::GetHash(key), key);
  }
  data.Clear();
  return names;
}

// Rejects control characters, tabs and line breaks included; an empty text passes. The cast
// matters where char is signed: the UTF-8 byte 0xC3 would otherwise be -61 and count as a control
// character.
bool IsPlainText(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A damaged file is set aside by the game and refused by the other commands;
// this keeps what can still be trusted of it: every entry whose line reads
// and whose value decrypts, to a text of its key's kind for the game's keys.
int Salvage(const ToolArgs& args, ToolIO& io) {
  if (args.Positionals().size() != 1) return Fail(io, "salvage takes the damaged file (see --help)");
  const std::optional<std::string> out = args.Value("out");
  if (!out || out->empty()) return Fail(io, "salvage needs --out FILE, a new file");
  const std::string& in = args.Positionals()[0];
  std::string why;
  const auto bytes = Engine::BinaryReader::ReadFileBytes(in, &why);
  if (!bytes) return Fail(io, why);
  std::error_code ec;
  // Refusing an existing name keeps the damaged original from being overwritten when both
  // arguments name the same file.
  if (std::filesystem::exists(*out, ec)) return Fail(io, "'" + *out + "' exists; salvage writes a new file");
  const std::filesystem::path folder = std::filesystem::absolute(*out).parent_path();
  if (!std::filesystem::is_directory(folder, ec)) {
    return Fail(io, "'" + *out + "': no such folder '" + folder.string() + "'");
  }
  size_t dropped = 0;
  // The view does not own the bytes, which stay alive until the function ends. Entries lost at
  // this stage are counted in dropped, and the loop below adds to the same counter: 2 unreadable
  // lines and 3 bad values give 5.
  const auto entries = Engine::PrefsFileFormat::Salvage(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &dropped);
  const std::map<std::string, std::string> names = KeysByHash(io);
  // The store is not loaded, so it holds just the entries the loop puts in.
  PrefsStore store(*out);
  for (const auto& [hash, value] : entries) {
    const std::optional<std::string> plain = CryptoPrefs::TryDecrypt(value);
    const auto name = names.find(hash);
    // Without a known name this is the only test an entry gets; the kind of value can be checked
    // only when the hash leads back to a key.
    bool usable = plain && IsPlainText(*plain);
    if (usable && name != names.end()) {
      if (const auto kind = PrefsKeyList::KindOf(name->second)) usable = PrefsKeyList::ValueProblem(*kind, *plain).empty();
    }
    if (!usable) {
      ++dropped;
      // An entry with an unknown hash has no name to print, so it appears only in the total.
      if (name != names.end()) io.err << "shunt-tool prefs: " << name->second << " does not decode; left out\n";
      continue;
    }
    // The encrypted value is stored as it was read; the decrypted text served only for the tests.
    store.SetString(hash, value);
  }
  ToolLogForward log(io.err);
  if (!store.Save()) return kToolFailed;
  io.out << "kept " << store.Count() << " entries in " << *out << "; left out " << dropped << "\n";
  return kToolOk;
}

}  // namespace

ToolCommand MakePrefsCommand() {
  return {"prefs", "print, read or change a player's encrypted preferences", kHelp,
          [](const std::vector<std::string>& argv, ToolIO& io) {
            // The empty test comes first because the others read argv[0].
            if (argv.empty() || (argv[0] != "dump" && argv[0] != "get" && argv[0] != "set" && argv[0] != "salvage")) {
              return Fail(io, "say 'dump', 'get', 'set' or 'salvage' (see --help)");
            }
            const std::set<std::string> switches =
                argv[0] == "dump" ? std::set<std::string>{"json", "progress"} : std::set<std::string>{};
            // The action word is dropped, so the positionals each action counts are only its own.
            // The accepted options depend on the action: salvage takes --out where the others take
            // --file, and only dump has switches.
            ToolArgs args({argv.begin() + 1, argv.end()},
                          argv[0] == "salvage" ? std::set<std::string>{"out"} : std::set<std::string>{"file"},
                          switches);
            if (!args.Ok()) return Fail(io, args.Error());
            if (argv[0] == "salvage") return Salvage(args, io);
            if (argv[0] == "dump") return Dump(args, io);
            // Only get and set can still be here, as the first test has refused other words.
            return argv[0] == "get" ? Get(args, io) : Set(args, io);
          }};
}
