// dam_pile.geo - the dam of dam.geo with a sheet pile: seepage through a permeable layer 12 x 4,
// the reservoir (head 10) on the surface from x = 0 to 4, the dam's impervious base from 4 to 8,
// the tail water (head 2) from 8 to 12, and under the middle of the base a sheet pile 0.2 thick
// (x = 5.9 to 6.1) reaching 2 down into the layer. The pile is a surface of its own, physical
// surface "pile", given a conductivity a millionth of the soil's in dam_pile.toml: the same model
// as examples/tessan/sheet_pile.dat, so the two can be compared element against element.
// Two lines of flow cross the layer under the dam, either side of the pile, at x = 5.25 and 6.75.
// Mesh it with: gmsh -2 -format msh41 dam_pile.geo -o dam_pile.msh
// The counts below are nodes per block edge; a coarser mesh, to see how far the flow moves with
// the mesh: gmsh -2 -setnumber nup 4 -setnumber nside 3 -setnumber nlow 4 -setnumber nhigh 4 ...
DefineConstant[ nup = 7 ];    // along the reservoir and the tail water, x = 0 to 4 and 8 to 12
DefineConstant[ nside = 5 ];  // along the base either side of the pile, 4 to 5.9 and 6.1 to 8
DefineConstant[ nlow = 6 ];   // up the layer below the pile's tip, y = 0 to 2
DefineConstant[ nhigh = 6 ];  // up along the pile, y = 2 to 4
xs[] = {0, 4, 5.9, 6.1, 8, 12};
ys[] = {0, 2, 4};
nx[] = {nup, nside, 2, nside, nup};  // the pile is one element thick
ny[] = {nlow, nhigh};
// A grid of 6 x 3 points, point 1 + i + 6 j at (xs[i], ys[j]), and 5 x 2 structured blocks.
For j In {0:2}
  For i In {0:5}
    Point(1 + i + 6 * j) = {xs[i], ys[j], 0};
  EndFor
EndFor
For j In {0:2}  // along x: line 100 + i + 5 j from point (i, j) to (i + 1, j)
  For i In {0:4}
    Line(100 + i + 5 * j) = {1 + i + 6 * j, 2 + i + 6 * j};
    Transfinite Curve{100 + i + 5 * j} = nx[i];
  EndFor
EndFor
For j In {0:1}  // up y: line 200 + i + 6 j from point (i, j) to (i, j + 1)
  For i In {0:5}
    Line(200 + i + 6 * j) = {1 + i + 6 * j, 7 + i + 6 * j};
    Transfinite Curve{200 + i + 6 * j} = ny[j];
  EndFor
EndFor
For j In {0:1}  // block 1 + i + 5 j between x = xs[i], xs[i + 1] and y = ys[j], ys[j + 1]
  For i In {0:4}
    Curve Loop(1 + i + 5 * j) = {100 + i + 5 * j, 201 + i + 6 * j, -(105 + i + 5 * j), -(200 + i + 6 * j)};
    Plane Surface(1 + i + 5 * j) = {1 + i + 5 * j};
    Transfinite Surface{1 + i + 5 * j};
    Recombine Surface{1 + i + 5 * j};
  EndFor
EndFor
// Lines of flow: drawn across the mesh, upwards, so flow towards +x counts positive.
Point(50) = {5.25, 0, 0};
Point(51) = {5.25, 4, 0};
Point(52) = {6.75, 0, 0};
Point(53) = {6.75, 4, 0};
Line(300) = {50, 51};
Line(301) = {52, 53};
Transfinite Curve{300, 301} = 2;
Physical Surface("soil") = {1, 2, 3, 4, 5, 6, 7, 9, 10};
Physical Surface("pile") = {8};
Physical Curve("reservoir") = {110};   // y = 4, x = 0 to 4
Physical Curve("tailwater") = {114};   // y = 4, x = 8 to 12
Physical Curve("upstream_end") = {200, 206};  // x = 0, impervious: a start for the numbering
Physical Curve("section_a") = {300};
Physical Curve("section_b") = {301};
