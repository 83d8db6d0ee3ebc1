#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The map editor's own words on its panels, prompt and questions, in the
// designer's language from the strings table (log lines stay as they are:
// scripts and tests read them). A row missing from the table shows its
// reference word, so a gap is seen instead of a blank button.
class EditorTexts {
 public:
  static constexpr const char* kNoLevel = "编辑器未打开关卡";
  static constexpr const char* kLevelName = "编辑器当前地图";
  static constexpr const char* kNoType = "编辑器未选择";
  static constexpr const char* kNotPlaying = "编辑器未播放";
  static constexpr const char* kUnsaved = "编辑器有未保存数据";
  static constexpr const char* kDiscardQuestion = "编辑器放弃修改提问";
  static constexpr const char* kLevelPrompt = "编辑器输入关卡名称";
  static constexpr const char* kCommandPrompt = "编辑器输入快捷命令";
  static constexpr const char* kCalculating = "编辑器计算中";
  static constexpr const char* kTitle = "编辑器标题";
  static constexpr const char* kTargetMoves = "编辑器目标步数";
  static constexpr const char* kBlocks = "编辑器可用块";
  static constexpr const char* kPlacing = "编辑器放置方块";
  static constexpr const char* kPlacingHint = "编辑器放置说明";
  static constexpr const char* kNew = "编辑器新建";
  static constexpr const char* kOpen = "编辑器打开";
  static constexpr const char* kSave = "编辑器保存";
  static constexpr const char* kUndo = "编辑器撤销";
  static constexpr const char* kBuild = "编辑器自动生成";
  static constexpr const char* kCommand = "编辑器命令";
  static constexpr const char* kBlockType = "编辑器方块类型";
  static constexpr const char* kRedBlock = "编辑器红色方块";
  static constexpr const char* kAddByDrag = "编辑器拖动添加";
  static constexpr const char* kRow = "编辑器行";
  static constexpr const char* kCol = "编辑器列";
  static constexpr const char* kAddAtCell = "编辑器在格子添加";
  static constexpr const char* kDeleteSelected = "编辑器删除选中";
  static constexpr const char* kDetailLog = "编辑器详细日志";
  static constexpr const char* kBuiltChain = "编辑器生成步骤";
  static constexpr const char* kStart = "编辑器开始";
  static constexpr const char* kStop = "编辑器停止";
  static constexpr const char* kPreview = "编辑器预览";
  static constexpr const char* kHelp = "编辑器帮助";
  static constexpr const char* kDiscard = "编辑器放弃修改";
  static constexpr const char* kKeepEditing = "编辑器继续编辑";
  static constexpr const char* kOk = "编辑器确定";
  static constexpr const char* kCancel = "编辑器取消";
  static constexpr const char* kInput = "编辑器输入";
  static constexpr const char* kLog = "编辑器日志";
  static constexpr const char* kClear = "编辑器清空";
  static constexpr const char* kArrowKeys = "编辑器按键方向键";
  static constexpr const char* kArrowKeysHelp = "编辑器说明方向键";
  static constexpr const char* kClickBlock = "编辑器按键点击方块";
  static constexpr const char* kClickBlockHelp = "编辑器说明点击方块";
  static constexpr const char* kConfirmHelp = "编辑器说明确认取消";
  static constexpr const char* kHelpHelp = "编辑器说明帮助";
  static constexpr const char* kHelpBody = "编辑器帮助正文";
  // Drawn before kUnsaved; the panels' font has it (a text font's bullet is
  // not among the Chinese ranges the font is loaded with).
  static constexpr const char* kUnsavedMark = "●";

  static std::string Get(std::string_view ref);
  // "Level: 25" in the designer's language.
  static std::string LevelName(uint16_t levelID);
  // Asked before unsaved changes of the level are dropped.
  static std::string DiscardQuestion(uint16_t levelID);

  // Every reference word the editor looks up, the key bindings' too.
  static std::vector<std::string_view> All();
  // The characters of those rows in every language and the unsaved mark:
  // what the panels' font must carry, whichever language is chosen.
  static std::string GlyphText();
};
