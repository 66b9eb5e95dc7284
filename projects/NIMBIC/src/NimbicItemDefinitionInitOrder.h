// NimbicItemDefinitionInitOrder.h - where the vocabularies stand in
// libnimbic's load-time initialisation.
//
// The NIMBIC constants are built first, the PSD constants second, and every
// other static object of the library after both: the media-catalog tables and
// the keyword maps copy or refer to the constants. Initialisation order across
// translation units is otherwise unspecified, so the two vocabularies take the
// two lowest priorities the toolchain leaves to programs; objects without a
// priority run after all prioritised ones. Clients that link libnimbic are
// initialised after it by the dynamic loader, so their static initialisers may
// read any constant.
#ifndef NIMBIC_ITEM_DEFINITION_INIT_ORDER_H
#define NIMBIC_ITEM_DEFINITION_INIT_ORDER_H

#define NIMBIC_INIT_NIMBIC_VOCABULARY __attribute__((init_priority(101)))
#define NIMBIC_INIT_PSD_VOCABULARY __attribute__((init_priority(102)))

#endif // NIMBIC_ITEM_DEFINITION_INIT_ORDER_H
