/*
 * Decides which voice a caller gets: one from the installed test factory if there is one, else a
 * new CQtVoiceOutput.
 */
#include "CVoiceOutput.h"

#include "CQtVoiceOutput.h"

namespace {
CVoiceOutput::Factory& testFactory()
{
    static CVoiceOutput::Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<CVoiceOutput> CVoiceOutput::create()
{
    if (testFactory())
        return testFactory()();
    return std::make_unique<CQtVoiceOutput>();
}

void CVoiceOutput::setFactoryForTest(Factory factory)
{
    testFactory() = std::move(factory);
}
