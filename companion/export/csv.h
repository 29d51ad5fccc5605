// companion/export/csv.h - the results as CSV tables: one per kind (nodes, elements with their
// centroids, reactions, summary), a header row naming the columns (coordinates and components
// by the idealisation, result_fields.h), values in full precision, no units. When a model has
// several result sets (umbrik's printed times) every row starts with its time. The summary ends
// with the program's measured loss of its printed results, one row per kind it gives:
// loss_<kind>,<loss>,<place>,<item>.
#pragma once
#include <ostream>  // std::ostream

#include "companion/model/model.h"

namespace femtool {

void writeNodeCsv(const Model& m, std::ostream& out);
void writeElementCsv(const Model& m, std::ostream& out);
void writeReactionCsv(const Model& m, std::ostream& out);
void writeSummaryCsv(const Model& m, std::ostream& out);

}  // namespace femtool
