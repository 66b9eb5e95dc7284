/*
 * entity_bound.h - the bound on what a document's internal entities may
 * expand to: the text they produce may pass 8 MiB only while it stays within
 * a hundred times the document's own size.
 */
#ifndef SHEAF_ENTITY_BOUND_H
#define SHEAF_ENTITY_BOUND_H

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sheaf::dom {

/*
 * The internal general entities of one document's DTD. Each entity's full
 * expanded size (nested references included) follows from the declarations,
 * so a document can be measured before the parser expands anything: in
 * content and in attribute values alike.
 */
class EntityBound {
  public:
    /* Where the bound is passed, as the parser counts lines and columns. */
    struct Position {
        XMLFileLoc line;
        XMLFileLoc column;
    };

    void clear();
    /* The first declaration of a name binds, as in the DTD itself. */
    void declare(const XMLCh *name, const XMLCh *value, XMLSize_t length);
    bool empty() const { return entities_.empty(); }

    /* The position of the reference that carries the text past the bound in
     * a document of inputSize bytes, decoded as text; false when within. */
    bool exceeded(std::u16string_view text, std::uint64_t inputSize, Position &where);

  private:
    struct Entity {
        std::u16string name;
        std::u16string value;
        std::uint64_t size = 0;
    };

    std::uint64_t sizeOf(std::u16string_view name) const;
    void computeSizes();

    std::deque<Entity> entities_;
    std::unordered_map<std::u16string_view, std::size_t> index_;
    bool sized_ = false;
};

} // namespace sheaf::dom

#endif
