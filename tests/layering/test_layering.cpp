// The include rules between the program's folders: the tree obeys them, and
// a planted wrong include in a small tree of its own is found and named by
// file and line.
#include "tests/layering/Layering.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace caelivo::layering {
namespace {

namespace fs = std::filesystem;

// A tree of sources in a temporary folder, gone with the object.
class PlantedTree {
public:
    PlantedTree()
    {
        // mkdtemp() replaces the X's in the string's own buffer, so `pattern` then holds the real
        // folder name. If it fails, root_ stays empty, and each test checks for that before it
        // writes.
        std::string pattern = (fs::temp_directory_path() / "layering-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_ = pattern;
    }
    ~PlantedTree()
    {
        // The error_code overload keeps a failed removal from throwing a filesystem error out of
        // the destructor, which would end the test program.
        std::error_code ignored;
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }
    // A copy would hold the same path, and the first of the two destroyed would remove the folder
    // under the other.
    PlantedTree(const PlantedTree&) = delete;
    PlantedTree& operator=(const PlantedTree&) = delete;

    void write(const std::string& file, const std::string& text) const
    {
        // The root must not be empty here, as the path would then be relative to the working
        // directory. Parent folders are made first because ofstream does not create them. The
        // stream is a temporary, so the file is flushed and closed by the end of its statement and
        // Violations() can read it at once.
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

TEST(Layering, Tree)
{
    const std::vector<std::string> found = Violations(CAELIVO_SOURCE_DIR);
    // ADD_FAILURE does not stop the test, so one run lists each violation as a failure of its own.
    for (const std::string& v : found) ADD_FAILURE() << v;
}

// One include planted in an otherwise empty tree: found or not.
TEST(Layering, EachFolderIncludesOnlyWhatItStandsOn)
{
    const struct {
        const char* file;
        const char* include;
        const char* found;  // empty: allowed
    } cases[] = {
        {"platform/db/Dataset.cpp", "platform/ui/DateEdit.h", ""},
        {"platform/db/Dataset.cpp", "core/Settings.h",
         "platform/db/Dataset.cpp:1: platform/ includes core/Settings.h; platform/ may include platform/"},
        {"core/Aspects.cpp", "platform/db/Dataset.h", ""},
        {"core/Aspects.cpp", "drawing/DrawingState.h",
         "core/Aspects.cpp:1: core/ includes drawing/DrawingState.h; core/ may include core/, platform/"},
        {"core/Settings.h", "forms/HandlerGuard.h",
         "core/Settings.h:1: core/ includes forms/HandlerGuard.h; core/ may include core/, platform/"},
        {"forms/MessageBox.cpp", "core/Phrases.h", ""},
        {"forms/MessageBox.cpp", "people/PeopleHost.h",
         "forms/MessageBox.cpp:1: forms/ includes people/PeopleHost.h; forms/ may include forms/, platform/, core/"},
        {"forms/MessageBox.cpp", "app/MainWindow.h",
         "forms/MessageBox.cpp:1: forms/ includes app/MainWindow.h; forms/ may include forms/, platform/, core/"},
        {"people/Persons.cpp", "drawing/DrawingState.h", ""},
        {"people/windows/PersonsWindow.cpp", "forms/OnDemandWindow.h", ""},
        {"drawing/windows/OrbWindow.cpp", "app/MainWindow.h",
         "drawing/windows/OrbWindow.cpp:1: drawing/ includes app/MainWindow.h; drawing/ may include drawing/, "
         "platform/, core/, forms/, people/"},
        {"people/Persons.cpp", "analyses/Tables.h",
         "people/Persons.cpp:1: people/ includes analyses/Tables.h; people/ may include people/, platform/, core/, "
         "forms/, drawing/"},
        {"analyses/Tables.cpp", "interpretations/Texts.h", ""},
        {"interpretations/Texts.cpp", "people/Persons.h", ""},
        {"interpretations/windows/Report.cpp", "app/ComputeDriver.h",
         "interpretations/windows/Report.cpp:1: interpretations/ includes app/ComputeDriver.h; interpretations/ may "
         "include interpretations/, platform/, core/, forms/, drawing/, people/, analyses/"},
        {"app/MainWindow.cpp", "interpretations/Texts.h", ""},
    };
    for (const auto& c : cases) {
        // A new tree for each case keeps an earlier case's file out of the result; the old one is
        // removed at the end of each pass.
        PlantedTree tree;
        ASSERT_FALSE(tree.root().empty());
        tree.write(c.file, std::string("#include \"") + c.include + "\"\n");
        // The first character decides: "" starts with the terminating null and gives an empty
        // vector, while other text becomes the single expected message. Comparing whole vectors
        // also catches an additional, unexpected violation.
        const std::vector<std::string> expected =
            *c.found ? std::vector<std::string>{c.found} : std::vector<std::string>{};
        EXPECT_EQ(Violations(tree.root()), expected) << c.file << " -> " << c.include;
    }
}

// Every wrong include of a tree, each named by its file and line; what is
// not an include of a program folder is left alone.
TEST(Layering, NamesEveryWrongIncludeByFileAndLine)
{
    PlantedTree tree;
    ASSERT_FALSE(tree.root().empty());
    tree.write("core/Aspects.cpp",
               "// core/Aspects.cpp\n"
               "#include \"core/Aspects.h\"\n"
               "#include \"Local.h\"\n"
               "#include <QString>\n"
               "// #include \"app/MainWindow.h\" (a comment)\n"
               "  #  include \"app/MainWindow.h\"\n"
               "#include <people/Persons.h>\n"
               "#include \"tests/fixtures/DataFiles.h\"\n");
    tree.write("platform/ui/Grid.h", "#pragma once\n#include \"platform/ui/Cell.h\"\n#include \"core/Phrases.h\"\n");
    // The include would be wrong in a source file, but the .txt extension keeps this one out of
    // the scan.
    tree.write("core/notes.txt", "#include \"app/MainWindow.h\"\n");
    // platform/ comes before core/ although it was written later: the result follows
    // ProgramFolders(), then the sorted paths, then the line numbers.
    EXPECT_EQ(Violations(tree.root()),
              (std::vector<std::string>{
                  "platform/ui/Grid.h:3: platform/ includes core/Phrases.h; platform/ may include platform/",
                  "core/Aspects.cpp:6: core/ includes app/MainWindow.h; core/ may include core/, platform/",
                  "core/Aspects.cpp:7: core/ includes people/Persons.h; core/ may include core/, platform/",
              }));
}

}  // namespace
}  // namespace caelivo::layering
