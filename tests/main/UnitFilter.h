#pragma once

namespace caelivo::test {

// The test programs of a folder are built into one executable, and ctest runs
// each program's cases as before with --unit=<source>[,<source>...]: only the
// cases written in those source files run. The option is taken out of argv.
// Call after InitGoogleTest. Returns false, after a message, when no named
// source holds a case (a renamed file would otherwise pass running nothing).
bool SelectUnit(int& argc, char** argv);

// The body of every test main, once its Qt application object (if any) is
// made: InitGoogleTest, SelectUnit, then every selected case.
int RunTests(int& argc, char** argv);

} // namespace caelivo::test
