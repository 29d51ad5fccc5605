// onedim/formats.h - every format text of umbrik's report and console, as named constants.
// The texts are quoted exactly as the report's layout needs them (spacing and spelling
// included); long ones are split into adjacent string literals only, never altered.
// The deck-check messages at the end are umbrik's own additions, in the style of the others.
#pragma once

namespace onedim {

// Console dialogue and the deck's fixed-column title.
constexpr const char* kFileName = "(A80)";
// readHead uses this one format to read the title from unit 8 and to echo it on unit 6, so both
// sides keep the same 104 columns.
constexpr const char* kTitle = "(A104)";

// Input tables and the two card errors.
constexpr const char* kInputHeading = "(/,/,10X,'INPUT QUANTITIES',/)";
constexpr const char* kTable1ATitle = "(10X,'INPUT TABLE  1A .. PROBLEM  PARAMETERS',/)";
// The seven I5 fields take their values by position, in the order of the list in readParameters.
// The echo is written before parameterMessage runs, so a refused value still shows in the report.
constexpr const char* kTable1ABody =
    "(5X,'NUMBER OF NODE POINTS              ...=',I5,/,"
    "5X,'NUMBER OF MATERIALS                ...=',I5,/,"
    "5X,'NUMBER OF TRACTION CARDS           ...=',I5,/,"
    "5X,'OPTION FOR BODY FORCE =0 OR 1      ...=',I5,/,"
    "5X,'OPTION FOR PROBLEM TYPE            ...=',I5,/,"
    "5X,'SEMI-BAND WIDTH                    ...=',I5,/,"
    "5X,'NUMBER OF OUTPUT TIME LEVELS       ...=',I5)";
// Each slash ends a line: two blank lines, the title, a blank line, the headings, then a blank
// line before the first row.
constexpr const char* kTable1BTitle =
    "(/,/,"
    "10X,'INPUT TABLE 1B...MATERIAL PROPERTIES',/,"
    "/,5X,'  MAT           K     C 0R MV  RO/DEN OF WAT    MATDENS',/)";
// E10.3 exactly fits a signed value such as -0.250E+01. Rows for all materials are written before
// the sign check, so the offending constants stand above its message.
constexpr const char* kTable1BRow = "(5X,I5,2X,E10.3,2X,E10.3,2X,E13.3,2X,E10.3)";
constexpr const char* kTable2Title =
    "(/,/,"
    "10X,'INPUT TABLE 2 .. NODAL POINT DATA',/,"
    "/,5X,' NODE   KODE       Y-COORD    DISP/FORCE',/)";
// defineNode writes this row for generated nodes too; those show KODE 0 and a zero DISP/FORCE.
constexpr const char* kTable2Row = "(5X,I5,2X,I5,2X,E10.3,2X,E12.3)";
// After node 5 the next expected is 6, so a second card for node 5 ends the run with this line and
// the number 5.
constexpr const char* kNodeError = "(10X,'ERROR IN NODE CARD=',I5)";
constexpr const char* kTable3Title =
    "(/,/,"
    "10X,'INPUT TABLE  3 .. ELEMENT DATA',/,"
    "/,5X,'EL NO  NODE I  NODE J  MTYPE        AREA',/)";
constexpr const char* kElementError = "(5X,'ERROR IN ELEMENT DATA',I5)";
// 2I8 covers NODE_I and NODE_J. These rows wait until readAreas, because the areas come from
// records after the element cards.
constexpr const char* kTable3Row = "(5X,I5,2I8,2X,I6,2X,E10.3)";
constexpr const char* kTable4Title =
    "(/,/,"
    "10X,'INPUT TABLE  4 .. SURFACE TRACTIONS',/,"
    "/,5X,'NUMBER   ELEM     TRACTION',/)";
constexpr const char* kTable4Row = "(5X,I6,2X,I5,2X,E10.3)";
constexpr const char* kTable5ATitle = "(/,/,10X,'INPUT TABLE  5A .. DATA FOR TIME DEPENDENT PROBLEMS',/)";
constexpr const char* kTable5ABody = "(5X,'TIME INCREMENT=',E10.3,2X,'TOTAL SOLUTION TIME=',E10.3,5X,'OPTION=',I2)";
// Written even when NTIME is 0; the title then stands without rows.
constexpr const char* kTable5BTitle =
    "(/,/,"
    "10X,'INPUT TABLE 5B.. DATA FOR OUTPUT TIME LEVELS',/,"
    "/,5X,'NUMBER        OUTPUT  TIME',/)";
constexpr const char* kTable5BRow = "(5X,I6,10X,E12.3)";
constexpr const char* kTable5CTitle =
    "(/,/,"
    "10X,'INPUT TABLE 5C.. INITIALS CONDITIONS ',/,"
    "/,5X,'NODE            TEMP/PRES',/)";
// Written after the inner nodes are interpolated, so with INIOPT 2 the rows show the derived
// values as well.
constexpr const char* kTable5CRow = "(5X,I4,10X,E10.3)";

// The closing sequence of every run.
constexpr const char* kJobEnd = "(/,/,' ** JOB   END **')";

// Output of the steady problem types.
constexpr const char* kOutputHeading = "(/,/,/,10X,'OUTPUT  QUANTITIES')";
constexpr const char* kFlowTitle = "(/,/,10X,'OUTPUT TABLE  1 ..  FLOW PROBLEM',/)";
// Without a closing slash the first row follows directly; kVelocityHeading ends in one and leaves
// a blank line.
constexpr const char* kPotentialHeading = "(/,5X,'NODE           POTENTIAL')";
constexpr const char* kVelocityHeading = "(/,5X,'ELEM               VELOCITY',/)";
constexpr const char* kStressTitle = "(/,/,10X,'OUTPUT TABLE  1 .. STRESS-DEFORMATION PROBLEM ',/,/)";
constexpr const char* kDisplacementHeading = "(/,5X,' NODE          DISPLACEMENT',/)";
constexpr const char* kStressHeading = "(/,5X,'ELEM              STRESS')";
constexpr const char* kNodeResultRow = "(5X,I5,10X,E14.5)";
// E12.5 has just enough room for a sign, as in -0.12345E+01.
constexpr const char* kElementResultRow = "(5X,I4,10X,E12.5)";

// Output of the time-dependent problem types.
constexpr const char* kTemperatureTitle = "(/,/,10X,'OUTPUT TABLE 1 ..  TEMPERATURE PROBLEM',/)";
constexpr const char* kTemperatureTime = "(/,/,10X,'ELAPSED TIME =',E10.3,/)";
// Fixed point with two decimals: 0.004 shows as 0.00, and nine columns reach 999999.99.
constexpr const char* kConsoleTime = "(30X,F9.2)";
constexpr const char* kTemperatureHeading = "(/,5X,' NODE            TEMPERATURE',/)";
constexpr const char* kConsolidationTitle = "(/,/,/,10X,'OUTPUT TABLE  1 .. RESULTS FOR CONSOLIDATION PROBLEM',/)";
// Takes three reals by position: elapsed time, time factor, degree of consolidation.
constexpr const char* kConsolidationTime =
    "(/,/,"
    "/,'ELAPSED TIME=',E10.3,2X,'TIME FACTOR=',E10.3,2X,'DEGREE OF CONSOL=',E10.3,/)";
constexpr const char* kPorePressureHeading = "(10X,' NODE          PORE PRESSURE',/)";
constexpr const char* kPorePressureRow = "(10X,I5,10X,E13.4)";

// Deck checks beyond the card order: capacities and numbers outside the tables. Each is
// followed by the job end.
constexpr const char* kNodePointsLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: NUMBER OF NODE POINTS MUST BE 2 TO 101')";
// The bounds in these texts are typed out, while the checks use MAXMAT, MAXTC and the like; a
// changed constant needs its text changed too.
constexpr const char* kMaterialsLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: NUMBER OF MATERIALS MUST BE 0 TO 100')";
constexpr const char* kTractionsLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: NUMBER OF TRACTION CARDS MUST BE 0 TO 100')";
// parameterMessage returns at the first failure, so a deck with 200 materials and type 5 gets the
// materials message alone.
constexpr const char* kProblemTypeLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: OPTION FOR PROBLEM TYPE MUST NOT EXCEED 4')";
constexpr const char* kBandWidthLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: SEMI-BAND WIDTH MUST BE 2 OR 3')";
// Tested for types 3 and 4 only; a steady deck may carry any NTIME.
constexpr const char* kTimeLevelsLimit =
    "(/,10X,'ERROR IN PROBLEM PARAMETERS: NUMBER OF OUTPUT TIME LEVELS MUST BE 0 TO 50')";
// Checked after the table limit, so a first card numbered 150 gets kNodeNumberError instead.
constexpr const char* kFirstNodeError =
    "(10X,'ERROR IN NODE CARD=',I5,'   THE FIRST NODE CARD MUST BE NODE 1')";
constexpr const char* kNodeNumberError =
    "(10X,'ERROR IN NODE CARD=',I5,'   NODE NUMBER ABOVE 101')";
constexpr const char* kFirstElementError =
    "(5X,'ERROR IN ELEMENT DATA',I5,'   THE FIRST ELEMENT CARD MUST BE ELEMENT 1')";
constexpr const char* kElementNumberError =
    "(5X,'ERROR IN ELEMENT DATA',I5,'   ELEMENT NUMBER ABOVE 100')";
// The number is the element's, not the node's. If element 3 joins nodes 100 and 101 and the next
// card is element 5, generated element 4 would need node 102 and is the one named.
constexpr const char* kElementNodeError =
    "(5X,'ERROR IN ELEMENT DATA',I5,'   NODE NUMBER OUTSIDE 1 TO 101')";
constexpr const char* kElementMaterialError =
    "(5X,'ERROR IN ELEMENT DATA',I5,'   MATERIAL NUMBER OUTSIDE 1 TO 100')";
// Takes the card's position, then the element it names: with 11 nodes, card 3 for element 11
// prints 3 and 11.
constexpr const char* kTractionElementError =
    "(/,5X,'ERROR IN TRACTION CARD',I5,'   NO ELEMENT',I5)";
// K is tested in every problem type, C_MV and RO_DEN in types 3 and 4; zero passes.
constexpr const char* kMaterialConstantError =
    "(/,10X,'ERROR IN MATERIAL',I4,': K, C_MV AND RO_DEN MUST NOT BE NEGATIVE')";
// TTOTAL 2000 with DT 0.001 asks for about 2000000 steps and is refused.
constexpr const char* kStepCountError =
    "(/,10X,'ERROR IN TIME DATA: TTOTAL / DT GIVES MORE THAN 1000000 TIME STEPS')";
constexpr const char* kTimeIncrementError =
    "(/,10X,'ERROR IN TIME DATA: TIME INCREMENT MUST NOT BE NEGATIVE')";

// The system that cannot be solved: the node of the first failing pivot.
constexpr const char* kSingular =
    "(/,' SINGULAR SYSTEM: NO VALUE DETERMINED AT NODE',I5,/,' NO PRESCRIBED VALUE OR SUPPORT, OR A ZERO MATERIAL CONSTANT')";

// --help and --version (plain texts, not formats).
constexpr const char* kUsage =
    "Usage: umbrik [INPUTFILE [OUTPUTFILE]]\n"
    "One-dimensional stress-deformation, steady flow, transient heat and consolidation problems.\n"
    "Asks for the name of the input file (the deck) and of the output file (the report), each at\n"
    "most 80 characters; arguments answer those questions in order.\n"
    "Exit status: 0 the deck was solved; 2 a deck fault stopped the run; 1 a run-time error (a\n"
    "file, a malformed number) or a floating-point trap.\n";
// Carries its own newline because it is plain text; a format's write statement ends the line
// itself.
constexpr const char* kVersion = "umbrik 1.0\n";

}  // namespace onedim
