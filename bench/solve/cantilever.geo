// cantilever.geo - the cantilever of the accuracy run: 10 long, 1 deep, n x 10 n quadrilaterals
// (n = 40 unless given), clamped at x = 0 ("root"), a shear traction at x = 10 ("tip").
If (!Exists(n))
  n = 40;
EndIf
Point(1) = {0, 0, 0};
Point(2) = {10, 0, 0};
Point(3) = {10, 1, 0};
Point(4) = {0, 1, 0};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Transfinite Curve{1, 3} = 10 * n + 1;
Transfinite Curve{2, 4} = n + 1;
Transfinite Surface{1};
Recombine Surface{1};
Physical Surface("beam") = {1};
Physical Curve("root") = {4};
Physical Curve("tip") = {2};
