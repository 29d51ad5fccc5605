// column.geo - a clay layer 2 m thick as a vertical chain of 20 line elements, drained at the
// top and at the bottom, for a one-dimensional consolidation analysis.
// Mesh it with: gmsh -1 -format msh41 column.geo -o column.msh
Point(1) = {0, 0, 0};
Point(2) = {0, 2, 0};
Line(1) = {1, 2};
Transfinite Curve{1} = 21;
Physical Curve("clay") = {1};
Physical Point("bottom") = {1};
Physical Point("top") = {2};
