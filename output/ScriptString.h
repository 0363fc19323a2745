#pragma once

#include "ImageTexts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Image texts go into single-quoted JavaScript strings in a <SCRIPT> block.
// There, backslash and quote are escaped, '<' cannot close the block, and
// control, line-separator and non-ASCII characters become \uXXXX so the page
// works in whatever encoding the browser assumes. A text with none of these
// stands as it is.

// Whether a UTF-8 text must be escaped before it can stand in such a string.
bool NeedsScriptEscape(QByteArrayView utf8);
// Copies a text that needs no escaping to target, which has room for it, and
// says whether it did; the check and the copy read the text once.
bool CopyIfNoScriptEscape(QByteArrayView utf8, char* target);
// The text escaped for such a string.
QByteArray EscapeForScriptString(QByteArrayView utf8);

// The size of the images as AppendScriptStrings writes them when none needs
// escaping: the texts, two quotes each and the commas between them. The list
// knows its texts' sizes, so no text is visited for it.
qsizetype UnescapedScriptStringsSize(const ImageTexts& images);
// Appends every image text as such a string, separated by commas: the
// elements of a script's list of images.
void AppendScriptStrings(QByteArray& out, const ImageTexts& images);

// The two ways NeedsScriptEscape decides, apart so that a test can hold them
// to the same answers: eight bytes at a time on any processor, and sixteen
// with SSE2, which every x86-64 processor has and which is then the one used.
bool NeedsScriptEscapePortable(QByteArrayView utf8);
#if defined(__SSE2__)
bool NeedsScriptEscapeSse2(QByteArrayView utf8);
#endif
// The characters the page's script sees for a text: its UTF-8 decoded, with a
// byte that starts no valid sequence taken as its Latin-1 character.
QString DecodeImageText(const QByteArray& utf8);
