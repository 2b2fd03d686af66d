// The readable source of a menu tree (indented item lines) and its way back.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "formats/menu_file.h"

namespace authoring {

// Parses a menu source into its tree. On failure errors receives
// "file:line: message" lines.
bool parseMenuSource(const std::string& file, std::string_view text, std::vector<formats::MenuNode>& top,
                     std::vector<std::string>& errors);

// A menu tree as source text that parses back to the same tree.
std::string menuToSource(const std::vector<formats::MenuNode>& top);

// The program's buffers for a menu by its name ("QTmenu", "QSmenu"), or null.
const formats::MenuLimits* menuLimitsNamed(const std::string& name);

// The depth of a tree: 1 for a top menu without sub-menus.
int menuDepth(const std::vector<formats::MenuNode>& menu);

}  // namespace authoring
