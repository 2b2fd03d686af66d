// The topic tables of the four help modes.
#include "help/help_topics.h"

#include "console/dialogue.h"

namespace help {
namespace {

using namespace console;

// Turns a key press into the name of a help topic by searching one constant table per mode.
// topicFor is the lookup: it folds the key's case where the mode's table needs it, gets the table
// from topicTable and takes the first entry that matches. Tables and names are constants, so the
// spans and pointers handed out stay valid for the whole run.
constexpr TopicKey kSetTopics[] = {
    {'1', "Auditing"},
    {'2', "law"},
    {'3', "Theory"},
    {'4', "practice"},
};

// Names must fit in kMaxTopicName characters, since showTopic cuts them there before the lookup;
// the longest here, "RestrictingQD", has 13.
constexpr TopicKey kHelpTopics[] = {
    {'A', "OperatingP"}, {'B', "AccessingQ"},    {'C', "ChoosingQS"},   {'D', "ViewQ"},
    {'E', "ViewA"},      {'F', "TakingE"},       {'G', "QuestionsLS"},  {'H', "LayoutQLS"},
    {'I', "ChangingRV"}, {'J', "RestrictingQD"}, {'K', "RearrangingQ"}, {'L', "GroupingQ"},
    {'M', "ClearQL"},
};

// clang-format off
constexpr TopicKey kAcceleratorTopics[] = {
    {kKeyEnter, "cr"},       {kKeySpace, "space"},
    {'+', "updown"},         {'-', "updown"},         {kKeyUp, "updown"},      {kKeyDown, "updown"},
    {'D', "d"}, {'d', "d"},  {'E', "e"}, {'e', "e"},  {'F', "f"}, {'f', "f"},  {'M', "m"}, {'m', "m"},
    {'Q', "q"}, {'q', "q"},  {'R', "r"}, {'r', "r"},  {'T', "t"}, {'t', "t"},  {'V', "v"}, {'v', "v"},
    {'X', "x"}, {'x', "x"},
    {kKeyF2, "f2"},          {kKeyF4, "f4"},          {kKeyF5, "f5"},          {kKeyF8, "f8"},
    {kKeyF9, "f9"},          {kKeyF10, "f10"},
    {kKeyHome, "homeend"},   {kKeyEnd, "homeend"},
    {kKeyPgUp, "pguppgdn"},  {kKeyPgDn, "pguppgdn"},
    {kKeyLeft, "leftright"}, {kKeyRight, "leftright"},
};
// clang-format on

constexpr TopicKey kQuestionKeyTopics[] = {
    {kKeySpace, "space"}, {'+', "updown"}, {'-', "updown"},  {kKeyUp, "updown"},    {kKeyDown, "updown"},
    {kKeyF2, "f2"},       {kKeyF5, "f5"},  {kKeyF10, "f10"}, {kKeyHome, "homeend"}, {kKeyEnd, "homeend"},
};

}  // namespace

// The empty span for an unknown mode makes the search in topicFor run zero times.
std::span<const TopicKey> topicTable(int mode) {
  switch (mode) {
    case kModeSets:
      return kSetTopics;
    case kModeTopics:
      return kHelpTopics;
    case kModeAccelerators:
      return kAcceleratorTopics;
    case kModeQuestionKeys:
      return kQuestionKeyTopics;
    default:
      return {};
  }
}

const char* topicFor(int mode, uint8_t key) {
  // In mode 1 'b' becomes 'B' and finds "AccessingQ". Modes 2 and 3 compare the key as it comes,
  // so a letter added to their tables needs an entry for each case.
  if ((mode == kModeSets || mode == kModeTopics) && key >= 'a' && key <= 'z') key = uint8_t(key - 'a' + 'A');
  for (const TopicKey& entry : topicTable(mode))
    if (entry.key == key) return entry.topic;
  return nullptr;
}

}  // namespace help
