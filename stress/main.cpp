// stress/main.cpp - korvel, the plane strain, plane stress and axisymmetric stress program.
// The whole run, its tables and its stop live in korvel::run.
#include "stress/driver.h"

int main(int argc, char** argv) { return korvel::run(argc, argv); }
