/*
 * Tests the escaping of texts for a single-quoted script string: EscapeForScriptString gives the
 * escaped text, NeedsScriptEscape and its portable and SSE2 forms tell whether escaping would
 * change anything, and CopyIfNoScriptEscape copies a text only when it needs no escape. The table
 * fixes the escape for each kind of byte, and an exhaustive test checks that every decider agrees
 * with the escaper.
 */
#include "ScriptString.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char* name;
    QByteArray utf8;
    QByteArray expected;
};

class ScriptStringTest : public ::testing::TestWithParam<EscapeCase> {};

// A case whose expected text equals its input is one that needs no escape, so the escape itself is
// checked only when one is needed.
TEST_P(ScriptStringTest, Escapes) {
    const QByteArray& utf8 = GetParam().utf8;
    const QByteArray& expected = GetParam().expected;
    EXPECT_EQ(NeedsScriptEscape(utf8), utf8 != expected);
    if (NeedsScriptEscape(utf8)) {
        EXPECT_EQ(EscapeForScriptString(utf8), expected);
    }
}

// Each byte value at each place of texts up to three 16-byte blocks long: both
// ways of deciding, and the copy that decides on the way, must say yes exactly
// when escaping changes the text.
TEST(NeedsScriptEscape, EveryWayFindsEveryByteAtEveryPlace) {
    // Sizes up to 48 put the byte both inside full 16-byte blocks and in the shorter tail after
    // them.
    for (int size = 1; size <= 48; ++size) {
        QByteArray text(size, 'a');
        for (int at = 0; at < size; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                // Only one place differs from 'a' at a time, and it is put back once all 256
                // values have been tried there.
                text[at] = static_cast<char>(byte);
                const bool changes = EscapeForScriptString(text) != text;
                const auto where = [&] {
                    return testing::Message()
                           << "size " << size << ", byte " << byte << " at " << at;
                };
                ASSERT_EQ(NeedsScriptEscapePortable(text), changes) << where();
#if defined(__SSE2__)
                ASSERT_EQ(NeedsScriptEscapeSse2(text), changes) << where();
#endif
                // The copy target starts as zeros, so a copy that wrote nothing cannot match the
                // text.
                QByteArray copy(size, '\0');
                // When escaping is needed, CopyIfNoScriptEscape must return false, and its target
                // is then not checked.
                ASSERT_EQ(CopyIfNoScriptEscape(text, copy.data()), !changes) << where();
                if (!changes) {
                    ASSERT_EQ(copy, text) << where();
                }
            }
            text[at] = 'a';
        }
    }
}

// Backslash, quote and < become escapes, while controls, non-ASCII characters and U+2028 and
// U+2029 become four uppercase hex digits, and a character past U+FFFF becomes a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptStringTest,
    ::testing::Values(
        EscapeCase{"Empty", "", ""},
        EscapeCase{"PlainKeptByteForByte", "../my image %20(1)\".gif>",
                   "../my image %20(1)\".gif>"},
        EscapeCase{"Backslash", "C:\\img\\a.gif", "C:\\\\img\\\\a.gif"},
        EscapeCase{"SingleQuote", "it's.gif", "it\\'s.gif"},
        EscapeCase{"LessThanCannotCloseTheBlock", "</SCRIPT>.gif", "\\x3C/SCRIPT>.gif"},
        EscapeCase{"Tab", "a\tb", "a\\u0009b"},
        EscapeCase{"LineFeedAndCarriageReturn", "a\r\nb", "a\\u000D\\u000Ab"},
        EscapeCase{"UnitSeparatorInUppercaseHex", "\x1f", "\\u001F"},
        EscapeCase{"Latin", "caf\xc3\xa9.gif", "caf\\u00E9.gif"},
        EscapeCase{"LineSeparator",
                   "a\xe2\x80\xa8"
                   "b",
                   "a\\u2028b"},
        EscapeCase{"ParagraphSeparator", "\xe2\x80\xa9", "\\u2029"},
        EscapeCase{"OutsideBasicPlaneAsSurrogatePair", "\xf0\x9f\x98\x80", "\\uD83D\\uDE00"},
        EscapeCase{"ByteOrderMarkFirstAndLater",
                   "\xef\xbb\xbf"
                   "a\xef\xbb\xbf",
                   "\\uFEFFa\\uFEFF"},
        // Bytes that are no UTF-8 are kept as the Latin-1 characters they are.
        EscapeCase{"StrayLatin1Byte", "caf\xe9.gif", "caf\\u00E9.gif"},
        EscapeCase{"CutSequenceAtTheEnd", "a\xe2\x80", "a\\u00E2\\u0080"},
        EscapeCase{"EncodedSurrogateIsNoCharacter", "\xed\xa0\x80", "\\u00ED\\u00A0\\u0080"},
        EscapeCase{"RestUnchangedBesideAnEscape", "a'b%c d\"e>f", "a\\'b%c d\"e>f"}),
    CaseName());

} // namespace
