// Documents whose DOCTYPE declares internal entities, built around one
// reader's own document, and the peak memory a step takes: each reader of
// outside XML is held to the same table.
#ifndef TESTSUPPORT_ENTITY_DOCUMENTS_H
#define TESTSUPPORT_ENTITY_DOCUMENTS_H

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A document made from a reader's template: "@TEXT@" stands where
// character data may go, "@ATTR@" inside an attribute value.
struct EntityDocument {
    std::string label;
    std::string text;  // with its DOCTYPE and references
    std::string plain; // the same document with no entity, for comparison
    bool refused;      // large expansion: the reader must refuse it
};

// The table of cases for the template: large entities referenced in
// content, in an attribute value, nested, chained and in attribute
// defaults, and a large default taken over by many elements (each
// expanding to hundreds of MB), then small ones, references that expand
// nothing (comments, CDATA) and many references that stay within the
// bound. The DOCTYPE goes before the template's root element, named root.
std::vector<EntityDocument> entityDocuments(const std::string &templateText,
                                            const std::string &root);

// Runs step with GoogleTest expectations that it takes well under a
// refusal's generous bounds: 5 s and 64 MB of peak resident memory (where
// the kernel can reset the peak).
void expectQuickAndSmall(const std::function<void()> &step);

// The growth of this process's peak resident memory over its life, from
// the resident size at construction. Where the kernel cannot reset the
// peak, available() is false.
class PeakMemoryGrowth {
  public:
    PeakMemoryGrowth();
    bool available() const { return available_; }
    long kilobytes() const;

  private:
    bool available_ = false;
    long startKb_ = 0;
};

} // namespace testsupport

#endif // TESTSUPPORT_ENTITY_DOCUMENTS_H
