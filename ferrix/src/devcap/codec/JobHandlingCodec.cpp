// The job-handling family of the DevCap codec: job hold (the Activation
// EnumerationState) and retention (the Disposition DevCaps of the two
// RunLists and the Status states of two process resources).
#include "DevCapReader.h"
#include "DevCapWriter.h"

#include "CapJtNamedFeatureType.h"
#include "CapTimePeriodType.h"
#include "CodecStates.h"
#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "DomText.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The two RunLists a job is retained through; "0 1" is always tried first.
const std::string RUN_LIST = "RunList[@";
const std::string OCCURRENCE = "TypeOccurrenceNum";
// Builds RunList[@TypeOccurrenceNum='0 1']/Disposition. These constants are initialised in the
// order they are declared, so RUN_LIST and OCCURRENCE have to stay above the two paths.
const std::string DISPOSITION_0 = RUN_LIST + OCCURRENCE + "='0 1']/Disposition";
const std::string DISPOSITION_8 = RUN_LIST + OCCURRENCE + "='8']/Disposition";
const char RETAIN_FORMAT[] = "retain-format";
// Used both as the name of the BooleanState and, after "/@", as the attribute at the end of its
// path. The reader and the writer must share this one spelling to find each other's state.
const char DELETE_IMMEDIATELY[] = "velacrest:DeleteImmediately";

// A null capability allows nothing, so callers can pass an optional argument or the result of a
// failed cast without checking it first.
bool allows(const CapIntegerType *capability, long value) {
    return capability != nullptr && capability->isValid(value);
}

bool allowsText(const CapStringType *capability, const std::string &value) {
    return capability != nullptr && capability->isValid(value);
}

// False for a capability without a default, since hasDefault is asked before getDefault is
// compared.
bool defaultIs(const CapStringType *capability, const std::string &value) {
    return capability != nullptr && capability->hasDefault() && capability->getDefault() == value;
}

// A retain-format that allows neither RunList counts as absent.
CapIntegerType *usableFormat(CapIntegerType *format) {
    // Null gives null, because allows rejects it. A format holding only 3 gives null too, and the
    // writers then use their rule for a missing format instead of writing no RunList at all.
    return allows(format, 1) || allows(format, 2) ? format : nullptr;
}

} // namespace

// Looks up one EnumerationState at the caller's path and stores it under the caller's name. A
// missing state leaves the map untouched, so absence in the map means the device did not declare
// job hold.
void DevCapReader::readJobHold(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                               std::string jdfPath, bool relative) {
    if (root == nullptr || name.empty() || jdfPath.empty()) return;
    if (CapAttribute *hold = StateReader::readStateElementByJDFPath(root, name, "EnumerationState",
                                                                    jdfPath, relative)) {
        noDuplicationInsert(map, name, hold);
    }
}

// The mere presence of a Disposition DevCap decides the result; nothing inside it is read. If only
// the RunList with '8' is there, the map gets the object type under name and a retain-format that
// holds just 2. With both RunLists it holds 1 and 2. writeJobRetain turns the same numbers back
// into elements.
void DevCapReader::readJobRetain(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                 std::string, bool) {
    if (root == nullptr) return;
    // Always absolute, whatever the caller's flag.
    const bool first = XMLUtil::getElementByPathName(
                           root, JDFUtil::JDFPathToDevCapPath(DISPOSITION_0, false)) != nullptr;
    const bool eighth = XMLUtil::getElementByPathName(
                            root, JDFUtil::JDFPathToDevCapPath(DISPOSITION_8, false)) != nullptr;
    // Without either RunList neither entry is made, so no empty retain-format can reach the map.
    if (!first && !eighth) return;
    noDuplicationInsert(map, name, new CapJtObjType(name));
    auto *format = new CapIntegerType(RETAIN_FORMAT);
    if (first) format->addValue(1);
    if (eighth) format->addValue(2);
    noDuplicationInsert(map, RETAIN_FORMAT, format);
}

// Folds several states into one integer capability: 1 for Delete, 2 for Archive, 3 for a minimum
// duration and 4 for an end time. Values 3 and 4 also put their own state in the map. Each state
// is held by a unique_ptr until it is released into the map, so whatever is not used is freed on
// return.
void DevCapReader::readRetainActionElements(XMLUtil::DOMElement *root, std::string name,
                                            CapabilityMap &map, std::string, bool relative) {
    if (root == nullptr || name.empty()) return;
    auto actionAt = [&](const std::string &disposition) {
        return std::unique_ptr<CapStringType>(
            StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
                root, disposition + "/@DispositionAction", "EnumerationState", name));
    };
    // The state name becomes the name of the capability, while the attribute is only the last step
    // of the path. The two can differ, as with "retain-until" and "Until".
    auto stateAt = [&](const std::string &disposition, const char *stateName, const char *kind,
                       const std::string &attribute) {
        return std::unique_ptr<CapAttribute>(StateReader::readStateElementByJDFPath(
            root, stateName, kind, disposition + "/@" + attribute, relative));
    };
    // This lookup is separate from the one for the action below, so the flag may come from one
    // RunList and the action from the other.
    std::unique_ptr<CapAttribute> immediately =
        stateAt(DISPOSITION_0, DELETE_IMMEDIATELY, "BooleanState", DELETE_IMMEDIATELY);
    if (!immediately)
        immediately =
            stateAt(DISPOSITION_8, DELETE_IMMEDIATELY, "BooleanState", DELETE_IMMEDIATELY);
    // Borrowed from immediately, which keeps the object alive to the end of the method. It is null
    // both when the state is absent and when it was not read as an integer capability.
    auto *deletion = dynamic_cast<CapIntegerType *>(immediately.get());

    // Remembers which RunList supplied the action, so that the end time, the duration and the
    // priority are read from that same one and values of the two are not mixed.
    std::string disposition = DISPOSITION_0;
    std::unique_ptr<CapStringType> action = actionAt(disposition);
    if (!action) {
        disposition = DISPOSITION_8;
        action = actionAt(disposition);
    }
    std::unique_ptr<CapIntegerType> codes;
    // Without a DispositionAction the end time, duration and priority are not looked up at all.
    if (action) {
        std::unique_ptr<CapAttribute> until =
            stateAt(disposition, "retain-until", "DateTimeState", "Until");
        std::unique_ptr<CapAttribute> period =
            stateAt(disposition, "retain-time-period", "DurationState", "MinDuration");
        std::unique_ptr<CapAttribute> priority =
            stateAt(disposition, "retain-priority", "IntegerState", "Priority");
        codes.reset(new CapIntegerType(name));
        // The writer uses Delete for 1, 3 and 4 alike, so Delete alone proves 1 only when no
        // immediate-deletion state was read. Take an action of just 3: it is written as Delete, a
        // MinDuration and a state holding 0. Read back, deletion is not null, 1 is left out here
        // and the duration adds 3, which gives 3 again. A Delete default is dropped in that case
        // as well.
        if (allowsText(action.get(), "Delete") && deletion == nullptr) {
            codes->addValue(1);
            if (defaultIs(action.get(), "Delete")) codes->setDefault(1);
        }
        if (allowsText(action.get(), "Archive")) {
            codes->addValue(2);
            if (defaultIs(action.get(), "Archive")) codes->setDefault(2);
        }
        // An end time counts as a way to retain by its presence alone. The pointer is released
        // into the map only after the test, as until is null from then on.
        if (until) {
            codes->addValue(4);
            noDuplicationInsert(map, "retain-until", until.release());
        }
        if (period) {
            codes->addValue(3);
            noDuplicationInsert(map, "retain-time-period", period.release());
        }
        // Priority goes with any action and has no number of its own in codes.
        if (priority) noDuplicationInsert(map, "retain-priority", priority.release());
    }
    // A state that allows 1 states immediate deletion outright, and it counts even where no
    // DispositionAction was found. That is why codes may still have to be created here.
    if (allows(deletion, 1)) {
        if (!codes) codes.reset(new CapIntegerType(name));
        if (!codes->isValid(1)) codes->addValue(1);
    }
    if (codes) noDuplicationInsert(map, name, codes.release());
}

// Reduces a resource Status to a yes or no value: Available becomes 1 and Unavailable becomes 0.
// LayoutPreparationParams wins, and DigitalPrintingParams is read only when the first has no such
// state. The caller's name serves the lookup, while the map key is fixed.
void DevCapReader::readRetainPrintFirstElements(XMLUtil::DOMElement *root, std::string name,
                                                CapabilityMap &map, std::string, bool) {
    if (root == nullptr || name.empty()) return;
    std::unique_ptr<CapStringType> status(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
        root, "LayoutPreparationParams/@Status", "EnumerationState", name));
    if (!status) {
        status.reset(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
            root, "DigitalPrintingParams/@Status", "EnumerationState", name));
    }
    if (!status) return;
    auto *printFirst = new CapIntegerType("retain-print-first");
    if (status->isValid("Available")) printFirst->addValue(1);
    if (status->isValid("Unavailable")) printFirst->addValue(0);
    // At most one of these two applies, because the status has a single default. Any other default
    // text leaves printFirst without one.
    if (defaultIs(status.get(), "Available")) printFirst->setDefault(1);
    if (defaultIs(status.get(), "Unavailable")) printFirst->setDefault(0);
    noDuplicationInsert(map, "retain-print-first", printFirst);
}

// Writes the hold values as a required EnumerationState. It changes the capability passed in: the
// caller's object has 2 and 0 among its values and is marked required afterwards, so it should not
// be shared with code that relies on its earlier content.
void DevCapWriter::writeJobHold(XMLUtil::DOMElement *target, CapAttribute *capability,
                                std::string jdfPath, bool relative) {
    if (target == nullptr || capability == nullptr || jdfPath.empty()) return;
    // Both the type tag and the cast below must agree before the object is treated as an integer
    // capability. Anything else is skipped without writing.
    if (!codec_states::hasType(capability, EAttrType::INTEGER_TYPE)) return;
    auto *hold = dynamic_cast<CapIntegerType *>(capability);
    if (hold == nullptr) return;
    // The device always offers Informative and Active besides what it holds.
    if (!hold->isValid(2)) hold->addValue(2);
    if (!hold->isValid(0)) hold->addValue(0);
    hold->setRequired("true");
    DeviceCapFactory factory;
    // The state is built from a fresh capability owned here, not from the caller's. Each range is
    // carried over by its lower bound, which is the whole value for single values such as the 2
    // and 0 added above.
    std::unique_ptr<CapIntegerType> written(factory.newCapIntegerType(hold->getName()));
    if (!written) return;
    for (const RangeLong *range : hold->getRangeList())
        written->addValue(range->getLower());
    written->setRequired("true");
    StateWriter::createStateElementByJDFPath(target, written.get(), "EnumerationState", jdfPath,
                                             relative);
}

// Creates the bare Disposition DevCaps that readJobRetain looks for. A format of 2 creates only
// the '8' path, and 1 with 2 creates both. A missing or unusable format falls back to '0 1' alone,
// so the target gets at least one request for an element.
void DevCapWriter::writeJobRetain(XMLUtil::DOMElement *target, CapIntegerType *retainFormat,
                                  bool relative) {
    if (target == nullptr) return;
    CapIntegerType *format = usableFormat(retainFormat);
    if (format == nullptr || allows(format, 1)) {
        XMLUtil::createElementByPathName(target,
                                         JDFUtil::JDFPathToDevCapPath(DISPOSITION_0, relative));
    }
    // No null test is needed here: allows is false for a null format, so '8' is written only on an
    // explicit 2.
    if (allows(format, 2)) {
        XMLUtil::createElementByPathName(target,
                                         JDFUtil::JDFPathToDevCapPath(DISPOSITION_8, relative));
    }
}

// The reverse of readRetainActionElements: spreads the numbers of action over DispositionAction,
// MinDuration, Until and the immediate-deletion state, and repeats them for each RunList wanted.
// For an action of 2 and 3 with default 3 it writes Archive and Delete with Delete as default, a
// MinDuration and an immediate-deletion state holding 0.
void DevCapWriter::writeRetainActionElements(CapIntegerType *action, CapIntegerType *retainFormat,
                                             CapTimePeriodType *timePeriod,
                                             CapTimePeriodType *until, CapIntegerType *priority,
                                             XMLUtil::DOMElement *target, bool relative) {
    if (action == nullptr || target == nullptr) return;
    // These own the empty capabilities made when the caller gives none. They are declared at
    // method level because timePeriod and until point into them until the loop below has finished.
    std::unique_ptr<CapTimePeriodType> noPeriod, noUntil;
    // An action of 3 needs a MinDuration state even if no period was given, since the reader
    // recognises 3 by that state. The same holds for 4 and the end time.
    if (timePeriod == nullptr) {
        noPeriod.reset(new CapTimePeriodType("retain-time-period"));
        timePeriod = noPeriod.get();
    }
    if (until == nullptr) {
        noUntil.reset(new CapTimePeriodType("retain-until"));
        until = noUntil.get();
    }
    CapIntegerType *format = usableFormat(retainFormat);
    const bool hasDefault = action->hasDefault();
    // The 0 matches none of the four action numbers, and hasDefault is still tested beside it
    // wherever a default is set.
    const long fallback = hasDefault ? action->getDefault() : 0;
    std::unique_ptr<CapStringType> dispositionAction(new CapStringType("DispositionAction"));
    if (action->isValid(2)) {
        dispositionAction->addValue("Archive");
        if (hasDefault && fallback == 2) dispositionAction->setDefault("Archive");
    }
    // Retaining for a period or until a time ends in deletion, so 1, 3 and 4 share one text. What
    // tells them apart is which of the other states is written next to it.
    const bool deletes = action->isValid(1) || action->isValid(3) || action->isValid(4);
    if (deletes) {
        dispositionAction->addValue("Delete");
        if (hasDefault && (fallback == 1 || fallback == 3 || fallback == 4))
            dispositionAction->setDefault("Delete");
    }
    // Holds 0 and no other value, so wherever it is written it tells the reader that Delete does
    // not mean immediate deletion.
    std::unique_ptr<CapIntegerType> immediately(new CapIntegerType(DELETE_IMMEDIATELY));
    immediately->addValue(0);
    // Runs over pointers to the two constants, so the comparison below is one of identity, not of
    // text. The capabilities built above are reused for both rounds and stay owned by this method
    // or the caller.
    for (const std::string *disposition : {&DISPOSITION_0, &DISPOSITION_8}) {
        // With no usable format both RunLists receive the action states, whereas writeJobRetain
        // creates only '0 1' in that case.
        const bool wanted = disposition == &DISPOSITION_0 ? format == nullptr || allows(format, 1)
                                                          : format == nullptr || allows(format, 2);
        if (!wanted) continue;
        StateWriter::createEnumStateElementByJDFPath(target, *disposition + "/@DispositionAction",
                                                     dispositionAction.get(), "EnumerationState");
        if (action->isValid(3)) {
            StateWriter::createStateElementByJDFPath(target, timePeriod, "DurationState",
                                                     *disposition + "/@MinDuration", relative);
        }
        if (action->isValid(4)) {
            StateWriter::createStateElementByJDFPath(target, until, "DateTimeState",
                                                     *disposition + "/@Until", relative);
        }
        // Written whatever the action allows, matching the reader, which gives priority no action
        // number.
        if (priority != nullptr) {
            StateWriter::createStateElementByJDFPath(target, priority, "IntegerState",
                                                     *disposition + "/@Priority", relative);
        }
        // Needed only when Delete is present because of 3 or 4 and not because of 1. With 1 and 3
        // both allowed the state is left out, and the reader then takes 1 from Delete and 3 from
        // the duration.
        if (!action->isValid(1) && (action->isValid(3) || action->isValid(4))) {
            StateWriter::createStateElementByJDFPath(target, immediately.get(), "BooleanState",
                                                     *disposition + "/@" + DELETE_IMMEDIATELY,
                                                     relative);
        }
    }
}

// Writes the same Status to both resources, so readRetainPrintFirstElements gets its answer from
// whichever it finds first. An integer of 1 with default 1 becomes Available with default
// Available.
void DevCapWriter::writeRetainPrintFirstElements(CapIntegerType *printFirst,
                                                 XMLUtil::DOMElement *target, bool) {
    if (printFirst == nullptr || target == nullptr) return;
    for (const char *path : {"LayoutPreparationParams/@Status", "DigitalPrintingParams/@Status"}) {
        std::unique_ptr<CapStringType> status(new CapStringType("Status"));
        if (printFirst->isValid(1)) status->addValue("Available");
        if (printFirst->isValid(0)) status->addValue("Unavailable");
        if (printFirst->hasDefault() && printFirst->getDefault() == 1)
            status->setDefault("Available");
        if (printFirst->hasDefault() && printFirst->getDefault() == 0)
            status->setDefault("Unavailable");
        StateWriter::createEnumStateElementByJDFPath(target, path, status.get(),
                                                     "EnumerationState");
    }
}

namespace {

const char FEATURES[] = "job-named-features";
const char VALUES[] = "named-feature-values";
const char VALUE_DISPLAY[] = "named-feature-value-value-display";
const char NAME_DISPLAY[] = "named-feature-name-display";

// A fetched attribute, released when it goes.
struct Fetched {
    explicit Fetched(sheaf_int_attr_s *attribute) : attribute(attribute) {}
    ~Fetched() { destroyAttribute(attribute); }
    // Copying is ruled out because two holders of one pointer would both destroy it.
    Fetched(const Fetched &) = delete;
    Fetched &operator=(const Fetched &) = delete;
    // The first value, or null.
    void *first() const {
        // The count is tested before the iterator is touched, so a null or empty attribute gives
        // null. The reset makes the result independent of earlier calls to first or all.
        if (attribute == nullptr || getNumValues(attribute) == 0) return nullptr;
        resetIterator(attribute);
        return hasNextValue(attribute) ? nextValue(attribute) : nullptr;
    }
    // Collects pointers, not copies of the values, so callers keep the Fetched in scope while they
    // work with them.
    std::vector<void *> all() const {
        std::vector<void *> values;
        if (attribute == nullptr) return values;
        resetIterator(attribute);
        while (hasNextValue(attribute))
            values.push_back(nextValue(attribute));
        return values;
    }
    sheaf_int_attr_s *attribute;
};

// The text is copied into a string before fetched goes out of scope and releases the attribute. A
// missing attribute and an empty text both come back as an empty string.
std::string firstText(sheaf_int_object_s *object, const char *name) {
    Fetched fetched(get(object, name));
    const char *text = static_cast<const char *>(fetched.first());
    return text == nullptr ? std::string() : std::string(text);
}

std::string attributeOf(XMLUtil::DOMElement *element, const std::string &name) {
    return XMLUtil::getAttributeByPathName(element, "@" + name);
}

// One named feature from its EnumerationState; null (logged) when the
// job-ticket library refuses a step.
sheaf_int_object_s *readFeature(const std::string &name, const std::vector<std::string> &tokens,
                                const std::vector<std::pair<std::string, std::string>> &displays,
                                const std::string &displayName) {
    // The feature is created together with its first token, and the remaining tokens are added one
    // by one below. Callers must therefore pass at least one token, as front is undefined on an
    // empty vector. On success the new object is handed to the caller.
    sheaf_int_object_s *feature = nullptr;
    if (newNamedFeature(&feature, name.c_str(), tokens.front().c_str()) != 0 ||
        feature == nullptr) {
        DevCapUtil::OUT("readJobNamedFeatures newNamedFeature command fails for " + name +
                        " with value " + tokens.front());
        return nullptr;
    }
    // The exit for failures once the feature exists: it logs, destroys the partly built feature
    // and yields null, so a feature with only some of its tokens is not returned.
    auto fail = [&](const std::string &line) {
        DevCapUtil::OUT(line);
        destroy(feature);
        return nullptr;
    };
    auto setDisplay = [&](sheaf_int_object_s *value, const std::string &text) {
        return setStringAttribute(value, VALUE_DISPLAY, text.c_str()) == 0;
    };
    const std::string displayFailure =
        std::string("readJobNamedFeatures setStringAttribute command fails for ") + VALUE_DISPLAY +
        " with value ";
    {
        // Fetched in a block of its own, so this list is released before the loop below fetches it
        // again for the next token.
        Fetched values(get(feature, VALUES));
        if (values.attribute == nullptr)
            return fail("readJobNamedFeatures fails to get NAMED_FEATURE_VALUES !!! ");
        auto *first = static_cast<sheaf_int_object_s *>(values.first());
        // The first token takes the display of its first pair.
        for (const auto &pair : displays) {
            // When the list has no first value the display is skipped without failing the feature.
            if (pair.first != tokens.front() || first == nullptr) continue;
            if (!setDisplay(first, pair.second)) return fail(displayFailure + pair.second);
            break;
        }
    }
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        sheaf_int_object_s *value = nullptr;
        // A value belongs to this loop until it has been added to the list, so the failures before
        // that point destroy it as well as the feature.
        if (newNamedFeatureValue(&value, tokens[i].c_str()) != 0 || value == nullptr) {
            return fail("readJobNamedFeatures newNamedFeatureValue command fails for " + tokens[i]);
        }
        // Any other token takes the display of its last pair.
        for (const auto &pair : displays) {
            // There is no break after a match, so later pairs overwrite earlier ones. The pairs
            // B/"Two" and B/"Second" leave "Second", whereas the first token would have kept
            // "Two".
            if (pair.first == tokens[i] && !setDisplay(value, pair.second)) {
                destroy(value);
                return fail(displayFailure + pair.second);
            }
        }
        // Each round fetches the current list, appends the one new value and sets the list back on
        // the feature, so every round starts from the tokens already stored.
        Fetched values(get(feature, VALUES));
        if (values.attribute == nullptr) {
            destroy(value);
            return fail("readJobNamedFeatures fails to get NAMED_FEATURE_VALUES !!! ");
        }
        if (addValue(values.attribute, value) != 0) {
            destroy(value);
            return fail("readJobNamedFeatures fails to addValue !!! ");
        }
        if (set(feature, values.attribute) != 0) {
            destroy(value);
            return fail("readJobNamedFeatures fails to set namedFeature !!! ");
        }
    }
    if (!displayName.empty() &&
        setStringAttribute(feature, NAME_DISPLAY, displayName.c_str()) != 0) {
        return fail(std::string("readJobNamedFeatures setStringAttribute command fails for ") +
                    NAME_DISPLAY + " with value " + displayName);
    }
    return feature;
}

} // namespace

// Only the existence of the IntegerState matters. Its values are not passed on; the state is freed
// on return and a new job-proof-print object goes into the map under a fixed key, whatever name
// was used for the lookup.
void DevCapReader::readJobProofPrint(XMLUtil::DOMElement *root, std::string name,
                                     CapabilityMap &map, std::string jdfPath, bool relative) {
    if (root == nullptr || name.empty() || jdfPath.empty()) return;
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, name, "IntegerState", jdfPath, relative));
    if (!state) return;
    DeviceCapFactory factory;
    if (CapJtObjType *proof = factory.newCapJtObjType("job-proof-print")) {
        noDuplicationInsert(map, "job-proof-print", proof);
    }
}

// Stores the StringState under the name it carries itself. The default is validated before the map
// takes the object, and a state that is not a string capability is stored without that step.
void DevCapReader::readJobDestinationConnector(XMLUtil::DOMElement *root, std::string name,
                                               CapabilityMap &map, std::string jdfPath,
                                               bool relative) {
    CapAttribute *formats =
        StateReader::readStateElementByJDFPath(root, name, "StringState", jdfPath, relative);
    if (formats == nullptr) return;
    if (auto *texts = dynamic_cast<CapStringType *>(formats)) validateCapStringDefault(texts);
    noDuplicationInsert(map, formats->getName(), formats);
}

// Turns each EnumerationState of the FeaturePool into one named feature and gathers them under a
// single map entry. Names, tokens and display texts are collected first, because readFeature needs
// them together to build the job-ticket object.
void DevCapReader::readJobNamedFeatures(XMLUtil::DOMElement *root, CapabilityMap &map) {
    if (root == nullptr) return;
    XMLUtil::DOMElement *pool = XMLUtil::getElementByTagName(root, "FeaturePool");
    if (pool == nullptr) return;
    // Held here until it is known to have children. If no feature could be read it is freed and
    // the map stays without the entry.
    std::unique_ptr<CapJtObjType> features(new CapJtObjType(FEATURES));
    for (XMLUtil::DOMElement *state :
         XMLUtil::getElementsByTagName(pool, "EnumerationState", false)) {
        std::string displayName;
        // If several Loc elements are returned, the Value of the last one stays.
        for (XMLUtil::DOMElement *loc : XMLUtil::getElementsByTagName(state, "Loc", false)) {
            displayName = attributeOf(loc, "Value");
        }
        const std::string name = attributeOf(state, "Name");
        std::vector<std::string> tokens;
        // A space separates the values, so "None Staple" gives the two tokens None and Staple.
        Util::tokenize(attributeOf(state, "AllowedValueList"), tokens, " ");
        std::vector<std::pair<std::string, std::string>> displays;
        for (XMLUtil::DOMElement *valueLoc :
             XMLUtil::getElementsByTagName(state, "ValueLoc", false)) {
            const std::string value = attributeOf(valueLoc, "Value");
            XMLUtil::DOMElement *loc = XMLUtil::getElementByTagName(valueLoc, "Loc");
            // A ValueLoc needs its own Value, a Loc and a display text to count. Its token is kept
            // without a display otherwise.
            if (value.empty() || loc == nullptr) continue;
            const std::string display = attributeOf(loc, "Value");
            if (!display.empty()) displays.emplace_back(value, display);
        }
        // readFeature takes the first token without looking, so a state without values must be
        // dropped before the call.
        if (tokens.empty()) continue;
        // A feature the job-ticket library refuses is left out alone.
        sheaf_int_object_s *feature = readFeature(name, tokens, displays, displayName);
        if (feature == nullptr) continue;
        auto *capability = new CapJtNamedFeatureType(feature);
        const std::string fallback = attributeOf(state, "DefaultValue");
        // The default is taken over only if it is one of the tokens. With "A B" allowed and C as
        // DefaultValue the feature gets no default.
        for (const std::string &token : tokens) {
            if (!fallback.empty() && token == fallback) {
                capability->setDefault(fallback);
                break;
            }
        }
        features->addChildCapability(capability);
    }
    if (features->getChildCapabilitiesCount() > 0)
        noDuplicationInsert(map, FEATURES, features.release());
}

// The capability only says that proof print is offered; its content is not read. The state is
// written from a new integer capability, which is enough for readJobProofPrint, as that tests for
// existence alone.
void DevCapWriter::writeJobProofPrint(XMLUtil::DOMElement *target, CapAttribute *capability,
                                      std::string jdfPath, bool relative) {
    if (target == nullptr || capability == nullptr || jdfPath.empty()) return;
    DeviceCapFactory factory;
    std::unique_ptr<CapIntegerType> amount(factory.newCapIntegerType("job-proof-print"));
    if (amount)
        StateWriter::createStateElementByJDFPath(target, amount.get(), "IntegerState", jdfPath,
                                                 relative);
}

// Translates each format to its JDF value and writes the result as one StringState. The default is
// translated in the same way, so it is compared with the values in JDF form.
void DevCapWriter::writeJobDestinationFileFormat(CapStringType *capability,
                                                 XMLUtil::DOMElement *target, std::string jdfPath,
                                                 bool relative) {
    if (capability == nullptr) return;
    const std::string name = capability->getName();
    std::unique_ptr<CapStringType> formats(new CapStringType());
    const auto values = capability->getValueList();
    std::string fallback;
    bool defaultSet = false;
    if (capability->hasDefault() && !capability->getDefault().empty()) {
        fallback = DevCapJtObjectMap::getJDFValue(name, capability->getDefault());
        // With no values to match against, the default is set at once. Otherwise it waits for an
        // equal value in the loop, and a default that matches none of them is not written.
        if (values.empty()) defaultSet = formats->setDefault(fallback);
    }
    for (const LocalizedString *value : values) {
        if (value->getName().empty()) continue;
        const std::string jdf = DevCapJtObjectMap::getJDFValue(name, value->getName());
        // defaultSet keeps the answer of setDefault, so after a refusal a later equal value tries
        // again, and after success no further attempt is made.
        if (!defaultSet && !fallback.empty() && jdf == fallback)
            defaultSet = formats->setDefault(jdf);
        formats->addValue(jdf);
    }
    // Avoids writing a state with neither a value nor a default, for example when all the names
    // were empty.
    if (!formats->hasDefault() && formats->getValueList().empty()) return;
    StateWriter::createStateElementByJDFPath(target, formats.get(), "StringState", jdfPath,
                                             relative);
}

// Writes each child as an EnumerationState in a new FeaturePool, in the form readJobNamedFeatures
// takes apart. A child of the wrong type or without its name or values ends the whole method, and
// the states appended before it remain in the pool.
void DevCapWriter::writeJobNamedFeatures(XMLUtil::DOMElement *target, CapAttribute *capability,
                                         std::string, bool) {
    if (capability == nullptr || capability->getChildCapabilitiesCount() == 0) {
        DevCapUtil::OUT("writeJobNamedFeatures: We don't have capability or childs to write !!!");
        return;
    }
    if (target == nullptr) return;
    XMLUtil::DOMElement *pool = XMLUtil::createElementByPathName(target, "FeaturePool");
    if (pool == nullptr) return;
    XMLUtil::DOMDocument *document = target->getOwnerDocument();
    // Declared outside the loop, so a display found in one feature still counts for those after
    // it.
    bool anyDisplay = false;
    for (int i = 0; i < capability->getChildCapabilitiesCount(); ++i) {
        auto *child = dynamic_cast<CapJtNamedFeatureType *>(capability->getChildCapability(i));
        if (child == nullptr) {
            DevCapUtil::OUT("writeJobNamedFeatures: The current child is not a "
                            "CapJtNamedFeatureType object !!!");
            return;
        }
        sheaf_int_object_s *feature = child->getJtNamedFeature();
        if (feature == nullptr) {
            DevCapUtil::OUT(
                "writeJobNamedFeatures: Failed to get the job-named-features sheaf_object_t from "
                "CapJtNamedFeatureType object !!!");
            return;
        }
        std::string displayName;
        {
            Fetched display(get(feature, NAME_DISPLAY));
            if (display.attribute == nullptr) {
                DevCapUtil::OUT("writeJobNamedFeatures: Failed to get the "
                                "NAMED_FEATURE_NAME_DISPLAY sheaf_object_t !!!");
                return;
            }
            // The text is copied while display is still in scope, as the attribute is released at
            // the end of this block.
            if (const char *text = static_cast<const char *>(display.first())) displayName = text;
        }
        const std::string name = firstText(feature, "named-feature-name");
        if (name.empty()) return;
        Fetched values(get(feature, VALUES));
        if (values.first() == nullptr) return;
        std::vector<std::string> allowed;
        std::vector<std::pair<std::string, std::string>> displays;
        // The test above has already moved the iterator; all resets it, so the first value is not
        // lost. Values without text are skipped together with their displays.
        for (void *entry : values.all()) {
            auto *value = static_cast<sheaf_int_object_s *>(entry);
            const std::string text = firstText(value, "named-feature-value-value");
            if (text.empty()) continue;
            allowed.push_back(text);
            const std::string valueDisplay = firstText(value, VALUE_DISPLAY);
            if (!valueDisplay.empty()) displays.emplace_back(text, valueDisplay);
        }
        // The capability's own name is not the feature's name, which is passed separately when the
        // state element is created.
        std::unique_ptr<CapStringType> written(new CapStringType("Dummy"));
        for (const std::string &text : allowed)
            written->addValue(text);
        if (child->hasDefault()) {
            // The default is written only if it is among the values that were kept, the same rule
            // the reader applies.
            for (const std::string &text : allowed) {
                if (text == child->getDefault()) {
                    written->setDefault(text);
                    break;
                }
            }
        }
        // The name is data: the state goes straight into the pool, whatever
        // characters the name holds.
        XMLUtil::DOMElement *state =
            name.empty() ? nullptr
                         : StateWriter::createStateElement(written.get(), "EnumerationState", name,
                                                           document);
        if (state != nullptr) {
            pool->appendChild(state);
            if (!displayName.empty()) {
                // A Loc that came with the state is reused. The lookup comes before the ValueLoc
                // elements are appended below, so it cannot pick up one of their Loc children.
                XMLUtil::DOMElement *loc = XMLUtil::getElementByTagName(state, "Loc");
                if (loc == nullptr) {
                    loc = dom_text::createElement(document, "Loc");
                    state->appendChild(loc);
                }
                dom_text::setAttribute(loc, "Value", displayName);
            }
            // The pair A/"One" becomes a ValueLoc with Value A that holds a Loc with Value "One".
            // Values without a display get no ValueLoc.
            for (const auto &pair : displays) {
                XMLUtil::DOMElement *valueLoc = dom_text::createElement(document, "ValueLoc");
                dom_text::setAttribute(valueLoc, "Value", pair.first);
                XMLUtil::DOMElement *loc = dom_text::createElement(document, "Loc");
                dom_text::setAttribute(loc, "Value", pair.second);
                valueLoc->appendChild(loc);
                state->appendChild(valueLoc);
            }
        }
        // Only displays of values count here; a display name of the feature alone does not lead to
        // Lang being set. Later rounds set the same value again.
        anyDisplay = anyDisplay || !displays.empty();
        if (anyDisplay && XMLUtil::getNodeName(target) == "DeviceCap")
            dom_text::setAttribute(target, "Lang", "und");
    }
}
