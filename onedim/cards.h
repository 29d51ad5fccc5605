// onedim/cards.h - the node and element cards of the deck, with generation of missing rows.
// Each card is read into locals first and stored only when its numbers lie inside the tables.
#pragma once

namespace onedim {

// readNodeCards - reads node cards until nodes 1 to NUMNP are defined, writing each table 2 row
// as its node is defined; sets ELEN. Card errors end the run.
void readNodeCards();

// readElementCards - reads element cards until elements 1 to NUMNP - 1 are defined. Card
// errors end the run (their line stands right under the table 3 title).
void readElementCards();

}  // namespace onedim
