// plate_fine.geo - the plate with a hole of examples/mesh/plate.geo (a quarter of a 20 x 20 plate,
// a hole of radius 1, pulled along x) with its node counts as parameters, for the accuracy run:
// gmsh -setnumber nt 201 -setnumber nr 353 -2 plate_fine.geo. The radial grading keeps the
// example's ratio of the last element to the first (1.25^11) whatever nr is. l is the half
// length, the loaded edge at x = l: the example's w, or longer for a strip whose ends are far
// enough from the hole for the strip's stress concentration.
a = 1.0;
w = 10.0;
If (!Exists(l))
  l = w;
EndIf
If (!Exists(nt))
  nt = 201;
EndIf
If (!Exists(nr))
  nr = 353;
EndIf
Point(1) = {0, 0, 0};
Point(2) = {a, 0, 0};
Point(3) = {a * Cos(Pi / 4), a * Sin(Pi / 4), 0};
Point(4) = {0, a, 0};
Point(5) = {l, 0, 0};
Point(6) = {l, w, 0};
Point(7) = {0, w, 0};
Circle(1) = {2, 1, 3};
Circle(2) = {3, 1, 4};
Line(3) = {2, 5};
Line(4) = {5, 6};
Line(5) = {3, 6};
Line(6) = {6, 7};
Line(7) = {4, 7};
Curve Loop(1) = {3, 4, -5, -1};
Plane Surface(1) = {1};
Curve Loop(2) = {5, 6, -7, -2};
Plane Surface(2) = {2};
Transfinite Curve{1, 2, 4, 6} = nt;
Transfinite Curve{3, 5, 7} = nr Using Progression 1.25 ^ (11 / (nr - 1));
Transfinite Surface{1} = {2, 5, 6, 3};
Transfinite Surface{2} = {3, 6, 7, 4};
Recombine Surface{1, 2};
Physical Surface("plate") = {1, 2};
Physical Curve("bottom") = {3};
Physical Curve("left") = {7};
Physical Curve("right") = {4};
