// Banner sheets and separator sheets. Both share LayoutPreparationParams'
// InsertSheet DevCaps with the interleaves: the banner description carries
// the flag state "velacrest:BannerSheet", the separator job sheet a
// SheetType of exactly "JobSheet" without that flag. The sheet between
// copies lives in the Disjointing InsertSheet DevCap.
//
// A NoOp state marks that no sheet is a choice only when it allows "true":
// the writers list "false" beside a header or trailer, which must not read
// back as "no sheet".
#include "CodecText.h"
#include "DevCapReader.h"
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

// This DevCap path is used by the banner and the separator code alike, so neither may rely on the
// path to find its own sheet. The readers sort the candidates by the banner flag, and the banner
// writer must therefore set that flag.
const char kDescriptionPath[] = "LayoutPreparationParams/InsertSheet";
const char kDisjointingPath[] = "DigitalPrintingParams/Disjointing/InsertSheet";
const char kDisjointingMedia[] = "DigitalPrintingParams/Disjointing/InsertSheet/Layout/MediaRef";
const char kDisjointingNoOp[] = "DigitalPrintingParams/Disjointing/InsertSheet/@velacrest:NoOp";
const char kDisjointingType[] = "DigitalPrintingParams/Disjointing/InsertSheet/@SheetType";
const char kDisjointingUsage[] = "DigitalPrintingParams/Disjointing/InsertSheet/@SheetUsage";
const char kAmountPath[] = "DigitalPrintingParams/Disjointing/InsertSheet/@velacrest:SeparatorAmount";
const char kJobField[] = "DevCap[@Name=Layout]/DevCap[@Name=Mark]/DevCap[@Name=JobField]";
const char kBannerFlag[] = "velacrest:BannerSheet";
const char kNoOp[] = "velacrest:NoOp";
const char kJobSheet[] = "JobSheet";
const char kSeparatorSheet[] = "SeparatorSheet";
const char kAmount[] = "separator-sheet-amount";
// Stands for "no default". It matches none of the sheet codes 1 to 5 and is not positive, so
// storeCodes sets no default for it and the writers' code tests pass over it.
const long kNoDefault = -1000;

const char *const kBannerNames[] = {"job-banner-sheets", "banner-sheet-type", "banner-sheet-media",
                                    "banner-sheet-text"};

using Map = DevCapReader::CapabilityMap;

void storeObject(DevCapReader &reader, Map &map, const char *name) {
    // The map receives the raw pointer the factory made. When the factory yields nothing, no entry
    // is inserted for the name.
    DeviceCapFactory factory;
    if (CapJtObjType *object = factory.newCapJtObjType(name)) reader.noDuplicationInsert(map, name, object);
}

// A State read only to look at, or null.
std::unique_ptr<CapAttribute> readNoOp(XMLUtil::DOMElement *element, const std::string &jdfPath, bool relative) {
    // The separator reader calls this with a null sheet when only the Disjointing sheet exists, so
    // null has to come back as "no state". The state that is read belongs to the caller and does
    // not go into the map.
    if (element == nullptr) return nullptr;
    return std::unique_ptr<CapAttribute>(
        StateReader::readStateElementByJDFPath(element, kNoOp, "BooleanState", jdfPath, relative));
}

// Whether a NoOp state read allows "true" (code 1).
bool allowsNoSheet(const CapAttribute *noOp) {
    // A dynamic_cast of null gives null, so a missing state and a state of another class both
    // count as not allowing "no sheet".
    const auto *flags = dynamic_cast<const CapIntegerType *>(noOp);
    return flags != nullptr && within(*flags, 1);
}

// The first direct SheetUsage state that lists Header or Trailer, read
// under the given name.
std::unique_ptr<CapStringType> readJobSheetUsage(const XMLUtil::DOMElement *description, const char *name) {
    // States that list neither word are passed over and the search goes on. Words are compared
    // whole after splitting at blanks, so "Header Simple" matches through its first word.
    for (XMLUtil::DOMElement *child : codec_text::childElements(description)) {
        if (XMLUtil::getNodeName(child) != "EnumerationState" || attributeOf(child, "Name") != "SheetUsage") continue;
        std::vector<std::string> words;
        Util::tokenize(attributeOf(child, "AllowedValueList"), words, " ");
        for (const std::string &word : words) {
            if (word == "Header" || word == "Trailer") {
                // The whole state is read, not just the word that matched. Other words in it are
                // dropped later, when headerOrTrailer gives them 0, and the caller owns the
                // result.
                return std::unique_ptr<CapStringType>(StateReader::readEnumerationStateAsCapStringType(static_cast<XMLUtil::DOMNode *>(child), name));
            }
        }
    }
    return nullptr;
}

// Header 2, Trailer 1, else 0.
long headerOrTrailer(const std::string &word) { return word == "Header" ? 2 : word == "Trailer" ? 1 : 0; }

// Keeps a word from being listed twice when several codes lead to it; codes 1 and 2, for instance,
// both ask for "JobSheet".
void addOnce(CapStringType &texts, const std::string &value) {
    if (!holds(texts, value)) texts.addValue(value);
}

// The codes found, each a one-value range, and a positive default.
void storeCodes(DevCapReader &reader, Map &map, const char *name, const std::vector<long> &found, long defaults) {
    // The unique_ptr keeps the object until the insert has returned, so an exception on the way
    // still frees it. Only then does release() give up ownership. The codes keep the order in
    // which the reader found them.
    std::unique_ptr<CapIntegerType> type(new CapIntegerType(name));
    for (long code : found) type->addValue(code);
    if (defaults > 0) type->setDefault(defaults);
    reader.noDuplicationInsert(map, name, type.get());
    type.release();
}

// An empty result means there is no usable path. The callers test for that where they look up or
// create the description sheet.
std::string devCapPath(const char *jdfPath, bool relative) { return JDFUtil::JDFPathToDevCapPath(jdfPath, relative); }

// The lower bounds of the ranges, then the default as a last visit.
struct Visit {
    long code;
    bool isDefault;
};

// Ranges 2 and 1 with default 2 give the visits (2, false), (1, false), (2, true). Without a
// default the last visit is (-1000, true), so the list is never empty. Only lower bounds are
// taken, which suits the one-value ranges that storeCodes builds.
std::vector<Visit> visitsOf(const CapIntegerType &type) {
    std::vector<Visit> visits;
    for (const RangeLong *range : type.getRangeList()) visits.push_back({range->getLower(), false});
    visits.push_back({type.hasDefault() ? type.getDefault() : kNoDefault, true});
    return visits;
}

void writeTexts(DevCapWriter &writer, XMLUtil::DOMElement *root, CapStringType &texts, const std::string &jdfPath,
                const char *kind, bool relative) {
    // Only the value list decides. A type that has a default but no values writes no state, so a
    // default word never stands alone in the document.
    if (!texts.getValueList().empty()) writer.insertOrUpdateState(root, &texts, jdfPath, kind, relative);
}

} // namespace

void DevCapReader::readBannerSheetType(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                       std::string, bool relative) {
    // The requested name only opens the gate: any of the four banner names leads to the same
    // complete read, which can insert up to four capabilities. The unnamed path parameter is not
    // used; the sheet is looked up under kDescriptionPath.
    if (root == nullptr) return;
    const std::string path = devCapPath(kDescriptionPath, relative);
    if (path.empty()) return;
    XMLUtil::DOMElement *banner = nullptr;
    for (XMLUtil::DOMElement *candidate : XMLUtil::getElementsByXPath(root, path)) {
        // There is no break, so with several flagged sheets the last one is taken. The separator
        // reader, by contrast, stops at its first match.
        if (directChild(candidate, "BooleanState", kBannerFlag) != nullptr) banner = candidate;
    }
    if (banner == nullptr) return;
    // The flag element being there is not enough; it must also be readable as a BooleanState. Its
    // value is not looked at, and the state read here is freed at once.
    if (!std::unique_ptr<CapAttribute>(StateReader::readStateElementByJDFPath(
            banner, kBannerFlag, "BooleanState", "@velacrest:BannerSheet", relative))) {
        return;
    }
    bool known = false;
    for (const char *banners : kBannerNames) known = known || name == banners;
    if (!known) return;

    // A flagged sheet is enough for this entry. The media, text and type entries below each have
    // conditions of their own and may be missing while this one is present.
    storeObject(*this, map, "job-banner-sheets");
    // Media counts only when both ends exist: a Media DevCap found from the root and a MediaRef
    // inside the banner sheet. The writer creates the two together for the same reason.
    if (XMLUtil::getElementByXPath(root, devCapPath("Media", false)) != nullptr &&
        XMLUtil::getElementByXPath(banner, kMediaRef) != nullptr) {
        storeObject(*this, map, "banner-sheet-media");
    }
    std::unique_ptr<CapAttribute> textState(StateReader::readStateElementByDevCapPath(
        banner, "banner-sheet-text", "StringState", "Layout/Mark/JobField/@JobFormat", kJobField, relative));
    // The values and the default are copied into a fresh type, and the state that was read is
    // freed on return. An empty copy is freed too, so the map gets no text entry without values.
    if (const auto *formats = dynamic_cast<CapStringType *>(textState.get())) {
        std::unique_ptr<CapStringType> text(new CapStringType("banner-sheet-text"));
        for (const LocalizedString *value : formats->getValueList()) text->addValue(value->getName());
        if (formats->hasDefault()) text->setDefault(formats->getDefault());
        if (!text->getValueList().empty()) {
            noDuplicationInsert(map, "banner-sheet-text", text.get());
            text.release();
        }
    }

    // Usage and NoOp are turned into codes only when the sheet has a SheetType state as well. That
    // is why the writer adds "JobSheet" for each code from 1 to 3.
    const bool sheetType = directChild(banner, "EnumerationState", "SheetType") != nullptr;
    std::unique_ptr<CapAttribute> noOp = readNoOp(banner, "@velacrest:NoOp", relative);
    std::unique_ptr<CapStringType> usage = readJobSheetUsage(banner, "banner-sheet-type");
    std::vector<long> found;
    long defaults = kNoDefault;
    if (sheetType && usage) {
        // Codes here are 1 Trailer, 2 Header, 3 no sheet. Usage "Header Trailer" with default
        // "Header" and a NoOp of "true false" gives the codes 2, 1, 3 and the default 2. Words
        // with code 0 are skipped.
        for (const LocalizedString *value : usage->getValueList()) {
            if (const long code = headerOrTrailer(value->getName())) found.push_back(code);
        }
        // A default word other than Header or Trailer leaves kNoDefault in place, and the type is
        // then stored without a default.
        if (usage->hasDefault() && headerOrTrailer(usage->getDefault()) != 0) {
            defaults = headerOrTrailer(usage->getDefault());
        }
    }
    if (sheetType && allowsNoSheet(noOp.get())) found.push_back(3);
    // Without a code no banner-sheet-type is stored, but the object entries inserted above stay in
    // the map.
    if (!found.empty()) storeCodes(*this, map, "banner-sheet-type", found, defaults);
}

void DevCapWriter::writeBannerSheetType(XMLUtil::DOMElement *target, CapAttribute *bannerSheets,
                                        CapAttribute *sheetMedia, CapAttribute *sheetType, CapAttribute *sheetText,
                                        std::string, bool relative) {
    // One capability of the four is enough to create the sheet; with none of them the target is
    // left untouched.
    if (target == nullptr || (!bannerSheets && !sheetMedia && !sheetType && !sheetText)) return;
    const std::string path = devCapPath(kDescriptionPath, relative);
    XMLUtil::DOMElement *banner = path.empty() ? nullptr : XMLUtil::createElementByPathName(target, path, false);
    if (banner == nullptr) return;
    // The flag is written whichever capability was passed, since the readers tell a banner from a
    // separator job sheet by this state alone. A banner holding nothing but media would otherwise
    // not be found again.
    CapStringType flag(kBannerFlag);
    flag.addValue("true");
    insertOrUpdateState(banner, &flag, "@velacrest:BannerSheet", "BooleanState", false);
    if (bannerSheets != nullptr) {
        CapStringType jobSheet("SheetType");
        jobSheet.addValue(kJobSheet);
        insertOrUpdateState(banner, &jobSheet, "@SheetType", "EnumerationState", false);
    }
    if (sheetMedia != nullptr) {
        // The reference within the sheet and the Media DevCap under the target belong together;
        // the reader reports banner media only when it finds both.
        XMLUtil::createElementByPathName(banner, kMediaRef, true);
        XMLUtil::createElementByPathName(target, devCapPath("Media", false), true);
    }
    auto *text = dynamic_cast<CapStringType *>(sheetText);
    if (text != nullptr && !text->getValueList().empty()) {
        StateWriter::createStateElementByDevCapXPath(banner, text, "StringState", "Layout/Mark/JobField/@JobFormat",
                                                     kJobField, false);
    }
    auto *type = dynamic_cast<CapIntegerType *>(sheetType);
    // Everything after this point depends on the ranges. A type that has only a default ends here
    // and writes no type, usage or NoOp state.
    if (type == nullptr || type->getRangeList().empty()) return;
    CapStringType types("SheetType"), usage("SheetUsage"), noOp("NoOp");
    bool headerOrTrailerMet = false;
    // Codes 2 and 3 with default 2 collect SheetType "JobSheet", SheetUsage "Header" with that
    // default, and NoOp "true". The step after the loop adds "false", and the reader turns the
    // result back into 2 and 3 with default 2.
    for (const Visit &visit : visitsOf(*type)) {
        // The default visit adds no sheet type, because the sheet types follow from the codes the
        // ranges allow.
        if (!visit.isDefault && visit.code >= 1 && visit.code <= 3) addOnce(types, kJobSheet);
        if (visit.code == 1 || visit.code == 2) {
            headerOrTrailerMet = true;
            const char *word = visit.code == 2 ? "Header" : "Trailer";
            if (visit.isDefault) usage.setDefault(word);
            else usage.addValue(word);
        } else if (visit.code == 3) {
            // Code 3 can turn up both as a range and as the default, hence addOnce. As a default
            // it only adds "true"; no default is set on the NoOp state.
            addOnce(noOp, "true");
        }
    }
    // Done after the loop so that "true", if present, comes first whatever the order of the codes.
    // With a header alone the state lists just "false", which allowsNoSheet does not take for code
    // 3.
    if (headerOrTrailerMet) addOnce(noOp, "false");
    writeTexts(*this, banner, types, "@SheetType", "EnumerationState", false);
    writeTexts(*this, banner, usage, "@SheetUsage", "EnumerationState", false);
    writeTexts(*this, banner, noOp, "@velacrest:NoOp", "BooleanState", false);
}

void DevCapReader::readSeparatorSheetType(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                          std::string jdfPath, bool relative) {
    // Name and path are tested only for being non-empty. The lookups below use the fixed paths,
    // and the entries are stored under fixed names.
    if (root == nullptr || name.empty() || jdfPath.empty()) return;
    const std::string path = devCapPath(kDescriptionPath, relative);
    if (path.empty()) return;
    XMLUtil::DOMElement *jobSheet = nullptr;
    for (XMLUtil::DOMElement *candidate : XMLUtil::getElementsByXPath(root, path)) {
        // A banner carries SheetType "JobSheet" too, so it has to be ruled out by its flag before
        // the type is compared. The first sheet that passes both tests is taken.
        if (directChild(candidate, "BooleanState", kBannerFlag) != nullptr) continue;
        if (codec_text::hasChildListing(candidate, "EnumerationState", "SheetType", kJobSheet)) {
            jobSheet = candidate;
            break;
        }
    }
    const std::string disjointingPath = devCapPath(kDisjointingPath, false);
    XMLUtil::DOMElement *disjointing = XMLUtil::getElementByXPath(root, disjointingPath);
    // Either place is enough to report job-separator-sheets. From here on each of the two pointers
    // may be null, though not both.
    if (jobSheet == nullptr && disjointing == nullptr) return;
    storeObject(*this, map, "job-separator-sheets");
    // Separator media needs the MediaRef in the job sheet and the one under the Disjointing
    // layout. With only one of them nothing is stored, which is why the writer creates both.
    if (jobSheet != nullptr && XMLUtil::getElementByXPath(root, devCapPath(kDisjointingMedia, false)) != nullptr &&
        XMLUtil::getElementByXPath(jobSheet, kMediaRef) != nullptr) {
        storeObject(*this, map, "separator-sheet-media");
    }

    const bool jobSheetType = directChild(jobSheet, "EnumerationState", "SheetType") != nullptr;
    std::unique_ptr<CapAttribute> jobNoOp = readNoOp(jobSheet, "@velacrest:NoOp", relative);
    std::unique_ptr<CapAttribute> disjointingNoOp = readNoOp(root, kDisjointingNoOp, relative);
    std::unique_ptr<CapStringType> jobUsage = readJobSheetUsage(jobSheet, "separator-sheet-type");
    // The Disjointing states are read from the root through their full path, while those of the
    // job sheet are looked up from the sheet element. The two sources stay in separate variables
    // because they yield different codes.
    std::unique_ptr<CapStringType> disjointingType(StateReader::readEnumerationStateAsCapStringType(
        root, disjointingPath + "/EnumerationState[@Name=SheetType]", "SheetType"));
    std::unique_ptr<CapStringType> disjointingUsage(StateReader::readEnumerationStateAsCapStringType(
        root, disjointingPath + "/EnumerationState[@Name=SheetUsage]", "SheetUsage"));

    // Codes here are 1 Trailer and 2 Header for the job sheet, 3 SlipCopy for the sheet between
    // copies, 4 no job sheet and 5 no sheet between copies. The job sheet is evaluated first.
    std::vector<long> found;
    long defaults = kNoDefault;
    if (jobSheetType && jobUsage) {
        for (const LocalizedString *value : jobUsage->getValueList()) {
            if (const long code = headerOrTrailer(value->getName())) found.push_back(code);
        }
        if (jobUsage->hasDefault() && headerOrTrailer(jobUsage->getDefault()) != 0) {
            defaults = headerOrTrailer(jobUsage->getDefault());
        }
    }
    // SlipCopy counts only when the Disjointing SheetType also lists "SeparatorSheet". A default
    // of SlipCopy replaces one taken from the job sheet: Header and SlipCopy, each the default of
    // its own state, give the codes 2 and 3 with default 3.
    if (disjointingType && disjointingUsage && !disjointingType->getValueList().empty() &&
        !disjointingUsage->getValueList().empty() && holds(*disjointingType, kSeparatorSheet)) {
        for (const LocalizedString *value : disjointingUsage->getValueList()) {
            if (value->getName() == "SlipCopy") found.push_back(3);
        }
        if (disjointingUsage->hasDefault() && disjointingUsage->getDefault() == "SlipCopy") defaults = 3;
    }
    if (jobSheetType && allowsNoSheet(jobNoOp.get())) found.push_back(4);
    if (disjointingType && allowsNoSheet(disjointingNoOp.get())) found.push_back(5);
    // This comes before the amount is read, so a separator amount is never stored when no sheet
    // code was found.
    if (found.empty()) return;
    std::unique_ptr<CapAttribute> amount(
        StateReader::readStateElementByJDFPath(root, kAmount, "IntegerState", kAmountPath, relative));
    // A state of another class stays with the unique_ptr and is freed. A matching one has its
    // default validated first, then leaves the unique_ptr and goes to the map.
    if (auto *amounts = dynamic_cast<CapIntegerType *>(amount.get())) {
        validateCapIntegerDefault(amounts);
        amount.release();
        noDuplicationInsert(map, kAmount, amounts);
    }
    storeCodes(*this, map, "separator-sheet-type", found, defaults);
}

void DevCapWriter::writeSeparatorSheetType(XMLUtil::DOMElement *target, CapAttribute *separatorSheets,
                                           CapAttribute *sheetMedia, CapAttribute *sheetType, CapabilityMap &map,
                                           std::string, bool relative) {
    if (target == nullptr || (!separatorSheets && !sheetMedia && !sheetType)) return;
    XMLUtil::DOMElement *jobSheet = nullptr;
    // Creates the job sheet on first use and hands the same element to every later step, so type,
    // usage, media and NoOp end up on one sheet. A target with slip codes alone gets no job sheet
    // at all. Null comes back when the path is empty or the creation fails, so callers test the
    // result.
    auto description = [&]() {
        if (jobSheet == nullptr) {
            const std::string path = devCapPath(kDescriptionPath, relative);
            if (!path.empty()) jobSheet = XMLUtil::createElementByPathName(target, path, false);
        }
        return jobSheet;
    };
    const std::string disjointingPath = devCapPath(kDisjointingPath, false);

    if (separatorSheets != nullptr && separatorSheets->getName() == "job-separator-sheets") {
        // The Disjointing sheet is created along with the job sheet, before it is known whether
        // any slip code will fill it.
        XMLUtil::createElementByPathName(target, disjointingPath, true);
        if (XMLUtil::DOMElement *sheet = description()) {
            CapStringType jobSheetType("SheetType");
            jobSheetType.addValue(kJobSheet);
            insertOrUpdateState(sheet, &jobSheetType, "@SheetType", "EnumerationState", false);
        }
    }
    if (sheetMedia != nullptr && sheetMedia->getName() == "separator-sheet-media") {
        XMLUtil::createElementByPathName(target, devCapPath(kDisjointingMedia, false), true);
        // If the step above already made the job sheet and it has a MediaRef, no second one is
        // added. Otherwise description() supplies the sheet, creating it when needed.
        if (jobSheet == nullptr || XMLUtil::getElementByXPath(jobSheet, kMediaRef) == nullptr) {
            if (XMLUtil::DOMElement *sheet = description()) XMLUtil::createElementByPathName(sheet, kMediaRef, true);
        }
    }
    auto *type = dynamic_cast<CapIntegerType *>(sheetType);
    if (type == nullptr || type->getName() != "separator-sheet-type" || type->getRangeList().empty()) return;

    // Two sets of words are collected side by side: the job set goes to the description sheet, the
    // slip set to the Disjointing sheet. Nothing is written until all codes have been visited.
    CapStringType jobTypes("SheetType"), jobUsage("SheetUsage"), jobNoOp("NoOp");
    CapStringType slipTypes("SheetType"), slipUsage("SheetUsage"), slipNoOp("NoOp");
    bool headerOrTrailerMet = false, slipMet = false;
    // Codes 2, 4, 3, 5 with default 3 give the job sheet usage "Header" and NoOp "true false", and
    // the slip sheet usage "SlipCopy" as value and default, also with NoOp "true false". With 4
    // ahead of 2, the job NoOp is just "true".
    for (const Visit &visit : visitsOf(*type)) {
        const bool jobForm = visit.code == 1 || visit.code == 2 || visit.code == 4;
        // The default visit must be left out here: without a default its code is -1000, which is
        // no job form and would add "SeparatorSheet" to a capability that has no slip code.
        if (!visit.isDefault) addOnce(jobForm ? jobTypes : slipTypes, jobForm ? kJobSheet : kSeparatorSheet);
        const char *word = visit.code == 1 ? "Trailer" : visit.code == 2 ? "Header" : visit.code == 3 ? "SlipCopy" : nullptr;
        if (word != nullptr) {
            CapStringType &usage = visit.code == 3 ? slipUsage : jobUsage;
            if (visit.isDefault) usage.setDefault(word);
            else usage.addValue(word);
        }
        // "false" joins "true" only after an earlier sheet of the same form.
        if (visit.code == 4) {
            addOnce(jobNoOp, "true");
            if (headerOrTrailerMet) addOnce(jobNoOp, "false");
        } else if (visit.code == 5) {
            addOnce(slipNoOp, "true");
            if (slipMet) addOnce(slipNoOp, "false");
        }
        // Updated at the end of each pass, so the flags speak of the visits so far. The default
        // comes last; a default of 1 or 2 is therefore too late to add "false" for a code 4 among
        // the ranges.
        headerOrTrailerMet = headerOrTrailerMet || visit.code == 1 || visit.code == 2;
        slipMet = slipMet || visit.code == 3;
    }

    // Writes the separator amount from the map unless the target already has one. Both slip steps
    // below call it, and the second call then finds the state of the first. The map keeps
    // ownership of the amount, whose default is validated before it is written.
    auto amountAfter = [&]() {
        auto found = map.find(kAmount);
        auto *amount = found == map.end() ? nullptr : dynamic_cast<CapIntegerType *>(found->second);
        if (amount == nullptr) return;
        if (std::unique_ptr<CapAttribute>(
                StateReader::readStateElementByJDFPath(target, kAmount, "IntegerState", kAmountPath, relative))) {
            return;
        }
        validateCapIntegerDefault(amount);
        StateWriter::createStateElementByJDFPath(target, amount, "IntegerState", kAmountPath, relative);
    };
    if (!jobTypes.getValueList().empty() || !jobUsage.getValueList().empty()) {
        if (XMLUtil::DOMElement *sheet = description()) {
            writeTexts(*this, sheet, jobTypes, "@SheetType", "EnumerationState", false);
            writeTexts(*this, sheet, jobUsage, "@SheetUsage", "EnumerationState", false);
        }
    }
    if (!slipTypes.getValueList().empty()) {
        writeTexts(*this, target, slipTypes, kDisjointingType, "EnumerationState", false);
        amountAfter();
    }
    if (!slipUsage.getValueList().empty()) {
        writeTexts(*this, target, slipUsage, kDisjointingUsage, "EnumerationState", false);
        amountAfter();
    }
    if (!jobNoOp.getValueList().empty()) {
        if (XMLUtil::DOMElement *sheet = description()) {
            writeTexts(*this, sheet, jobNoOp, "@velacrest:NoOp", "BooleanState", false);
        }
    }
    // No test is needed here since writeTexts skips an empty list. The caller's relative flag is
    // passed on, as in the reader's lookup of this same state.
    writeTexts(*this, target, slipNoOp, kDisjointingNoOp, "BooleanState", relative);
}
