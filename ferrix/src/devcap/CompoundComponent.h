// Storing a component of a compound capability: the one stored before is
// deleted, unless the same one is given again.
#ifndef FERRIX_COMPOUND_COMPONENT_H
#define FERRIX_COMPOUND_COMPONENT_H

namespace compound_component {

template <typename T> void replace(T *&slot, T *component) {
    if (slot != component) delete slot;
    slot = component;
}

} // namespace compound_component

#endif // FERRIX_COMPOUND_COMPONENT_H
