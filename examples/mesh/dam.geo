// dam.geo - seepage under a dam on a permeable layer 12 x 4: the reservoir (head 10) stands on
// the surface from x = 0 to 4, the dam's base from 4 to 8 is impervious, the tail water (head 2)
// stands from 8 to 12. Two lines of flow run up through the layer under the dam.
// Mesh it with: gmsh -2 -format msh41 dam.geo -o dam.msh
Point(1) = {0, 0, 0};
Point(2) = {12, 0, 0};
Point(3) = {12, 4, 0};
Point(4) = {8, 4, 0};
Point(5) = {4, 4, 0};
Point(6) = {0, 4, 0};
Line(1) = {1, 2};   // the impervious base of the layer
Line(2) = {2, 3};
Line(3) = {3, 4};   // tail water
Line(4) = {4, 5};   // the dam's base
Line(5) = {5, 6};   // reservoir
Line(6) = {6, 1};
Curve Loop(1) = {1, 2, 3, 4, 5, 6};
Plane Surface(1) = {1};
Transfinite Curve{1} = 13;
Transfinite Curve{3, 4, 5} = 5;
Transfinite Curve{2, 6} = 5;
Transfinite Surface{1} = {1, 2, 3, 6};
Recombine Surface{1};
// Lines of flow: drawn across the mesh, upwards, so flow towards +x counts positive.
Point(7) = {5.5, 0, 0};
Point(8) = {5.5, 4, 0};
Point(9) = {6.5, 0, 0};
Point(10) = {6.5, 4, 0};
Line(7) = {7, 8};
Line(8) = {9, 10};
Transfinite Curve{7, 8} = 2;
Physical Surface("soil") = {1};
Physical Curve("reservoir") = {5};
Physical Curve("tailwater") = {3};
Physical Curve("section_a") = {7};
Physical Curve("section_b") = {8};
