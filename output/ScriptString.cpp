#include "ScriptString.h"

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::array<bool, 256> MakeEscapeTable() {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = byte < 0x20 || byte >= 0x80 || byte == '\\' || byte == '\'' || byte == '<';
    return table;
}

constexpr std::array<bool, 256> kNeedsEscape = MakeEscapeTable();

void AppendUnicodeEscape(QByteArray& out, char16_t unit) {
    const char escape[] = {'\\',
                           'u',
                           kHexDigits[(unit >> 12) & 0xF],
                           kHexDigits[(unit >> 8) & 0xF],
                           kHexDigits[(unit >> 4) & 0xF],
                           kHexDigits[unit & 0xF]};
    out.append(escape, sizeof escape);
}

// The character that starts at bytes[at], moving at past it. Every character
// counts, a byte-order mark too. A byte that starts no valid UTF-8 sequence is
// taken as the Latin-1 character of that byte, so that no byte is ever lost.
char32_t DecodeUtf8(const unsigned char* bytes, qsizetype size, qsizetype& at) {
    const unsigned char lead = bytes[at];
    int length = 1;
    char32_t code = lead;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    if (length == 1 || at + length > size) {
        ++at;
        return lead;
    }
    for (int index = 1; index < length; ++index) {
        const unsigned char next = bytes[at + index];
        const bool fits = index == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        if (!fits) {
            ++at;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code;
}

} // namespace

bool NeedsScriptEscapePortable(QByteArrayView utf8) {
    // The classic bit tricks for "some byte is below n" and "some byte is zero".
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const auto someByteBelow = [](std::uint64_t word, std::uint64_t n) {
        return (word - kOnes * n) & ~word & kHighBits;
    };
    const auto someByteIs = [&](std::uint64_t word, char ch) {
        return someByteBelow(word ^ (kOnes * static_cast<unsigned char>(ch)), 1);
    };

    const char* bytes = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        if ((word & kHighBits) | someByteBelow(word, 0x20) | someByteIs(word, '\\') |
            someByteIs(word, '\'') | someByteIs(word, '<'))
            return true;
    }
    bool needs = false;
    for (; at < size; ++at)
        needs |= kNeedsEscape[static_cast<unsigned char>(bytes[at])];
    return needs;
}

#if defined(__SSE2__)
namespace {

// Whether a text needs no escaping, sixteen bytes at a time; with kCopy it is
// copied to target on the way, each block as it is tested, so it is read once.
template <bool kCopy> bool IsPlainSse2(QByteArrayView utf8, char* target) {
    const char* bytes = utf8.data();
    const qsizetype size = utf8.size();
    if (size < 16) {
        if (NeedsScriptEscapePortable(utf8))
            return false;
        if (kCopy && size > 0)
            std::memcpy(target, bytes, static_cast<size_t>(size));
        return true;
    }
    // Tests and copies the block at; compared as signed bytes, 0x80 to 0xFF
    // are below 0x20 along with the controls.
    const auto plainBlock = [&](qsizetype at) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(chars, _mm_set1_epi8(0x20)),
                                                        _mm_cmpeq_epi8(chars, _mm_set1_epi8('\\'))),
                                           _mm_or_si128(_mm_cmpeq_epi8(chars, _mm_set1_epi8('\'')),
                                                        _mm_cmpeq_epi8(chars, _mm_set1_epi8('<'))));
        if (kCopy)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + at), chars);
        return _mm_movemask_epi8(found) == 0;
    };
    qsizetype at = 0;
    for (; at + 16 <= size; at += 16) {
        if (!plainBlock(at))
            return false;
    }
    // The last block overlaps the one before rather than reading past the text.
    return at == size || plainBlock(size - 16);
}

} // namespace

bool NeedsScriptEscapeSse2(QByteArrayView utf8) {
    return !IsPlainSse2<false>(utf8, nullptr);
}
#endif

bool NeedsScriptEscape(QByteArrayView utf8) {
#if defined(__SSE2__)
    return NeedsScriptEscapeSse2(utf8);
#else
    return NeedsScriptEscapePortable(utf8);
#endif
}

bool CopyIfNoScriptEscape(QByteArrayView utf8, char* target) {
#if defined(__SSE2__)
    return IsPlainSse2<true>(utf8, target);
#else
    if (NeedsScriptEscapePortable(utf8))
        return false;
    if (!utf8.isEmpty())
        std::memcpy(target, utf8.data(), static_cast<size_t>(utf8.size()));
    return true;
#endif
}

QByteArray EscapeForScriptString(QByteArrayView utf8) {
    QByteArray out;
    out.reserve(utf8.size() + 16);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.constData());
    const qsizetype size = utf8.size();
    for (qsizetype at = 0; at < size;) {
        const char32_t code = DecodeUtf8(bytes, size, at);
        if (code == '\\')
            out.append("\\\\");
        else if (code == '\'')
            out.append("\\'");
        else if (code == '<')
            out.append("\\x3C");
        else if (code >= 0x20 && code < 0x80)
            out.append(static_cast<char>(code));
        else if (code < 0x10000)
            AppendUnicodeEscape(out, static_cast<char16_t>(code));
        else {
            const char32_t offset = code - 0x10000;
            AppendUnicodeEscape(out, static_cast<char16_t>(0xD800 + (offset >> 10)));
            AppendUnicodeEscape(out, static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

QString DecodeImageText(const QByteArray& utf8) {
    QString text;
    text.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.constData());
    const qsizetype size = utf8.size();
    for (qsizetype at = 0; at < size;) {
        const char32_t code = DecodeUtf8(bytes, size, at);
        if (QChar::requiresSurrogates(code)) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
    }
    return text;
}

qsizetype UnescapedScriptStringsSize(const ImageTexts& images) {
    return images.isEmpty() ? 0 : images.TextBytes() + images.size() * 3 - 1;
}

// A page may hold tens of thousands of images, so each text is copied straight
// into room made up front for the unescaped size; an escaped text makes more
// room as it needs it.
void AppendScriptStrings(QByteArray& out, const ImageTexts& images) {
    const qsizetype start = out.size();
    out.resize(start + UnescapedScriptStringsSize(images));
    char* cursor = out.data() + start;
    for (qsizetype index = 0; index < images.size(); ++index) {
        const QByteArrayView image = images.at(index);
        if (index > 0)
            *cursor++ = ',';
        *cursor++ = '\'';
        if (CopyIfNoScriptEscape(image, cursor)) {
            cursor += image.size();
        } else {
            const QByteArray escaped = EscapeForScriptString(image);
            const qsizetype at = cursor - out.constData();
            out.resize(out.size() + escaped.size() - image.size());
            cursor = out.data() + at;
            std::memcpy(cursor, escaped.constData(), static_cast<size_t>(escaped.size()));
            cursor += escaped.size();
        }
        *cursor++ = '\'';
    }
}
