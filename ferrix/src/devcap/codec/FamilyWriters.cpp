// The joining point between DevCaps writing and the codec families: every
// DevCapWriter routine the write dispatch names, called through its own
// parameter list, so a family changes nothing here when it builds one.
#include "DevCapWriteDispatch.h"
#include "DevCapWriter.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace {

using CapabilityMap = std::map<std::string, CapAttribute *>;

// Describes one parameter type of a writer: kind is its letter in the routine's signature text,
// and get takes the value from a WriteArgument. The general form has no body on purpose, so
// listing a writer with an unsupported parameter type, such as a const string reference, fails to
// compile.
template <typename T> struct Param;

// This full specialisation is preferred over the pointer form below, so a DOM element is never put
// through the capability cast.
template <> struct Param<XMLUtil::DOMElement *> {
    static constexpr char kind = 'E';
    static XMLUtil::DOMElement *get(WriteArgument &argument) { return argument.element; }
};

// Returns a copy, so a writer may change its string without touching the argument.
template <> struct Param<std::string> {
    static constexpr char kind = 'T';
    static std::string get(WriteArgument &argument) { return argument.text; }
};

template <> struct Param<bool> {
    static constexpr char kind = 'B';
    static bool get(WriteArgument &argument) { return argument.flag; }
};

// The pointer is dereferenced unchecked, so an argument of kind M must carry a map. The writer
// works on the caller's own map, and entries it changes there stay changed.
template <> struct Param<CapabilityMap &> {
    static constexpr char kind = 'M';
    static CapabilityMap &get(WriteArgument &argument) { return *argument.map; }
};

// A writer that takes the map by value has the same letter and source; the copy is made when the
// parameter is filled, and it shares the capability pointers.
template <> struct Param<CapabilityMap> : Param<CapabilityMap &> {};

// Serves the remaining pointer parameters, that is, the base class CapAttribute and the classes
// derived from it, all under the letter P.
template <typename Capability> struct Param<Capability *> {
    static constexpr char kind = 'P';
    static Capability *get(WriteArgument &argument) {
        // A capability of another class than the writer expects becomes null here and is still
        // passed on, so a class mismatch is met by the writer, not by callWriterRoutine.
        if (argument.kind != 'D') return dynamic_cast<Capability *>(argument.capability);
        // Only a double parameter takes a made double over.
        auto *given = dynamic_cast<Capability *>(argument.made.get());
        // The test looks at the declared parameter type, not at the object's class. A writer
        // taking CapDoubleType becomes the owner of the object; one taking CapAttribute only
        // borrows it, and it stays with the argument. After the release the argument is empty, so
        // the same argument list cannot serve a second call.
        if (given != nullptr && std::is_same<Capability, CapDoubleType>::value)
            argument.made.release();
        return given;
    }
};

// A writer made callable without its type. Both fields come from the same parameter list, so
// letter i of kinds describes element i of the argument vector.
struct Routine {
    std::string kinds;
    // The vector is not const because reading an argument can release the object it holds.
    std::function<void(DevCapWriter &, std::vector<WriteArgument> &)> call;
};

// Expands the parameter types and the indexes side by side, so parameter i is filled from
// arguments[i]. C++ leaves the order of these reads open, which is harmless as each touches its
// own element. The writer's return value is dropped.
template <typename Result, typename... Params, std::size_t... Index>
void invoke(Result (DevCapWriter::*member)(Params...), DevCapWriter &writer,
            std::vector<WriteArgument> &arguments, std::index_sequence<Index...>) {
    (writer.*member)(Param<Params>::get(arguments[Index])...);
}

// Deduces the parameter list from the member pointer, so a changed writer signature updates the
// table by itself. For writeJobBindingElements, which takes a capability, an element and a bool,
// kinds becomes "PEB". An overloaded member could not be listed this way, as the deduction would
// be ambiguous.
template <typename Result, typename... Params>
Routine routine(Result (DevCapWriter::*member)(Params...)) {
    return Routine{std::string{Param<Params>::kind...},
                   [member](DevCapWriter &writer, std::vector<WriteArgument> &arguments) {
                       // The indexes run from 0 to one less than the number of parameters; the
                       // vector's length must already have been checked.
                       invoke(member, writer, arguments, std::index_sequence_for<Params...>{});
                   }};
}

const std::map<std::string, Routine> &routines() {
    // Built on the first call and then shared, so it does not depend on the order in which other
    // static objects are initialised. If a name were listed twice, one of the rows would be
    // dropped without a message.
    static const std::map<std::string, Routine> table = {
        // Media, job handling and the generic state forms.
        {"writeMaxEntries", routine(&DevCapWriter::writeMaxEntries)},
        {"writeMediaOperatorInterventionFCD",
         routine(&DevCapWriter::writeMediaOperatorInterventionFCD)},
        {"writeMediaDimensionElements", routine(&DevCapWriter::writeMediaDimensionElements)},
        {"writeMediaDimensionUnitsElements",
         routine(&DevCapWriter::writeMediaDimensionUnitsElements)},
        {"writeMediaPrintRegistrationXYPairElements",
         routine(&DevCapWriter::writeMediaPrintRegistrationXYPairElements)},
        {"writeMediaIDElements", routine(&DevCapWriter::writeMediaIDElements)},
        {"writeMediaTypeDetailsElements", routine(&DevCapWriter::writeMediaTypeDetailsElements)},
        {"writeMediaCommentElements", routine(&DevCapWriter::writeMediaCommentElements)},
        {"writeConvertIntegerToDouble", routine(&DevCapWriter::writeConvertIntegerToDouble)},
        {"writeJobHold", routine(&DevCapWriter::writeJobHold)},
        {"writeDoubleXYPairElements", routine(&DevCapWriter::writeDoubleXYPairElements)},
        {"writeDoubleRectangleElements", routine(&DevCapWriter::writeDoubleRectangleElements)},
        {"writeIntegerXYPairElements", routine(&DevCapWriter::writeIntegerXYPairElements)},
        {"writeCommentAttributeUnits", routine(&DevCapWriter::writeCommentAttributeUnits)},
        {"writeJobProofPrint", routine(&DevCapWriter::writeJobProofPrint)},
        {"writeEnumState", routine(&DevCapWriter::writeEnumState)},
        {"writeJobRetain", routine(&DevCapWriter::writeJobRetain)},
        {"writeRetainActionElements", routine(&DevCapWriter::writeRetainActionElements)},
        {"writeRetainPrintFirstElements", routine(&DevCapWriter::writeRetainPrintFirstElements)},
        {"writeJobNamedFeatures", routine(&DevCapWriter::writeJobNamedFeatures)},
        {"writeJobDestinationFileFormat", routine(&DevCapWriter::writeJobDestinationFileFormat)},
        {"insertOrUpdateState", routine(&DevCapWriter::insertOrUpdateState)},
        // Colour conversion.
        {"writeJobAndMediaColorProfileOutputElements",
         routine(&DevCapWriter::writeJobAndMediaColorProfileOutputElements)},
        {"writeJobAndMediaColorProfileInputElements",
         routine(&DevCapWriter::writeJobAndMediaColorProfileInputElements)},
        {"writeJobRenderingIntent", routine(&DevCapWriter::writeJobRenderingIntent)},
        {"writeJobColorProfileReferenceOutput",
         routine(&DevCapWriter::writeJobColorProfileReferenceOutput)},
        {"writeJobUseSubstituteColorTable",
         routine(&DevCapWriter::writeJobUseSubstituteColorTable)},
        {"writeJobMaximumDensity", routine(&DevCapWriter::writeJobMaximumDensity)},
        // Black and toner control.
        {"writeTrappingTypeElements", routine(&DevCapWriter::writeTrappingTypeElements)},
        {"writeBlackPointCompensation", routine(&DevCapWriter::writeBlackPointCompensation)},
        {"writeJobBlackSubstitutionElements",
         routine(&DevCapWriter::writeJobBlackSubstitutionElements)},
        {"writeJobScreeningElements", routine(&DevCapWriter::writeJobScreeningElements)},
        {"writeJobPreserveCMY", routine(&DevCapWriter::writeJobPreserveCMY)},
        {"writeJobBlackPreserve", routine(&DevCapWriter::writeJobBlackPreserve)},
        {"writeJobConvertRgbToCmykBlack", routine(&DevCapWriter::writeJobConvertRgbToCmykBlack)},
        {"writeJobConverCmyGrayToBlack", routine(&DevCapWriter::writeJobConverCmyGrayToBlack)},
        {"writeJobTonerLimit", routine(&DevCapWriter::writeJobTonerLimit)},
        {"writeColorPlanes", routine(&DevCapWriter::writeColorPlanes)},
        // Marks, finishing, special sheets and layout.
        {"writeMediaHoleCount", routine(&DevCapWriter::writeMediaHoleCount)},
        {"writeHoleListElements", routine(&DevCapWriter::writeHoleListElements)},
        {"writeHoleMakingHoleLines", routine(&DevCapWriter::writeHoleMakingHoleLines)},
        {"writeBindingRanges", routine(&DevCapWriter::writeBindingRanges)},
        {"writeStitchingSaddleRanges", routine(&DevCapWriter::writeStitchingSaddleRanges)},
        {"writeFoldingRanges", routine(&DevCapWriter::writeFoldingRanges)},
        {"writeStitchingRanges", routine(&DevCapWriter::writeStitchingRanges)},
        {"writeJobBindingElements", routine(&DevCapWriter::writeJobBindingElements)},
        {"writeBindingTypeElements", routine(&DevCapWriter::writeBindingTypeElements)},
        {"writeBindingOutputBinElements", routine(&DevCapWriter::writeBindingOutputBinElements)},
        {"writeBindingReferenceEdgeElements",
         routine(&DevCapWriter::writeBindingReferenceEdgeElements)},
        {"writeFoldingTypeElements", routine(&DevCapWriter::writeFoldingTypeElements)},
        {"writeJobTrimming", routine(&DevCapWriter::writeJobTrimming)},
        {"writeJobMarks", routine(&DevCapWriter::writeJobMarks)},
        {"writeInsertSheetMarksElements", routine(&DevCapWriter::writeInsertSheetMarksElements)},
        {"writeStitchingTypeElements", routine(&DevCapWriter::writeStitchingTypeElements)},
        {"writeUnusedTabs", routine(&DevCapWriter::writeUnusedTabs)},
        {"writeInsertSheetInsertSheetTextElements",
         routine(&DevCapWriter::writeInsertSheetInsertSheetTextElements)},
        {"writeNumberUpElements", routine(&DevCapWriter::writeNumberUpElements)},
        {"writeNumberUpPresentationOrder", routine(&DevCapWriter::writeNumberUpPresentationOrder)},
        {"writeNumberUpImposition", routine(&DevCapWriter::writeNumberUpImposition)},
        {"writeRegisterElements", routine(&DevCapWriter::writeRegisterElements)},
        {"writeBleedElements", routine(&DevCapWriter::writeBleedElements)},
        {"writeInsertAndOrInterleaveSheets",
         routine(&DevCapWriter::writeInsertAndOrInterleaveSheets)},
        {"writeJogOffset", routine(&DevCapWriter::writeJogOffset)},
        {"writeSeparatorSheetType", routine(&DevCapWriter::writeSeparatorSheetType)},
        {"writeBannerSheetType", routine(&DevCapWriter::writeBannerSheetType)},
        {"writeJobColorControlBarType", routine(&DevCapWriter::writeJobColorControlBarType)},
    };
    return table;
}

// Letters must be equal, except that a P parameter also takes a C or D argument. So an E argument
// for a P parameter is refused, as is a C argument for an E parameter.
bool fits(char parameter, char argument) {
    return parameter == argument || (parameter == 'P' && (argument == 'C' || argument == 'D'));
}

} // namespace

// Gives the letters in parameter order, for building a matching argument list; a name that is not
// in the table gives an empty string.
std::string writerRoutineKinds(const std::string &routine) {
    auto found = routines().find(routine);
    return found == routines().end() ? std::string() : found->second.kinds;
}

// Returns false when the name is unknown or the arguments do not match; in those cases no writer
// has run and no argument has been changed.
bool callWriterRoutine(DevCapWriter &writer, const std::string &routine,
                       std::vector<WriteArgument> &arguments) {
    auto found = routines().find(routine);
    if (found == routines().end()) return false;
    const std::string &kinds = found->second.kinds;
    // Must come before the call, because invoke indexes the vector without checking its length.
    if (kinds.size() != arguments.size()) return false;
    // All letters are compared before the call, so a mismatch in the last argument cannot leave an
    // earlier one already released.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!fits(kinds[i], arguments[i].kind)) return false;
    }
    found->second.call(writer, arguments);
    // Says that the writer was called, not that it succeeded, since invoke drops the writer's own
    // result.
    return true;
}
