// stress/formats.h - every format text of korvel, quoted exactly as the reports need them.
// Grouped by the stage that writes them: deck echo, limits, element trace, load and system trace,
// output tables. Each text is cut at its own closing parenthesis by the record layer.
#pragma once
#include <string_view>  // std::string_view

namespace korvel {

// Deck echo (report).
constexpr std::string_view kTitle = "(A104)";
// In these raw strings the delimiter )~" ends the literal, so the format keeps its own double
// quotes unescaped and the parenthesis before the delimiter still belongs to the format.
constexpr std::string_view kBasicData = R"~(("BASIC DATA:"))~";
// Dots pad each label of this block to one length so that the I5 numbers line up; a reworded label
// has to keep that length.
constexpr std::string_view kNumNodes = R"~(("NUMBER OF NODAL POINTS .............. ", I5))~";
constexpr std::string_view kNumElements = R"~(("NUMBER OF ELEMENTS .................. ", I5))~";
constexpr std::string_view kNumMaterials = R"~(("NUMBER OF DIFFERENT MATERIALS ....... ", I5))~";
constexpr std::string_view kNumLoads = R"~(("NUMBER OF SURFACE LOADS ............. ", I5))~";
constexpr std::string_view kIdealization = R"~(("TWO DIMENSIONAL IDEALIZATION ........ ", I5))~";
// The legend numbers are the values the element code branches on: 2 selects the plane stress
// entries of C, 3 adds the fourth strain row, and any other value is computed as plane strain.
constexpr std::string_view kPlaneStrain = R"~(("     1 = PLANE STRAIN"))~";
constexpr std::string_view kPlaneStress = R"~(("     2 = PLANE STRESS"))~";
constexpr std::string_view kAxisymmetric = R"~(("     3 = AXISYMMETRIC"))~";
constexpr std::string_view kBodyForce = R"~(("BODY FORCE CONSIDERATION ............ ", I5))~";
constexpr std::string_view kBodyForceYes = R"~(("     1 = IN-Y/Z DIRECTION"))~";
constexpr std::string_view kBodyForceNo = R"~(("     0 = NO BODY FORCE"))~";

constexpr std::string_view kMaterialHeading =
    R"~((/,' INPUT TABLE 2.. MATERIAL PROPERTIES',/,/,'  MATERIAL',5X,'MODULUS OF',6X,'POISSON^S',7X,'MATERIAL',7X,'MATERIAL',/,4X,'NUMBER',5X,'ELASTICITY',8X,'  RATIO',8X,'DENSITY',6X,'THICKNESS'))~";
// E15.4 keeps four significant digits, so a modulus of 30000000 reads 0.3000E+08.
constexpr std::string_view kMaterialRow = "(I10,4E15.4)";
constexpr std::string_view kNodeHeading =
    R"~((/,' INPUT TABLE 3.. NODAL POINT DATA ',/,/,5X,'NODAL',44X,'R/X-DISP.',6X,'Z/Y-DISP.',/,5X,'POINT',5X,'TYPE',9X,'R/X',12X,'Z/Y',8X,'OR LOAD',8X,'OR LOAD'))~";
constexpr std::string_view kNodeRow = "(2I9,4E15.4)";
constexpr std::string_view kElementHeading =
    R"~((/,' INPUT TABLE 4.. ELEMENT DATA     ',/,/,11X,'GLOBAL INDICES OF ELEMENT NODES',/,3X,'ELEMENT',7X,'1',7X,'2',7X,'3',7X,'4',2X,'MATERIAL'))~";
// The fields end in columns 10, 18, 26, 34, 42 and 52, exactly where the labels of kElementHeading
// end; a changed width must be matched there.
constexpr std::string_view kElementRow = "(I10,4I8,I10)";
constexpr std::string_view kElementCardError = "(5X,'ERROR IN ELEMENT CARD NO.',I5,/)";
constexpr std::string_view kLoadHeading =
    R"~((/,' INPUT TABLE 5.. SURFACE LOADING DATA',/,/,17X,'SURFACE LOAD INTENSITIES AT NODES',/,4X,'NODE I',4X,'NODE J',10X,'XI',10X,'XJ',10X,'YI',10X,'YJ'))~";
// Both R/X intensities come before both Z/Y ones (XI, XJ, YI, YJ), so the values are not paired by
// node.
constexpr std::string_view kLoadRow = "(2I10,4E12.4)";
constexpr std::string_view kFatalCardErrors =
    R"~((/,/,/,' ASSEMBLY AND SOLUTION WILL NOT BE PERFORMED,',I5,'  FATAL CARD ERRORS  '))~";

// Limit messages (console). The leading 1X is the console control character, so each message
// shows whole, from its first letter.
constexpr std::string_view kNodesExceeded = R"~((1X,"Maximum number of nodes has been exceeded!"))~";
constexpr std::string_view kNodesLimit = R"~((1X,"Maximum number of nodes is, ", I4))~";
constexpr std::string_view kElementsExceeded =
    R"~((1X,"Maximum number of elements has been exceeded!"))~";
constexpr std::string_view kElementsLimit = R"~((1X,"Maximum number of elements is, ", I4))~";
constexpr std::string_view kMaterialsExceeded =
    R"~((1X,"Maximum number of materials has been exceeded!"))~";
constexpr std::string_view kMaterialsLimit = R"~((1X,"Maximum number of materials is, ", I4))~";
constexpr std::string_view kLoadsExceeded = R"~((1X,"Maximum number of surface loads exceeded!"))~";
constexpr std::string_view kLoadsLimit = R"~((1X,"Maximum number of surface loads is, ", I4))~";
constexpr std::string_view kWillStop = R"~((1X,"PROGRAM WILL STOP"))~";

// Element trace (unit 7).
constexpr std::string_view kTraceB = R"~(("Matrix [B] for element:", I4))~";
// E10.3 just holds a signed coordinate: s = -0.57735 fills all ten columns as -0.577E+00.
constexpr std::string_view kTracePoint = R"~(("s = ", E10.3, "  t = ", E10.3))~";
// The repeat count must equal the columns traceRows passes, since a ninth value would start a new
// record. A negative value fits E10.4 only without its leading zero, as -.5774E+00.
constexpr std::string_view kTraceRow8 = "(8(2X, E10.4))";
constexpr std::string_view kTraceC = R"~(("Matrix [C] for element: ", I4))~";
constexpr std::string_view kTraceRow3 = "(3(2X, E10.4))";
constexpr std::string_view kTraceRow4 = "(4(2X, E10.4))";
constexpr std::string_view kTraceCB = R"~(("Product [C][B] for element:", I4))~";
// Written right before kTraceBCB, this puts the transpose mark in column 12, just after the [B] of
// the line below; kTraceT2 moves it to column 13 because of the extra h.
constexpr std::string_view kTraceT1 = R"~(("           T"))~";
constexpr std::string_view kTraceBCB = R"~(("Product [B] [C][B] for element:", I4))~";
constexpr std::string_view kTraceT2 = R"~(("            T"))~";
// This block follows scaleStiffness, so it differs from the kTraceBCB block only by the thickness:
// at 0.5, an entry of 800 becomes 400. The determinant is already in both.
constexpr std::string_view kTraceQK = R"~(("Product h[B] [C][B]|J| = QK() for element:", I4))~";

// Load and system trace (unit 7).
constexpr std::string_view kTraceLoad = R"~(("Load Vector {R} for entire mesh:"))~";
constexpr std::string_view kTraceQx = R"~(("Qx for node", I4, 3X, E10.4))~";
constexpr std::string_view kTraceQy = R"~(("Qy for node", I4, 3X, E10.4))~";
constexpr std::string_view kTraceBandRow = "(^(2X,E10.4))";
constexpr std::string_view kTraceRx = R"~(("Rx Node", I4, 3X, E10.4))~";
constexpr std::string_view kTraceRy = R"~(("Ry Node", I4, 3X, E10.4))~";

// Results: report and trace.
constexpr std::string_view kTable1 =
    "(/,' OUTPUT TABLE 1.. NODAL DISPLACEMENTS',/,/,13X,'NODE',9X,'U=R/X-DISP.',9X,'V=R/Y-DISP.',/,(5X,I12,2E20.8))";
constexpr std::string_view kTraceDisp = R"~(("Displacement Vector {q} for entire mesh:"))~";
constexpr std::string_view kTraceU = R"~(("u for node", I4, 3X, E10.4))~";
constexpr std::string_view kTraceV = R"~(("v for node", I4, 3X, E10.4))~";
constexpr std::string_view kTable2 = "(/,/,'OUTPUT TABLE 2.. STRESSES AT ELEMENT CENTROIDS')";
constexpr std::string_view kTraceQ = R"~(("Vector {q} for element:",I4))~";
// One value per record: eight records for a quadrilateral, six for a triangle, whose repeated
// corner is left out.
constexpr std::string_view kTraceQValue = "(E10.4)";
// F10.2 rounds the centroid to two decimals, so a coordinate of 0.004 shows as 0.00; the stresses
// do not use the printed value.
constexpr std::string_view kElementAxi =
    "(/,1X,'ELEMENT',I5,',',2X,'R = ',F10.2,',',2X,'Z = ',F10.2)";
constexpr std::string_view kHeadingAxi =
    "(3X,'SIGMA(R)',4X,'SIGMA(Z)',4X,'TAU(R,Z)',4X,'SIGMA(0)',4X,'SIGMA(1)',4X,'SIGMA(2)')";
// 1P puts one digit before the point, so 1234.5 reads 1.2345E+03. It stays in force to the end of
// the format, so the angle after the slashes is scaled too: 22.5 reads 2.2500E+01.
constexpr std::string_view kStressAxi = "(1P,6E12.4,/,2X,'ANGLE',/,E12.4)";
constexpr std::string_view kElementPlane =
    "(/,1X,'ELEMENT',I5,',',2X,'X = ',F10.2,',',2X,'Y = ',F10.2)";
constexpr std::string_view kHeadingPlane =
    "(3X,'SIGMA(X)',4X,'SIGMA(Y)',4X,'TAU(X,Y)',4X,'SIGMA(1)',4X,'SIGMA(2)',4X,'ANGLE')";
// Takes exactly six values, the hoop stress SIG(4) being left out by the caller; a seventh would
// spill onto a second record.
constexpr std::string_view kStressPlane = "(1P,6E12.4)";

// The system that cannot be solved: the node and direction of the first failing pivot.
constexpr std::string_view kSingularNode =
    R"~((" SINGULAR SYSTEM: NO STIFFNESS LEFT AT NODE", I5, ", ", A3, " DIRECTION"))~";
constexpr std::string_view kSingularCause =
    R"~((" NO SUPPORT AGAINST RIGID MOTION, OR A ZERO MATERIAL CONSTANT. PROGRAM ENDING."))~";

// --help and --version.
constexpr std::string_view kUsage =
    "Usage: korvel [PREFIX]\n"
    "Plane strain, plane stress and axisymmetric stress analysis on four-node quadrilaterals.\n"
    "Asks for the file prefix (at most 36 characters) unless PREFIX is given; reads the deck\n"
    "PREFIX.dat and writes the report PREFIX.out and the trace PREFIX.mtx.\n"
    "Exit status: 0 the deck was solved; 2 a deck fault stopped the run; 1 a run-time error\n"
    "(a file, a malformed number) or a floating-point trap.\n";
// Plain text with its own newline and no enclosing parentheses, so it cannot serve as a format for
// writeFormatted.
constexpr std::string_view kVersion = "korvel 1.0\n";

}  // namespace korvel
