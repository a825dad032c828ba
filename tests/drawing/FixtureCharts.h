// tests/drawing/FixtureCharts.h - charts set by hand for the pictures of the
// drawing tests and benchmarks: a natal chart with a stellium, retrograde
// planets, nodes, Chiron, labelled asteroids, parts and stars and a Czech
// name, and a transit chart, both with houses. The aspect grids come from
// the core's aspect routines over the shipped orb table.
#pragma once

#include <vector>

namespace caelivo::testing {

// Fills slot 2 (natal) and slot 4 (transit, also copied to slot 3 as a
// partner): inputs, positions of every object, houses shown and known.
void LoadFixtureCharts();

// The object list, active in slots 0 to 4.
void ChooseObjects(const std::vector<int>& objects);

// The first twenty object numbers; the list with labelled asteroids, parts
// and stars for a full ring of thirty.
std::vector<int> DefaultObjects();
std::vector<int> ThirtyObjects();

// Aspect grids of slots 2, 3 and 4 for the chosen objects and the aspect
// kinds 1..kinds shown.
void ComputeFixtureAspects(int kinds);

}  // namespace caelivo::testing
