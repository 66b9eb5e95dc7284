// Insert sheets and interleaves ("job-insert-sheets") and the insert-sheet
// text. Insert sheets sit below the run list's InsertSheet DevCaps, the
// interleaves below LayoutPreparationParams' InsertSheet DevCaps, which the
// banner and separator job sheets share: an interleave is told apart by
// its SheetType "SeparatorSheet" and its IntegerStates.
#include "CodecStates.h"
#include "CodecText.h"
#include "Constants.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string>
#include <vector>

using codec_text::attributeOf;
using codec_text::directChild;
using codec_text::holds;
using codec_text::kMediaRef;
using codec_text::within;

namespace {

const char kInsertSheets[] = "job-insert-sheets";
const char kSheetMedia[] = "insert-sheet-media";
const char kInterleavePath[] = "LayoutPreparationParams/InsertSheet";
const char kInsertSheetPath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet";
const char kPagesPath[] = "RunList[@TypeOccurrenceNum='0 1']/@Pages";
const char kCopiesPath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/RunList/@PageCopies";
const char kInsertSheetTypePath[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/@SheetType";
const char kInsertSheetDevCap[] = "DevCaps[@Name=RunList and @TypeOccurrenceNum='0 1']/DevCap/DevCap[@Name=InsertSheet]/";
const char kSheetIndex[] = "velacrest:SheetIndex";
const char kNoOp[] = "velacrest:NoOp";
const char kSeparatorSheet[] = "SeparatorSheet";

// Position keywords of the two variants: code 1, code 2.
struct PositionWords {
    const char *one;
    const char *two;
};
const PositionWords kInsertSheetPositions = {"Trailer", "Header"};
const PositionWords kInterleavePositions = {"Interleaved", "InterleavedBefore"};

bool single(const RangeLong *range, long value) {
    return range->getLower() == value && range->getUpper() == value;
}

bool singleOther(const RangeLong *range) { return range->getLower() == range->getUpper(); }

// Every range of the source and its default when it lies within one of
// them; null for a null source.
std::unique_ptr<CapIntegerType> rangesWithDefault(const CapIntegerType *source) {
    if (source == nullptr) return nullptr;
    std::unique_ptr<CapIntegerType> copy(new CapIntegerType());
    for (const RangeLong *range : source->getRangeList()) copy->addRange(range->getLower(), range->getUpper());
    if (source->hasDefault() && within(*copy, source->getDefault())) copy->setDefault(source->getDefault());
    return copy;
}

bool hasContent(const CapIntegerType &codes) { return !codes.getRangeList().empty() || codes.hasDefault(); }
bool hasContent(const CapStringType &texts) { return !texts.getValueList().empty() || texts.hasDefault(); }

// The position keywords of the one-value ranges 1 and 2; the default's
// keyword stands alone when nothing was added, else only when added.
std::unique_ptr<CapStringType> positionTexts(const CapIntegerType &position, const PositionWords &words) {
    std::unique_ptr<CapStringType> texts(new CapStringType());
    for (const RangeLong *range : position.getRangeList()) {
        if (single(range, 1)) texts->addValue(words.one);
        else if (single(range, 2)) texts->addValue(words.two);
    }
    if (position.hasDefault()) {
        const long code = position.getDefault();
        const std::string word = code == 1 ? words.one : code == 2 ? words.two : "";
        if (texts->getValueList().empty() || holds(*texts, word)) texts->setDefault(word);
    }
    return texts;
}

// The position codes of a SheetUsage state as read.
// Other keywords are passed over.
std::unique_ptr<CapIntegerType> positionCodes(const CapStringType &usage, const PositionWords &words) {
    std::unique_ptr<CapIntegerType> codes(new CapIntegerType());
    auto code = [&](const std::string &word) { return word == words.one ? 1L : word == words.two ? 2L : 0L; };
    for (const LocalizedString *value : usage.getValueList()) {
        if (const long found = code(value->getName())) codes->addValue(found);
    }
    if (usage.hasDefault() && code(usage.getDefault()) != 0) codes->setDefault(code(usage.getDefault()));
    return codes;
}

CapJtObjType *newSheetMedia() {
    DeviceCapFactory factory;
    return factory.newCapJtObjType(kSheetMedia);
}

// A new description DevCap below reused steps: the last step is always new.
XMLUtil::DOMElement *newDescription(XMLUtil::DOMElement *root, const char *jdfPath, bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    return path.empty() ? nullptr : XMLUtil::createElementByPathName(root, path, false);
}

void writeSheetType(DevCapWriter &writer, XMLUtil::DOMElement *description, const char *type) {
    CapStringType sheetType("SheetType");
    sheetType.addValue(type);
    writer.insertOrUpdateState(description, &sheetType, "@SheetType", "EnumerationState", false);
}

void writeMedia(XMLUtil::DOMElement *description, const CapInsertSheetType &sheet) {
    if (sheet.getInsertSheetMedia() != nullptr) XMLUtil::createElementByPathName(description, kMediaRef, true);
}

void writeCopies(XMLUtil::DOMElement *description, const CapIntegerType *copies) {
    std::unique_ptr<CapIntegerType> written = rangesWithDefault(copies);
    if (written && hasContent(*written)) {
        StateWriter::createStateElementByDevCapXPath(description, written.get(), "IntegerState", "@PageCopies",
                                                     "DevCap[@Name=RunList]", false);
    }
}

} // namespace

void DevCapReader::readInsertAndOrInterleaveSheets(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative) {
    if (root == nullptr) return;
    XMLUtil::DOMElement *interleave = nullptr;
    XMLUtil::DOMElement *indexed = nullptr;
    const std::string path = JDFUtil::JDFPathToDevCapPath(kInterleavePath, relative);
    if (!path.empty()) {
        for (XMLUtil::DOMElement *candidate : XMLUtil::getElementsByXPath(root, path)) {
            if (XMLUtil::DOMElement *first = directChild(candidate, "IntegerState", nullptr)) {
                if (attributeOf(first, "Name") == kSheetIndex) indexed = candidate;
                continue;
            }
            if (codec_text::hasChildListing(candidate, "EnumerationState", "SheetType", kSeparatorSheet)) {
                interleave = candidate;
            }
        }
    }
    std::vector<std::unique_ptr<CapInsertSheetType>> sheets;
    if (XMLUtil::getElementByXPath(root, std::string(kInsertSheetDevCap) + "EnumerationState[@Name=SheetType]")) {
        sheets.emplace_back(readInsertSheets(root, relative));
    }
    if (interleave != nullptr) sheets.emplace_back(readInterleaves(interleave, relative));
    if (indexed != nullptr) sheets.emplace_back(readInterleavesIndex(indexed, relative));

    DeviceCapFactory factory;
    std::unique_ptr<CapJtObjType> container;
    for (auto &sheet : sheets) {
        if (!sheet) continue;
        if (!container) container.reset(factory.newCapJtObjType(kInsertSheets));
        container->addChildCapability(sheet.release());
    }
    if (!container) return;
    noDuplicationInsert(map, kInsertSheets, container.get());
    container.release();
}

CapInsertSheetType *DevCapReader::readInsertSheets(XMLUtil::DOMElement *root, bool relative) {
    const std::string base = kInsertSheetDevCap;
    std::unique_ptr<CapStringType> sheetType(StateReader::readEnumerationStateAsCapStringType(
        XMLUtil::getElementByXPath(root, base + "EnumerationState[@Name=SheetType]"), "SheetType"));
    if (!sheetType || !holds(*sheetType, "InsertSheet")) return nullptr;
    std::unique_ptr<CapAttribute> pagesState(
        StateReader::readStateElementByJDFPath(root, "insert-sheet-pages", "IntegerState", kPagesPath, relative));
    const auto *pagesRead = dynamic_cast<CapIntegerType *>(pagesState.get());
    if (pagesRead == nullptr) return nullptr;

    DeviceCapFactory factory;
    std::unique_ptr<CapInsertSheetType> sheet(factory.newCapInsertSheetType());
    std::unique_ptr<CapIntegerType> pages(new CapIntegerType("insert-sheet-pages"));
    for (const RangeLong *range : pagesRead->getRangeList()) {
        if (range->getLower() == 0 && range->getUpper() == -1) continue;
        pages->addRange(range->getLower(), range->getUpper());
    }
    if (pagesRead->hasDefault()) pages->setDefault(pagesRead->getDefault());
    sheet->setInsertSheetPages(pages.release());

    if (XMLUtil::DOMElement *usage = XMLUtil::getElementByXPath(root, base + "EnumerationState[@Name=SheetUsage]")) {
        std::unique_ptr<CapIntegerType> position(new CapIntegerType());
        std::vector<std::string> words;
        Util::tokenize(attributeOf(usage, "AllowedValueList"), words, " ");
        auto code = [](const std::string &word) { return word == "Trailer" ? 1L : word == "Header" ? 2L : 0L; };
        for (const std::string &word : words) {
            if (!word.empty()) position->addValue(code(word));
        }
        const std::string defaults = attributeOf(usage, "DefaultValue");
        if (!defaults.empty()) position->setDefault(code(defaults));
        sheet->setInsertSheetPosition(position.release());
    }
    if (XMLUtil::DOMElement *format = XMLUtil::getElementByXPath(root, base + "NameState[@Name=SheetFormat]")) {
        std::unique_ptr<CapIntegerType> content(new CapIntegerType());
        std::vector<std::string> words;
        Util::tokenize(attributeOf(format, "AllowedValueList"), words, " ");
        for (const std::string &word : words) {
            if (word == "Cover") content->addValue(3);
        }
        if (attributeOf(format, "DefaultValue") == "Cover") content->setDefault(3);
        sheet->setInsertSheetContent(content.release());
    }
    if (XMLUtil::getElementByXPath(root, base + kMediaRef)) sheet->setInsertSheetMedia(newSheetMedia());
    std::unique_ptr<CapAttribute> copies(
        StateReader::readStateElementByJDFPath(root, "insert-sheet-copies", "IntegerState", kCopiesPath, relative));
    if (auto *count = dynamic_cast<CapIntegerType *>(copies.get())) {
        copies.release();
        sheet->setInsertSheetCopies(count);
    }
    return sheet.release();
}

void DevCapReader::readInsertSheetInsertSheetTextElements(XMLUtil::DOMElement *root, std::string name,
                                                          CapabilityMap &map, std::string xpath, bool relative) {
    if (root == nullptr || name.empty() || relative) return;
    const std::string path = codec_states::rootDevCapPath(name, xpath);
    if (path.empty()) return;
    // The marks fill the same MarkObject: any content means no text.
    XMLUtil::DOMElement *markObject = XMLUtil::getElementByPathName(root, path);
    if (markObject == nullptr || markObject->hasChildNodes()) return;
    DeviceCapFactory factory;
    if (CapJtObjType *text = factory.newCapJtObjType(name)) noDuplicationInsert(map, name, text);
}

CapIntegerType *DevCapReader::readElementAsIntType(XMLUtil::DOMElement *state) {
    std::unique_ptr<CapIntegerType> codes(new CapIntegerType());
    const std::string list = attributeOf(state, "AllowedValueList");
    const std::string defaults = attributeOf(state, "DefaultValue");
    if (!list.empty()) {
        // Blanks around "~" go, so that "1 ~ 5" and "1~5" are one item.
        std::vector<std::string> pieces;
        Util::tokenize(list, pieces, "~");
        std::string joined;
        for (const std::string &piece : pieces) {
            if (piece.empty()) continue;
            if (!joined.empty()) joined += "~";
            joined += codec_text::trimmed(piece);
        }
        std::vector<std::string> items;
        Util::tokenize(joined, items, " ");
        for (const std::string &item : items) {
            if (item.empty()) continue;
            std::vector<std::string> parts;
            Util::tokenize(item, parts, "~");
            std::vector<std::string> numbers;
            for (const std::string &part : parts) {
                if (!part.empty()) numbers.push_back(part);
            }
            if (numbers.size() == 2) {
                codes->addRange(codec_text::leadingNumber(numbers[0]), codec_text::leadingNumber(numbers[1]));
            } else if (numbers.size() == 1) {
                codes->addValue(codec_text::leadingNumber(numbers[0]));
            }
        }
    }
    if (!defaults.empty()) codes->setDefault(codec_text::leadingNumber(codec_text::trimmed(defaults)));
    return codes.release();
}

namespace {

// The NoOp, SheetFormat, SheetUsage and MediaRef content of an interleave.
void readInterleaveParts(CapInsertSheetType &sheet, XMLUtil::DOMElement *interleave, bool relative) {
    bool noOpAllowed = false, noOpDefault = false;
    std::unique_ptr<CapAttribute> noOp(
        StateReader::readStateElementByJDFPath(interleave, kNoOp, "BooleanState", "@velacrest:NoOp", relative));
    if (const auto *flags = dynamic_cast<CapIntegerType *>(noOp.get())) {
        for (const RangeLong *range : flags->getRangeList()) noOpAllowed = noOpAllowed || single(range, 1);
        noOpDefault = flags->hasDefault();
    }
    std::unique_ptr<CapIntegerType> content(new CapIntegerType());
    if (XMLUtil::DOMElement *format = directChild(interleave, "NameState", "SheetFormat")) {
        std::unique_ptr<CapAttribute> read(StateReader::readStateElement(format, "SheetFormat"));
        if (const auto *texts = dynamic_cast<CapStringType *>(read.get())) {
            for (const LocalizedString *value : texts->getValueList()) {
                if (value->getName() == "Blank") content->addValue(1);
                else if (value->getName() == "Duplicate") content->addValue(2);
            }
            if (texts->hasDefault() && texts->getDefault() == "Blank") content->setDefault(1);
            if (texts->hasDefault() && texts->getDefault() == "Duplicate") content->setDefault(2);
        }
    }
    if (noOpAllowed) {
        content->addValue(4);
        if (noOpDefault) content->setDefault(4);
    }
    if (hasContent(*content)) sheet.setInsertSheetContent(content.release());
    if (XMLUtil::DOMElement *usage = directChild(interleave, "EnumerationState", "SheetUsage")) {
        std::unique_ptr<CapStringType> texts(StateReader::readEnumerationStateAsCapStringType(usage, "SheetUsage"));
        if (texts) {
            std::unique_ptr<CapIntegerType> position = positionCodes(*texts, kInterleavePositions);
            if (hasContent(*position)) sheet.setInsertSheetPosition(position.release());
        }
    }
    if (XMLUtil::getElementByXPath(interleave, kMediaRef)) sheet.setInsertSheetMedia(newSheetMedia());
}

// The first IntegerState of the interleave's first RunList DevCap.
CapIntegerType *readInterleaveCopies(DevCapReader &reader, XMLUtil::DOMElement *interleave) {
    XMLUtil::DOMElement *state = directChild(directChild(interleave, "DevCap", "RunList"), "IntegerState", nullptr);
    return state != nullptr ? reader.readElementAsIntType(state) : nullptr;
}

} // namespace

CapInsertSheetType *DevCapReader::readInterleaves(XMLUtil::DOMElement *interleave, bool relative) {
    if (directChild(interleave, "EnumerationState", "SheetType") == nullptr) return nullptr;
    DeviceCapFactory factory;
    std::unique_ptr<CapInsertSheetType> sheet(factory.newCapInsertSheetType());
    std::unique_ptr<CapIntegerType> pages(new CapIntegerType());
    pages->addRange(0, -1);
    sheet->setInsertSheetPages(pages.release());
    readInterleaveParts(*sheet, interleave, relative);
    sheet->setInsertSheetCopies(readInterleaveCopies(*this, interleave));
    return sheet.release();
}

CapInsertSheetType *DevCapReader::readInterleavesIndex(XMLUtil::DOMElement *interleave, bool relative) {
    if (directChild(interleave, "EnumerationState", "SheetType") == nullptr) return nullptr;
    DeviceCapFactory factory;
    std::unique_ptr<CapInsertSheetType> sheet(factory.newCapInsertSheetType());
    sheet->setInsertSheetSheets(readElementAsIntType(directChild(interleave, "IntegerState", nullptr)));
    sheet->setInsertSheetCopies(readInterleaveCopies(*this, interleave));
    readInterleaveParts(*sheet, interleave, relative);
    return sheet.release();
}

void DevCapWriter::writeInsertAndOrInterleaveSheets(XMLUtil::DOMElement *target, CapAttribute *capability,
                                                    std::string, bool relative) {
    if (target == nullptr || capability == nullptr) return;
    for (int i = 0; i < capability->getChildCapabilitiesCount(); ++i) {
        CapAttribute *child = capability->getChildCapability(i);
        if (child == nullptr || child->getType()->toString() != EAttrType::INSERTSHEET_TYPE->toString()) continue;
        auto *sheet = dynamic_cast<CapInsertSheetType *>(child);
        if (sheet == nullptr) continue;
        const bool pages = sheet->getInsertSheetPages() != nullptr;
        const bool sheets = sheet->getInsertSheetSheets() != nullptr;
        if ((pages && sheet->isInterleaves()) || (!pages && !sheets)) {
            writeInterleaves(target, sheet, relative);
        } else if (pages) {
            writeInsertSheet(target, sheet, relative);
            writePages(target, sheet, relative);
        } else {
            writeInterleaveIndex(target, sheet, relative);
        }
    }
}

void DevCapWriter::writeInsertSheet(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative) {
    if (target == nullptr || sheet == nullptr) return;
    XMLUtil::DOMElement *description = newDescription(target, kInsertSheetPath, relative);
    if (description == nullptr) return;
    writeSheetType(*this, description, "InsertSheet");
    if (const CapIntegerType *position = sheet->getInsertSheetPosition()) {
        std::unique_ptr<CapStringType> usage = positionTexts(*position, kInsertSheetPositions);
        if (hasContent(*usage)) insertOrUpdateState(description, usage.get(), "@SheetUsage", "EnumerationState", false);
    }
    if (const CapIntegerType *content = sheet->getInsertSheetContent()) {
        CapStringType format;
        for (const RangeLong *range : content->getRangeList()) {
            if (single(range, 3)) format.addValue("Cover");
        }
        if (content->hasDefault() && content->getDefault() == 3) format.setDefault("Cover");
        if (hasContent(format)) insertOrUpdateState(description, &format, "@SheetFormat", "NameState", false);
    }
    writeCopies(description, sheet->getInsertSheetCopies());
    writeMedia(description, *sheet);
}

void DevCapWriter::writePages(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative) {
    CapIntegerType pages("new");
    if (sheet != nullptr && sheet->getInsertSheetPages() != nullptr) {
        const CapIntegerType *given = sheet->getInsertSheetPages();
        for (const RangeLong *range : given->getRangeList()) pages.addRange(range->getLower(), range->getUpper());
        if (given->hasDefault() && pages.isValid(given->getDefault())) pages.setDefault(given->getDefault());
    }
    if (pages.getRangeList().empty()) return;
    StateWriter::createStateElementByJDFPath(target, &pages, "IntegerState", kPagesPath, relative);
}

namespace {

// The interleave DevCap with its SheetType, position, content, copies and
// media; null when it cannot be made.
XMLUtil::DOMElement *writeInterleave(DevCapWriter &writer, XMLUtil::DOMElement *target, CapInsertSheetType *sheet,
                                     bool relative) {
    if (target == nullptr || sheet == nullptr) return nullptr;
    XMLUtil::DOMElement *description = newDescription(target, kInterleavePath, relative);
    if (description == nullptr) return nullptr;
    writeSheetType(writer, description, kSeparatorSheet);
    writer.writeInterleavePosition(description, sheet, relative);
    writer.writeInterleaveContent(description, sheet, relative);
    writer.writeInterleaveCopies(description, sheet, relative);
    writeMedia(description, *sheet);
    return description;
}

} // namespace

void DevCapWriter::writeInterleaves(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative) {
    writeInterleave(*this, target, sheet, relative);
}

void DevCapWriter::writeInterleaveIndex(XMLUtil::DOMElement *target, CapInsertSheetType *sheet, bool relative) {
    if (sheet == nullptr || sheet->getInsertSheetSheets() == nullptr) return;
    XMLUtil::DOMElement *description = writeInterleave(*this, target, sheet, relative);
    if (description == nullptr) return;
    // Written last, the indices are the DevCap's only IntegerState.
    std::unique_ptr<CapIntegerType> indices = rangesWithDefault(sheet->getInsertSheetSheets());
    StateWriter::createStateElementByJDFPath(description, indices.get(), "IntegerState", "@velacrest:SheetIndex",
                                             false);
}

void DevCapWriter::writeInterleavePosition(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet, bool) {
    if (sheet == nullptr || sheet->getInsertSheetPosition() == nullptr) return;
    std::unique_ptr<CapStringType> usage = positionTexts(*sheet->getInsertSheetPosition(), kInterleavePositions);
    if (hasContent(*usage)) insertOrUpdateState(interleave, usage.get(), "@SheetUsage", "EnumerationState", false);
}

void DevCapWriter::writeInterleaveContent(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet, bool) {
    if (sheet == nullptr || sheet->getInsertSheetContent() == nullptr) return;
    const CapIntegerType &content = *sheet->getInsertSheetContent();
    CapStringType format("SheetFormat");
    bool noOpWanted = false;
    for (const RangeLong *range : content.getRangeList()) {
        if (single(range, 1)) format.addValue("Blank");
        else if (single(range, 2)) format.addValue("Duplicate");
        else if (singleOther(range)) noOpWanted = true;
    }
    CapStringType noOp(kNoOp);
    if (noOpWanted) {
        noOp.addValue("true");
        if (!format.getValueList().empty()) noOp.addValue("false");
    }
    if (content.hasDefault()) {
        const long code = content.getDefault();
        const std::string word = code == 1   ? "Blank"
                                 : code == 2 ? "Duplicate"
                                 : code == 3 ? "Cover"
                                 : code == 4 ? Constants::NONE_INTERLEAVE_SHEETS
                                             : std::string();
        const bool listed = format.getValueList().empty() ? (word == "Blank" || word == "Duplicate") : holds(format, word);
        if (listed) format.setDefault(word);
        if (word == Constants::NONE_INTERLEAVE_SHEETS && noOpWanted) noOp.setDefault("true");
    }
    if (noOpWanted) insertOrUpdateState(interleave, &noOp, "@velacrest:NoOp", "BooleanState", false);
    if (hasContent(format)) insertOrUpdateState(interleave, &format, "@SheetFormat", "NameState", false);
}

void DevCapWriter::writeInterleaveCopies(XMLUtil::DOMElement *interleave, CapInsertSheetType *sheet, bool) {
    if (sheet == nullptr) return;
    writeCopies(interleave, sheet->getInsertSheetCopies());
}

bool DevCapWriter::writeInsertSheetInsertSheetTextElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                                           std::string jdfPath, bool relative) {
    if (capability == nullptr || target == nullptr) return false;
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (path.empty() || XMLUtil::createElementByPathName(target, path, true) == nullptr) {
        DevCapUtil::OUT("Error: Cannot create generic capability object for " + capability->getName());
        return false;
    }
    CapStringType sheetType("SheetType");
    sheetType.addValue("InsertSheet");
    insertOrUpdateState(target, &sheetType, kInsertSheetTypePath, "EnumerationState", relative);
    return true;
}
