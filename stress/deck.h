// stress/deck.h - reading and echoing the input deck (unit 5) to the report (unit 6).
// readDeck returns only with a complete deck free of card errors; every other outcome stops the
// run with its messages. edgeElement is shared with the surface loads of the load vector.
#pragma once

namespace korvel {

// readDeck - title, basic data and limit checks, materials, nodes and elements with generation,
// surface loads, then the card-error verdict. NERR is set to 0 at entry and is 0 on return.
void readDeck(int maxel, int maxnp, int maxmat, int maxsl, int& nerr);

// edgeElement - the first element, in element order, that has both nodes I and J among its
// corners; 0 when no element has.
int edgeElement(int I, int J);

}  // namespace korvel
