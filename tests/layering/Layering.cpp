// tests/layering/Layering.cpp - the include rules between the program's
// folders and the scan of a tree against them.
#include "tests/layering/Layering.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace caelivo::layering {
namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself. The window kit stands on the
// core and platform; the subsystems on the kit; people and drawing serve
// analyses and interpretations; only app/ knows every folder.
const std::map<std::string, std::set<std::string>>& rules()
{
    // Permissions are looked up directly and not followed from folder to folder, so each entry
    // lists in full what its folder may include. drawing/ and people/ may include each other, as
    // may analyses/ and interpretations/. A folder's own name is left out, since MayInclude()
    // allows that case itself.
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"platform", {}},
        {"core", {"platform"}},
        {"forms", {"core", "platform"}},
        {"drawing", {"people", "forms", "core", "platform"}},
        {"people", {"drawing", "forms", "core", "platform"}},
        {"analyses", {"interpretations", "people", "drawing", "forms", "core", "platform"}},
        {"interpretations", {"analyses", "people", "drawing", "forms", "core", "platform"}},
        {"app", {"interpretations", "analyses", "people", "drawing", "forms", "core", "platform"}},
    };
    return allowed;
}

bool isSource(const fs::path& p)
{
    // The comparison includes the dot and is case-sensitive, so "notes.txt" is passed over.
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".c", ".inl"};
    return extensions.count(p.extension().string()) > 0;
}

std::string firstComponent(const std::string& path)
{
    // Without a slash, find() gives npos and the whole string comes back: "Local.h" stays
    // "Local.h", while "core/Phrases.h" gives "core".
    return path.substr(0, path.find('/'));
}

std::string allowedList(const std::string& folder)
{
    // The folder itself comes first, then the others in ProgramFolders() order instead of the
    // set's alphabetical one: forms/ gives "forms/, platform/, core/". The tests compare this text
    // exactly.
    std::vector<std::string> names = {folder};
    for (const std::string& f : ProgramFolders())
        if (f != folder && rules().at(folder).count(f)) names.push_back(f);
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n + "/";
    return list;
}

}  // namespace

const std::vector<std::string>& ProgramFolders()
{
    // This order is also the order in which violations are reported. Each name needs a key in
    // rules(), because at() throws for a missing one.
    static const std::vector<std::string> folders = {"platform", "core",           "forms", "drawing",
                                                     "people",   "analyses", "interpretations", "app"};
    return folders;
}

bool MayInclude(const std::string& from, const std::string& to)
{
    // `from` must be a key of rules(), or at() throws. An unknown `to` merely gives false.
    return from == to || rules().at(from).count(to) > 0;
}

std::vector<std::string> Violations(const fs::path& root)
{
    // Quoted and angled includes alike: a program header is wrong either way.
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<std::string> found;
    for (const std::string& folder : ProgramFolders()) {
        const fs::path dir = root / folder;
        // A folder absent under the root is skipped, which lets a test plant a tree with a single
        // folder.
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        // Directory iteration has no specified order; sorting keeps the result the same from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string text;
            std::smatch m;
            // The counter advances in the loop header, so lines left by `continue` are counted
            // too.
            for (int line = 1; std::getline(in, text); ++line) {
                if (!std::regex_search(text, m, include)) continue;
                const std::string target = m[1];
                const std::string to = firstComponent(target);
                // Three kinds of include pass: a name without a slash, a first component that is
                // no program folder (such as "tests"), and a permitted folder. The lookup in
                // rules() must come before MayInclude(), which would answer false for a foreign
                // folder and have it reported.
                if (target.find('/') == std::string::npos || !rules().count(to) || MayInclude(folder, to)) continue;
                found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(line) + ": " + folder
                                + "/ includes " + target + "; " + folder + "/ may include " + allowedList(folder));
            }
        }
    }
    return found;
}

}  // namespace caelivo::layering
