// Machine text under the locales a desktop host sets at start: JMF and
// DevCaps numbers are written and read in the C form, names are compared
// in ASCII, each case giving byte for byte what it gives under "C".
#include "CapMatrixType.h"
#include "CapXYPairType.h"
#include "DevCapReader.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "Jmf.h"
#include "JmfFactory.h"
#include "RangeDouble.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"
#include "XMLFile.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <list>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The DevCaps text of a document read and written by a new set.
std::string rewritten(const std::string &text) {
    DeviceCapFactory factory;
    // A null result becomes a visible marker, so a refused document shows up as a text mismatch
    // instead of a crash.
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(text));
    return set ? set->toString(false) : "(refused)";
}

// The State element write makes in a new document, as text.
std::string stateText(const std::function<XMLUtil::DOMElement *(xercesc::DOMDocument *)> &write) {
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    // The element must be created in root's own document, because the DOM refuses to append a node
    // that belongs to another one.
    XMLUtil::DOMElement *state = write(root->getOwnerDocument());
    if (state) root->appendChild(state);
    // Serialise before the release below, which frees root and state along with the document.
    const std::string text = state ? XMLUtil::toString(root, false, false) : "(none)";
    root->getOwnerDocument()->release();
    return text;
}

// The text from start on: the part the test's documents hold.
std::string from(const std::string &text, const char *start) {
    const std::string::size_type at = text.find(start);
    // If start is missing, the whole text is returned, so the failure message shows what was
    // really written.
    return at == std::string::npos ? text : text.substr(at);
}

// Joins the ranges with commas, so an axis that wrongly holds two of them reads like "1.0 ~
// 2.0,3.0 ~ 4.0" and fails the comparison.
std::string boundsOf(const CapDoubleType &axis) {
    std::string text;
    for (const RangeDouble *range : axis.getRangeList())
        text += (text.empty() ? "" : ",") + range->toString();
    return text;
}

// The global C++ locale set to the user's one for the object's lifetime.
class GlobalStreamLocale {
  public:
    GlobalStreamLocale() {
        try {
            // std::locale("") throws runtime_error when the environment names a locale the C++
            // library lacks; ok_ then stays false and the global locale is untouched. On success,
            // global returns the locale it replaced, which the destructor puts back.
            previous_ = std::locale::global(std::locale(""));
            ok_ = true;
        } catch (const std::runtime_error &) {
        }
    }
    ~GlobalStreamLocale() {
        if (ok_) std::locale::global(previous_);
    }
    // A copy would restore the old locale a second time, and possibly too early.
    GlobalStreamLocale(const GlobalStreamLocale &) = delete;
    GlobalStreamLocale &operator=(const GlobalStreamLocale &) = delete;
    bool ok() const { return ok_; }

  private:
    std::locale previous_;
    bool ok_ = false;
};

struct Case {
    const char *what;
    // Called once for the reference and again under each locale, so it has to build all its
    // objects afresh.
    std::function<std::string()> run;
    std::string expected; // under "C"
};

// Only constructs the cases; parsing and formatting happen when run is called, under the locale
// then in force.
std::vector<Case> machineTexts() {
    // The lambda below captures this by value because it outlives the function. The fractions
    // matter: with a decimal comma, locale-dependent parsing would stop at the point and read 60.5
    // as 60.
    const std::string weight = "<DeviceCap><DevCaps Name='Media'><DevCap><NumberState "
                               "Name='Weight' AllowedValueList='60.5 ~ 300.25' "
                               "DefaultValue='80.5'/></DevCap></DevCaps></DeviceCap>";
    return {
        {"Status response written back",
         [] {
             JmfFactory factory("host");
             std::unique_ptr<Jmf> root(
                 factory.newJmf("<JMF SenderID='dev'><Response Type='Status' ID='r'><DeviceInfo>"
                                "<JobPhase Amount='12.5' "
                                "PercentCompleted='42.25'/></DeviceInfo></Response></JMF>"));
             // Drops what precedes the root element. The expected text has the attributes in name
             // order, ID before Type, although the input gives Type first.
             return root ? from(root->toStr(), "<JMF") : "(refused)";
         },
         "<JMF SenderID=\"dev\" xmlns=\"http://www.CIP4.org/JDFSchema_1_1\" "
         "xmlns:velacrest=\"VelaCrest\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<Response ID=\"r\" Type=\"Status\"><DeviceInfo><JobPhase Amount=\"12.5\" "
         "PercentCompleted=\"42.25\"/></DeviceInfo></Response><Comment "
         "Name=\"velacrest:ApiVersion\">1.4.10 Drop 302</Comment></JMF>"},
        {"NumberState written, read back and written again",
         [weight] {
             // The second pass reads the writer's own output, so a number written in a form the
             // reader cannot take back shows up in the second line.
             const std::string once = rewritten(weight);
             const char *media = "<DevCaps Name=\"Media\"";
             return from(once, media) + "\n" + from(rewritten(once), media);
         },
         "<DevCaps Name=\"Media\"><DevCap><NumberState AllowedValueList=\"60.5 ~ 300.25\" "
         "DefaultValue=\"80.5\" Name=\"Weight\"/></DevCap></DevCaps></DeviceCap>\n"
         "<DevCaps Name=\"Media\"><DevCap><NumberState AllowedValueList=\"60.5 ~ 300.25\" "
         "DefaultValue=\"80.5\" Name=\"Weight\"/></DevCap></DevCaps></DeviceCap>"},
        {"XYPairState read and written",
         [] {
             // Each side of the tilde is an X Y pair, so the list splits into X from 283.5 to
             // 907.25 and Y from 419.5 to 1289.75.
             XMLFile doc("<XYPairState Name='Dimension' AllowedValueList='283.5 419.5 ~ 907.25 "
                         "1289.75' DefaultValue='595.5 841.75'/>");
             std::unique_ptr<CapXYPairType> pair(
                 StateReader::readCapXYPairStateElement(doc.getRoot(), "Dimension"));
             // The explicit std::string keeps the lambda's return type the same on both paths; a
             // bare literal would clash with the text returned below.
             if (pair == nullptr) return std::string("(refused)");
             const CapDoubleType &x = *pair->getXCapability();
             const CapDoubleType &y = *pair->getYCapability();
             // EXPECT and not ASSERT, since a fatal assertion returns void and cannot be used in a
             // lambda that returns a string. The emptiness check below therefore guards the
             // indexing.
             EXPECT_EQ(x.getRangeList().size(), 1u);
             EXPECT_EQ(y.getRangeList().size(), 1u);
             if (!x.getRangeList().empty() && !y.getRangeList().empty()) {
                 // Exact comparison works because halves and quarters have exact binary forms.
                 EXPECT_EQ(x.getRangeList()[0]->getLower(), 283.5);
                 EXPECT_EQ(x.getRangeList()[0]->getUpper(), 907.25);
                 EXPECT_EQ(y.getRangeList()[0]->getLower(), 419.5);
                 EXPECT_EQ(y.getRangeList()[0]->getUpper(), 1289.75);
             }
             EXPECT_EQ(x.getDefault(), 595.5);
             EXPECT_EQ(y.getDefault(), 841.75);
             return boundsOf(x) + " | " + boundsOf(y) + " | " + pair->getDefaultXY() + "\n" +
                    stateText([&](xercesc::DOMDocument *document) {
                        return StateWriter::createXYPairStateElement(pair.get(), document,
                                                                     "XYPairState", "Dimension");
                    });
         },
         "283.5 ~ 907.25 | 419.5 ~ 1289.75 | 595.5 841.75\n"
         "<DeviceCap><XYPairState AllowedValueList=\"283.5 419.5 ~ 907.25 1289.75 \" "
         "DefaultValue=\"595.5 841.75\" Name=\"Dimension\"/></DeviceCap>"},
        {"binding matrix: transformations, default and shift",
         [] {
             // The rotate list is read in groups of four. The first, 1.5 0 0 1, matches no
             // rotation and yields no code; the others yield 1 and 3. Were 1.5 cut to 1 at the
             // decimal point, the first group would become the matrix of code 2 and the result
             // would change.
             XMLFile doc("<MatrixState Name='Transformation' velacrest:AllowedRotateList='1.5 0 "
                         "0 1 0 -1 1 0 -1.0 0.0 0.0 -1.0' DefaultValue='0.70710678 0.70710678 "
                         "-0.70710678 0.70710678 2.5 -1.25' AllowedShift='-10.5 0 10.25 20.125'/>");
             std::unique_ptr<CapAttribute> read(
                 StateReader::readStateElement(doc.getRoot(), "Transformation"));
             // Null both when nothing was read and when the state has another type. The pointer is
             // borrowed; read still owns the object.
             auto *matrix = dynamic_cast<CapMatrixType *>(read.get());
             if (matrix == nullptr) return std::string("(not a matrix)");
             std::string codes;
             for (int code : DevCapReader().getRotationsFromCapMatrix(matrix))
                 codes += std::to_string(code) + " ";
             // The default comes back with four decimals, 0.70710678 as 0.7071, while the shift
             // keeps all three of 20.125.
             return codes + "| " + matrix->getDefaultValueAsString() + " | " +
                    matrix->getAllowedShiftAsString() + "\n" +
                    stateText([&](xercesc::DOMDocument *document) {
                        return StateWriter::createStateElement(matrix, "MatrixState",
                                                               "Transformation", document);
                    });
         },
         "1 3 | 0.7071 0.7071 -0.7071 0.7071 2.5 -1.25 | -10.5 0.0 10.25 20.125\n"
         "<DeviceCap><MatrixState AllowedShift=\"-10.5 0.0 10.25 20.125\" "
         "DefaultValue=\"0.7071 0.7071 -0.7071 0.7071 2.5 -1.25\" Name=\"Transformation\" "
         "velacrest:AllowedRotateList=\"1.5 0.0 0.0 1.0 0.0 -1.0 1.0 0.0 -1.0 0.0 0.0 -1.0\"/>"
         "</DeviceCap>"},
        {"checked number reading and decimal form",
         [] {
             double value = 0;
             // The leading blank is skipped and parsing stops at the k, so the call succeeds with
             // 12.5.
             const bool read = Util::string2double(" 12.5kg", value);
             double hex = 0;
             // Hexadecimal 1.8 is 1.5, and p1 doubles it to 3. The return value is not needed,
             // because a failed read would leave 0.0 in the text.
             Util::string2double("0x1.8p1", hex);
             // 1e20 is long enough to expose digit grouping if a locale's thousands separator
             // crept in.
             return std::string(read ? "true " : "false ") + Util::convertDoubleToString(value) +
                    " " + Util::convertDoubleToString(hex) + " " +
                    Util::convertDoubleToString(-0.25) + " " + Util::convertDoubleToString(1e20);
         },
         "true 12.5 3.0 -0.25 100000000000000000000.0"},
        {"names compared in ASCII",
         [] {
             // The byte pairs are the dotted capital I (U+0130) and the dotless small i (U+0131).
             // Turkish case rules pair them with i and I, which would make the first two
             // comparisons differ and the last two agree; ASCII folding does the reverse.
             const std::pair<const char *, const char *> names[] = {
                 {"PrintIt", "PRINTIT"}, {"id", "ID"}, {"i", "\xC4\xB0"}, {"\xC4\xB1", "I"}};
             std::string text;
             for (const auto &n : names)
                 text += Util::equalsIgnoreCase(n.first, n.second) ? "same " : "different ";
             return text;
         },
         "same same different different "},
    };
}

} // namespace

TEST(DesktopLocales, MachineTextAsUnderTheCLocale) {
    const std::vector<Case> cases = machineTexts();
    // Programs start in the "C" locale, so this pass has to come before any user locale is set.
    // Later runs are compared with these results, so an error already present here is not reported
    // as a locale difference.
    std::vector<std::string> inC;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        inC.push_back(c.run());
        EXPECT_EQ(inC.back(), c.expected);
    }
    std::string skipped;
    for (const std::string &name : testsupport::userLocales()) {
        testsupport::ScopedUserLocale locale(name);
        // A locale the host cannot provide is noted and passed over, so the remaining ones still
        // run.
        if (!locale.ok()) {
            skipped += name + ": " + locale.why() + "; ";
            continue;
        }
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(name + ": " + cases[i].what);
            EXPECT_EQ(cases[i].run(), inC[i]);
        }
        // Some hosts hand the user's locale to C++ streams as well.
        GlobalStreamLocale streams;
        if (!streams.ok()) continue;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(name + " in C++ streams too: " + cases[i].what);
            EXPECT_EQ(cases[i].run(), inC[i]);
        }
    }
    // Skipping comes last, once every available locale has been checked. GoogleTest still reports
    // the test as failed if an expectation failed earlier.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}
