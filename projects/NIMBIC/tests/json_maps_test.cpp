#include "PeripheralInfo.h"
#include "SimpleJsonMap.h"

#include "desktop_locales.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <string>

using namespace nimbic_engine;

namespace {

const wchar_t kMixed[] = L"{\"name\": \"on\", \"count\": 12, \"ratio\": 2.5, \"flag\": true,"
                         L" \"quoted\": \"7\"}";

TEST(SimpleJsonMapTest, KindsDivideTheValuesOfOneText) {
    typedef std::map<std::wstring, std::wstring> Strings;
    typedef std::map<std::wstring, int> Ints;
    typedef std::map<std::wstring, double> Doubles;
    const Strings strings = SimpleJsonMap<std::wstring>(std::wstring(kMixed));
    const Ints ints = SimpleJsonMap<int>(std::wstring(kMixed));
    const Doubles doubles = SimpleJsonMap<double>(std::wstring(kMixed));
    EXPECT_EQ(strings, (Strings{{L"name", L"on"}, {L"quoted", L"7"}}));
    EXPECT_EQ(ints, (Ints{{L"count", 12}}));
    EXPECT_EQ(doubles, (Doubles{{L"ratio", 2.5}}));
}

TEST(SimpleJsonMapTest, ObjectForm) {
    const wchar_t *const empty[] = {L"{}", L" {\"a\":\"1\"}", L"{\"a\":\"1\"} ", L"", L"{",
                                    L"}",  L"[\"a\"]"};
    for (const wchar_t *text : empty) {
        SimpleJsonMap<std::wstring> map;
        EXPECT_EQ(map.parseJsonMapStr(text), 0u) << text;
    }
    SimpleJsonMap<std::wstring> map;
    map[L"kept"] = L"x";
    EXPECT_EQ(map.parseJsonMapStr(L"{ a :\t\"1\" , \"a\": \"2\"}"), 2u)
        << "entries stay, later wins";
    EXPECT_EQ(map[L"a"], L"2");
}

TEST(SimpleJsonMapTest, InvalidMarkersPerKind) {
    EXPECT_EQ(JsonValType_traits<std::wstring>::invalidValue(L""), L"");
    EXPECT_EQ(JsonValType_traits<int>::invalidValue(0), INT_MIN);
    EXPECT_EQ(JsonValType_traits<double>::invalidValue(0), -DBL_MAX);

    struct IntCase {
        const wchar_t *text;
        int value;
    } const ints[] = {
        {L"12", 12},
        {L" +7 ", 7},
        {L"-3", -3},
        {L"2.5", INT_MIN},
        {L"1e3", INT_MIN},
        {L"\"5\"", INT_MIN},
        {L"", INT_MIN},
        {L"5\n", INT_MIN},
        {L"2147483648", INT_MIN},
        {L"-2147483648", INT_MIN},
        {L"2147483647", INT_MAX},
    };
    for (const IntCase &c : ints)
        EXPECT_EQ(JsonValType_traits<int>::convert2JsonVal(c.text), c.value) << c.text;

    struct DoubleCase {
        const wchar_t *text;
        double value;
    } const doubles[] = {
        {L"2.5", 2.5},    {L"5.0", 5.0},          {L"1e3", 1000},      {L"5", -DBL_MAX},
        {L"-", -DBL_MAX}, {L"\"2.5\"", -DBL_MAX}, {L"true", -DBL_MAX}, {L"", -DBL_MAX},
    };
    for (const DoubleCase &c : doubles)
        EXPECT_EQ(JsonValType_traits<double>::convert2JsonVal(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isnan(JsonValType_traits<double>::convert2JsonVal(L"nan")));

    EXPECT_EQ(JsonValType_traits<std::wstring>::convert2JsonVal(L" \"\" "), L"");
    EXPECT_EQ(SimpleJsonMap<std::wstring>(std::wstring(L"{\"a\":\"\"}")).size(), 0u);
    EXPECT_EQ(SimpleJsonMap<int>(std::wstring(L"{\"a\":-2147483648}")).size(), 0u);
}

// JSON numbers have a decimal point whatever locale the host has set, the
// C++ global one included.
TEST(SimpleJsonMapTest, NumbersInTheCFormUnderEveryUserLocale) {
    typedef std::map<std::wstring, double> Doubles;
    nimbic_test::underEveryUserLocale(nimbic_test::CxxLocale::kUsers, [] {
        const Doubles read = SimpleJsonMap<double>(std::wstring(L"{\"ratio\":2.5,\"big\":1e3}"));
        EXPECT_EQ(read, (Doubles{{L"big", 1000}, {L"ratio", 2.5}}));
        EXPECT_EQ(JsonValType_traits<double>::convert2JsonVal(L"2,5"), -DBL_MAX);
        SimpleJsonMap<double> written;
        written[L"x"] = 0.1;
        EXPECT_EQ(written.getJsonStr(), L"{ \"x\" : 0.10000000000000001 }");
    });
}

TEST(SimpleJsonMapTest, QuotesAndSeparators) {
    // An apostrophe toggles the quoted state too, so the rest of the object
    // reads as part of the value.
    SimpleJsonMap<std::wstring> apostrophe(std::wstring(L"{\"a\":\"it's\",\"b\":\"x\"}"));
    EXPECT_EQ(apostrophe.size(), 1u);
    EXPECT_EQ(apostrophe[L"a"], L"it's\",\"b\":\"x");

    SimpleJsonMap<std::wstring> nested(std::wstring(L"{\"a\":{\"b\":\"1\",\"c\":\"2\"}}"));
    EXPECT_EQ(nested[L"a"], L"b\":\"1");

    bool quoted = true;
    EXPECT_EQ(trim_wstr(L" \t x y \t", quoted), L"x y");
    EXPECT_FALSE(quoted);
    EXPECT_EQ(trim_wstr(L" \"only", quoted), L"");
    EXPECT_TRUE(quoted);
    EXPECT_EQ(trim_wstr(L"\n1\n", quoted), L"\n1\n");

    const std::wstring text = L"'a:b':c";
    EXPECT_EQ(nextUnquotedMarker(text.begin(), text.end(), L':') - text.begin(), 5);
}

TEST(SimpleJsonMapTest, Writing) {
    EXPECT_EQ(SimpleJsonMap<std::wstring>().getJsonStr(), L"{ }");
    SimpleJsonMap<std::wstring> strings;
    strings[L"k"] = L"v";
    EXPECT_EQ(strings.getJsonStr(), L"{ \"k\" : \"v\" }");
    strings[L"q"] = L"say \"hi\"";
    EXPECT_EQ(strings.getJsonStr(), L"{ \"k\" : \"v\",\"q\" : \"say \\\"hi\\\"\" }");

    SimpleJsonMap<int> ints;
    ints[L"n"] = -5;
    EXPECT_EQ(ints.getJsonStr(), L"{ \"n\" : -5 }");
    SimpleJsonMap<double> doubles;
    doubles[L"x"] = 0.1;
    EXPECT_EQ(doubles.getJsonStr(), L"{ \"x\" : 0.10000000000000001 }");

    SimpleJsonMap<std::wstring> copy(strings);
    const SimpleJsonMap<std::wstring> &same = copy;
    copy = same;
    EXPECT_EQ(copy.size(), 2u);
    copy.clear();
    EXPECT_EQ(copy.size(), 0u);
}

TEST(PeripheralInfoTest, StatusesByKind) {
    PeripheralInfo &info = PeripheralInfo::getInstance();
    EXPECT_EQ(info.setFromJsonStr(L"{\"acc_bookletprocessor\":\"on\",\"acc_count\":3,"
                                  L"\"acc_ratio\":1.5,\"acc_empty\":\"\",\"punchunit\":\"2\","
                                  L"\"acc_twice\":\"off\",\"acc_twice\":4}"),
              5u);
    std::wstring text;
    int number = 0;
    double ratio = 0;
    EXPECT_TRUE(info.getStatus(L"acc_bookletprocessor", text));
    EXPECT_EQ(text, L"on");
    EXPECT_FALSE(info.getStatus(L"acc_bookletprocessor", number));
    EXPECT_EQ(number, INT_MIN);
    EXPECT_TRUE(info.getStatus(L"acc_count", number));
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(info.getStatus(L"acc_count", text));
    EXPECT_EQ(text, PeripheralInfo::INVALID_STRING);
    EXPECT_FALSE(info.getStatus(L"acc_count", ratio));
    EXPECT_EQ(ratio, -DBL_MAX);
    EXPECT_TRUE(info.getStatus(L"acc_ratio", ratio));
    EXPECT_EQ(ratio, 1.5);
    EXPECT_FALSE(info.getStatus(L"acc_empty", text)) << "an empty string is not stored";
    EXPECT_FALSE(info.getStatus(L"acc_missing", text));
    EXPECT_EQ(text, PeripheralInfo::INVALID_STRING);
    EXPECT_TRUE(info.getStatus(L"acc_twice", number)) << "the int pass comes after the string";
    EXPECT_EQ(PeripheralInfo::INVALID_STRING.size(), 43u);
}

TEST(PeripheralInfoTest, EachTextReplacesTheLast) {
    PeripheralInfo &info = PeripheralInfo::getInstance();
    info.setFromJsonStr(L"{\"acc_bookletprocessor\":\"on\"}");
    EXPECT_EQ(info.setFromJsonStr(L"{\"acc_folding\":\"off\"}"), 1u);
    std::wstring text;
    EXPECT_FALSE(info.getStatus(L"acc_bookletprocessor", text));
    EXPECT_EQ(info.setFromJsonStr(L"{}"), 0u);
    EXPECT_EQ(info.setFromJsonStr(L""), 0u);
    info.setOptionInfo<int>(L"acc_x", 2);
    info.setOptionInfo<std::wstring>(L"acc_x", L"on");
    EXPECT_TRUE(info.getStatus(L"acc_x", text));
    EXPECT_EQ(info.size(), 1u);
    info.clear();
    EXPECT_EQ(info.size(), 0u);
}

} // namespace
