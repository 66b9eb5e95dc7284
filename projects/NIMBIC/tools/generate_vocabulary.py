#!/usr/bin/env python3
"""Turns a vocabulary table of data/ into C++ wide-string constants.

    generate_vocabulary.py --vocabulary {nimbic,psd} --table TABLE
                           --header H --source CPP --manifest INC

Writes three files:
  - the public header, declaring every exported constant of the vocabulary
    as `extern const std::wstring` under varnholt_driver::<vocabulary>::<item>;
  - the source, defining every constant in table order; all of them carry the
    vocabulary's init priority, so the whole vocabulary is built by one
    load-time initialiser that runs before libnimbic's other statics;
  - the test manifest, an X-macro list of every constant in definition order
    (never compiled into the library: nothing enumerates the vocabulary at run
    time).

Table format (see the head of each table): one item per line, an indented line
continues the line before, "#" starts a comment line. A line "@name m1 m2 ..."
defines a shared list; "@name" elsewhere stands for its members. A member is
either bare or identifier="text". In the NIMBIC table a bare member is an
identifier whose text the naming rule gives; in the PSD table it is a text
whose identifier the rule gives. The first token of an item line is the item,
optionally item="item name" where the item name differs from the namespace
name. "%local item identifier" gives a constant internal linkage.

The tables are checked while they are read, and any fault stops the build with
the table's file name and line.
"""

import argparse
import re
import sys

CXX_KEYWORDS = frozenset("""
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char
    char8_t char16_t char32_t class compl concept const consteval constexpr
    constinit const_cast continue co_await co_return co_yield decltype default
    delete do double dynamic_cast else enum explicit export extern false float
    for friend goto if inline int long mutable namespace new noexcept not
    not_eq nullptr operator or or_eq private protected public register
    reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef
    typeid typename union unsigned using virtual void volatile wchar_t while xor
    xor_eq""".split())

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
TOKEN = re.compile(r'[^\s=]+="[^"]*"|\S+')
ITEM_NAME_MEMBER = "itemname"


def nimbic_text(identifier):
    """Text of a NIMBIC member named by the rule: _11x17 -> 11x17, 8dot5 -> 8.5."""
    text = identifier[1:] if re.match(r"_[0-9]", identifier) else identifier
    return re.sub(r"(?<=[0-9])dot(?=[0-9])", ".", text)


def psd_identifier(text):
    """Identifier of a PSD value named by the rule: 12.6x18.5 -> _12dot6x18dot5."""
    identifier = "_" + text if text[:1].isdigit() else text
    return identifier.replace(".", "dot")


class Vocabulary:
    def __init__(self, namespace, guard, init_macro, bare_is_text, text_pattern):
        self.namespace = namespace
        self.guard = guard
        self.init_macro = init_macro
        self.bare_is_text = bare_is_text
        self.text_pattern = text_pattern

    def member(self, bare):
        """(identifier, text) of a bare member token."""
        if self.bare_is_text:
            return psd_identifier(bare), bare
        return bare, nimbic_text(bare)

    def rule_holds(self, identifier, text):
        return self.member(text if self.bare_is_text else identifier) == (identifier, text)


VOCABULARIES = {
    "nimbic": Vocabulary("varnholt_driver::nimbic", "NIMBIC_ITEM_DEFINITION_H",
                         "NIMBIC_INIT_NIMBIC_VOCABULARY", bare_is_text=False,
                         text_pattern=re.compile(r"[ !#-\[\]-~]+\Z")),
    "psd": Vocabulary("varnholt_driver::psd", "VARNHOLT_PSD_H",
                      "NIMBIC_INIT_PSD_VOCABULARY", bare_is_text=True,
                      text_pattern=re.compile(r"[a-z0-9_.]+\Z")),
}


class TableError(Exception):
    pass


class Item:
    def __init__(self, name, item_name, line):
        self.name = name
        self.item_name = item_name
        self.line = line
        self.members = []   # [identifier, text, local]

    def find(self, identifier):
        return next((m for m in self.members if m[0] == identifier), None)


def logical_lines(path):
    """(line number, text) of each table line, continuations joined."""
    current = None
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0].isspace():
                if current is None:
                    raise TableError(f"{path}:{number}: continuation without a line to continue")
                current[1] += " " + line.strip()
                continue
            if current is not None:
                yield tuple(current)
            current = [number, line.strip()]
    if current is not None:
        yield tuple(current)


def split_explicit(token):
    """(left, text) of left="text", or (token, None)."""
    if '="' not in token:
        return token, None
    left, text = token.split('="', 1)
    if not text.endswith('"'):
        raise TableError(f"unterminated text in {token}")
    return left, text[:-1]


def check_identifier(identifier):
    if not IDENTIFIER.match(identifier):
        raise TableError(f"{identifier!r} is no C++ identifier")
    if identifier in CXX_KEYWORDS or "__" in identifier or re.match(r"_[A-Z]", identifier):
        raise TableError(f"{identifier!r} is a C++ keyword or reserved name")


def read_table(path, vocabulary):
    lists = {}
    items = []
    by_name = {}
    for number, line in logical_lines(path):
        try:
            tokens = TOKEN.findall(line)
            head = tokens[0]
            if head == "%local":
                if len(tokens) != 3:
                    raise TableError("%local takes an item and an identifier")
                item = by_name.get(tokens[1])
                member = item.find(tokens[2]) if item else None
                if member is None:
                    raise TableError(f"{tokens[1]}::{tokens[2]} is not defined above")
                member[2] = True
                continue
            if head.startswith("@"):
                if head in lists:
                    raise TableError(f"list {head} defined twice")
                lists[head] = tokens[1:]
                continue
            name, item_name = split_explicit(head)
            check_identifier(name)
            item_name = name if item_name is None else item_name
            if not vocabulary.text_pattern.match(item_name):
                raise TableError(f"item name {item_name!r} has characters this vocabulary does not allow")
            if name in by_name:
                raise TableError(f"item {name} listed twice (first on line {by_name[name].line})")
            item = Item(name, item_name, number)
            for token in expand(tokens[1:], lists):
                add_member(item, token, vocabulary)
            items.append(item)
            by_name[name] = item
        except TableError as error:
            raise TableError(f"{path}:{number}: {error}") from None
    return items


def expand(tokens, lists):
    for token in tokens:
        if token.startswith("@"):
            if token not in lists:
                raise TableError(f"list {token} is not defined above")
            yield from lists[token]
        else:
            yield token


def add_member(item, token, vocabulary):
    left, text = split_explicit(token)
    if text is None:
        identifier, text = vocabulary.member(left)
    else:
        identifier = left
        if vocabulary.rule_holds(identifier, text):
            raise TableError(f"{token}: the naming rule gives this; write it bare")
    check_identifier(identifier)
    if not text or not vocabulary.text_pattern.match(text):
        raise TableError(f"{token}: text {text!r} has characters this vocabulary does not allow")
    if identifier == ITEM_NAME_MEMBER or item.find(identifier):
        raise TableError(f"{item.name}::{identifier} defined twice")
    if vocabulary.bare_is_text and any(m[1] == text for m in item.members):
        raise TableError(f"{item.name} has the value {text!r} twice")
    item.members.append([identifier, text, False])


def literal(text):
    # The text patterns keep quotes, backslashes and non-ASCII out of the tables.
    return 'L"' + text + '"'


def banner(table):
    return f"// Generated by tools/generate_vocabulary.py from data/{table}; do not edit.\n"


def write_header(path, items, vocabulary, table):
    out = [banner(table),
           f"#ifndef {vocabulary.guard}\n#define {vocabulary.guard}\n\n",
           "#include <string>\n\n#include \"nimbic_export.h\"\n\n",
           "// The constants hold their texts from the moment libnimbic is loaded until\n"
           "// the process ends; code compares with them and copies them, and names an\n"
           "// item or value through its constant rather than a literal of its own.\n"
           "static_assert(sizeof(wchar_t) == 4, \"the vocabulary is text of 4-byte characters\");\n"]
    for item in items:
        out.append(f"\nnamespace {vocabulary.namespace}::{item.name} {{\n")
        out.append(f"NIMBIC_API extern const std::wstring {ITEM_NAME_MEMBER};\n")
        for identifier, _, local in item.members:
            if not local:
                out.append(f"NIMBIC_API extern const std::wstring {identifier};\n")
        out.append("}\n")
    out.append(f"\n#endif  // {vocabulary.guard}\n")
    write(path, out)


def write_source(path, items, vocabulary, table, header):
    out = [banner(table),
           f"#include \"{header}\"\n\n#include \"NimbicItemDefinitionInitOrder.h\"\n\n"
           "// One initialiser builds the whole vocabulary in this order. A constant\n"
           "// without a declaration in the header has internal linkage.\n\n"
           "namespace {\n\n"
           "// Out of line: thousands of inlined string constructions in one\n"
           "// initialiser make the optimiser's time explode.\n"
           "[[gnu::noinline]] std::wstring vocabularyText(const wchar_t* text) { return std::wstring(text); }\n\n"
           "}  // namespace\n"]
    for item in items:
        out.append(f"\nnamespace {vocabulary.namespace}::{item.name} {{\n")
        for identifier, text in [(ITEM_NAME_MEMBER, item.item_name)] + [m[:2] for m in item.members]:
            out.append(f"const std::wstring {identifier} {vocabulary.init_macro} = "
                       f"vocabularyText({literal(text)});\n")
        out.append("}\n")
    write(path, out)


def write_manifest(path, items, table):
    out = [banner(table),
           "// Every constant in definition order, for the tests only:\n"
           "// VOCABULARY_CONSTANT(item, member, text) for the exported ones and\n"
           "// VOCABULARY_LOCAL(item, member, text) for those of internal linkage.\n"]
    for item in items:
        out.append(f"VOCABULARY_CONSTANT({item.name}, {ITEM_NAME_MEMBER}, {literal(item.item_name)})\n")
        for identifier, text, local in item.members:
            kind = "VOCABULARY_LOCAL" if local else "VOCABULARY_CONSTANT"
            out.append(f"{kind}({item.name}, {identifier}, {literal(text)})\n")
    write(path, out)


def write(path, parts):
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join(parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vocabulary", required=True, choices=sorted(VOCABULARIES))
    parser.add_argument("--table", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--manifest", required=True)
    args = parser.parse_args()

    vocabulary = VOCABULARIES[args.vocabulary]
    table = args.table.replace("\\", "/").rsplit("/", 1)[-1]
    header = args.header.replace("\\", "/").rsplit("/", 1)[-1]
    try:
        items = read_table(args.table, vocabulary)
    except (OSError, TableError) as error:
        print(f"generate_vocabulary: {error}", file=sys.stderr)
        return 1
    write_header(args.header, items, vocabulary, table)
    write_source(args.source, items, vocabulary, table, header)
    write_manifest(args.manifest, items, table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
