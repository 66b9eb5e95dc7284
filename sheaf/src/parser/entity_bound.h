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
#include <vector>

namespace sheaf::dom {

/*
 * The internal general entities of one document's DTD and the text they
 * produce. Each entity's full expanded size (nested references included)
 * follows from the declarations, so text can be measured before the parser
 * expands it: attribute defaults as their list is read, then content and
 * attribute values, then defaults as elements take them over. The text
 * produced adds up over the document.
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

    /* The references in the literals of the attribute-list declaration read
     * from start on in text (its defaults, expanded as the parser reads
     * them), in a document of inputSize bytes; true, with the reference's
     * position in text, when they carry the text past the bound. */
    bool attListExceeds(std::u16string_view text, Position start, std::uint64_t inputSize,
                        Position &where);
    /* The same for the references of the document, decoded as text. */
    bool exceeded(std::u16string_view text, std::uint64_t inputSize, Position &where);
    /* The same for default values copied onto an element, size units long. */
    bool defaultsExceed(std::uint64_t size, std::uint64_t inputSize);

  private:
    struct Entity {
        std::u16string name;
        std::u16string value;
        std::vector<std::u16string_view> references; // into value
        std::uint64_t size = 0;
        unsigned epoch = 0; // of the declarations size was taken with
        bool final = false; // size depends on no name still undeclared
        bool walking = false;
    };
    /* A place in one text, so that positions met in order map to offsets
     * in linear time. */
    struct Cursor {
        const char16_t *text = nullptr;
        std::size_t offset = 0;
        Position at{1, 1};
    };

    std::uint64_t sizeOf(std::u16string_view name);
    std::uint64_t expandedSize(std::size_t entity);
    std::size_t offsetOf(std::u16string_view text, Position target);
    bool add(std::uint64_t size, std::uint64_t inputSize);
    /* Adds up the references scan reports in text; the first that passes
     * the bound gives where. */
    template <typename Scan>
    bool referencesExceed(std::u16string_view text, std::uint64_t inputSize, Position &where,
                          Scan &&scan);

    std::deque<Entity> entities_;
    std::unordered_map<std::u16string_view, std::size_t> index_;
    unsigned epoch_ = 0;
    std::uint64_t produced_ = 0;
    Cursor cursor_;
};

} // namespace sheaf::dom

#endif
