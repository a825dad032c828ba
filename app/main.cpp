// app/main.cpp - the program; the working directory is the data directory.
#include "app/ProgramMain.h"

int main(int argc, char* argv[])
{
    return caelivo::ProgramMain(argc, argv);
}
