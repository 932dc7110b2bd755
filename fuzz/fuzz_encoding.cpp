// The encoding of a statement file told from its bytes, and the whole reading of them: never a
// crash; decoding says the encoding it detected, and decoding again in that encoding gives the
// same text; the whole reading names that encoding too.

#include "StatementChecks.h"

#include "books/statements/StatementReader.h"
#include "books/statements/TextDecoding.h"

using namespace saldiro;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const statements::Encoding detected = statements::detectEncoding(bytes);
    const statements::DecodedText decoded = statements::decodeText(bytes);
    if (decoded.encoding != detected)
        fuzz::broken("decoding names another encoding than the detection", decoded.text);
    if (statements::decodeText(bytes, detected).text != decoded.text)
        fuzz::broken("decoding in the detected encoding gives another text", decoded.text);
    for (const statements::Encoding chosen : {statements::Encoding::Utf8, statements::Encoding::Utf16LE,
                                              statements::Encoding::Utf16BE, statements::Encoding::Windows1251})
        statements::decodeText(bytes, chosen);
    const statements::Statement statement = statements::readStatement(bytes);
    if (statement.encoding != detected)
        fuzz::broken("the statement names another encoding than the detection", decoded.text);
    fuzz::checkStatement(statement, decoded.text);
    return 0;
}
