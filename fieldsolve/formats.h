// fieldsolve/formats.h - every format text of Tessan's console dialogue and report, as named
// constants quoted exactly as the program prints them, so a report line can be checked against
// its format at a glance. The messages for decks beyond the tables come last.
#pragma once

namespace fieldsolve {

// clang-format off
constexpr const char* kPromptDataFile =
    "('    ENTER NAME OF DATA FILE     ')";
// The 14 characters match the dataName and outputName buffers in openFiles; change the width and
// those arrays together.
constexpr const char* kFileName =
    "(A14)";
constexpr const char* kFileNameArgument =  // a name given on the command line: kept whole
    "(A259)";
constexpr const char* kPromptOutputFile =
    "('     ENTER NAME OF OUTPUT FILE    ')";
// The problem number comes from columns 1 to 5 and the title from the next 104. readProblem treats
// a number below 1 as the end of the deck, before echoing anything.
constexpr const char* kHeaderCard =
    "(I5,A104)";
constexpr const char* kProblemLine =
    "(/,' PROBLEM',I5,3X,A104)";
// Takes its six integers in the order NUMNP, NUMEL, NUMMAT, NTYPE, NBC, NQYES. The table is
// written before the counts are checked, so a rejected count still appears here.
constexpr const char* kInputTable1 =
    "(' INPUT TABLE 1.. BASIC PARAMETERS  ',/,/,5X,' NUMBER OF NODAL POINTS...................',I5,/,5X,' NUMBER OF ELEMENTS.......................',I5,/,5X,' NUMBER OF DIFFERENT MATERIALS............',I5,/,5X,' TYPE OF PROBLEM:                         ',/,5X,' NTYPE =1 TORSION, =2 POT. FLOW-VEL. POT.,',/,5X,' =3 FLOW POT.-STREAM FUNC.,=4 SEEPAGE,',/,5X,' =5 HEAT FLOW.............................',I5,/,5X,' TOTAL NO.OF PTS.OF BOUNDARY CONDITIONS...',I5,/,5X,' NQYES=0 NO FLOW,=1 COMPUTE FLOW..........',I5,/)";
// The inner group takes one material: its number and three constants. By Fortran's format
// reversion, values left over restart at that group on a new record, so the headings print once
// however many materials follow.
constexpr const char* kInputTable2Flow =
    "(' ',' INPUT TABLE 2.. MATERIAL PROPERTIES',/,/,2X,'MATERIAL NO.',5X,'KX',14X,'KY',10X,'THICKNESS',/,/,(T10,I2,T15,E13.6,T30,E13.6,T45,E13.6))";
// Used for any NTYPE outside 2 to 5. The column order is that of PROP, whose three entries
// formMatrix multiplies into the torsion load.
constexpr const char* kInputTable2Torsion =
    "(' ',' INPUT TABLE 2.. MATERIAL PROPERTIES',/,/,2X,'MATERIAL NO.',5X,'G',14X,'THETA',10X,'LENGTH',/,/,(T10,I2,T15,E13.6,T30,E13.6,T45,E13.6))";
constexpr const char* kInputTable3Heading =
    "(' INPUT TABLE 3.. NODAL POINT DATA ',/,/,5X,'NODAL',/,5X,'POINT',10X,'X',14X,'Y')";
constexpr const char* kInputTable4Heading =
    "(' INPUT TABLE 4.. ELEMENT DATA   ',/,/,11X,'GLOBAL INDICES OF ELEMENT NODES',/,3X,'ELEMENT',7X,'1',7X,'2',7X,'3',7X,'4',2X,'MATERIAL')";
constexpr const char* kInputTable5Heading =
    "(' ',2X,'INPUT TABLE 5.. NODES OF SET BOUNDARY CONDITIONS',/)";
constexpr const char* kInputTable5 =
    "(3X,'NUMBER',3X,'NODE',4X,'POTENTIAL OR FLUX',/,(T7,I3,T13,I3,T23,E13.6))";
constexpr const char* kInputTable6Heading =
    "(' ',' INPUT TABLE 6.. ELEMENT DATA FOR FLOW COMPUTATIONS',/,/,3X,' LINE',2X,'ELEMENTS',/)";
// One record has room for the line number and 24 elements, 3 + 5 + 24 * 5 = 128 columns. Under
// Fortran's reversion a longer list would continue on a new record without the line number.
constexpr const char* kInputTable6Line =
    "(3X,I5,24(2X,I3))";
// Reports a card numbered below the next node expected: after node 7 is accepted, a card for node
// 5 lands here. Its given coordinates have already replaced the stored ones.
constexpr const char* kNodeCardError =
    "(5X,'ERROR IN CARD NO.',I5)";
// Shared by nodes read and nodes generated. Four significant digits are shown, so 12.3456 appears
// as 0.1235E+02 while the table keeps the full float.
constexpr const char* kNodeLine =
    "(I10,2E15.4)";
constexpr const char* kElementCardError =
    "(5X,' ERROR IN ELEMENT CARD NO.',I5,/)";
constexpr const char* kElementLine =
    "(I10,4I8,I10)";
// Written even when card errors will stop the problem. An element with corners 3, 4, 12 and 11 has
// a largest difference of 9, hence a band width of at least 10.
constexpr const char* kBandWidthLine =
    "(/,/,/,/,/,/,5X,' BAND WIDTH = ',I5,/,/)";
constexpr const char* kSingular =
    "(/,' SINGULAR SYSTEM: NO VALUE DETERMINED AT NODE',I5,/,' NO PRESCRIBED VALUE, OR A ZERO MATERIAL CONSTANT',/,' GO ON TO NEXT PROBLEM')";
constexpr const char* kBandWidthTooLarge =
    "(/,/,/,'  BANDWIDTH=',I4,' EXCEEDS MAX. ALLOWABLE =',I4,/,/,' GO ON TO NEXT PROBLEM        ')";
// Also covers zero area, since assembleSystem tests C0 <= 0. A unit square numbered
// counterclockwise gives C0 = 2, and the same square numbered clockwise gives -2.
constexpr const char* kNegativeArea =
    "('- NEGATIVE AREA ELEMENT',I5,/,'FOLLOWING ARE THE LATEST INFORMATION,',/)";
constexpr const char* kNegativeAreaNode =
    "(I7,2E12.4)";
constexpr const char* kOutputTable1Torsion =
    "(' ',5X,'RESULTS FOR TORSION',/,/,/,/,1X,'OUTPUT TABLE 1.. NODAL STRESS FUNCTIONS',/,/,T6,'NODE',T20,'PHI',/,/,(T7,I3,T15,E13.6))";
constexpr const char* kOutputTable1Potential =
    "(' ',5X,'RESULTS FOR POTENTIAL FLOW - VELOCITY POTENTIALS',/,/,/,/,' OUTPUT TABLE 1.. NODAL VELOCITY POTENTIAL',/,/,T6,'NODE',T20,'PHI',/,/,(T7,I3,T15,E13.6))";
constexpr const char* kOutputTable1Stream =
    "(' ',5X,'RESULTS FOR POTENTIAL FLOW - STREAM FUNCTIONS',/,/,/,/,' OUTPUT TABLE 1.. NODAL STREAM FUNCTIONS',/,/,T6,'NODE',T20,'PSI',/,/,(T7,I3,T15,E13.6))";
// The 5X after the node number leads to column 15, the same place T15 reaches in the other four
// versions of this table.
constexpr const char* kOutputTable1Seepage =
    "(' ',5X,'RESULTS FOR STEADY CONFINED SEEPAGE ',/,/,/,/,1X,'OUTPUT TABLE 1.. NODAL HEADS',/,/,T6,'NODE',T20,'HEAD',/,/,(T7,I3,5X,E13.6))";
constexpr const char* kOutputTable1Heat =
    "(' ',5X,'RESULTS FOR HEAT FLOW ',/,/,/,/,' OUTPUT TABLE 1.. NODAL TEMPERATURES',/,/,T6,'NODE',T18,'DEGREES',/,/,(T7,I3,T15,E13.6))";
constexpr const char* kOutputTable2Torsion =
    "('1',' OUTPUT TABLE 2.. SHEAR STRESSES AT ELEMENT CENTROIDS',/,/,4X,'ELEMENT NO.',6X,'TAU-XZ',9X,'TAU-YZ',/,/)";
constexpr const char* kOutputTable2Potential =
    "('1',' OUTPUT TABLE 2.. VELOCITIES AT ELEMENT CENTROIDS',/,/,4X,'ELEMENT NO.',4X,'VX = DPHI/DX',5X,'VY = DPHI/DY',/,/)";
constexpr const char* kOutputTable2Stream =
    "('1',' OUTPUT TABLE 2.. VELOCITIES AT ELEMENT CENTROIDS',/,/,4X,'ELEMENT NO.',4X,'VX = -DPSI/DY',5X,'VY = DPSI/DX',/,/)";
constexpr const char* kOutputTable2Velocity =
    "('1',' OUTPUT TABLE 2.. VELOCITIES AT ELEMENT CENTROIDS',/,/,4X,'ELEMENT NO.',9X,'VX',12X,'VY',/,/)";
// Values start in columns 17 and 32 here, but in 18 and 35 in the general row below, so the two
// are not interchangeable under their headings.
constexpr const char* kOutputTable2TorsionRow =
    "(10X,I3,3X,E13.6,2X,E13.6)";
constexpr const char* kOutputTable2Row =
    "(10X,I3,4X,E13.6,4X,E13.6)";
// The torque covers only the part of the section that was modelled: 2.5 from a quarter section
// means 2.5 / 0.25 = 10 for the whole.
constexpr const char* kOutputTable3Torque =
    "('1',' OUTPUT TABLE 3.. TWISTING MOMENT (TORQUE)',/,/,T15,'NOTE:  MUST DIVIDE BY FRACTION OF SECTION',/,T16,'DISCRETIZED. I.E.  FOR 1/4 SECTION  T=4T',/,/,/,/,/,/,/,8X,'TORQUE =',2X,E13.6,/,/,/,8X,'TORQUE CONSTANT =',2X,E13.6)";
constexpr const char* kOutputTable3LineFlow =
    "('1',' OUTPUT TABLE 3.. LINE FLOW RESULTS',/,/)";
constexpr const char* kLineFlowHeading =
    "(3X,'LINE OF FLOW',5X,'ELEMENT',5X,'    ELEMENT FLOW',/,/)";
// I12 and I7 are as wide as the words LINE OF FLOW and ELEMENT in the heading, so the numbers end
// under their last letters.
constexpr const char* kLineFlowRow =
    "(3X,I12,5X,I7,5X,E15.4)";
constexpr const char* kLineFlowTotal =
    "(/,/,/,4X,' TOTAL FLOW THRO LINE',I5,1X,' = ',E15.4)";

// Decks beyond the tables. A count outside its table ends the run; a number on a card that
// names no entry of its table is a card error: the card is not stored and the problem is not
// solved.
constexpr const char* kCountOutsideTable =
    "(/,5X,'ERROR: ',A,' =',I11,' IS OUTSIDE THE TABLE LIMITS',I4,' TO',I4,/,5X,'THE DECK CANNOT BE FOLLOWED - RUN ENDED')";
// I11 holds any 32-bit integer, even -2147483648 with its sign. After a number above NUMNP the
// nodal section ends; after one below 1 the next card is read.
constexpr const char* kNodeNumberError =
    "(5X,'ERROR: NODAL CARD NO.',I11,' IS OUTSIDE 1 TO NUMNP =',I4,' - CARD NOT USED')";
// With a first card numbered 3, nodes 1 and 2 are not generated, but node 3 is kept and reading
// goes on expecting node 4.
constexpr const char* kFirstNodeError =
    "(5X,'ERROR: FIRST NODAL CARD IS NO.',I5,', NOT 1 - NODES BELOW IT NOT GENERATED')";
constexpr const char* kElementNumberError =
    "(5X,'ERROR: ELEMENT CARD NO.',I11,' IS OUTSIDE 1 TO NUMEL =',I4,' - CARD NOT USED')";
constexpr const char* kFirstElementError =
    "(5X,'ERROR: FIRST ELEMENT CARD IS NO.',I5,', NOT 1 - ELEMENTS BELOW IT NOT GENERATED')";
// Written at most once per element, however many corners are wrong. A corner left off the card
// reads as 0 and is reported here.
constexpr const char* kElementNodeError =
    "(5X,'ERROR: ELEMENT',I5,' HAS A CORNER NODE OUTSIDE 1 TO NUMNP =',I4)";
// Generated elements copy the material before them, so the error spreads: a bad material on
// element 1 followed by a card for element 5 is reported for elements 1 to 4, adding four to NERR.
constexpr const char* kElementMaterialError =
    "(5X,'ERROR: ELEMENT',I5,' HAS MATERIAL',I11,' OUTSIDE 1 TO NUMMAT =',I3)";
// Checked only for problem types 4 and 5, once per material even if both KX and KY are negative.
constexpr const char* kConductivityError =
    "(5X,'ERROR: MATERIAL',I3,' HAS A CONDUCTIVITY BELOW ZERO')";
constexpr const char* kBoundaryNodeError =
    "(5X,'ERROR: ENTRY',I3,' NAMES NODE',I11,' OUTSIDE 1 TO NUMNP =',I4,' - ENTRY NOT USED')";
// Follows the echo of its line and is repeated for each bad element number; the remaining lines
// are still checked.
constexpr const char* kLineElementError =
    "(5X,'ERROR: LINE',I3,' NAMES ELEMENT',I11,' OUTSIDE 1 TO NUMEL =',I4)";
// clang-format on

// --help and --version (plain texts, not formats).
constexpr const char* kUsage =
    "Usage: tessan [DATAFILE [OUTPUTFILE]]\n"
    "Steady two-dimensional field problems (torsion, potential flow, seepage, heat flow).\n"
    "Asks for the name of the data file and of the output file (the report), each at most 14\n"
    "characters when typed; arguments answer those questions in order, at any length.\n"
    "Exit status: 0 every problem of the deck was solved; 2 a deck fault left a problem unsolved\n"
    "or stopped the run; 1 a run-time error (a file, a malformed number) or a floating-point trap.\n";
constexpr const char* kVersion = "tessan 1.0\n";

}  // namespace fieldsolve
