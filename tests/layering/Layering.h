// tests/layering/Layering.h - which top-level folder of the program may
// include which: read from the #include lines of the sources and headers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace caelivo::layering {

// The program's folders, lowest first.
const std::vector<std::string>& ProgramFolders();

// Whether a file in `from` may include a file in `to` (both program folders).
bool MayInclude(const std::string& from, const std::string& to);

// One include a folder must not make: "core/Aspects.cpp:12: core/ includes
// app/MainWindow.h; core/ may include core/, platform/".
std::vector<std::string> Violations(const std::filesystem::path& root);

}  // namespace caelivo::layering
