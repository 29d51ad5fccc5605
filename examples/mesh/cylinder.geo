// cylinder.geo - a slice of a thick-walled cylinder, radii 1 and 2, under internal pressure,
// in the r-z plane of an axisymmetric analysis (x is the radius). The slice's faces z = 0 and
// z = 0.5 are held axially, as in a long cylinder (plane strain along the axis).
// Mesh it with: gmsh -2 -format msh41 cylinder.geo -o cylinder.msh
Point(1) = {1, 0, 0};
Point(2) = {2, 0, 0};
Point(3) = {2, 0.5, 0};
Point(4) = {1, 0.5, 0};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Transfinite Curve{1, 3} = 11;
Transfinite Curve{2, 4} = 4;
Transfinite Surface{1};
Recombine Surface{1};
Physical Surface("steel") = {1};
Physical Curve("inner") = {4};
Physical Curve("ends") = {1, 3};
