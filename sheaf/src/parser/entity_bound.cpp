/*
 * entity_bound.cpp - measuring what entity references expand to before the
 * parser expands them.
 *
 * The parser's own limit counts expansions whatever their size, so a few
 * thousand references to one large entity pass it. The rule here is the
 * one of the well-known stream parsers: the text read plus the text the
 * entities produce may pass the activation threshold only while it stays
 * within the amplification factor of the document's size. Documents that
 * declare small entities never come near it.
 */
#include "entity_bound.h"

#include <limits>
#include <utility>
#include <vector>

namespace sheaf::dom {

namespace {

constexpr std::uint64_t kActivationThreshold = 8u * 1024u * 1024u;
constexpr std::uint64_t kMaximumAmplification = 100;
constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t addCapped(std::uint64_t a, std::uint64_t b) {
    return a > kUnbounded - b ? kUnbounded : a + b;
}

bool passesBound(std::uint64_t total, std::uint64_t inputSize) {
    const std::uint64_t allowed = inputSize > kUnbounded / kMaximumAmplification
                                      ? kUnbounded
                                      : inputSize * kMaximumAmplification;
    return total >= kActivationThreshold && total > allowed;
}

using Text = std::u16string_view;

bool startsWith(Text text, std::size_t at, Text literal) {
    return text.compare(at, literal.size(), literal) == 0;
}

/* Just past the terminator, or the end of the text. */
std::size_t skipPast(Text text, std::size_t at, Text terminator) {
    std::size_t found = text.find(terminator, at);
    return found == Text::npos ? text.size() : found + terminator.size();
}

bool isQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

/* The internal subset; quotes stand only in literals, which may hold ']'. */
std::size_t skipSubset(Text text, std::size_t at) {
    while (at < text.size()) {
        if (startsWith(text, at, u"<!--")) {
            at = skipPast(text, at + 4, u"-->");
        } else if (startsWith(text, at, u"<?")) {
            at = skipPast(text, at + 2, u"?>");
        } else if (isQuote(text[at])) {
            at = skipPast(text, at + 1, Text(&text[at], 1));
        } else if (text[at] == u']') {
            return at + 1;
        } else {
            ++at;
        }
    }
    return at;
}

std::size_t skipDoctype(Text text, std::size_t at) {
    while (at < text.size()) {
        if (isQuote(text[at])) {
            at = skipPast(text, at + 1, Text(&text[at], 1));
        } else if (text[at] == u'[') {
            at = skipSubset(text, at + 1);
        } else if (text[at] == u'>') {
            return at + 1;
        } else {
            ++at;
        }
    }
    return at;
}

bool endsName(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'<' || c == u'>' ||
           c == u'&' || isQuote(c);
}

/*
 * Every general entity reference the parser would expand, in document
 * order: those in character data and in attribute values. Comments, CDATA
 * sections, processing instructions and the DOCTYPE expand nothing, and
 * character references produce one character.
 */
class References {
  public:
    template <typename OnReference> static void scan(Text text, OnReference &&onReference) {
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == u'&') {
                at = reference(text, at, onReference);
            } else if (text[at] != u'<') {
                ++at;
            } else if (startsWith(text, at, u"<!--")) {
                at = skipPast(text, at + 4, u"-->");
            } else if (startsWith(text, at, u"<![CDATA[")) {
                at = skipPast(text, at + 9, u"]]>");
            } else if (startsWith(text, at, u"<?")) {
                at = skipPast(text, at + 2, u"?>");
            } else if (startsWith(text, at, u"<!DOCTYPE")) {
                at = skipDoctype(text, at + 9);
            } else if (startsWith(text, at, u"<!") || startsWith(text, at, u"</")) {
                at = skipPast(text, at + 2, u">");
            } else {
                at = startTag(text, at + 1, onReference);
            }
        }
    }

    /* The references in the quoted literals from at on, up to the '>' that
     * ends the tag or declaration. */
    template <typename OnReference>
    static void literals(Text text, std::size_t at, OnReference &&onReference) {
        startTag(text, at, onReference);
    }

  private:
    template <typename OnReference>
    static std::size_t startTag(Text text, std::size_t at, OnReference &onReference) {
        while (at < text.size() && text[at] != u'>') {
            if (!isQuote(text[at])) {
                ++at;
                continue;
            }
            const char16_t quote = text[at++];
            while (at < text.size() && text[at] != quote)
                at = text[at] == u'&' ? reference(text, at, onReference) : at + 1;
            if (at < text.size()) ++at;
        }
        return at < text.size() ? at + 1 : at;
    }

    template <typename OnReference>
    static std::size_t reference(Text text, std::size_t at, OnReference &onReference) {
        std::size_t end = at + 1;
        if (end < text.size() && text[end] == u'#') return end;
        while (end < text.size() && text[end] != u';' && !endsName(text[end]))
            ++end;
        if (end >= text.size() || text[end] != u';' || end == at + 1) return at + 1;
        onReference(text.substr(at + 1, end - at - 1), at);
        return end + 1;
    }
};

/* One character on, counting lines and columns from 1; CR LF is one
 * break, as the parser sees it. */
void advance(Text text, std::size_t i, EntityBound::Position &where) {
    const char16_t c = text[i];
    if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
        ++where.line;
        where.column = 1;
    } else if (c != u'\r') {
        ++where.column;
    }
}

bool before(const EntityBound::Position &a, const EntityBound::Position &b) {
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

EntityBound::Position positionOf(Text text, std::size_t offset) {
    EntityBound::Position where{1, 1};
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        advance(text, i, where);
    return where;
}

bool isPredefined(Text name) {
    return name == u"lt" || name == u"gt" || name == u"amp" || name == u"apos" || name == u"quot";
}

} // namespace

void EntityBound::clear() {
    index_.clear();
    entities_.clear();
    epoch_ = 0;
    produced_ = 0;
    cursor_ = Cursor();
}

void EntityBound::declare(const XMLCh *name, const XMLCh *value, XMLSize_t length) {
    if (!name || !*name) return;
    Text key(name);
    if (isPredefined(key) || index_.count(key)) return;
    Entity &entity = entities_.emplace_back();
    entity.name = key;
    entity.value.assign(value ? value : u"", value ? length : 0);
    References::scan(entity.value, [&](Text reference, std::size_t) {
        if (!isPredefined(reference)) entity.references.push_back(reference);
    });
    index_.emplace(entity.name, entities_.size() - 1);
    ++epoch_; // a name undeclared so far may be declared now
}

std::uint64_t EntityBound::sizeOf(Text name) {
    if (isPredefined(name)) return 1;
    auto found = index_.find(name);
    return found == index_.end() ? 0 : expandedSize(found->second);
}

/*
 * An entity's size is its replacement text plus what each reference in it
 * expands to with the entities declared so far. Walked without recursion,
 * since declarations may chain deep; a reference back into the chain adds
 * nothing here, as the parser refuses recursion by itself. A size that
 * depends on no undeclared name holds for good, as the first declaration
 * of a name binds; the others are taken again once more is declared.
 */
std::uint64_t EntityBound::expandedSize(std::size_t root) {
    auto current = [&](const Entity &e) { return e.final || e.epoch == epoch_; };
    if (current(entities_[root])) return entities_[root].size;
    std::vector<std::pair<std::size_t, std::size_t>> stack{{root, 0}};
    entities_[root].walking = true;
    while (!stack.empty()) {
        auto &[index, next] = stack.back();
        Entity &entity = entities_[index];
        if (next < entity.references.size()) {
            auto child = index_.find(entity.references[next++]);
            if (child != index_.end() && !current(entities_[child->second]) &&
                !entities_[child->second].walking) {
                entities_[child->second].walking = true;
                stack.emplace_back(child->second, 0);
            }
            continue;
        }
        std::uint64_t size = entity.value.size();
        bool final = true;
        for (Text reference : entity.references) {
            auto child = index_.find(reference);
            if (child == index_.end() || entities_[child->second].walking) {
                final = false;
                continue;
            }
            size = addCapped(size, entities_[child->second].size);
            final = final && entities_[child->second].final;
        }
        entity.size = size;
        entity.final = final;
        entity.epoch = epoch_;
        entity.walking = false;
        stack.pop_back();
    }
    return entities_[root].size;
}

std::size_t EntityBound::offsetOf(Text text, Position target) {
    if (cursor_.text != text.data() || before(target, cursor_.at)) cursor_ = Cursor{text.data()};
    while (cursor_.offset < text.size() && before(cursor_.at, target))
        advance(text, cursor_.offset++, cursor_.at);
    return cursor_.offset;
}

bool EntityBound::add(std::uint64_t size, std::uint64_t inputSize) {
    produced_ = addCapped(produced_, size);
    return passesBound(addCapped(inputSize, produced_), inputSize);
}

template <typename Scan>
bool EntityBound::referencesExceed(Text text, std::uint64_t inputSize, Position &where,
                                   Scan &&scan) {
    if (entities_.empty()) return false;
    std::size_t excess = Text::npos;
    scan([&](Text name, std::size_t at) {
        if (excess == Text::npos && add(sizeOf(name), inputSize)) excess = at;
    });
    if (excess == Text::npos) return false;
    where = positionOf(text, excess);
    return true;
}

bool EntityBound::attListExceeds(Text text, Position start, std::uint64_t inputSize,
                                 Position &where) {
    return referencesExceed(text, inputSize, where, [&](auto &&onReference) {
        References::literals(text, offsetOf(text, start), onReference);
    });
}

bool EntityBound::exceeded(Text text, std::uint64_t inputSize, Position &where) {
    return referencesExceed(text, inputSize, where,
                            [&](auto &&onReference) { References::scan(text, onReference); });
}

bool EntityBound::defaultsExceed(std::uint64_t size, std::uint64_t inputSize) {
    return add(size, inputSize);
}

} // namespace sheaf::dom
