// companion/export/vtu.cpp - the .vtu and .pvd writers. Every real is written with 17 significant
// digits, so a reader gets back the double that the model holds.
#include "companion/export/vtu.h"

#include <iomanip>  // std::setprecision

namespace femtool {

namespace {

// Writes a mesh with at most one result set as an ASCII VTU file, and a PVD collection that lists
// such files with their times. writeVtu sets the precision once for the stream, then puts out
// points, cells, point data and cell data in turn. Each array is opened here and has to be closed
// with endArray. Without a result set the file still holds the mesh and the materials.
void beginArray(std::ostream& out, const char* type, const std::string& name, int components) {
  out << "        <DataArray type=\"" << type << "\" Name=\"" << name
      << "\" NumberOfComponents=\"" << components << "\" format=\"ascii\">\n          ";
}

void endArray(std::ostream& out) { out << "\n        </DataArray>\n"; }

void writeField(std::ostream& out, const Field& f) {
  int written = f.components == 2 ? 3 : f.components;  // vectors as x, y, 0
  beginArray(out, "Float64", f.name, written);
  // A 0 follows every second value of a two-component field, so 1 2 3 4 becomes 1 2 0 3 4 0 and
  // matches the 3 components declared.
  for (size_t k = 0; k < f.values.size(); ++k) {
    out << f.values[k] << ' ';
    if (f.components == 2 && k % 2 == 1) out << "0 ";
  }
  endArray(out);
}

void writeCells(const Model& m, std::ostream& out) {
  out << "      <Cells>\n";
  beginArray(out, "Int32", "connectivity", 1);
  // VTK counts points from 0, while the model's corners count from 1.
  for (const Element& e : m.elements)
    for (int c = 0; c < e.cornerCount; ++c) out << e.corners[c] - 1 << ' ';
  endArray(out);
  beginArray(out, "Int32", "offsets", 1);
  // Each offset is the end of its cell in the connectivity list: a triangle followed by a
  // quadrilateral gives 3 and 7.
  int offset = 0;
  for (const Element& e : m.elements) out << (offset += e.cornerCount) << ' ';
  endArray(out);
  beginArray(out, "UInt8", "types", 1);
  for (const Element& e : m.elements)
    out << int{vtkCellOf(e.cornerCount)} << ' ';
  endArray(out);
  out << "      </Cells>\n";
}

}  // namespace

void writeVtu(const Model& m, const ResultSet* r, std::ostream& out) {
  out << std::setprecision(17);
  out << "<?xml version=\"1.0\"?>\n"
      << "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">\n"
      << "  <UnstructuredGrid>\n    <Piece NumberOfPoints=\"" << m.nodes.size()
      << "\" NumberOfCells=\"" << m.elements.size() << "\">\n      <Points>\n";
  beginArray(out, "Float64", "Points", 3);
  for (const Point& p : m.nodes) out << p.x << ' ' << p.y << " 0 ";
  endArray(out);
  out << "      </Points>\n";
  writeCells(m, out);
  out << "      <PointData>\n";
  if (r)
    for (const Field& f : r->nodeFields) writeField(out, f);
  out << "      </PointData>\n      <CellData>\n";
  beginArray(out, "Int32", "material", 1);
  for (const Element& e : m.elements) out << e.material << ' ';
  endArray(out);
  if (r)
    for (const Field& f : r->elementFields) writeField(out, f);
  out << "      </CellData>\n    </Piece>\n  </UnstructuredGrid>\n</VTKFile>\n";
}

void writePvd(const std::vector<std::pair<double, std::string>>& files, std::ostream& out) {
  out << std::setprecision(17);
  // readCollection in results_read.cpp compares these lines character by character, indentation
  // included, so a change here needs the same change there.
  out << "<?xml version=\"1.0\"?>\n<VTKFile type=\"Collection\" version=\"0.1\">\n  <Collection>\n";
  for (const auto& [time, name] : files)
    out << "    <DataSet timestep=\"" << time << "\" part=\"0\" file=\"" << name << "\"/>\n";
  out << "  </Collection>\n</VTKFile>\n";
}

}  // namespace femtool
