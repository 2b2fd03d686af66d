// The help topics: which topic window of the help library each key names in
// each help mode, and the texts of the help dialogue.
#pragma once
#include <cstdint>
#include <span>

namespace help {

// Help modes: the question-set selection, the help topics, the accelerator
// keys (entered from the topics with F1) and the keys of the question screen.
inline constexpr int kModeSets = 0;
inline constexpr int kModeTopics = 1;
inline constexpr int kModeAccelerators = 2;
inline constexpr int kModeQuestionKeys = 3;
inline constexpr int kModeCount = 4;

struct TopicKey {
  uint8_t key;
  const char* topic;
};

// The table of a mode (empty for a mode outside 0..3). Modes 0 and 1 list
// upper-case keys only and are looked up upper-cased; modes 2 and 3 list
// letters in both cases.
std::span<const TopicKey> topicTable(int mode);

// The topic the key names in the mode, or nullptr when it names none.
const char* topicFor(int mode, uint8_t key);

// The topic F1 shows in mode 1, over which the accelerator keys are shown.
inline constexpr const char* kAcceleratorTopic = "AcceleratorKL";
// The prompt written in the accelerator-key topics.
inline constexpr const char* kAcceleratorPrompt = "@F15Press another Accelerator Key (or Esc)";
// The footer written in the frame's bottom border for the whole dialogue.
inline constexpr const char* kHelpFooter = "@F14@B1 Press Esc to exit Help ";
// Shown on the message line while the help library cannot be opened.
inline constexpr const char* kProgramDiskPrompt = "Insert PROGRAM disk & press any key (Esc to exit HELP)";
// Topic names are cut to this length before they are looked up.
inline constexpr int kMaxTopicName = 15;

}  // namespace help
