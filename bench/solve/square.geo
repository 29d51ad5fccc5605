// square.geo - the anchor mesh of the solve benchmark: a 10 x 10 square of N x N quadrilaterals
// (N = 400 unless given: gmsh -setnumber N 400 -2 square.geo), clamped on x = 0 and pulled on x = 10.
If (!Exists(N))
  N = 400;
EndIf
Point(1) = {0, 0, 0};
Point(2) = {10, 0, 0};
Point(3) = {10, 10, 0};
Point(4) = {0, 10, 0};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Transfinite Curve{1, 2, 3, 4} = N + 1;
Transfinite Surface{1};
Recombine Surface{1};
Physical Surface("plate") = {1};
Physical Curve("clamped") = {4};
Physical Curve("loaded") = {2};
