/*
 * Cuts texts at separators: one function keeps empty parts so that positions stay meaningful, the
 * other drops them.
 */
#include "model/TextSplit.h"

std::vector<std::string> splitString(const std::string &text, const std::string &separator) {
    std::vector<std::string> parts;
    // An empty separator would match without moving on, so the text comes back whole.
    if (separator.empty()) return {text};
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

std::vector<std::string> splitAtAnyOf(const std::string &text, const std::string &separators) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (separators.find(c) == std::string::npos) {
            piece += c;
            continue;
        }
        if (!piece.empty()) out.push_back(piece);
        piece.clear();
    }
    // The last piece has no separator behind it to push it out.
    if (!piece.empty()) out.push_back(piece);
    return out;
}
