/*
 * Looks up the editor's interface words in the string table and gathers the characters they need.
 * GlyphText uses All as its filter over the table rows, so a reference missing from All adds no
 * characters, even though Get can still look it up.
 */
#include "editor/EditorTexts.h"

#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "editor/EditorKeyBindings.h"

std::string EditorTexts::Get(std::string_view ref) {
  std::string text = StringMgr::Get(ref);
  // An empty result falls back to the reference itself, so a label shows its key and not a blank.
  return text.empty() ? std::string(ref) : text;
}

std::string EditorTexts::LevelName(uint16_t levelID) { return TipText::Fill(Get(kLevelName), levelID); }

std::string EditorTexts::DiscardQuestion(uint16_t levelID) { return TipText::Fill(Get(kDiscardQuestion), levelID); }

std::vector<std::string_view> EditorTexts::All() {
  std::vector<std::string_view> refs = {
      kNoLevel,     kLevelName,      kNoType,
      kNotPlaying,  kUnsaved,        kDiscardQuestion,
      kLevelPrompt, kCommandPrompt,  kCalculating,
      kTitle,       kTargetMoves,    kBlocks,
      kPlacing,     kPlacingHint,    kNew,
      kOpen,        kSave,           kUndo,
      kBuild,       kCommand,        kBlockType,
      kRedBlock,    kAddByDrag,      kRow,
      kCol,         kAddAtCell,      kDeleteSelected,
      kDetailLog,   kBuiltChain,     kStart,
      kStop,        kPreview,        kHelp,
      kDiscard,     kKeepEditing,    kOk,
      kCancel,      kInput,          kLog,
      kClear,       kArrowKeys,      kArrowKeysHelp,
      kClickBlock,  kClickBlockHelp, kConfirmHelp,
      kHelpHelp,    kHelpBody,
  };
  // Taken from the binding table, so a new shortcut's help text is included without editing the
  // list above.
  for (const auto& binding : EditorKeyBindings::All()) refs.push_back(binding.action);
  return refs;
}

std::string EditorTexts::GlyphText() {
  // The mark is drawn directly and not looked up through Get, so it must be added by hand.
  std::string glyphs = kUnsavedMark;
  const std::vector<std::string_view> refs = All();
  for (const StringsData& row : StaticDataMgr::mInstance().mStringsDataMap) {
    bool used = false;
    for (std::string_view ref : refs) used = used || row.mRefName == ref;
    if (!used) continue;
    // Adds all the strings of a matching row; repeated characters are kept.
    for (const std::string& text : row.mStrings) glyphs += text;
  }
  return glyphs;
}
