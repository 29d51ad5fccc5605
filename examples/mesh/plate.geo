// plate.geo - a quarter of a 20 x 20 plate with a central hole of radius 1, pulled along x.
// Two structured patches meet on the diagonal; the radial lines are graded towards the hole.
// Mesh it with: gmsh -2 -format msh41 plate.geo -o plate.msh
a = 1.0;    // hole radius
w = 10.0;   // half width of the plate
nt = 7;     // nodes along each half of the hole's arc
nr = 12;    // nodes along each radial line
Point(1) = {0, 0, 0};
Point(2) = {a, 0, 0};
Point(3) = {a * Cos(Pi / 4), a * Sin(Pi / 4), 0};
Point(4) = {0, a, 0};
Point(5) = {w, 0, 0};
Point(6) = {w, w, 0};
Point(7) = {0, w, 0};
Circle(1) = {2, 1, 3};
Circle(2) = {3, 1, 4};
Line(3) = {2, 5};   // y = 0, symmetry
Line(4) = {5, 6};   // x = w, the loaded edge
Line(5) = {3, 6};   // diagonal between the patches
Line(6) = {6, 7};   // y = w, free
Line(7) = {4, 7};   // x = 0, symmetry
Curve Loop(1) = {3, 4, -5, -1};
Plane Surface(1) = {1};
Curve Loop(2) = {5, 6, -7, -2};
Plane Surface(2) = {2};
Transfinite Curve{1, 2, 4, 6} = nt;
Transfinite Curve{3, 5, 7} = nr Using Progression 1.25;
Transfinite Surface{1} = {2, 5, 6, 3};
Transfinite Surface{2} = {3, 6, 7, 4};
Recombine Surface{1, 2};
Physical Surface("plate") = {1, 2};
Physical Curve("bottom") = {3};
Physical Curve("left") = {7};
Physical Curve("right") = {4};
