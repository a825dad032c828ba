// analyses/AspectTexts.h - the interpretation texts of the aspects a search
// over a period found: for each result row, the rules of the active set
// that interpret that transit object in that aspect to that natal object.
//
// The rule table is indexed once by (transit object, aspect, natal object),
// so a table of thousands of rows costs one pass over the rules and one
// look-up per row.
#pragma once

#include "analyses/ResultTable.h"

#include <QString>

#include <vector>

namespace caelivo {

namespace db {
class Dataset;
}

struct AspectText {
    QString heading;  // the rule's title and the stretch: "Titul (first - last)"
    QString text;     // the rule's text
};

// Row by row of an aspects-over-a-period table (source 1), each matching
// rule of kind 3 (Typ, Planeta1, Aspekt, Planeta2) in the rule table's
// order; rows without a rule add nothing. The rules as the dataset shows
// them.
std::vector<AspectText> AspectInterpretationTexts(const ResultTable& table, const db::Dataset& rules);

}  // namespace caelivo
