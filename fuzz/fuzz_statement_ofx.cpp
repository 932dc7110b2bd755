// The OFX reader (1.x SGML and 2.x XML): never a crash, and the rows keep the readers'
// properties (StatementChecks.h).

#include "StatementChecks.h"

#include "books/statements/StatementReader.h"

using namespace saldiro;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString text = fuzz::textOf(data[0], data + 1, size - 1);
    fuzz::checkStatement(statements::readOfx(text), text);
    return 0;
}
