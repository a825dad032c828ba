/*
 * Narrows a GoogleTest run to the cases written in chosen source files, by turning the --unit
 * option into an ordinary GoogleTest filter. RunTests() lets GoogleTest parse its own flags first,
 * then SelectUnit() takes --unit out of argv and walks the registered cases, comparing the file
 * each was written in with the names given. Cases that also pass the user's own filter are joined
 * into a new one, which replaces GoogleTest's global filter flag before the tests run. The order
 * matters, because the user's filter is read from that same flag.
 */
#include "UnitFilter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace caelivo::test {
namespace {

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty string.
// The result therefore has at least one element, and callers drop the empty ones themselves.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// GoogleTest's pattern syntax: '*' any run of characters, '?' one character.
bool globMatches(std::string_view pattern, std::string_view name)
{
    // Only the latest '*' is remembered. On a mismatch the match resumes just after it, with the
    // star taking one more character. For "*ab" against "aab", 'b' fails on the second 'a', so the
    // star takes the first 'a' and "ab" then matches the rest.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool anyMatches(const std::vector<std::string>& patterns, const std::string& name)
{
    for (const auto& pattern : patterns)
        if (!pattern.empty() && globMatches(pattern, name)) return true;
    return false;
}

// Whether a case passes the filter given on the command line, if any
// ("positive:patterns-negative:patterns").
class UserFilter {
public:
    explicit UserFilter(const std::string& filter)
    {
        // The first '-' divides the filter. "-Slow.*" leaves an empty positive part, which split()
        // returns as one empty string; it becomes "*", so everything but the negative patterns
        // passes.
        const auto minus = filter.find('-');
        positive_ = split(filter.substr(0, minus), ':');
        if (minus != std::string::npos) negative_ = split(filter.substr(minus + 1), ':');
        if (positive_.size() == 1 && positive_.front().empty()) positive_ = {"*"};
    }
    bool passes(const std::string& name) const
    {
        // A negative pattern wins over a positive one.
        return anyMatches(positive_, name) && !anyMatches(negative_, name);
    }

private:
    std::vector<std::string> positive_;
    std::vector<std::string> negative_;
};

std::string_view baseName(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

bool SelectUnit(int& argc, char** argv)
{
    static constexpr std::string_view kOption = "--unit=";
    std::vector<std::string> sources;
    // The arguments to keep are moved down in place, starting after the program name. `kept` never
    // exceeds `i`, so no unread argument is overwritten.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kOption.size()) == kOption) {
            for (auto& source : split(arg.substr(kOption.size()), ','))
                if (!source.empty()) sources.push_back(std::move(source));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    // Without --unit, or with only empty names after it, GoogleTest's filter stays as it was.
    if (sources.empty()) return true;

    const UserFilter user(GTEST_FLAG_GET(filter));
    bool found = false;
    std::string filter;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        std::vector<std::string> names;
        bool whole = true;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& info = *suite.GetTestInfo(t);
            bool ours = false;
            // Only the last path component is compared, so sources are named without their folder,
            // and files of the same name in different folders would all match.
            for (const auto& source : sources) ours = ours || baseName(info.file()) == source;
            // Set before the user's filter is applied: a source whose cases are all filtered out
            // still counts as found, and the run does not fail for it.
            found = found || ours;
            std::string name = std::string(info.test_suite_name()) + '.' + info.name();
            if (ours && user.passes(name))
                names.push_back(std::move(name));
            else
                whole = false;
        }
        // A suite taken whole is named by its pattern, which keeps the
        // filter line that GoogleTest prints short.
        if (whole && !names.empty()) names = {std::string(suite.name()) + ".*"};
        for (const auto& name : names) {
            if (!filter.empty()) filter += ':';
            filter += name;
        }
    }
    if (!found) {
        std::string names;
        for (const auto& source : sources) names += ' ' + source;
        std::fprintf(stderr, "--unit: no test case is written in%s\n", names.c_str());
        return false;
    }
    // Nothing passes the user's filter: a pattern no case name can match.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    return true;
}

int RunTests(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The nonzero result makes the test program fail when a named source holds no case.
    if (!SelectUnit(argc, argv)) return 1;
    return RUN_ALL_TESTS();
}

} // namespace caelivo::test
